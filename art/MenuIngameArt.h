#pragma once
// The art of the in-game screen that the shared UI art does not hold: its panels, round buttons,
// glyphs, the clock ring, the objective tabs and bars, reward marks, confetti and twinkles, the
// curtain, the pictures of a lost level under "GameLost/...", the coloured HUD star under
// "StarHUD/...", and the English lettered pictures "English/Game/logo" and "English/Game/timeUp".
//
// Like the shared UI art, sprites are measured at 1 unit = 100 pixels of the 1080 x 1920 screen.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterMenuIngameArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

namespace ingame {
// Panels: light cards with a violet header band of a fixed height.
inline constexpr const char* kPanelPause = "MenuIngame/Panel/Pause";
inline constexpr const char* kPanelOffer = "MenuIngame/Panel/Offer";
inline constexpr const char* kPanelContinue = "MenuIngame/Panel/Continue";
inline constexpr const char* kPanelScoreboard = "MenuIngame/Panel/Scoreboard";
inline constexpr const char* kPanelRate = "MenuIngame/Panel/Rate";
inline constexpr const char* kPanelError = "MenuIngame/Panel/Error";
inline constexpr const char* kPanelAchievements = "MenuIngame/Panel/Achievements";
inline constexpr const char* kPanelTabs = "MenuIngame/Panel/Tabs";
inline constexpr const char* kTabHighlight = "MenuIngame/Panel/TabHighlight";
inline constexpr const char* kHudCounter = "MenuIngame/HUD/Counter";
inline constexpr const char* kHudBadge = "MenuIngame/HUD/Badge";
inline constexpr const char* kHudStarSlot = "MenuIngame/HUD/StarSlot";
inline constexpr const char* kTimerBack = "MenuIngame/Timer/Back";
inline constexpr const char* kTimerRing = "MenuIngame/Timer/Ring";
inline constexpr const char* kBarBack = "MenuIngame/Bar/Back";
inline constexpr const char* kBarFill = "MenuIngame/Bar/Fill";
inline constexpr const char* kRewardSlot = "MenuIngame/Reward/Slot";
inline constexpr const char* kRewardPlate = "MenuIngame/Reward/Plate";
inline constexpr const char* kUnlockMark = "MenuIngame/Mark/Unlock";
// Buttons and glyphs.
inline constexpr const char* kButtonGreenRound = "MenuIngame/Button/GreenRound";
inline constexpr const char* kButtonRedRound = "MenuIngame/Button/RedRound";
inline constexpr const char* kIconPlay = "MenuIngame/Icon/Play";
inline constexpr const char* kIconNext = "MenuIngame/Icon/Next";
inline constexpr const char* kIconClose = "MenuIngame/Icon/Close";
inline constexpr const char* kIconVideo = "MenuIngame/Icon/Video";
inline constexpr const char* kIconOff = "MenuIngame/Icon/Off";
inline constexpr const char* kIconHeart = "MenuIngame/Icon/Heart";
// Effects.
inline constexpr const char* kGlint = "MenuIngame/FX/Glint";
inline constexpr const char* kTwinkle = "MenuIngame/FX/Twinkle";
inline constexpr const char* kConfettiStrip = "MenuIngame/FX/ConfettiStrip";
inline constexpr const char* kConfettiSquare = "MenuIngame/FX/ConfettiSquare";
inline constexpr const char* kConfettiCurl = "MenuIngame/FX/ConfettiCurl";
inline constexpr const char* kConfettiDot = "MenuIngame/FX/ConfettiDot";
inline constexpr const char* kCurtainLeft = "MenuIngame/Curtain/Left";
inline constexpr const char* kCurtainRight = "MenuIngame/Curtain/Right";
// Named by the game's resource table.
inline constexpr const char* kStarRedBlue = "StarHUD/redBlueStarFill";
}  // namespace ingame

}  // namespace art

#pragma once
// The art of the main menu: the seven location cards, their locks and dots, the level buttons with
// their ticks, the level marker, the circuit tiles behind the level strips, the language flags, the
// coin, the tutor's speech bubble and the loading spinner.
//
// Like the rest of the UI art, sprites are measured at 1 unit = 100 pixels of the 1080 x 1920 screen.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterMenuArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

namespace menu {
// "Menu/Location/1" .. "Menu/Location/7"
std::string LocationCard(int location);
// "Menu/Tiles/1" .. "Menu/Tiles/7": one square tile of a level page's background.
std::string Tiles(int location);
// "Menu/Flag/0" .. "Menu/Flag/6", by language.
std::string Flag(int language);
inline constexpr const char* kLock = "Menu/Lock";
inline constexpr const char* kDotOn = "Menu/Dot/On";
inline constexpr const char* kDotOff = "Menu/Dot/Off";
inline constexpr const char* kLevelButton = "Menu/Level/Button";
inline constexpr const char* kTutorialButton = "Menu/Level/Tutorial";
inline constexpr const char* kTick = "Menu/Level/Tick";
inline constexpr const char* kTickSlot = "Menu/Level/TickSlot";
inline constexpr const char* kSetBadge = "Menu/Level/SetBadge";
inline constexpr const char* kMarker = "Menu/Marker";
inline constexpr const char* kCoin = "Menu/Coin";
inline constexpr const char* kSpinner = "Menu/Spinner";
inline constexpr const char* kPlate = "Menu/Plate";
inline constexpr const char* kMask = "Menu/Mask";
}  // namespace menu

}  // namespace art

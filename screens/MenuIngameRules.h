#pragma once
// The in-game screen's decisions that need no scene: when the rate prompt may show, how the
// achievements panel narrows on tall screens, which picture a loss shows, which lettered picture
// a language takes, how full an objective's bar stands and which reward marks it shows.
#include <array>
#include <string>

#include "rules/Outcome.h"

namespace game::menuingame {

// ---- rate prompt ----------------------------------------------------------------------------------
// Levels 5, 8, 11, ... 104 ask for a rating.
bool RateLevelQualifies(int level);
// At the start of the scene the rate panel stays only for objective 1 of a qualifying level while
// "review_later" is below 2.
bool KeepRatePanel(int objective, int reviewLater, int level);
// During a win the kept panel shows for objective 1 of a qualifying level while "review_later" is
// at most 1 (an earlier "no" writes 1, so the prompt comes back).
bool OfferRatePrompt(int objective, int reviewLater, int level);

// ---- achievements panel ---------------------------------------------------------------------------
// The panel's horizontal scale for a camera aspect (width over height): 1 up to 16:9, narrower
// on taller screens; an aspect of 0 counts as 9:19.5.
float AchievementsScaleX(float cameraAspect);

// ---- pictures -------------------------------------------------------------------------------------
// The language folder of lettered pictures: 0 English .. 6 simplified Chinese, anything else English.
std::string LanguageFolder(int language);
// The picture of the lost scoreboard for the charge that died (1 red, 2 blue, -1 the clock) and
// the cause; empty when the table has none (charge -1 with a cause other than the clock).
std::string LossPicture(int chargeDied, rules::ScoreBoard_Enemy enemy, const std::string& languageFolder);
// The game title shown while leaving for the menu: the language's own for Russian, Japanese,
// simplified Chinese and Spanish, the English one for every other language.
std::string TitlePicture(const std::string& languageFolder);

// ---- objective panels ----------------------------------------------------------------------------
constexpr int REWARD_MARKS = 6;
// The reward marks of an objective panel, in the order they fill: one for the first star, two for
// the second, three for the third.
extern const std::array<const char*, REWARD_MARKS> kRewardMarkPaths;
// How many of them a best of `stars` shows (0, 1, 3 or 6).
int RewardMarksShown(int stars);
// The first reward mark that star number `star` (1..3) lights, and how many.
int FirstRewardMarkOf(int star);
int RewardMarksOf(int star);
// The bar of an objective panel for `stars` (a third per star), clamped to 0..1.
float ObjectiveBarFill(float stars);

// "Level " + the level number.
std::string ScoreboardHeading(int level);

}  // namespace game::menuingame

/*
 * Lookups and arithmetic that turn small integers and enum values into paths, scales, fills and
 * yes-or-no answers, keeping nothing between calls. LanguageFolder comes first when a lettered
 * picture is needed, since LossPicture and TitlePicture build paths on its result. The reward mark
 * functions rest on RewardMarksShown, whose steps 0, 1, 3, 6 must match the order of
 * kRewardMarkPaths.
 */
#include "screens/MenuIngameRules.h"

#include <algorithm>

#include "localisation/Words.h"

namespace game::menuingame {

bool RateLevelQualifies(int level) { return level >= 5 && level <= 104 && (level - 5) % 3 == 0; }

bool KeepRatePanel(int objective, int reviewLater, int level) {
    return objective == 1 && reviewLater < 2 && RateLevelQualifies(level);
}

bool OfferRatePrompt(int objective, int reviewLater, int level) {
    return objective == 1 && reviewLater <= 1 && RateLevelQualifies(level);
}

float AchievementsScaleX(float cameraAspect) {
    // r is height over width. An aspect of 0 gives 2.1667, so the scale is (2.1667 - 1.78) *
    // -0.4784 + 1, about 0.815.
    const float r = cameraAspect == 0.f ? 2.1667f : 1.f / cameraAspect;
    if (r <= 1.7777778f) return 1.f;
    return (r - 1.78f) * -0.47840714f + 1.f;
}

std::string LanguageFolder(int language) {
    static const char* const kFolders[] = {"English",           "German", "French", "Spanish", "Russian", "Japanese",
                                           "Chinese_Simplified"};
    return language >= 0 && language < 7 ? kFolders[language] : "English";
}

std::string LossPicture(int chargeDied, rules::ScoreBoard_Enemy enemy, const std::string& languageFolder) {
    using E = rules::ScoreBoard_Enemy;
    // Only the clock's picture carries lettering, so only it uses the language folder; the charge
    // pictures below are shared by all languages.
    if (chargeDied == -1) return enemy == E::TIMER ? languageFolder + "/Game/timeUp" : "";
    const bool red = chargeDied == 1;
    switch (enemy) {
        case E::STRING: return red ? "GameLost/redChargeStringBreak" : "GameLost/blueChargeStringBreak";
        case E::INSULATOR: return red ? "GameLost/redChargeInsulator" : "GameLost/blueChargeInsulator";
        // The picture shows the lone charge that caught it: of the other colour.
        case E::LONE_CHARGE: return red ? "GameLost/blueLoneCharge" : "GameLost/redLoneCharge";
        default: return "";
    }
}

std::string TitlePicture(const std::string& languageFolder) {
    const bool own = languageFolder == "Russian" || languageFolder == "Japanese" ||
                     languageFolder == "Chinese_Simplified" || languageFolder == "Spanish";
    return (own ? languageFolder : std::string("English")) + "/Game/logo";
}

const std::array<const char*, REWARD_MARKS> kRewardMarkPaths = {
    "reward_1/reward_1_filled",   "reward_2/reward_2_1_filled", "reward_2/reward_2_2_filled",
    "reward_3/reward_3_1_filled", "reward_3/reward_3_2_filled", "reward_3/reward_3_3_filled"};

int RewardMarksShown(int stars) {
    if (stars >= 3) return 6;
    if (stars == 2) return 3;
    return stars == 1 ? 1 : 0;
}

// Star 2 starts at index 1 and lights 2 marks (1 and 2); star 3 starts at 3 and lights 3 (3 to 5).
int FirstRewardMarkOf(int star) { return RewardMarksShown(star - 1); }
int RewardMarksOf(int star) { return star >= 1 && star <= 3 ? star : 0; }

float ObjectiveBarFill(float stars) { return std::clamp(stars * 0.33333f, 0.f, 1.f); }

std::string ScoreboardHeading(int level) { return Words::Format(LocWords().m_strLevelFormat, level); }

}  // namespace game::menuingame

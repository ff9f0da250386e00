#pragma once
// The texts of the in-game screen, under the names of the text table's fields. They are the
// English column until the scene's localisation manager hands out the current language.
#include <string>

namespace game {

struct MenuIngameTexts {
    std::string m_strWatchVideo = "Watch a video ad to continue the game.";
    std::string m_strDeathString = "Oops..the string got too long!";
    std::string m_strDeathInsulator = "Oops..you touched an insulator!";
    std::string m_strDeathLone = "Oops..a lone charge caught you!";
    std::string m_strVideoHints = "Watch a video ad to equip a hint";
    std::string m_strVideoCharge = "Watch a video ad to equip a battery charge";
    std::string m_strNoNetworkAds = "No network or ads found";
    std::string m_strHints = "Hints";
    std::string m_strCharge = "Charge";
    std::string m_strFree = "Free";
    std::string m_strRateHeader = "Did you like VOLTINA! ?";
    std::string m_strRateDesc = "Please rate our game, It helps us serve you better";
    std::string m_strGameLost = "Game Lost";
    std::string m_strObjective1 = "Collect 3 golden stars";
    std::string m_strObjective2 = "Collect 3 colored stars";
    std::string m_strObjective3 = "Collect all stars in time";
};

// The texts to show now.
inline const MenuIngameTexts& IngameTexts() {
    static const MenuIngameTexts english;
    return english;
}

}  // namespace game

#pragma once
// The English texts of the prize wheels, the store and the photographs screen, under the names of
// the text table's fields, until the localisation hands out the whole table.
#include <string>

namespace game {

struct RewardTexts {
    std::string m_strTimeToNextSpin = "Time to next spin";
    std::string m_strSpin = "Spin";
    std::string m_strSpinWheel = "Spin the wheel";
    std::string m_strDailyReward = "Daily reward";
    std::string m_strLevel = "Level";
    std::string m_strFree = "Free";
    std::string m_strHairstyle = "Hair";
    std::string m_strEyewear = "Eyewear";
    std::string m_strCostume = "Costume";
    std::string m_strRestore = "Restore";
    std::string m_strPhotographs = "Photographs";
    std::string m_strNoReward = "No luck!";

    static const RewardTexts& English() {
        static const RewardTexts t;
        return t;
    }
};

}  // namespace game

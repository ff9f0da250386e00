#pragma once
// The game's texts beyond the text table: button words, headings with a number in them, the
// wheel's, the store's and the photographs' words, in each of the seven languages. A number goes
// in where "{0}" stands, so each language places it where its grammar wants it.
#include <string>

namespace game {

struct Words {
    std::string m_strPlay = "Play";
    std::string m_strStore = "Store";
    std::string m_strStoreSoon = "New outfits for the couple are on their way";
    std::string m_strYes = "Yes";
    std::string m_strNo = "No";
    std::string m_strOk = "OK";
    std::string m_strLevelFormat = "Level {0}";
    std::string m_strPopupMoreCoins = "You need {0} coins to unlock these levels";
    std::string m_strPopupUnlockLevels = "Would you like to unlock levels with {0} coins ?";
    std::string m_strSpin = "Spin";
    std::string m_strSpinWheel = "Spin the wheel";
    std::string m_strDailyReward = "Daily reward";
    std::string m_strPhotographs = "Photographs";
    std::string m_strNoReward = "No luck!";
    std::string m_strHair = "Hair";
    std::string m_strLevelUnavailable = "Level unavailable";
    std::string m_strLanguage = "Language";
    std::string m_strTimeUp = "TIME UP!";
    std::string m_strAchievements = "Achievements";
    std::string m_strLoading = "Loading...";
    std::string m_strTutorial = "Tutorial";

    // The words of language 0..6; English for anything else.
    static const Words& Of(int language);
    // `format` with "{0}" replaced by the number.
    static std::string Format(const std::string& format, int number);
    static constexpr int COUNT = 21;
    // The fields in declared order, for the checks.
    using Field = std::string Words::*;
    static const Field kFields[COUNT];
    static const char* const kFieldNames[COUNT];
};

// The words of the language the texts now shown are in.
const Words& LocWords();

}  // namespace game

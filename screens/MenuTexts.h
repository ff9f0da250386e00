#pragma once
// The texts of the menu scene under the names of the text table's fields: the English column,
// and the settings page's titles in every language until the localisation manager hands out the
// whole table. Numbers go into texts through one format string per text ("{0}" marks the number),
// so a language can place its number where its grammar wants it.
#include <string>

namespace game {

struct MenuTexts {
    std::string m_strSettings = "Settings";
    std::string m_strCredits = "Credits";
    std::string m_strReset = "Reset";
    std::string m_strResetGame = "Reset Game ?";
    std::string m_strLoseProgress = "You will lose all game progress !";
    std::string m_strGameReset = "Game has been reset";
    std::string m_strLevelFormat = "Level {0}";
    std::string m_strPopupQuitGame = "Are you sure you want to quit the game ?";
    std::string m_strPopupTutComplete = "Congrats! You have successfully completed the tutorials";
    std::string m_strPopupUniteCouple = "Now lets untangle the couple and unite them!";
    std::string m_strPopupNewLocation = "A new location is available !";
    std::string m_strPopupFinishLevels = "To unlock this location, please finish all levels before this";
    std::string m_strPopupMoreLevels = "This item requires more levels to get unlocked!";
    std::string m_strPopupMoreCoins = "You need {0} coins to unlock these levels";
    std::string m_strPopupUnlockLevels = "Would you like to unlock levels with {0} coins ?";
    std::string m_strPopupPhotoAchieve = "Congrats! You have collected a photograph and unlocked an achievement";
    std::string m_strPopupSpinsCollected = "Spins were collected. You can spin the wheel anytime !";
    std::string m_strPlay = "Play";
    std::string m_strStore = "Store";
    std::string m_strStoreSoon = "New outfits for the couple are on their way";
    std::string m_strYes = "Yes";
    std::string m_strNo = "No";

    // The texts of language 0..6 (English outside).
    static const MenuTexts& Of(int language);
    // `format` with "{0}" replaced by the number.
    static std::string Format(const std::string& format, int number);
    // "Level " + the number, through m_strLevelFormat of the shown language.
    static std::string LevelHeading(int level, int language = 0);
};

}  // namespace game

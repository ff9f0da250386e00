#pragma once
// The texts of the menu scene under the names of the text table's fields, taken from the scene's
// localisation manager (its text table and its words). Numbers go into texts through one format
// string per text ("{0}" marks the number), so a language can place its number where its grammar
// wants it.
#include <string>

#include "engine/ui/Ui.h"
#include "localisation/LocalisedText.h"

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
    // The texts now shown: the scene's manager's, read again after every change of language.
    static const MenuTexts& Current();
    // `format` with "{0}" replaced by the number.
    static std::string Format(const std::string& format, int number);
    // "Level " + the number, through m_strLevelFormat of the shown language (-1: the current one).
    static std::string LevelHeading(int level, int language = -1);
    // Tip 1..8 in the current language, found by its English text (the tip rotation keeps
    // English texts); anything else is returned as it is.
    static std::string Tip(const std::string& englishTip);
};

// A text that shows one field of a texts struct (MenuTexts, MenuIngameTexts, RewardTexts) and
// follows every change of language.
template <class Texts>
eng::UiText* Follow(eng::UiText* text, std::string Texts::*field) {
    return Localise(text, [field] { return Texts::Current().*field; });
}
// The same for the "Text" child of a button.
template <class Texts>
eng::UiText* FollowLabel(eng::Object* button, std::string Texts::*field) {
    eng::Object* label = button ? button->Find("Text") : nullptr;
    return label ? Follow(label->GetComponent<eng::UiText>(), field) : nullptr;
}

}  // namespace game

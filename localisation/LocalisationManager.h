#pragma once
// Every text the player reads, in one of seven languages. Each text is a named field; a screen
// reads the field it shows. One manager lives in each scene ("menu" and "game"), reachable through
// Instance; Loc() answers the current one, or the English texts when no scene has one.
//
// Sections:
//   [languages]   the seven languages and their folders of lettered pictures
//   [texts]       the 81 text fields, in table order, holding English until a language loads
//   [components]  the scene's text and image components the manager writes
//   [operations]  loading a language, writing the scene's texts and pictures
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class UiText;
class UiImage;
}  // namespace eng

namespace game {

class GameProgress;

class LocalisationManager : public eng::Behaviour {
public:
    // ---- [languages] ------------------------------------------------------------------------
    enum LANGUAGE : int {
        ENGLISH = 0,
        GERMAN = 1,
        FRENCH = 2,
        SPANISH = 3,
        RUSSIAN = 4,
        JAPANESE = 5,
        CHINESE_SIMPLIFIED = 6,
        TOTAL_LANGUAGES = 7,
    };
    static constexpr int TEXT_COUNT = 81;
    // The folder of a language's lettered pictures; "English" for anything outside 0..6.
    static const char* FolderOf(int language);

    static thread_local LocalisationManager* Instance;
    static constexpr const char* OBJECT_NAME = "LocalisationManager";

    GameProgress* m_gameProgressScript = nullptr;
    // The store screen of the menu scene (none in the game scene); the scene's wiring sets it.
    eng::Behaviour* m_storeScreenScript = nullptr;
    // The store's level thresholds for the customisation labels (entry 0 is never shown); the
    // menu scene hands them over.
    std::vector<int> m_hairLevelNeeded, m_eyeLevelNeeded, m_neckLevelNeeded;

    // ---- [texts] ----------------------------------------------------------------------------
    std::string m_strSettings = "Settings";
    std::string m_strCredits = "Credits";
    std::string m_strReset = "Reset";
    std::string m_strResetGame = "Reset Game ?";
    std::string m_strLoseProgress = "You will lose all game progress!";
    std::string m_strGameReset = "Game has been reset!";
    std::string m_strCustomisation = "Customisation";
    std::string m_strLevel = "Level";
    std::string m_strHairstyle = "Hairstyle";
    std::string m_strEyewear = "Eyewear";
    std::string m_strCostume = "Costume";
    std::string m_strRestore = "Restore";
    std::string m_strLoc1Title = "Couch Potatoes";
    std::string m_strLoc2Title = "Saucy Chefs";
    std::string m_strLoc3Title = "Dear Diners";
    std::string m_strLoc4Title = "Little Sprinklers";
    std::string m_strTut1TapBattery = "Tap the 'battery' to move the 'charge'";
    std::string m_strTut2TapBattery = "Tap the battery to see the influence region";
    std::string m_strObjective1 = "Collect 3 golden stars";
    std::string m_strObjective2 = "Collect 3 colored stars";
    std::string m_strObjective3 = "Collect all stars in time";
    std::string m_strGameLost = "Game Lost";
    std::string m_strPopupQuitGame = "Are you sure you want to quit the game ?";
    std::string m_strPopupTutComplete = "Congrats! You have successfully completed the tutorials";
    std::string m_strPopupUniteCouple = "Now lets untangle the couple and unite them!";
    std::string m_strPopupNewLocation = "A new location is available !";
    std::string m_strPopupFinishLevels = "To unlock this location, please finish all levels before this";
    std::string m_strPopupMoreLevels = "This item requires more levels to get unlocked!";
    std::string m_strPopupPhotoAchieve = "Congrats! You have collected a photograph and unlocked an achievement";
    std::string m_strPopupSpinsCollected = "Spins were collected. You can spin the wheel anytime !";
    std::string m_strTipUseSpinwheel = "Use Spin Wheel to earn hints";
    std::string m_strTipCustomUnlock = "Hairstyle, Eyewear and Costumes are unlocked with levels";
    std::string m_strTipHintSolve = "Hints will solve the puzzle without losing life";
    std::string m_strTipSpinToSpin = "Use Spin Wheel to earn more spins";
    std::string m_strTipTrophy = "Clear 3 modes with 3 stars to win a Trophy";
    std::string m_strTipHiddenPhoto = "Collect hidden photos to unlock an Achievement.";
    std::string m_strTipExtraCharge = "Extra charge will power up a dead battery";
    std::string m_strTipSpinCharge = "Use Spin Wheel to get battery charge";
    std::string m_strTimeToNextSpin = "Time to next spin";
    std::string m_strUnderConstruction = "Under Construction";
    std::string m_strWatchVideo = "Watch a video ad to continue the game";
    std::string m_strDeathString = "Oops..the string got too long!";
    std::string m_strDeathInsulator = "Oops..you touched an insulator!";
    std::string m_strDeathLone = "Oops..a lone charge caught you!";
    std::string m_strVideoHints = "Watch a video ad to equip a hint";
    std::string m_strVideoCharge = "Watch a video ad to equip a battery charge";
    std::string m_strRateHeader = "Did you like VOLTINA! ?";
    std::string m_strRateDesc = "Please rate our game, It helps us serve you better";
    std::string m_strTutAttractTitle = "LAW OF ATTRACTION";
    std::string m_strTutAttractDesc = "OPPOSITES ATTRACT";
    std::string m_strTutRepelTitle = "LAW OF REPULSION";
    std::string m_strTutRepelDesc = "SAME REPEL";
    std::string m_strTutRegion = "BATTERIES HAVE THEIR INFLUENCE REGION";
    std::string m_strTutInsulator = "AVOID THE INSULATOR";
    std::string m_strTutBattery = "BATTERY WITH LIMITED TAPS";
    std::string m_strTutConductor = "CONDUCTOR MOVES CHARGES FASTER";
    std::string m_strTutSemiconductor = "SEMI-CONDUCTOR MOVES CHARGES SLOWER";
    std::string m_strTutLonecharges = "LONE CHARGES ATTRACT AND REPEL CHARGES";
    std::string m_strTutCage = "GET THE BUTTON PRESSED TO FREE THE CHARGE";
    std::string m_strHints = "Hints";
    std::string m_strCharge = "Charge";
    std::string m_strFree = "Free";
    std::string m_strNoNetworkAds = "No network or ads found";

    // ---- [components] of the menu scene -----------------------------------------------------
    eng::UiText* m_txtSettings = nullptr;
    eng::UiText* m_txtResetGame = nullptr;
    eng::UiText* m_txtResetGameSuccess = nullptr;
    eng::UiText* m_txtCustomisastion = nullptr;
    std::array<eng::UiText*, 6> m_txtHairLevels{};
    std::array<eng::UiText*, 6> m_txtEyeLevels{};
    std::array<eng::UiText*, 6> m_txtNeckLevels{};
    eng::UiText* m_txtHairstyle = nullptr;
    eng::UiText* m_txtEyewear = nullptr;
    eng::UiText* m_txtCostume = nullptr;
    eng::UiText* m_txtRestore = nullptr;
    eng::UiText* m_txtLoc1 = nullptr;
    eng::UiText* m_txtLoc2 = nullptr;
    eng::UiText* m_txtLoc3 = nullptr;
    eng::UiText* m_txtLoc4 = nullptr;
    eng::UiText* m_txtGameLost = nullptr;  // game scene
    eng::UiText* m_txtLoc5 = nullptr;
    eng::UiText* m_txtLoc6 = nullptr;
    eng::UiText* m_txtCustomHairFree = nullptr;
    eng::UiText* m_txtCustomEyeFree = nullptr;
    eng::UiText* m_txtCustomNeckFree = nullptr;
    eng::UiImage* m_ImgAchievements = nullptr;
    eng::UiImage* m_ImgLoading = nullptr;
    eng::UiImage* m_ImgPlacardTut1 = nullptr;
    eng::UiImage* m_ImgPlacardTut2 = nullptr;
    eng::UiImage* m_ImgwheelOspin = nullptr;
    eng::UiText* m_txtLoc7 = nullptr;

    // ---- [texts], continued -----------------------------------------------------------------
    std::string m_strLoc7Title = "Sweet Dreamers";
    std::string m_strLoc5Title = "Pretty Minions";
    std::string m_strLoc6Title = "Witty Scholars";
    std::string m_strRedPositive = "RED+";
    std::string m_strBlueNegative = "BLUE-";
    std::string m_strGameGoal =
        "These are <color=#ffff00ff>RED(positive)</color> and <color=#ffff00ff>BLUE(negative)</color> charges. Please "
        "help "
        "them <color=#ffff00ff>reach the bulb</color>";
    std::string m_strBatteryMoveCharge =
        "The <color=#ffff00ff>BATTERIES</color> will help you <color=#ffff00ff>move the charges</color> towards the "
        "bulb";
    std::string m_strTapContinue = "TAP TO CONTINUE";
    std::string m_strTrickyPart =
        "<color=#ffff00ff>HERE COMES THE TRICKY PART\n\nSAME COLOR</color> battery and charge "
        "<color=#ffff00ff>REPEL\n\n"
        "OPPOSITE COLOR</color> battery and charge <color=#ffff00ff>ATTRACT</color>";
    std::string m_strLetsTryLawAttraction = "<color=#ffff00ff>LETS TRY\n\nTHE LAW OF ATTRACTION</color>";
    std::string m_strTapBlueAttractRed =
        " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>BLUE BATTERY</color> to "
        "<color=#ffff00ff>ATTRACT</color> the "
        "<color=#ffff00ff>RED CHARGE</color>";
    std::string m_strAttract = "ATTRACT";
    std::string m_strTapRedAttractBlue =
        " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>RED BATTERY</color> to <color=#ffff00ff>ATTRACT</color> "
        "the "
        "<color=#ffff00ff>BLUE CHARGE</color>";
    std::string m_strRepel = "REPEL";
    std::string m_strLetsTryLawRepulsion = "<color=#ffff00ff>LETS TRY\n\nTHE LAW OF REPULSION</color>";
    std::string m_strTapRedRepelRed =
        " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>RED BATTERY</color> to <color=#ffff00ff>REPEL</color> "
        "the "
        "<color=#ffff00ff>RED CHARGE</color>";
    std::string m_strTapBlueRepelBlue =
        " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>BLUE BATTERY</color> to <color=#ffff00ff>REPEL</color> "
        "the "
        "<color=#ffff00ff>BLUE CHARGE</color>";
    std::string m_strNewTut2 =
        "This is the <color=#ffff00ff>REGION</color> where these batteries will <color=#ffff00ff>INFLUENCE</color> "
        "these "
        "charges.";

    // ---- [components] of the first tutorial level (game scene) ------------------------------
    eng::UiText* m_txtRedPositive = nullptr;
    eng::UiText* m_txtBlueNegative = nullptr;
    eng::UiText* m_txtMainDesc = nullptr;
    eng::UiText* m_txtTapContinue = nullptr;

    // ---- [operations] -----------------------------------------------------------------------
    LocalisationManager();
    ~LocalisationManager() override;
    // Awake takes the stored language's texts at once, so the screens the scene builds after the
    // manager are made in it; Start then writes the scene's components and pictures.
    void Awake() override;
    void Start() override;

    // The stored language, its texts, the scene's texts and the lettered pictures, in that order.
    void LoadLanguage();
    // 0..6 loads that language's column; anything else changes nothing.
    void LoadText(int language);
    void LoadEnglishText();
    void LoadGermanText();
    void LoadFrenchText();
    void LoadSpanishText();
    void LoadRussianText();
    void LoadJapaneseText();
    void LoadChineseSimplifiedText();
    // The folder of the stored language, read from the progress store at each call.
    std::string GetLanguageString() const;
    void SetText();
    void SetImages();

    // The language of the last column loaded (-1: none, the construction values stand). Texts
    // drawn with this language take its font.
    int LoadedLanguage() const { return m_loaded; }
    // Counts the columns loaded by any manager: a text that remembers the count it was written at
    // knows when to read its words again.
    static int Revision();

    // The fields in table order, for the loaders and the checks.
    using Field = std::string LocalisationManager::*;
    static const std::array<Field, TEXT_COUNT>& Fields();
    static const char* FieldName(int index);
    // One language's column in table order (0..6).
    static const std::array<const char*, TEXT_COUNT>& Column(int language);

private:
    void LoadColumn(int language);
    int m_loaded = -1;
};

// The texts to show now: the scene's manager, or the English column when there is none.
const LocalisationManager& Loc();
// The language the texts now shown are in (0 when no column has loaded).
int LocLanguage();

}  // namespace game

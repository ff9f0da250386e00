#pragma once
// The main menu of the "menu" scene: the main page, the location selection, the level selection
// of one location, the objective selection of one level, the settings with credits and reset,
// the store page, the exit question. It starts a level by handing its location, level and
// objective to the board (StartLevel) and loading the "game" scene.
//
// Sections:
//   [state]     pages, constants, the state fields and tables
//   [flow]      scene start and the page operations the buttons call
//   [shared]    what the popups and the other screens call
//   [views]     the scene objects (built in MenuViews.cpp)
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Ui.h"

namespace eng {
class ScrollView;
}

namespace game {

class AudioManagerMenu;
class ChargeMenu;
class GameProgress;
class StoreScreen;
class UnlockManager;
class UiParticles;

class Menu : public eng::Behaviour {
public:
    // ---- [state] ------------------------------------------------------------------------------
    enum class PAGE_TYPE {
        MAIN = 0,
        LOCATION_SELECTION = 1,
        LEVEL_SELECTION = 2,
        SETTINGS = 3,
        STORE = 4,
        CREDITS = 5,
        RESET = 6,
        OBJECTIVE_SELECTION = 8
    };
    static const char* PageName(PAGE_TYPE page);

    static constexpr float INVOKE_BUTTON_DELAY = 0.25f;
    static constexpr float RAYCASTER_DELAY = 0.6f;
    static constexpr int LEVELS_PER_LOCATION = 15;
    static constexpr int LOCATIONS = 7;
    static constexpr std::array<int, 7> SET_COINS = {1000, 2100, 3500, 5000, 5500, 6200, 6800};
    static constexpr std::array<float, 7> m_locContentX = {4641, 3094, 1547, 0, -1547, -3094, -4641};
    static constexpr std::array<float, 7> m_loc_dot_pos = {4700, 3200, 1600, 100, -1500, -3000, -4600};
    static const std::array<const char*, 7> m_listStrLanguage;
    static const std::array<const char*, 7> kLocationNames;
    static constexpr const char* OBJECT_NAME = "Menu";

    PAGE_TYPE m_pageType = PAGE_TYPE::MAIN;
    int m_locationSelected = 1;
    int m_levelSelected = 1;
    int m_objectiveSelected = 1;
    int m_languageSelected = 0;
    int m_setForUnlock = 0, m_levelForUnlock = 0, m_coinsForUnlock = 0;
    bool m_firstRunToSettingsPage = false;
    int m_activeDot = 0;
    std::string m_loadingTip;  // the tip of the loading screen

    static inline Menu* Instance = nullptr;

    Menu();
    ~Menu() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- [flow] -------------------------------------------------------------------------------
    void OnStartClick();
    void OnBackClick();
    void OnLocationClick(int location);
    void OnLevelClicked(int level);
    void OnObjectiveGeneralClick();
    void OnObjectiveColoredClick();
    void OnObjectiveTimerClick();
    void OnObjectivesCancelled();
    void OnPlayGameClick();
    void PlayTutorialLevel(int level);
    void OnClickLevelSet(int set);
    void OnSettingsClick();
    void OnBackSettingsClick();
    void OnClickLangLeft();
    void OnClickLangRight();
    void OnAudioClick();
    void OnMusicClick();
    void OnClickCredits();
    void OnCreditsClickCancel();
    void OnResetClick();
    void OnResetClickCancel();
    void OnResetClickYes();
    void OnStoreClick();
    void OnClickAchievPlusCoins();
    void OnClickExit();
    void HandleBackKey();

    // ---- [shared] -----------------------------------------------------------------------------
    void UnlockLevelSet();
    void InvokeNewLevelUnlockFX();
    void SetAchievementValues();
    void ClickCommonAction(eng::Object* btn);
    void SetLocUIFX_ON();
    void SetLocUIFX_OFF();
    void InvokeLocUIFX_ON(float delay);
    // The level-unlock effect on a button: cue, sparkles, gone after 2 s.
    void PlayLevelUnlockFx(eng::Object* button);
    // The one place a level is handed to the board: location, level, objective, level file name.
    static void StartLevel(int location, int level, int objective);
    // The button the level marker sits on, for "level_playing" = level (null when none).
    eng::Object* MarkerButtonFor(int level) const;

    // The pieces the spin wheel and the photographs screen hand over with the flash.
    eng::Object* BottomPanel() const { return m_bottomPanel; }
    eng::Object* LocationBottom() const { return m_locBottom; }
    eng::Object* Background() const { return m_background; }
    // Shows or hides the two menu charges (they show on the main and store pages only).
    void SetChargesShown(bool shown);
    ChargeMenu* MenuCharge(bool red) const { return red ? m_chargeRedMenu : m_chargeBlueMenu; }
    StoreScreen* Store() const { return m_storeScreen; }

    // What is on screen, for tools and tests.
    eng::Object* Root() const { return object(); }
    eng::Object* LevelMarker() const { return m_marker; }
    int LevelUnlockFxShown() const { return m_levelUnlockFxCount; }
    eng::Object* LastLevelUnlockFxButton() const { return m_lastFxButton; }
    bool LanguageMasksShown() const;
    eng::ScrollView* LocationStrip() const { return m_locStrip; }
    eng::ScrollView* LevelStrip(int location) const { return m_levelStrip[static_cast<size_t>(location - 1)]; }

private:
    // ---- [views] (MenuViews.cpp) --------------------------------------------------------------
    void BuildViews();
    void BuildMainPage();
    void BuildLocationPage();
    void BuildLevelPages();
    void BuildLevelButton(eng::Object* content, const std::string& name, int number, eng::Vec2 pos, bool tutorial);
    void BuildObjectivePage();
    void BuildSettingsPage();
    void BuildStorePage();
    void BuildCharges();
    void BuildAchievements();
    void BuildCurtain();

    // ---- flow helpers ---------------------------------------------------------------------------
    AudioManagerMenu* Audio() const;
    void PlayClick();
    void BlockInput(float seconds = RAYCASTER_DELAY);
    eng::Task Wobble(eng::Object* btn);
    void After(const std::string& name, float delay, std::function<void()> call);
    void ShowMenu();
    void ShowLocationSelection();
    void ShowLevelSelection();
    void ShowSettingsFirstLaunch();
    void OpenSettingsPage(bool firstLaunch);
    void InvokeHideSettings();
    void InvokeHideStore();
    void SetLanguage(int language);
    void ApplyLanguage(int language);
    void ShowLanguageMasks(bool shown);
    void ShowOnlyLevelGroup(int location);
    void HideAllLevelGroups();
    void SetLevelMarkerAndContentPosition();
    void SelectObjective(int objective);
    void FillObjectivePanel(int objective, int best);
    void UpdateDots();
    void UpdateParallax();
    void ApplySoundSwitches();
    void SetRedLine(eng::Object* button, bool off);
    void MoveCharges(int where);  // 0 main, 1 location, 2 store
    void LeaveForGame();

    GameProgress* m_gameProgressScript = nullptr;
    UnlockManager* m_unlockManager = nullptr;
    eng::UiCanvas* m_canvas = nullptr;
    int m_frame = 0;
    int m_levelUnlockFxCount = 0;
    eng::Object* m_lastFxButton = nullptr;

    eng::Object* m_background = nullptr;
    eng::Object* m_main = nullptr;
    eng::Object* m_bottomPanel = nullptr;
    eng::Object* m_playBtn = nullptr;
    eng::Object* m_settingsBtn = nullptr;
    eng::Object* m_storeBtn = nullptr;
    eng::Object* m_exitBtn = nullptr;
    eng::Object* m_charges = nullptr;
    eng::Object* m_chargeRed = nullptr;
    eng::Object* m_chargeBlue = nullptr;
    ChargeMenu* m_chargeRedMenu = nullptr;
    ChargeMenu* m_chargeBlueMenu = nullptr;
    StoreScreen* m_storeScreen = nullptr;
    eng::Object* m_bulbFx = nullptr;

    eng::Object* m_locPage = nullptr;
    eng::Object* m_locBottom = nullptr;
    eng::Object* m_locDots = nullptr;  // shown on the location page only
    eng::ScrollView* m_locStrip = nullptr;
    std::array<eng::Object*, 7> m_loc_dot{};
    std::array<eng::Object*, 5> m_locUI_FX_GO{};

    eng::Object* m_levelsPage = nullptr;
    std::array<eng::Object*, 7> m_location{};  // level groups
    std::array<eng::Object*, 7> m_levelContent_GO{};
    std::array<eng::Object*, 7> m_levelTIles_GO{};
    std::array<eng::ScrollView*, 7> m_levelStrip{};
    eng::Object* m_marker = nullptr;

    eng::Object* m_objectives = nullptr;
    eng::Object* m_objectivesDim = nullptr;
    eng::Object* m_objectivesPanel = nullptr;
    eng::UiText* m_txtLevelHeading = nullptr;
    eng::UiText* m_txtObjective = nullptr;
    std::array<eng::Object*, 3> m_objectiveBtn{};
    std::array<eng::Object*, 3> m_objectivePanel{};
    eng::Object* m_tabHighlight = nullptr;
    eng::Object* m_objPlayBtn = nullptr;
    eng::Object* m_objCloseBtn = nullptr;
    UiParticles* m_starEffect = nullptr;

    eng::Object* m_settings = nullptr;
    eng::Object* m_settingsMain = nullptr;
    eng::UiText* m_txtSettingsTitle = nullptr;
    eng::Object* m_backBtn = nullptr;
    eng::UiText* m_txtLanguage = nullptr;
    std::array<eng::Object*, 7> m_listFlags{};
    eng::Object* m_soundBtn = nullptr;
    eng::Object* m_musicBtn = nullptr;
    eng::Object* m_credits = nullptr;
    eng::Object* m_reset = nullptr;
    eng::Object* m_resetSuccess = nullptr;
    std::array<eng::Object*, 3> m_masks{};

    eng::Object* m_store = nullptr;
    eng::Object* m_blackScreen = nullptr;

    eng::Object* m_achievements = nullptr;
    eng::UiText* m_txtStars = nullptr;
    eng::UiText* m_txtTrophies = nullptr;
    eng::UiText* m_txtCoins = nullptr;

    eng::Object* m_curtain = nullptr;
    eng::Object* m_loading = nullptr;
    eng::UiText* m_txtTip = nullptr;
    eng::Object* m_loadingSpinner = nullptr;
};

}  // namespace game

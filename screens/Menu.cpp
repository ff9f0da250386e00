// The main menu's flow. Index:
//   [start]      creation, scene start, the per-frame dots and parallax
//   [common]     cues, the common click, input blocking
//   [main]       main page, location selection, level selection, the marker, the unlock effect
//   [objective]  objective selection and starting a level
//   [sets]       level sets for coins
//   [settings]   language, sound, music, credits, reset
//   [store]      the store page, coins, exit, the back key
#include "screens/Menu.h"

#include <algorithm>
#include <cmath>

#include "art/MenuIngameArt.h"
#include "audio/AudioManagerMenu.h"
#include "board/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "progress/GameProgress.h"
#include "progress/RewardedVideo.h"
#include "progress/Tips.h"
#include "progress/Unlocks.h"
#include "screens/ChargeMenu.h"
#include "screens/DailyReward.h"
#include "screens/IngameWidgets.h"
#include "screens/MementoManager.h"
#include "screens/MenuIngameRules.h"
#include "screens/MenuIngameTexts.h"
#include "screens/MenuTexts.h"
#include "screens/PopupWindow.h"
#include "screens/SpinsManager.h"
#include "screens/StoreScreen.h"
#include "screens/UiParticles.h"
#include "screens/UnlockManager.h"
#include "screens/Whitescreen.h"

namespace game {

// Indexed by language number, 0 to 6, in the same order as the flags; ApplyLanguage uses one index
// for both.
const std::array<const char*, 7> Menu::m_listStrLanguage = {"Language", "Sprache", "Langue", "Idioma",
                                                            "Язык",     "言語",    "语言"};
const std::array<const char*, 7> Menu::kLocationNames = {"Dusk Hills",  "Blue Lagoon", "Amber Dunes", "Pine Woods",
                                                         "Frost Peaks", "Magma Rift",  "Neon City"};

const char* Menu::PageName(PAGE_TYPE page) {
    switch (page) {
        case PAGE_TYPE::MAIN: return "MAIN";
        case PAGE_TYPE::LOCATION_SELECTION: return "LOCATION_SELECTION";
        case PAGE_TYPE::LEVEL_SELECTION: return "LEVEL_SELECTION";
        case PAGE_TYPE::SETTINGS: return "SETTINGS";
        case PAGE_TYPE::STORE: return "STORE";
        case PAGE_TYPE::CREDITS: return "CREDITS";
        case PAGE_TYPE::RESET: return "RESET";
        case PAGE_TYPE::OBJECTIVE_SELECTION: return "OBJECTIVE_SELECTION";
    }
    // Reached for a value outside the enumerators; the switch has no default, so a compiler can
    // warn when a new page lacks its case.
    return "MAIN";
}

Menu::Menu() = default;
Menu::~Menu() = default;

// ---- [start] -------------------------------------------------------------------------------------------

void Menu::Awake() {
    Instance = this;
    m_gameProgressScript = GameProgress::Find();
    // The unlock manager's object may be inactive, which a plain search could miss. The pointer
    // may stay null, and its users here test for that.
    if (eng::Object* u = eng::World::Get().FindIncludingInactive(UnlockManager::OBJECT_NAME))
        m_unlockManager = u->GetComponent<UnlockManager>();
    m_canvas = object()->AddComponent<eng::UiCanvas>();
    BuildViews();
    // Handed over after BuildViews, so the root it receives already holds the menu's objects.
    if (m_unlockManager) m_unlockManager->m_menuRoot = object();
}

// Leaves the pointer alone if another menu has taken it over in the meantime.
void Menu::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Brings progress, sound and language up to date first, then picks one of four pages: settings on
// the first launch, locations or levels after a game, otherwise the main page.
void Menu::Start() {
    eng::Log(eng::LogLevel::Debug,
             RewardedVideo::Service().IsSupported() ? "Ads are supported" : "Ads are not supported");
    // The menu starts again after a level, so a service that is already running is left alone.
    if (RewardedVideo::Service().IsSupported() && !RewardedVideo::Service().IsInitialized())
        RewardedVideo::StartService();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // A zero height would divide by zero; the ratio is then passed as 0.
    if (eng::Object* panel = m_achievements ? m_achievements->Find("panel") : nullptr)
        panel->transform.scale.x = menuingame::AchievementsScaleX(h > 0 ? w / h : 0.f);

    if (AudioManagerMenu* audio = Audio()) audio->PlayCurtainSlide();
    widgets::Out(m_curtain);
    m_pageType = PAGE_TYPE::MAIN;
    GameProgress* gp = m_gameProgressScript;
    // Must come before CheckUnlockAll, so that sets just opened by stars are part of what it looks
    // at.
    if (gp) unlocks::OpenLevelSetsByStars(*gp);
    SetAchievementValues();
    if (m_unlockManager) m_unlockManager->CheckUnlockAll();
    ApplySoundSwitches();
    // Without progress the menu falls back to language 0, and ApplySoundSwitches to sound and
    // music on.
    SetLanguage(gp ? gp->GetLanguage() : 0);

    if (gp && gp->GetFirstRunToSettings() == 0) {
        // Marked before the page is shown, so this detour happens once. The return below skips the
        // main page and the daily wheel; leaving the settings leads to the main page through
        // InvokeHideSettings.
        gp->SetFirstRunToSettings(1);
        ShowSettingsFirstLaunch();
        After("ShowMasks", 0.5f, [this] { ShowLanguageMasks(true); });
        return;
    }
    ShowLanguageMasks(false);
    if (GameProgress::bFromGame) {
        // Used up at once, so a later start that does not come from a level opens the main page.
        GameProgress::bFromGame = false;
        if (gp && gp->GetNewLocationUnlocked() == 1) ShowLocationSelection();
        else ShowLevelSelection();
    } else {
        ShowMenu();
        // Today's daily wheel, once per calendar day, greets the player when the game opens on the
        // main page; coming back from a level it would hide the unlock effects.
        if (DailyReward* daily = object()->GetComponent<DailyReward>()) daily->CheckDailyReward();
    }
}

void Menu::Update() {
    ++m_frame;
    if (eng::Input::backPressed()) {
        // Read before HandleBackKey, which may start closing the popup. A key press spent on a
        // popup ends this frame's update.
        const bool popup = PopupWindow::Instance && PopupWindow::Instance->m_isVisible;
        HandleBackKey();
        if (popup) return;
    }
    // The bottom bar serves the location and level pages; its location dots belong to the first.
    if (const bool dots = m_pageType == PAGE_TYPE::LOCATION_SELECTION; m_locDots && m_locDots->activeSelf() != dots)
        m_locDots->SetActive(dots);
    // Every third frame is enough for dots that merely follow a scrolling strip.
    if (m_pageType == PAGE_TYPE::LOCATION_SELECTION && m_frame % 3 == 0) UpdateDots();
    if (m_pageType == PAGE_TYPE::LEVEL_SELECTION) UpdateParallax();
    // One full turn per second, whatever the frame rate.
    if (m_loadingSpinner && m_loadingSpinner->activeInHierarchy())
        m_loadingSpinner->transform.euler.z -= 360.f * eng::Time::deltaTime();
}

// The strip's position falls as it moves on, so the search runs from the last dot down and the
// first threshold that x has reached wins. If none of 6 to 1 matches, dot 0 is lit.
void Menu::UpdateDots() {
    if (!m_locStrip) return;
    const float x = m_locStrip->Position();
    int dot = 0;
    for (int i = 6; i >= 1; --i) {
        if (x <= m_loc_dot_pos[static_cast<size_t>(i)]) {
            dot = i;
            break;
        }
    }
    // Most runs end here: objects are touched just when the lit dot changes.
    if (dot == m_activeDot) return;
    if (eng::Object* on = m_loc_dot[static_cast<size_t>(m_activeDot)]
                              ? m_loc_dot[static_cast<size_t>(m_activeDot)]->Find("on")
                              : nullptr)
        on->SetActive(false);
    m_activeDot = dot;
    if (eng::Object* on = m_loc_dot[static_cast<size_t>(dot)]->Find("on")) on->SetActive(true);
}

void Menu::UpdateParallax() {
    for (int l = 1; l <= LOCATIONS; ++l) {
        eng::ScrollView* strip = m_levelStrip[static_cast<size_t>(l - 1)];
        eng::Object* tiles = m_levelTIles_GO[static_cast<size_t>(l - 1)];
        if (!strip || !tiles) continue;
        const float y = strip->Position();
        // A straight line through two points: y = a gives 2000 + c, y = b gives 0. For location 1,
        // a = 2436 and c = -405, so the tiles start at 1595, stand at 797.5 when the strip is at
        // 0, and end at 0. The other strips are shorter and start from 1590.
        const float a = l == 1 ? 2436.f : 2102.f, b = -a, c = l == 1 ? -405.f : -410.f;
        // The tiles travel a third of the strip's way, in the same direction, from 1595 units above
        // the screen's top (the strip at its foot) to the top itself (the strip at its head).
        tiles->GetComponent<eng::RectTransform>()->anchoredPosition.y = 2000.f + c + (-2000.f - c) / (b - a) * (y - a);
    }
}

// ---- [common] ------------------------------------------------------------------------------------------

AudioManagerMenu* Menu::Audio() const { return AudioManagerMenu::Instance; }

void Menu::PlayClick() {
    if (AudioManagerMenu* audio = Audio()) audio->PlayBtnClick();
}

// Blocks the menu and the popup canvas together, since a popup lies on its own canvas. The latest
// call sets the end: 0.5 s asked at time 0 and again at 0.3 lifts the block at 0.8.
void Menu::BlockInput(float seconds) {
    m_canvas->inputBlocked = true;
    if (PopupWindow::Instance)
        if (auto* cv = eng::Ui::CanvasOf(PopupWindow::Instance->object())) cv->inputBlocked = true;
    // Without this the earlier timer would lift the block in the middle of the new one.
    CancelInvoke("UnblockInput");
    Invoke("UnblockInput", seconds, [this] {
        m_canvas->inputBlocked = false;
        // The popup is looked up again, as the one blocked at the start may be gone by now.
        if (PopupWindow::Instance)
            if (auto* cv = eng::Ui::CanvasOf(PopupWindow::Instance->object())) cv->inputBlocked = false;
    });
}

// Click sound, input block and wobble for a button. Callers put their real work in After with
// INVOKE_BUTTON_DELAY, so that it starts when the wobble is due to end. A null button skips just
// the wobble.
void Menu::ClickCommonAction(eng::Object* btn) {
    PlayClick();
    BlockInput();
    if (btn) StartCoroutine(Wobble(btn));
}

// Squashes the button to (1.13, 0.87) and back in two legs of half the click delay each; halfway
// through the first leg it stands at (1.065, 0.935). It starts from scale 1, not from the button's
// present scale.
eng::Task Menu::Wobble(eng::Object* btn) {
    const eng::Vec3 rest{1, 1, 1};
    const eng::Vec3 peak = rest + eng::Vec3{0.13f, -0.13f, 0};
    const float half = INVOKE_BUTTON_DELAY * 0.5f;
    for (int leg = 0; leg < 2; ++leg) {
        const eng::Vec3 from = leg == 0 ? rest : peak, to = leg == 0 ? peak : rest;
        float t = 0;
        while (t < half) {
            // Clamped to the leg's length, so a long frame cannot carry the scale past its target.
            t = std::min(t + eng::Time::deltaTime(), half);
            btn->transform.scale = eng::Lerp(from, to, t / half);
            co_await eng::NextFrame();
        }
    }
    btn->transform.scale = rest;
}

// The name is the handle for CancelInvoke: OnBackClick, for one, calls off "HideBackground" by it.
// Calls that are not cancelled must check for themselves that the page is still the one they
// expect.
void Menu::After(const std::string& name, float delay, std::function<void()> call) {
    Invoke(name, delay, std::move(call));
}

// The counters are plain copies and do not follow progress, so this must run after a change such
// as a bought set or a reset. Without progress they read 0.
void Menu::SetAchievementValues() {
    GameProgress* gp = m_gameProgressScript;
    if (m_txtStars) m_txtStars->text = std::to_string(gp ? gp->GetTotalStarsCollected() : 0);
    if (m_txtTrophies) m_txtTrophies->text = std::to_string(gp ? gp->GetTotalTrophiesCollected() : 0);
    if (m_txtCoins) m_txtCoins->text = std::to_string(gp ? gp->GetTotalCoinsCollected() : 0);
}

void Menu::SetLocUIFX_ON() {
    for (eng::Object* fx : m_locUI_FX_GO)
        if (fx) fx->SetActive(true);
}

void Menu::SetLocUIFX_OFF() {
    for (eng::Object* fx : m_locUI_FX_GO)
        if (fx) fx->SetActive(false);
}

void Menu::InvokeLocUIFX_ON(float delay) {
    After("LocUIFX_ON", delay, [this] { SetLocUIFX_ON(); });
}

// A request to show is granted on the main and store pages alone; a request to hide works on every
// page.
void Menu::SetChargesShown(bool shown) {
    if (m_charges) m_charges->SetActive(shown && (m_pageType == PAGE_TYPE::MAIN || m_pageType == PAGE_TYPE::STORE));
}

// 0 is the main page, 1 the location and settings pages, 2 the store. With either charge missing
// nothing moves and the group's visibility is left as it was.
void Menu::MoveCharges(int where) {
    if (!m_chargeRedMenu || !m_chargeBlueMenu) return;
    // Main: beside the play button; location and settings: at the screen's foot (hidden there);
    // store: side by side over the store's tabs.
    m_charges->SetActive(where == 0 || where == 2);
    for (ChargeMenu* c : {m_chargeRedMenu, m_chargeBlueMenu}) {
        if (where == 0) c->MoveToMainPosition();
        else if (where == 1) c->MoveToLocationPosition();
        else c->MoveToStorePosition();
    }
}

// ---- [main] --------------------------------------------------------------------------------------------

void Menu::ShowMenu() {
    // Set before the rest, since other code decides by m_pageType what may be shown. Pages that
    // lead back here take away their own panels; this method just brings in the main ones.
    m_pageType = PAGE_TYPE::MAIN;
    m_main->SetActive(true);
    widgets::In(m_bottomPanel);
    // Switched off first so that In brings the button in from hidden, even when it was left
    // active.
    m_playBtn->SetActive(false);
    widgets::In(m_playBtn);
    MoveCharges(0);
}

void Menu::OnStartClick() {
    ClickCommonAction(m_playBtn);
    // The charges leave at the tap, while the page itself changes after the click delay.
    MoveCharges(1);
    After("LocUIFX", 0.2f, [this] { SetLocUIFX_ON(); });
    After("InvokeOnStartClick", INVOKE_BUTTON_DELAY, [this] {
        m_pageType = PAGE_TYPE::LOCATION_SELECTION;
        // Out comes before m_main is switched off, and the panels of the location page are brought
        // in after the page type has changed.
        widgets::Out(m_bottomPanel);
        m_main->SetActive(false);
        widgets::In(m_achievements);
        widgets::In(m_locBottom);
        widgets::In(m_locPage);
        if (m_bulbFx) m_bulbFx->SetActive(false);
    });
}

// The direct way to the locations, without click or delay, used on return from a game. Unlike
// OnStartClick it also scrolls the strip to the furthest open location.
void Menu::ShowLocationSelection() {
    if (m_bulbFx) m_bulbFx->SetActive(false);
    m_main->SetActive(false);
    widgets::In(m_achievements);
    m_pageType = PAGE_TYPE::LOCATION_SELECTION;
    widgets::In(m_locPage);
    widgets::In(m_locBottom);
    // Clamped because the result becomes an index: 3 open locations give entry 2, and missing or
    // zero progress gives entry 0.
    const int open = std::clamp(m_gameProgressScript ? m_gameProgressScript->GetLocationsUnlocked() : 1, 1, LOCATIONS);
    m_locStrip->SetPosition(m_locContentX[static_cast<size_t>(open - 1)]);
    SetLocUIFX_ON();
    MoveCharges(1);
}

void Menu::OnLocationClick(int location) {
    GameProgress* gp = m_gameProgressScript;
    // A tap while the strip is still gliding belongs to the swipe and must not open a location.
    if (m_locStrip && m_locStrip->Moving()) return;
    // Missing progress counts as locked. Popup 3 also answers a level set whose previous level is
    // not done.
    if (!gp || gp->GetLocationsUnlocked() < location) {
        PlayClick();
        if (PopupWindow::Instance) PopupWindow::Instance->StartCoroutine(PopupWindow::Instance->ShowPopup(3));
        return;
    }
    SetLocUIFX_OFF();
    BlockInput();
    // The background stays for 0.8 s behind the two moving pages. OnBackClick cancels this by name
    // if the player turns back sooner.
    After("HideBackground", 0.8f, [this] { m_background->SetActive(false); });
    PlayClick();
    m_pageType = PAGE_TYPE::LEVEL_SELECTION;
    m_locationSelected = location;
    m_levelsPage->SetActive(true);
    // The page and its group are made active before In and before the marker is placed, so that
    // both work on the location just chosen.
    ShowOnlyLevelGroup(location);
    widgets::In(m_levelsPage);
    widgets::Out(m_locPage);
    SetLevelMarkerAndContentPosition();
}

// Locations count from 1 and the array from 0. A number outside the range would hide every group.
void Menu::ShowOnlyLevelGroup(int location) {
    for (int l = 1; l <= LOCATIONS; ++l) m_location[static_cast<size_t>(l - 1)]->SetActive(l == location);
}

void Menu::HideAllLevelGroups() {
    for (eng::Object* g : m_location) g->SetActive(false);
    m_levelsPage->SetActive(false);
}

// The way back from a game straight to the levels of the location last played; the clamp keeps a
// stray number inside the arrays.
void Menu::ShowLevelSelection() {
    After("HideBackground", 0.8f, [this] { m_background->SetActive(false); });
    m_main->SetActive(false);
    widgets::In(m_achievements);
    m_pageType = PAGE_TYPE::LEVEL_SELECTION;
    m_locationSelected = std::clamp(GameProgress::m_currentLocation, 1, LOCATIONS);
    m_levelsPage->SetActive(true);
    ShowOnlyLevelGroup(m_locationSelected);
    widgets::In(m_levelsPage);
    widgets::In(m_locBottom);
    SetLevelMarkerAndContentPosition();
    if (m_bulbFx) m_bulbFx->SetActive(false);
    MoveCharges(1);
    // Waits until just after the background has gone at 0.8 s. The flag is read here and cleared
    // by InvokeNewLevelUnlockFX.
    if (m_gameProgressScript && m_gameProgressScript->GetNewLevelUnlocked() == 1)
        After("InvokeNewLevelUnlockFX", 0.85f, [this] { InvokeNewLevelUnlockFX(); });
}

// Levels -1 and 0 are the tutorials with buttons of their own; 1 to MAX_LEVELS are numbered across
// all locations and split into location and button. Other numbers give null, and the marker then
// stays where it is.
eng::Object* Menu::MarkerButtonFor(int p) const {
    if (!m_unlockManager) return nullptr;
    if (p == -1 || p == 0) return m_unlockManager->TutorialButton(p);
    if (p < 1 || p > GameProgress::MAX_LEVELS) return nullptr;
    return m_unlockManager->LevelButton(unlocks::LocationOfLevel(p), unlocks::ButtonOfLevel(p));
}

void Menu::SetLevelMarkerAndContentPosition() {
    // With no progress the marker goes to the first tutorial, -1.
    const int p = m_gameProgressScript ? m_gameProgressScript->GetLevelPlaying() : -1;
    if (eng::Object* button = MarkerButtonFor(p)) {
        // As a child of the button the marker scrolls along with it, so its position is set once,
        // 220 above the button's anchor.
        m_marker->SetParent(button, false);
        m_marker->SetActive(true);
        m_marker->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 220};
    }
    // The scroll position saved by OnLevelClicked is given to the strip of the level last played,
    // the tutorials counting as location 1.
    const int location = p >= 1 ? unlocks::LocationOfLevel(p) : 1;
    if (eng::ScrollView* strip = m_levelStrip[static_cast<size_t>(std::clamp(location, 1, LOCATIONS) - 1)])
        strip->SetPosition(GameProgress::m_contentSliderLevelPos.y);
}

// A one-time burst over the button; a null button is ignored, so callers can pass a failed lookup
// straight in.
void Menu::PlayLevelUnlockFx(eng::Object* button) {
    if (!button) return;
    if (AudioManagerMenu* audio = Audio()) audio->PlayLevelUnlock();
    eng::Object* fx = widgets::Rect(button, "LevelUnlockFx", {0.5f, 0.5f}, {10, 10}, {-8, 26});
    auto* ps = fx->AddComponent<UiParticles>();
    ps->settings.sprites = {art::ingame::kTwinkle, "UI/Icon/Star"};
    ps->settings.colors = {eng::Color::Hex(0xfff4a8), eng::Color::Hex(0xffd234), eng::Color::White()};
    ps->settings.burst = 24;
    ps->settings.speedMin = 150;
    ps->settings.speedMax = 420;
    ps->settings.drag = 1.5f;
    ps->settings.lifeMin = 0.6f;
    ps->settings.lifeMax = 1.4f;
    ps->settings.sizeMin = 26;
    ps->settings.sizeMax = 60;
    ps->Play();
    // Two seconds outlast the longest particle life of 1.4 s, so the burst fades out before its
    // object goes.
    eng::World::Get().Destroy(fx, 2.f);
    ++m_levelUnlockFxCount;
    m_lastFxButton = button;
}

void Menu::InvokeNewLevelUnlockFX() {
    GameProgress* gp = m_gameProgressScript;
    // Once per new level: the level page and the tutorial popup both ask for it.
    if (!gp || gp->GetNewLevelUnlocked() != 1) return;
    // Cleared before the effect is chosen, so a second request finds nothing to do, even where no
    // effect is played below.
    gp->SetNewLevelUnlocked(0);
    const int U = gp->GetLevelsUnlocked();
    // No numbered level is open yet, so what has just opened is the second tutorial.
    if (U <= 0) {
        PlayLevelUnlockFx(m_unlockManager ? m_unlockManager->TutorialButton(0) : nullptr);
        return;
    }
    // Turns the overall number into a button from 1 to LEVELS_PER_LOCATION. The last level of a
    // location leaves remainder 0 and must become LEVELS_PER_LOCATION; the one after it leaves 1.
    int k = U % LEVELS_PER_LOCATION;
    if (k == 0) k = LEVELS_PER_LOCATION;
    // The first level of a later location is announced by the location's own popup instead.
    if (k == 1 && m_locationSelected != 1) return;
    PlayLevelUnlockFx(m_unlockManager ? m_unlockManager->LevelButton(m_locationSelected, k) : nullptr);
}

void Menu::OnBackClick() {
    if (m_pageType == PAGE_TYPE::LOCATION_SELECTION) {
        ClickCommonAction(m_locBottom ? m_locBottom->Find("back") : nullptr);
        After("InvokeOnBackClick", INVOKE_BUTTON_DELAY, [this] {
            // The page may have changed during the click delay; a stale call must not pull the
            // player back to the main page.
            if (m_pageType != PAGE_TYPE::LOCATION_SELECTION) return;
            m_pageType = PAGE_TYPE::MAIN;
            ShowMenu();
            widgets::Out(m_achievements);
            widgets::Out(m_locBottom);
            widgets::Out(m_locPage);
            SetLocUIFX_OFF();
            if (m_bulbFx) m_bulbFx->SetActive(true);
        });
    } else if (m_pageType == PAGE_TYPE::LEVEL_SELECTION) {
        ClickCommonAction(m_locBottom ? m_locBottom->Find("back") : nullptr);
        After("InvokeOnBackClick", INVOKE_BUTTON_DELAY, [this] {
            if (m_pageType != PAGE_TYPE::LEVEL_SELECTION) return;
            // The level page hid the background, so it has to return before the locations slide
            // in.
            m_background->SetActive(true);
            // Going back within 0.8 s of opening a location would otherwise let the pending call
            // hide the background under the location page.
            CancelInvoke("HideBackground");
            m_pageType = PAGE_TYPE::LOCATION_SELECTION;
            widgets::Out(m_levelsPage);
            widgets::In(m_locPage);
            // Puts the strip at the location being left, not at the furthest open one.
            m_locStrip->SetPosition(m_locContentX[static_cast<size_t>(m_locationSelected - 1)]);
            // Leaves the groups visible for 0.3 s while the page moves out. If a location has been
            // opened again by then, they must stay.
            After("HideLevelGroups", 0.3f, [this] {
                if (m_pageType != PAGE_TYPE::LEVEL_SELECTION) HideAllLevelGroups();
            });
            InvokeLocUIFX_ON(0.2f);
        });
    }
}

// ---- [objective] ---------------------------------------------------------------------------------------

void Menu::OnLevelClicked(int level) {
    // As with the locations, a tap during a scroll does not count as a choice.
    if (m_levelStrip[static_cast<size_t>(m_locationSelected - 1)] &&
        m_levelStrip[static_cast<size_t>(m_locationSelected - 1)]->Moving())
        return;
    PlayClick();
    // Tutorials have no objectives, so they start at once and skip the window below.
    if (level <= 0) {
        PlayTutorialLevel(level);
        return;
    }
    BlockInput();
    // Buttons count within a location, progress counts across all of them: button 2 of location 3
    // is level 2 + 2 * LEVELS_PER_LOCATION.
    m_levelSelected = level + LEVELS_PER_LOCATION * (m_locationSelected - 1);
    m_txtLevelHeading->text = MenuTexts::LevelHeading(m_levelSelected);
    m_objectives->SetActive(true);
    GameProgress* gp = m_gameProgressScript;
    // The three panels are filled up front, so that switching tabs needs no further look at
    // progress.
    for (int o = 1; o <= 3; ++o) FillObjectivePanel(o, gp ? gp->GetLevelProgressObjective(m_levelSelected, o) : 0);
    SelectObjective(1);
    // Objectives open in turn: the second tab needs progress 2, the third needs 3. Without
    // progress just the first can be chosen.
    const int progress = gp ? gp->GetLevelProgress(m_levelSelected) : 1;
    m_objectiveBtn[1]->GetComponent<eng::UiButton>()->interactable = progress > 1;
    m_objectiveBtn[2]->GetComponent<eng::UiButton>()->interactable = progress > 2;
    widgets::In(m_objectivesDim);
    widgets::In(m_objectivesPanel);
    if (m_starEffect) m_starEffect->Play();
    // Remembered in a static so that it survives the change of scene;
    // SetLevelMarkerAndContentPosition reads the y on return.
    if (eng::ScrollView* strip = m_levelStrip[static_cast<size_t>(m_locationSelected - 1)])
        GameProgress::m_contentSliderLevelPos = {27.f, strip->Position(), 0.f};
    // Replaces the block begun above with one of 0.5 s counted from here, while the window moves
    // in.
    BlockInput(0.5f);
    m_pageType = PAGE_TYPE::OBJECTIVE_SELECTION;
}

// The panels are reused for one level after another, so each mark is set on or off explicitly; a
// mark left from the last level would otherwise stay lit.
void Menu::FillObjectivePanel(int objective, int best) {
    eng::Object* p = m_objectivePanel[static_cast<size_t>(objective - 1)];
    p->Find("progress_bar/filler")->GetComponent<eng::UiImage>()->fillAmount =
        menuingame::ObjectiveBarFill(static_cast<float>(best));
    const int shown = menuingame::RewardMarksShown(best);
    for (int i = 0; i < menuingame::REWARD_MARKS; ++i)
        p->Find(menuingame::kRewardMarkPaths[static_cast<size_t>(i)])->SetActive(i < shown);
}

// Takes 1 to 3, as the number indexes the panels and tabs. The choice is kept in
// m_objectiveSelected, which OnPlayGameClick passes on.
void Menu::SelectObjective(int objective) {
    for (int o = 1; o <= 3; ++o) m_objectivePanel[static_cast<size_t>(o - 1)]->SetActive(o == objective);
    m_objectiveSelected = objective;
    const MenuIngameTexts& tx = IngameTexts();
    m_txtObjective->text = objective == 1   ? tx.m_strObjective1
                           : objective == 2 ? tx.m_strObjective2
                                            : tx.m_strObjective3;
    // The highlight copies the tab's anchored position, which works as long as both are anchored
    // alike in the same parent.
    const eng::Vec2 at =
        m_objectiveBtn[static_cast<size_t>(objective - 1)]->GetComponent<eng::RectTransform>()->anchoredPosition;
    m_tabHighlight->GetComponent<eng::RectTransform>()->anchoredPosition = at;
}

// The tabs switch at once, without wobble or input block, since no page changes.
void Menu::OnObjectiveGeneralClick() {
    PlayClick();
    SelectObjective(1);
}
void Menu::OnObjectiveColoredClick() {
    PlayClick();
    SelectObjective(2);
}
void Menu::OnObjectiveTimerClick() {
    PlayClick();
    SelectObjective(3);
}

void Menu::OnObjectivesCancelled() {
    ClickCommonAction(m_objCloseBtn);
    After("InvokeOnObjectivesCancelled", INVOKE_BUTTON_DELAY, [this] {
        widgets::Out(m_objectivesDim);
        widgets::Out(m_objectivesPanel);
        // The window stays active for a second so that its "out" clips can finish. If another
        // level has been opened in that time, it must not be hidden.
        After("HideObjectives", 1.f, [this] {
            if (m_pageType != PAGE_TYPE::OBJECTIVE_SELECTION) m_objectives->SetActive(false);
        });
        if (m_starEffect) m_starEffect->Stop();
        m_pageType = PAGE_TYPE::LEVEL_SELECTION;
    });
}

// Uses nothing of the menu's own state. The file name gives the base setup, the three fields are
// then set explicitly, and the result waits for the next match. The stored level is what places
// the marker on return.
void Menu::StartLevel(int location, int level, int objective) {
    MatchSetup setup = MatchSetup::FromName(unlocks::LevelFileName(level, objective));
    setup.location = location;
    setup.levelNumber = level;
    setup.objective = objective;
    Game::SetNextMatch(setup);
    if (GameProgress* gp = GameProgress::Find()) gp->SetLevelPlaying(level);
}

// The timeline from here: the curtain closes in 0.45 s, the spinner appears at 0.3 s, a sound
// plays at 1.5 s and the scene changes at 2 s. The setup must already be stored, so callers run
// StartLevel first.
void Menu::LeaveForGame() {
    if (AudioManagerMenu* audio = Audio()) audio->PlayCurtainSlide();
    widgets::In(m_curtain);
    m_loadingTip = MenuTexts::Tip(Tips(m_gameProgressScript).GetTip(0));
    m_txtTip->text = m_loadingTip;
    m_loading->SetActive(true);
    m_loadingSpinner->SetActive(false);
    m_canvas->inputBlocked = true;
    After("ShowLoading", 0.3f, [this] { m_loadingSpinner->SetActive(true); });
    After("PhotoCue", 1.5f, [this] {
        if (AudioManagerMenu* audio = Audio()) audio->PlayMemento();
    });
    After("LoadGame", 2.f, [] { eng::World::Get().LoadScene("game"); });
}

void Menu::OnPlayGameClick() {
    ClickCommonAction(m_objPlayBtn);
    // The fade starts at the tap, so it has the click delay and the loading time to finish in.
    if (AudioManagerMenu* audio = Audio()) StartCoroutine(audio->FadeOutMusic());
    After("InvokeOnPlayGameClick", INVOKE_BUTTON_DELAY, [this] {
        StartLevel(m_locationSelected, m_levelSelected, m_objectiveSelected);
        LeaveForGame();
    });
}

// Negative numbers become tutorial -1, the rest 0. Both run in location 1 with objective 0, which
// is none of the three real ones.
void Menu::PlayTutorialLevel(int level) {
    m_txtLevelHeading->object()->SetActive(false);
    if (AudioManagerMenu* audio = Audio()) StartCoroutine(audio->FadeOutMusic());
    StartLevel(1, level < 0 ? -1 : 0, 0);
    LeaveForGame();
}

// ---- [sets] --------------------------------------------------------------------------------------------

void Menu::OnClickLevelSet(int set) {
    GameProgress* gp = m_gameProgressScript;
    const unlocks::LevelSet* info = unlocks::LevelSetInfo(set);
    // A set that is unknown or already open is ignored before the click sound.
    if (!gp || !info || gp->GetLevelSetUnlocked(set) == 1) return;
    BlockInput();
    PlayClick();
    PopupWindow* popup = PopupWindow::Instance;
    if (!popup) return;
    if (gp->GetPreviousLevelToSet(set) != 1) {
        popup->StartCoroutine(popup->ShowPopup(3));
    } else if (gp->GetTotalCoinsCollected() >= info->coins) {
        // The popup decides later, so the offer is kept in members; UnlockLevelSet reads the set
        // from here. Having exactly the price is enough.
        m_setForUnlock = set;
        m_levelForUnlock = info->levelBefore;
        m_coinsForUnlock = info->coins;
        popup->StartCoroutine(popup->ShowPopup(5));
    } else {
        // Too few coins: the price is kept, but m_setForUnlock is left alone because nothing is
        // being offered.
        m_coinsForUnlock = info->coins;
        popup->StartCoroutine(popup->ShowPopup(4));
    }
}

// The second half of a purchase, for the set remembered by OnClickLevelSet. If the unlock is
// refused, nothing is saved and the screen stays as it is.
void Menu::UnlockLevelSet() {
    GameProgress* gp = m_gameProgressScript;
    const unlocks::LevelSet* info = unlocks::LevelSetInfo(m_setForUnlock);
    if (!gp || !info) return;
    if (!unlocks::UnlockLevelSet(*gp, m_setForUnlock)) return;
    // Saved before the display changes, so what the player sees as bought is already stored.
    gp->Save();
    SetAchievementValues();
    if (m_unlockManager) m_unlockManager->CheckUnlockAll();
    eng::Object* button = m_unlockManager ? m_unlockManager->LevelButton(unlocks::LocationOfLevel(info->firstLevel),
                                                                         unlocks::ButtonOfLevel(info->firstLevel))
                                          : nullptr;
    // The set's first button is also opened by hand and loses its "set" badge, after the general
    // refresh and before the effect plays on it.
    if (button) {
        if (auto* b = button->GetComponent<eng::UiButton>()) b->interactable = true;
        if (eng::Object* badge = button->Find("set")) badge->SetActive(false);
    }
    PlayLevelUnlockFx(button);
}

// ---- [settings] ----------------------------------------------------------------------------------------

void Menu::OpenSettingsPage(bool firstLaunch) {
    m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strSettings;
    // A stored language the game does not know shows English, and the row starts there.
    const int stored = m_gameProgressScript ? m_gameProgressScript->GetLanguage() : 0;
    m_languageSelected = stored >= 0 && stored <= 6 ? stored : 0;
    After("InvokeOnSettingsClick", INVOKE_BUTTON_DELAY, [this, firstLaunch] {
        // A success note from an earlier reset would otherwise still be there.
        m_resetSuccess->SetActive(false);
        m_pageType = PAGE_TYPE::SETTINGS;
        // On the first launch the main page was not shown, so there is no bottom panel to move
        // out.
        if (!firstLaunch) widgets::Out(m_bottomPanel);
        m_main->SetActive(false);
        m_settings->SetActive(true);
        m_settingsMain->SetActive(true);
        m_credits->SetActive(false);
        m_reset->SetActive(false);
        widgets::In(m_settings);
        widgets::In(m_backBtn);
        if (m_bulbFx) m_bulbFx->SetActive(false);
        // Comes after the page type is set, because ApplyLanguage picks the title by page.
        ApplyLanguage(m_languageSelected);
    });
}

void Menu::OnSettingsClick() {
    ClickCommonAction(m_settingsBtn);
    MoveCharges(1);
    OpenSettingsPage(false);
}

// Hides the main page at the start instead of after the click delay, as there was no click to wait
// for.
void Menu::ShowSettingsFirstLaunch() {
    m_firstRunToSettingsPage = true;
    MoveCharges(1);
    m_main->SetActive(false);
    OpenSettingsPage(true);
}

bool Menu::LanguageMasksShown() const { return m_masks[0] && m_masks[0]->activeSelf(); }

void Menu::ShowLanguageMasks(bool shown) {
    for (eng::Object* m : m_masks)
        if (m) m->SetActive(shown);
}

// Expects 0 to 6 and indexes without a check, so callers limit the number first. It changes what
// is shown but stores nothing; InvokeHideSettings does that.
void Menu::ApplyLanguage(int language) {
    for (int l = 0; l < 7; ++l) m_listFlags[static_cast<size_t>(l)]->SetActive(l == language);
    m_txtLanguage->text = m_listStrLanguage[static_cast<size_t>(language)];
    m_txtLanguage->language = language;
    LocalisationManager* lm = LocalisationManager::Instance;
    // Loading and setting the texts is skipped when this language is already the loaded one.
    if (lm && language != LocLanguage()) {
        lm->LoadText(language);
        lm->SetText();
    }
    const MenuTexts& tx = MenuTexts::Of(language);
    m_txtSettingsTitle->language = language;
    if (m_pageType == PAGE_TYPE::CREDITS) m_txtSettingsTitle->text = tx.m_strCredits;
    else if (m_pageType == PAGE_TYPE::RESET) m_txtSettingsTitle->text = tx.m_strReset;
    else m_txtSettingsTitle->text = tx.m_strSettings;
}

// An unknown number, such as 9 or -1, becomes 0.
void Menu::SetLanguage(int language) {
    m_languageSelected = language >= 0 && language <= 6 ? language : 0;
    ApplyLanguage(m_languageSelected);
}

// Stops at the last language instead of wrapping round, and then makes no sound; the left arrow
// does the same at 0.
void Menu::OnClickLangRight() {
    if (m_languageSelected >= 6) return;
    ++m_languageSelected;
    if (AudioManagerMenu* audio = Audio()) audio->PlaySpinBtnClick();
    ApplyLanguage(m_languageSelected);
}

void Menu::OnClickLangLeft() {
    if (m_languageSelected <= 0) return;
    --m_languageSelected;
    if (AudioManagerMenu* audio = Audio()) audio->PlaySpinBtnClick();
    ApplyLanguage(m_languageSelected);
}

// The line marks a switch that is off. A missing button or line is passed over.
void Menu::SetRedLine(eng::Object* button, bool off) {
    if (eng::Object* line = button ? button->Find("off") : nullptr) line->SetActive(off);
}

// Brings the buttons and the audio manager in line with progress, so it runs at the start and
// after each switch. Missing progress counts as on.
void Menu::ApplySoundSwitches() {
    GameProgress* gp = m_gameProgressScript;
    AudioManagerMenu* audio = Audio();
    const bool sfxOn = !gp || gp->GetSfxStatus() != 0;
    const bool musicOn = !gp || gp->GetMusicStatus() != 0;
    SetRedLine(m_soundBtn, !sfxOn);
    SetRedLine(m_musicBtn, !musicOn);
    if (audio) {
        audio->SetSfxPlayerStatus(sfxOn ? 1 : 0);
        audio->SetMusicPlayerStatus(musicOn ? 1 : 0);
        // After the status has been passed on, so the player is already switched on when the music
        // starts.
        if (musicOn) audio->PlayMusic();
    }
}

void Menu::OnAudioClick() {
    GameProgress* gp = m_gameProgressScript;
    if (!gp) return;
    gp->SetSfxStatus(gp->GetSfxStatus() == 0 ? 1 : 0);
    // Applied before the click, so switching the sound on is confirmed with a sound.
    ApplySoundSwitches();
    PlayClick();
}

void Menu::OnMusicClick() {
    GameProgress* gp = m_gameProgressScript;
    if (!gp) return;
    PlayClick();
    gp->SetMusicStatus(gp->GetMusicStatus() == 0 ? 1 : 0);
    ApplySoundSwitches();
}

// One back button serves settings, store, credits and reset. The page is read when the delay ends,
// not at the tap, so the call acts on the page showing then.
void Menu::OnBackSettingsClick() {
    ClickCommonAction(m_backBtn);
    After("InvokeOnBackSettingsClick", INVOKE_BUTTON_DELAY, [this] {
        switch (m_pageType) {
            case PAGE_TYPE::SETTINGS:
                m_firstRunToSettingsPage = false;
                InvokeHideSettings();
                break;
            case PAGE_TYPE::STORE: InvokeHideStore(); break;
            case PAGE_TYPE::CREDITS: OnCreditsClickCancel(); break;
            case PAGE_TYPE::RESET:
                m_reset->SetActive(false);
                m_settingsMain->SetActive(true);
                m_pageType = PAGE_TYPE::SETTINGS;
                m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strSettings;
                break;
            default: break;
        }
    });
}

// The chosen language is stored here and not at the arrows, so trying several languages costs at
// most one save. The pictures are set anew just when the language really changed.
void Menu::InvokeHideSettings() {
    ShowLanguageMasks(false);
    widgets::Out(m_settings);
    widgets::Out(m_backBtn);
    ShowMenu();
    if (m_bulbFx) m_bulbFx->SetActive(true);
    GameProgress* gp = m_gameProgressScript;
    if (gp && gp->GetLanguage() != m_languageSelected) {
        gp->SetLanguage(m_languageSelected);
        gp->Save();
        if (LocalisationManager* lm = LocalisationManager::Instance) lm->SetImages();
    }
}

void Menu::OnClickCredits() {
    ClickCommonAction(m_settingsMain->Find("credits"));
    After("InvokeOnClickCredits", INVOKE_BUTTON_DELAY, [this] {
        m_settingsMain->SetActive(false);
        m_credits->SetActive(true);
        widgets::In(m_credits);
        m_pageType = PAGE_TYPE::CREDITS;
        m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strCredits;
    });
}

// Acts at once, as its callers have already waited for the click or come from the back key; the
// input block replaces the one a click would have set.
void Menu::OnCreditsClickCancel() {
    BlockInput();
    m_credits->SetActive(false);
    m_settingsMain->SetActive(true);
    m_pageType = PAGE_TYPE::SETTINGS;
    m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strSettings;
}

void Menu::OnResetClick() {
    ClickCommonAction(m_settingsMain->Find("reset"));
    After("InvokeOnResetClick", INVOKE_BUTTON_DELAY, [this] {
        m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strReset;
        m_settingsMain->SetActive(false);
        m_reset->SetActive(true);
        widgets::In(m_reset);
        m_pageType = PAGE_TYPE::RESET;
    });
}

// Used by the "no" button and the back key alike, so the key wobbles the button too.
void Menu::OnResetClickCancel() {
    ClickCommonAction(m_reset->Find("panel/no"));
    After("InvokeOnResetClickCancel", INVOKE_BUTTON_DELAY, [this] {
        m_reset->SetActive(false);
        m_settingsMain->SetActive(true);
        m_pageType = PAGE_TYPE::SETTINGS;
        m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strSettings;
    });
}

void Menu::OnResetClickYes() {
    eng::Log(eng::LogLevel::Debug, "GAME RESETTED!");
    ClickCommonAction(m_reset->Find("panel/yes"));
    After("InvokeOnResetClickYes", INVOKE_BUTTON_DELAY, [this] {
        GameProgress* gp = m_gameProgressScript;
        if (!gp) return;
        // Read before ResetGame and written back after it, so a reset keeps the player's sound and
        // music choices.
        const int sfx = gp->GetSfxStatus(), music = gp->GetMusicStatus();
        gp->ResetGame();
        gp->SetSfxStatus(sfx);
        gp->SetMusicStatus(music);
        // A reset player has seen the settings already.
        gp->SetFirstRunToSettings(1);
        gp->Save();
        if (m_unlockManager) {
            // The locations are checked first, then the level buttons are reset, then opened again
            // by the emptied progress; checking the levels before the reset would be undone by it.
            m_unlockManager->CheckUnlockLocations();
            m_unlockManager->ResetLevels();
            m_unlockManager->CheckUnlockLevels();
        }
        SetAchievementValues();
        m_storeScreen->SetChargeImages();
        m_reset->SetActive(false);
        m_settingsMain->SetActive(true);
        m_pageType = PAGE_TYPE::SETTINGS;
        m_txtSettingsTitle->text = MenuTexts::Of(m_languageSelected).m_strSettings;
        // Off and on again, so the note plays its "in" even if an earlier one is still showing.
        m_resetSuccess->SetActive(false);
        widgets::In(m_resetSuccess);
    });
}

// ---- [store] -------------------------------------------------------------------------------------------

void Menu::OnStoreClick() {
    ClickCommonAction(m_storeBtn);
    After("InvokeOnStoreClick", INVOKE_BUTTON_DELAY, [this] {
        m_pageType = PAGE_TYPE::STORE;
        widgets::Out(m_bottomPanel);
        m_main->SetActive(false);
        // Scrolled back and refreshed while still out of sight, so the store comes in with current
        // contents.
        m_storeScreen->ResetStrip();
        m_storeScreen->Refresh();
        widgets::In(m_store);
        widgets::In(m_backBtn);
        MoveCharges(2);
        if (m_bulbFx) m_bulbFx->SetActive(false);
        widgets::In(m_blackScreen);
    });
}

void Menu::InvokeHideStore() {
    widgets::Out(m_store);
    widgets::Out(m_backBtn);
    // By the time this runs ShowMenu has set the page to MAIN; it is STORE again just when the
    // player has reopened the store, which must then stay.
    After("HideStore", 0.3f, [this] {
        if (m_pageType != PAGE_TYPE::STORE) m_store->SetActive(false);
    });
    if (m_bulbFx) m_bulbFx->SetActive(true);
    widgets::Out(m_blackScreen);
    ShowMenu();
}

// Opens the store from the location or level page, clearing that page first. There is no way back
// to it: closing the store leads to the main page through InvokeHideStore.
void Menu::OnClickAchievPlusCoins() {
    PlayClick();
    widgets::Out(m_achievements);
    widgets::Out(m_locBottom);
    if (m_pageType == PAGE_TYPE::LOCATION_SELECTION) {
        SetLocUIFX_OFF();
        widgets::Out(m_locPage);
    } else {
        m_background->SetActive(true);
        CancelInvoke("HideBackground");
        widgets::Out(m_levelsPage);
        // The location strip is set to the location being left, so it stands there when next
        // shown.
        m_locStrip->SetPosition(m_locContentX[static_cast<size_t>(m_locationSelected - 1)]);
        After("HideLevelGroups", 0.3f, [this] { HideAllLevelGroups(); });
    }
    m_pageType = PAGE_TYPE::STORE;
    m_storeScreen->ResetStrip();
    m_storeScreen->Refresh();
    m_store->SetActive(true);
    widgets::In(m_store);
    widgets::In(m_backBtn);
    widgets::In(m_blackScreen);
    MoveCharges(2);
}

void Menu::OnClickExit() {
    ClickCommonAction(m_exitBtn);
    After("InvokeOnClickExit", INVOKE_BUTTON_DELAY, [] {
        if (PopupWindow::Instance) PopupWindow::Instance->StartCoroutine(PopupWindow::Instance->ShowPopup(8));
    });
}

// The key goes to whatever lies on top: popup, flash, spin wheel, photographs, daily wheel, and
// last the menu page. Each layer that is showing ends the method, so one press closes at most one
// of them.
void Menu::HandleBackKey() {
    PopupWindow* popup = PopupWindow::Instance;
    if (popup && popup->m_isVisible) {
        popup->StartCoroutine(popup->HidePopup());
        return;
    }
    // The spin wheel's screen: the back key is ignored while the wheel turns and during a flash.
    if (Whitescreen::Instance && Whitescreen::Instance->Flashing()) return;
    if (SpinsManager* spins = SpinsManager::Instance; spins && spins->m_spinWheelShown) {
        // The return below comes even while the wheel turns, so the press is spent and does not
        // reach the page underneath.
        if (!spins->m_wheelSpinning) spins->InvokeOnClickSpinCance();
        return;
    }
    if (MementoManager* photos = MementoManager::Instance; photos && photos->m_isVisible) {
        // Goes straight to the closing step, without the click and delay of the back button.
        photos->OnClickBackMementoScreen_2();
        return;
    }
    // The daily wheel waits for its spin.
    if (DailyReward* daily = object()->GetComponent<DailyReward>(); daily && daily->Shown()) return;
    // The block on the canvas stops taps, not keys, so it is tested here; otherwise the key could
    // start a second change of page during a delayed click.
    if (m_canvas->inputBlocked) return;
    switch (m_pageType) {
        case PAGE_TYPE::MAIN:
            // Asks with the same popup as the exit button.
            if (popup) popup->StartCoroutine(popup->ShowPopup(8));
            break;
        case PAGE_TYPE::LOCATION_SELECTION:
        case PAGE_TYPE::LEVEL_SELECTION: OnBackClick(); break;
        case PAGE_TYPE::SETTINGS:
            m_firstRunToSettingsPage = false;
            // Settings, store and credits close at once; the remaining pages go through their
            // click handlers with wobble and delay.
            InvokeHideSettings();
            break;
        case PAGE_TYPE::STORE: InvokeHideStore(); break;
        case PAGE_TYPE::CREDITS: OnCreditsClickCancel(); break;
        case PAGE_TYPE::RESET: OnResetClickCancel(); break;
        case PAGE_TYPE::OBJECTIVE_SELECTION: OnObjectivesCancelled(); break;
    }
}

}  // namespace game

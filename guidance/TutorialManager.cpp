// The tutorial: teaching levels page by page, element cards, the charger hand.
#include "guidance/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManagerIngame.h"
#include "board/Battery.h"
#include "board/BoardEvents.h"
#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "guidance/HintCharacter.h"
#include "guidance/Hints.h"
#include "guidance/HintsOnBoard.h"
#include "localisation/LocalisationManager.h"
#include "localisation/Words.h"
#include "progress/GameProgress.h"
#include "rules/BatteryRules.h"

namespace game {

// Both flags are static, so every manager on the thread shares them and they outlast a level.
// CheckTutorialLevel therefore closes the taps itself when a tutorial level begins instead of
// relying on this initial value.
thread_local bool TutorialManager::m_allowBatteryTaps = true;
thread_local bool TutorialManager::m_waitForTap = false;

namespace {

const eng::Color kYellow = eng::Color::Hex(0xffff00);
const eng::Color kPanel = eng::Color::Hex(0x24306a, 0.94f);

using eng::Ui::FillChild;
using eng::Ui::RectChild;

// Turns raycastTarget off, so a decorative picture never takes a pointer hit meant for something
// beneath it.
eng::UiImage* Image(eng::Object* parent, const std::string& name, const std::string& sprite, eng::Color color,
                    eng::Vec2 size, eng::Vec2 pos, eng::Vec2 anchor = {0.5f, 0.5f}) {
    auto* img = RectChild(parent, name, anchor, size, pos)->AddComponent<eng::UiImage>(sprite);
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// Stamps the text with the language current at creation. Code that replaces the string later, such
// as ShowPanel and setPage, sets the language again along with it.
eng::UiText* Text(eng::Object* parent, const std::string& name, const std::string& text, float size, eng::Vec2 box,
                  eng::Vec2 pos, eng::Vec2 anchor = {0.5f, 0.5f}) {
    auto* t = RectChild(parent, name, anchor, box, pos)->AddComponent<eng::UiText>(text);
    t->fontSize = size;
    t->outline = 3;
    t->language = LocLanguage();
    return t;
}

// The label box is 20 units narrower and 10 lower than the button and sits 4 units above its
// centre, so a 300 by 150 button gets a 280 by 140 label.
eng::UiButton* Button(eng::Object* parent, const std::string& name, const std::string& label, eng::Vec2 size,
                      eng::Vec2 pos, eng::Vec2 anchor = {0.5f, 0.5f}) {
    eng::Object* o = RectChild(parent, name, anchor, size, pos);
    o->AddComponent<eng::UiImage>("UI/Button/Green");
    auto* b = o->AddComponent<eng::UiButton>();
    Text(o, "Text", label, 64, {size.x - 20, size.y - 10}, {0, 4});
    return b;
}

// Accepts null, so callers can pass objects that this level never built or that are already
// destroyed and cleared.
void Show(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}

void PlayClick() {
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayBtnClick();
}

void PlayCurtain() {
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayCurtainSlide();
}

bool Over(const Game& g) { return g.m_gameState == Game::GameState::WON || g.m_gameState == Game::GameState::LOST; }

}  // namespace

// ---- [board] ------------------------------------------------------------------------------------

bool TutorialManager::HasCard(int level) {
    // These six levels must stay in step with the switches in CardTitle and CardPicture: a level
    // listed only here would get a card with an empty title and no picture.
    return level == 6 || level == 17 || level == 23 || level == 54 || level == 76 || level == 99;
}

std::string TutorialManager::CardTitle(int level) {
    const LocalisationManager& t = Loc();
    switch (level) {
        case 6: return t.m_strTutInsulator;
        case 17: return t.m_strTutBattery;
        case 23: return t.m_strTutConductor;
        case 54: return t.m_strTutSemiconductor;
        case 76: return t.m_strTutLonecharges;
        case 99: return t.m_strTutCage;
        default: return "";
    }
}

// The pictures belong to the scene and go with it.
TutorialManager::~TutorialManager() = default;

// The keyword list is empty, so unlike the hints family this one claims no level record. What it
// shows depends on the level number and the game setup.
void TutorialManager::Register() {
    RegisterFamily({"tutorial",
                    [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<TutorialManager>(g); },
                    {}});
}

TutorialManager* TutorialManager::Of(Game& game) { return game.Family<TutorialManager>(); }

// Records the present tap count and volts before the first Update, so that only later changes
// count as taps or as batteries dying.
void TutorialManager::Start() {
    // A finger may travel 15 percent of the screen height on either axis and still count as a tap.
    // On a screen 1920 pixels high, 1920 * 15 / 100 gives 288.
    dragDistance = static_cast<float>(eng::Screen::height() * 15 / 100);
    m_countSeen = m_game.m_batteryTapCount;
    for (const rules::BatteryState& b : m_game.m_board.batteries) m_voltsSeen.push_back(b.volts);
    if (Teaching()) CheckTutorialLevel();
}

// Levels opened from the editor never teach, even when the setup asks for it. AcceptsTap and
// Update both turn neutral when this is false.
bool TutorialManager::Teaching() const { return m_game.m_setup.teaching && !m_game.m_setup.editorPresent; }

// The tutorial's gate on board taps. A page, a card or the charger hand blocks taps on any level
// through m_tutShown, while m_allowBatteryTaps matters only on tutorial levels -1 and 0, where the
// running sequence opens and closes it.
bool TutorialManager::AcceptsTap(Battery& battery) {
    (void)battery;
    if (!Teaching()) return true;
    if (m_tutShown) return false;
    if (Game::CurrentLevel() <= 0 && !m_allowBatteryTaps) return false;
    return true;
}

// Polls for changes instead of being told of them: the tap count and each battery's volts are
// compared with the values kept from the frame before.
void TutorialManager::Update() {
    if (!Teaching()) return;
    if (m_waitForTap) WatchTapToContinue();
    if (m_game.m_batteryTapCount != m_countSeen) {
        // Stored before ManageRegions runs, so a given count is handled once and not again on
        // every following frame.
        m_countSeen = m_game.m_batteryTapCount;
        if (Game::CurrentLevel() == 0) ManageRegions(m_countSeen);
    }
    // A battery that has just died brings the charger hand, until the player has refilled one.
    const auto& batteries = m_game.m_board.batteries;
    // Entries added here start at 0 volts, so a battery that appears later is not mistaken for one
    // that has just died.
    m_voltsSeen.resize(batteries.size(), 0);
    for (size_t i = 0; i < batteries.size(); ++i) {
        // Only the step from above 0 to exactly 0 counts: 1 to 0 is a death, 0 to 0 is not.
        const bool died = m_voltsSeen[i] > 0 && batteries[i].volts == 0;
        // Updated before the checks below, so a death during hint mode, or while the hand is
        // already out, is used up and does not bring the hand later.
        m_voltsSeen[i] = batteries[i].volts;
        if (!died || m_game.m_hintsMode || HandShown()) continue;
        GameProgress* gp = m_game.m_gameProgressScript;
        // The index serves both the rules board and m_listBattery, which relies on the two lists
        // having the same order. The size test covers a battery without a scene object at that
        // index.
        if (gp && gp->GetBatteryChargedOnce() == 0 && i < m_game.m_listBattery.size())
            AnimateHandToCharger(*m_game.m_listBattery[i]);
    }
}

void TutorialManager::OnWin() { EndChargerHand(); }

// The cause of the loss makes no difference here; the hand goes away as it does on a win.
void TutorialManager::OnLoss(int charge, rules::ScoreBoard_Enemy enemy) {
    (void)charge, (void)enemy;
    EndChargerHand();
}

// Picks what the level teaches: full pages on levels 0 and below, one card on the levels HasCard
// names, otherwise nothing beyond the charger button's visibility.
void TutorialManager::CheckTutorialLevel() {
    const int level = Game::CurrentLevel();
    GameProgress* gp = m_game.m_gameProgressScript;
    // The charger button comes once the player has refilled a battery and batteries have limits;
    // before that only the charger hand brings it.
    Show(m_chargerBtn, gp && gp->GetBatteryChargedOnce() == 1 && level > 16);
    if (level <= 0) {
        BuildCanvas();
        // Closed until the sequence reaches a step where the player should tap. The full-screen
        // page also blocks taps through m_tutShown, but that flag clears before the sequence has
        // started.
        m_allowBatteryTaps = false;
        if (level == -1) BuildLevelA();
        else BuildLevelB();
        return;
    }
    // A level with several objectives shows its card on the first one only, so moving on to
    // objective 2 does not bring it back.
    if (Game::CurrentObjective() > 1 || !HasCard(level)) return;
    BuildCanvas();
    BuildCard(level);
    // Set now and not when the card appears, so the board takes no taps during CARD_DELAY either.
    m_tutShown = true;
    m_game.Invoke("ActivateTutGO", CARD_DELAY, [this] {
        if (!m_tut_GO) return;
        m_tut_GO->SetActive(true);
        PlayCurtain();
        ToggleBatteryColliders(false);
    });
}

// Works beside m_tutShown: with the colliders off, the batteries cannot be hit by the pointer
// while a card lies over them. DestroyTutorial turns them on again.
void TutorialManager::ToggleBatteryColliders(bool toggle) {
    for (Battery* b : m_game.m_listBattery)
        if (auto* c = b->object()->GetComponent<eng::Collider2D>()) c->SetEnabled(toggle);
}

// Shows or hides the hint player's character without touching its place in the solution, so
// TutorialSequence1 can put the hand away for a page of text and bring it back where it was.
void TutorialManager::SetTutHandStatus(bool status) {
    if (Hints* hints = Hints::Find(); hints && hints->m_charHintGO) hints->m_charHintGO->SetActive(status);
}

// ---- [pages] ------------------------------------------------------------------------------------

void TutorialManager::BuildCanvas() {
    // Safe to call repeatedly: the first call makes the canvas, and later ones keep it and
    // everything already built on it.
    if (m_canvas) return;
    m_canvas = eng::World::Get().CreateObject("TutorialCanvas");
    m_canvas->AddComponent<eng::UiCanvas>()->sortOrder = 20;
    m_canvas->AddComponent<eng::RectTransform>()->Stretch();
}

bool TutorialManager::FullscreenShown() const { return m_tutFullscreen_GO && m_tutFullscreen_GO->activeSelf(); }

// Builds the opening page, with the two laws for level -1 or the region picture for level 0. Only
// the text members of the chosen branch are set, so the others must not be used on that level.
void TutorialManager::BuildFullscreen(bool attraction) {
    const LocalisationManager& t = Loc();
    m_tutFullscreen_GO = FillChild(m_canvas, attraction ? "tut_attraction_background" : "tut_region_background");
    m_tutFullscreen_GO->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0x151b3d);
    // The two laws, or the region, over a picture of charges and batteries.
    if (attraction) {
        eng::Object* top = RectChild(m_tutFullscreen_GO, "attraction", {0.5f, 0.5f}, {960, 560}, {0, 480});
        top->AddComponent<eng::UiImage>()->color = kPanel;
        m_txtTutAttractTitle = Text(top, "title", t.m_strTutAttractTitle, 76, {900, 170}, {0, 190});
        m_txtTutAttractTitle->color = kYellow;
        Image(top, "red", "Charges/Red/Body", eng::Color::White(), {170, 170}, {-150, 0});
        Image(top, "blue", "Charges/Blue/Body", eng::Color::White(), {170, 170}, {150, 0});
        m_txtTutAttractDesc = Text(top, "desc", t.m_strTutAttractDesc, 60, {900, 160}, {0, -190});
        eng::Object* bottom = RectChild(m_tutFullscreen_GO, "repulsion", {0.5f, 0.5f}, {960, 560}, {0, -140});
        bottom->AddComponent<eng::UiImage>()->color = kPanel;
        m_txtTutRepelTitle = Text(bottom, "title", t.m_strTutRepelTitle, 76, {900, 170}, {0, 190});
        m_txtTutRepelTitle->color = kYellow;
        Image(bottom, "red1", "Charges/Red/Body", eng::Color::White(), {170, 170}, {-150, 0});
        Image(bottom, "red2", "Charges/Red/Body", eng::Color::White(), {170, 170}, {150, 0});
        m_txtTutRepelDesc = Text(bottom, "desc", t.m_strTutRepelDesc, 60, {900, 160}, {0, -190});
        m_txtTut1 = Text(m_tutFullscreen_GO, "txtTut1", t.m_strTut1TapBattery, 54, {960, 170}, {0, -560});
    } else {
        m_txtTutRegion = Text(m_tutFullscreen_GO, "txtTutRegion", t.m_strTutRegion, 76, {960, 260}, {0, 420});
        m_txtTutRegion->color = kYellow;
        eng::Object* pic = RectChild(m_tutFullscreen_GO, "region", {0.5f, 0.5f}, {600, 600}, {0, -20});
        pic->AddComponent<eng::UiImage>()->color = eng::Color::Hex(0xfff6c8, 0.25f);
        Image(pic, "battery", "Battery/Body/1", eng::Color::White(), {160, 160}, {0, -380});
        Image(pic, "red", "Charges/Red/Body", eng::Color::White(), {150, 150}, {0, 60});
        m_txtTut2 = Text(m_tutFullscreen_GO, "txtTut2", t.m_strTut2TapBattery, 54, {960, 170}, {0, -560});
    }
    auto* play = Button(m_tutFullscreen_GO, "btnPlay", LocWords().m_strOk, {300, 150}, {0, 200}, {0.5f, 0.f});
    play->onClick = [this] { OnClickTutFullscreenPlay(); };
    m_btnPlay_GO = play->object();
    // From here AcceptsTap refuses board taps until the delayed step in OnClickTutFullscreenPlay
    // clears the flag.
    m_tutShown = true;
}

// Creates everything TutorialSequence1 will need in one go and leaves it hidden. The sequence then
// only switches objects on and off and swaps texts.
void TutorialManager::BuildLevelA() {
    const LocalisationManager& t = Loc();
    BuildFullscreen(true);
    // The dimming screen and the pages under the picture, shown once it goes.
    m_newTutBlackScreenGO = FillChild(m_canvas, "newTutBlackScreen");
    auto* dim = m_newTutBlackScreenGO->AddComponent<eng::UiImage>();
    dim->color = eng::Color::Hex(0x000000, 0.7f);
    // The tap to continue is read from the raw touch in WatchTapToContinue, so the dimming image
    // has no need to receive pointer hits.
    dim->raycastTarget = false;
    m_page1GO = RectChild(m_newTutBlackScreenGO, "page1", {0.5f, 0.5f}, {960, 300}, {0, 520});
    m_txtRedPositive = Text(m_page1GO, "txtRedPositive", t.m_strRedPositive, 64, {440, 110}, {-240, 0});
    m_txtRedPositive->color = eng::Color::Hex(0xff5a5a);
    m_txtBlueNegative = Text(m_page1GO, "txtBlueNegative", t.m_strBlueNegative, 64, {440, 110}, {240, 0});
    m_txtBlueNegative->color = eng::Color::Hex(0x6ab8ff);
    m_page2GO = RectChild(m_newTutBlackScreenGO, "page2", {0.5f, 0.5f}, {960, 300}, {0, 520});
    Image(m_page2GO, "battery1", "Battery/Body/1", eng::Color::White(), {150, 150}, {-200, 0});
    Image(m_page2GO, "battery2", "Battery/Body/2", eng::Color::White(), {150, 150}, {200, 0});
    // Page 1 stays active inside the hidden screen, so it is the first to show; the sequence swaps
    // the two after the first tap.
    m_page2GO->SetActive(false);
    m_page1TxtGO = RectChild(m_newTutBlackScreenGO, "mainDesc", {0.5f, 0.5f}, {980, 700}, {0, -60});
    m_txtMainDesc = Text(m_page1TxtGO, "txtMainDesc", t.m_strGameGoal, 60, {960, 680}, {0, 0});
    m_txtTapContinue =
        Text(m_newTutBlackScreenGO, "txtTapContinue", t.m_strTapContinue, 56, {900, 130}, {0, 260}, {0.5f, 0.f});
    m_txtTapContinue->color = kYellow;
    // Index 0 is the panel hung from the top edge and index 1 the one standing on the bottom edge,
    // each 330 units inwards. ShowPanel and HidePanel take the same indices.
    for (int i = 0; i < 2; ++i) {
        Panel& p = m_panels[static_cast<size_t>(i)];
        p.root = RectChild(m_canvas, i == 0 ? "panelUpper" : "panelLower", {0.5f, i == 0 ? 1.f : 0.f}, {1000, 330},
                           {0, i == 0 ? -330.f : 330.f});
        p.root->AddComponent<eng::UiImage>()->color = kPanel;
        p.desc = Text(p.root, i == 0 ? "txtDesc1" : "txtDesc2", "", 50, {940, 210}, {0, 45});
        p.force = Text(p.root, i == 0 ? "txtForceType1" : "txtForceType2", "", 58, {600, 90}, {0, -115});
        p.force->color = kYellow;
        // The mask is a child of the canvas and not of the panel, so hiding the panel's root does
        // not hide it. Both have to be switched together.
        p.mask = RectChild(m_canvas, i == 0 ? "maskAttractRect1" : "maskAttractRect2", {0.5f, 0.5f}, {1080, 1080},
                           {0, -120});
        auto* mask = p.mask->AddComponent<eng::UiImage>();
        mask->color = eng::Color::Hex(0xffff00, 0.12f);
        mask->raycastTarget = false;
        p.root->SetActive(false);
        p.mask->SetActive(false);
    }
    m_newTutBlackScreenGO->SetActive(false);
    // Loose texts of the localisation manager's first teaching level.
    if (LocalisationManager* lm = LocalisationManager::Instance) {
        lm->m_txtRedPositive = m_txtRedPositive;
        lm->m_txtBlueNegative = m_txtBlueNegative;
        lm->m_txtMainDesc = m_txtMainDesc;
        lm->m_txtTapContinue = m_txtTapContinue;
    }
}

// Makes one highlighted region and one caption for each step of the solution, all hidden.
// ActivateNewTut2NextRegion reveals them in turn.
void TutorialManager::BuildLevelB() {
    BuildFullscreen(false);
    const LocalisationManager& t = Loc();
    const std::vector<int>& hints = HintsOnBoard::Of(m_game).FindHints()->ListHints();
    for (int i = 0; i < REGION_COUNT; ++i) {
        eng::Object* region = eng::World::Get().CreateObject("newTut2Region" + std::to_string(i + 1));
        // The solution is a flat list of pairs whose first number is a battery's place, so region
        // 0 reads entry 0, region 1 entry 2 and region 2 entry 4.
        const size_t pair = static_cast<size_t>(i) * 2;
        // With a solution too short for this region the place becomes -1 and no cells are drawn,
        // but the empty region and its caption are still made.
        const int place = pair < hints.size() ? hints[pair] : -1;
        if (place >= 0 && place < static_cast<int>(m_game.m_board.batteries.size())) {
            const rules::BatteryState& b = m_game.m_board.batteries[static_cast<size_t>(place)];
            const eng::Color tint =
                b.color == rules::COLOR_RED ? eng::Color::Hex(0xff6a6a, 0.55f) : eng::Color::Hex(0x6ab8ff, 0.55f);
            // Both bounds are inclusive: rows 1 to 3 and columns 2 to 4 give nine highlighted
            // cells.
            for (int r = b.top; r <= b.bottom; ++r)
                for (int c = b.left; c <= b.right; ++c)
                    AddSprite(region, "cell", "Cell/Highlight", "Cells", 2, m_game.GetPosFromRowCol(r, c))->color =
                        tint;
        }
        region->SetActive(false);
        m_newTut2RegionsGO[static_cast<size_t>(i)] = region;
        m_newTut2RegionsTxt[static_cast<size_t>(i)] = Text(m_canvas, "newTut2RegionTxt" + std::to_string(i + 1),
                                                           t.m_strNewTut2, 54, {980, 260}, {0, -300}, {0.5f, 1.f});
        m_newTut2RegionsTxt[static_cast<size_t>(i)]->object()->SetActive(false);
    }
}

// Squashes a button and lets it spring back within INVOKE_BUTTON_DELAY, the same delay its callers
// wait before acting on the click.
eng::Task TutorialManager::Wobble(eng::Object* button) {
    if (!button) co_return;
    const eng::Vec3 rest = button->transform.scale;
    const float half = INVOKE_BUTTON_DELAY * 0.5f;
    for (int leg = 0; leg < 2; ++leg) {
        float t = 0;
        while (t < half) {
            co_await eng::NextFrame();
            // Clamped to the half time, so a long frame cannot push the scale past the full wobble
            // or below the rest size.
            t = std::min(half, t + eng::Time::deltaTime());
            const float u = leg == 0 ? t / half : 1.f - t / half;
            // The button widens by as much as it flattens. Halfway through the first leg u is 0.5,
            // so x gains and y loses half of WOBBLE.
            button->transform.scale = {rest.x + WOBBLE * u, rest.y - WOBBLE * u, rest.z};
        }
    }
    // Restores the exact starting scale, leaving no rounding error from the additions above.
    button->transform.scale = rest;
}

// Closes the opening page in two delayed steps: it is hidden once the button has wobbled, then
// destroyed one second later, and only then does the level's sequence start.
void TutorialManager::OnClickTutFullscreenPlay() {
    if (!FullscreenShown() || !m_tutShown) return;
    PlayClick();
    m_game.StartCoroutine(Wobble(m_btnPlay_GO));
    m_game.Invoke("TutFullscreenPlay", INVOKE_BUTTON_DELAY, [this] {
        m_tutShown = false;
        if (m_tutFullscreen_GO) m_tutFullscreen_GO->SetActive(false);
        m_game.Invoke("TutFullscreenGone", 1.f, [this] {
            if (m_tutFullscreen_GO) eng::World::Get().Destroy(m_tutFullscreen_GO);
            m_tutFullscreen_GO = nullptr;
            // The button was a child of the destroyed page, so its pointer is cleared with the
            // page's.
            m_btnPlay_GO = nullptr;
            if (Game::CurrentLevel() == -1) m_tasks.push_back(m_game.StartCoroutine(TutorialSequence1()));
            else m_tasks.push_back(m_game.StartCoroutine(TutorialSequence2()));
        });
    });
}

// Must come before each waitTap in the sequence. With m_waitForTap still false from the last tap,
// the wait would end at once and the page would be skipped.
void TutorialManager::Arm() {
    m_waitForTap = true;
    m_tapped = false;
    m_touchTracked = false;
}

// Runs each frame while a page waits. Clearing m_waitForTap is what lets the suspended sequence go
// on.
void TutorialManager::WatchTapToContinue() {
    if (m_game.m_events && m_game.m_events->BoardPaused()) return;
    // Two fingers at once are ignored, as is a frame without touches.
    if (eng::Input::touchCount() != 1) return;
    const eng::Touch& touch = eng::Input::GetTouch(0);
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            // fp keeps the point where the finger went down and lp follows it, so their difference
            // at the end tells a tap from a swipe.
            fp = lp = touch.position;
            m_touchTracked = true;
            return;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary: lp = touch.position; return;
        case eng::TouchPhase::Ended: {
            m_touchTracked = false;
            lp = touch.position;
            const float dx = lp.x - fp.x, dy = lp.y - fp.y;
            // The comparison is strict: with a limit of 288 pixels, a move of exactly 288 is still
            // a tap and 289 is a swipe.
            if (std::fabs(dx) > dragDistance || std::fabs(dy) > dragDistance) {
                // Screen y grows downwards.
                if (std::fabs(dx) > std::fabs(dy))
                    eng::Log(eng::LogLevel::Debug, dx > 0 ? "Right Swipe" : "Left Swipe");
                else eng::Log(eng::LogLevel::Debug, dy < 0 ? "Up Swipe" : "Down Swipe");
                // A swipe leaves m_waitForTap set, so the page stays until a real tap comes.
                return;
            }
            eng::Log(eng::LogLevel::Debug, "Tap");
            m_tapped = true;
            break;
        }
        default: return;
    }
    if (m_tapped) {
        PlayClick();
        m_waitForTap = false;
    }
}

bool TutorialManager::PanelShown(int which) const {
    const Panel& p = m_panels[static_cast<size_t>(which)];
    return p.root && p.root->activeSelf();
}

// Does nothing when the panel was not built; only BuildLevelA makes panels.
void TutorialManager::ShowPanel(int which, const std::string& desc, const std::string& force) {
    Panel& p = m_panels[static_cast<size_t>(which)];
    if (!p.root) return;
    p.desc->text = desc;
    p.force->text = force;
    p.desc->language = p.force->language = LocLanguage();
    p.root->SetActive(true);
    p.mask->SetActive(true);
}

void TutorialManager::HidePanel(int which) {
    Panel& p = m_panels[static_cast<size_t>(which)];
    Show(p.root, false);
    Show(p.mask, false);
}

// The lesson of level -1: four pages passed by tapping anywhere, two attraction exercises, one
// more page, then two repulsion exercises. Each exercise opens the battery taps, waits for two
// more accepted taps and closes or hands over to the next one.
eng::Task TutorialManager::TutorialSequence1() {
    const LocalisationManager& t = Loc();
    // The captures live in the lambda object, which sits in this coroutine's frame. That frame
    // stays alive while it awaits the inner task, so the captured pointer remains valid across the
    // suspensions.
    auto waitTap = [this]() -> eng::Task {
        while (m_waitForTap) co_await eng::NextFrame();
    };
    // Waits for a running total for the level, not for taps since the call, which is why the
    // exercises wait for 2, 4, 6 and 8.
    auto waitCount = [this](int n) -> eng::Task {
        while (m_game.m_batteryTapCount < n) co_await eng::NextFrame();
    };
    auto setPage = [&](const std::string& text) {
        m_txtMainDesc->text = text;
        m_txtMainDesc->language = LocLanguage();
    };
    Show(m_newTutBlackScreenGO, true);
    m_step = 1;
    Arm();
    co_await waitTap();
    Show(m_page1GO, false);
    Show(m_page2GO, true);
    setPage(t.m_strBatteryMoveCharge);
    Arm();
    m_step = 2;
    co_await waitTap();
    Show(m_page2GO, false);
    setPage(t.m_strTrickyPart);
    Arm();
    m_step = 3;
    co_await waitTap();
    setPage(t.m_strLetsTryLawAttraction);
    Arm();
    m_step = 4;
    co_await waitTap();
    Show(m_page1TxtGO, false);
    Show(m_txtTapContinue->object(), false);
    // The board shows through while the player taps.
    m_newTutBlackScreenGO->GetComponent<eng::UiImage>()->color.a = 0.f;
    // Held back until the text pages are over, so the hand does not point at a battery before taps
    // are wanted. It must come before the exercises too: HintAcceptsTap adds to the tap count only
    // in hint mode.
    HintsOnBoard::Of(m_game).LaunchHints();
    ShowPanel(0, t.m_strTapBlueAttractRed, t.m_strAttract);
    m_allowBatteryTaps = true;
    m_step = 5;
    co_await waitCount(2);
    // Closed while the panels change, so a quick third tap cannot land before the next instruction
    // is visible.
    m_allowBatteryTaps = false;
    co_await eng::Wait(0.1f);
    HidePanel(0);
    ShowPanel(1, t.m_strTapRedAttractBlue, t.m_strAttract);
    m_allowBatteryTaps = true;
    m_step = 6;
    co_await waitCount(4);
    HidePanel(1);
    m_allowBatteryTaps = false;
    // The dimming was only made transparent for the exercises, because the texts shown again below
    // are children of that screen and need it to stay active.
    m_newTutBlackScreenGO->GetComponent<eng::UiImage>()->color.a = 0.7f;
    setPage(t.m_strLetsTryLawRepulsion);
    Show(m_page1TxtGO, true);
    Show(m_txtTapContinue->object(), true);
    // The next page is passed by a tap anywhere, so the hand is put away while it is up.
    SetTutHandStatus(false);
    Arm();
    m_step = 7;
    co_await waitTap();
    Show(m_page1TxtGO, false);
    Show(m_txtTapContinue->object(), false);
    m_newTutBlackScreenGO->GetComponent<eng::UiImage>()->color.a = 0.f;
    ShowPanel(0, t.m_strTapRedRepelRed, t.m_strRepel);
    SetTutHandStatus(true);
    m_allowBatteryTaps = true;
    m_step = 8;
    co_await waitCount(6);
    m_allowBatteryTaps = false;
    co_await eng::Wait(0.1f);
    HidePanel(0);
    ShowPanel(1, t.m_strTapBlueRepelBlue, t.m_strRepel);
    m_allowBatteryTaps = true;
    m_step = 10;
    co_await waitCount(8);
    HidePanel(1);
    if (m_newTutBlackScreenGO) eng::World::Get().Destroy(m_newTutBlackScreenGO);
    m_newTutBlackScreenGO = nullptr;
    m_page1GO = m_page2GO = m_page1TxtGO = nullptr;
    m_step = 11;
}

// Level 0 needs no pages here. This starts the hints, opens the taps and shows the first region;
// after that Update drives the regions through ManageRegions.
eng::Task TutorialManager::TutorialSequence2() {
    for (eng::UiText* caption : m_newTut2RegionsTxt)
        if (caption) caption->text = Loc().m_strNewTut2;
    HintsOnBoard::Of(m_game).LaunchHints();
    m_allowBatteryTaps = true;
    ActivateNewTut2NextRegion();
    co_return;
}

bool TutorialManager::RegionShown(int index) const {
    if (index < 0 || index >= REGION_COUNT) return false;
    const eng::Object* o = m_newTut2RegionsGO[static_cast<size_t>(index)];
    return o && o->activeSelf();
}

// The highlight is a world object and the caption a canvas text, so neither hides the other. An
// index outside the range is ignored, and so are entries already destroyed.
void TutorialManager::ShowRegion(int index, bool on) {
    if (index < 0 || index >= REGION_COUNT) return;
    Show(m_newTut2RegionsGO[static_cast<size_t>(index)], on);
    if (eng::UiText* caption = m_newTut2RegionsTxt[static_cast<size_t>(index)]) caption->object()->SetActive(on);
}

// The index moves on even past the last region. Nothing is shown then, and ShowRegion ignores such
// an index when asked to hide it.
void TutorialManager::ActivateNewTut2NextRegion() {
    ++m_newTut2ActiveRegionIndex;
    if (m_newTut2ActiveRegionIndex <= REGION_COUNT - 1) ShowRegion(m_newTut2ActiveRegionIndex, true);
}

// The index argument is not used: the region shown is the one after the active index at the moment
// the delay ends.
eng::Task TutorialManager::ShowRegionLater(int index, float delay) {
    (void)index;
    co_await eng::Wait(delay);
    ActivateNewTut2NextRegion();
}

// Every second tap completes one region, so taps 2, 4, 6 and 8 hide the current one and bring the
// next after half a second. Odd counts leave the picture alone.
void TutorialManager::ManageRegions(int tapCount) {
    if (tapCount != 2 && tapCount != 4 && tapCount != 6 && tapCount != 8) return;
    ShowRegion(m_newTut2ActiveRegionIndex, false);
    m_tasks.push_back(m_game.StartCoroutine(ShowRegionLater(m_newTut2ActiveRegionIndex + 1, 0.5f)));
    // The task just started still wakes after this cleanup. It meets only null entries, which is
    // why each pointer is cleared as its object is destroyed.
    if (tapCount == 8) {
        for (eng::Object*& region : m_newTut2RegionsGO) {
            if (region) eng::World::Get().Destroy(region);
            region = nullptr;
        }
        for (eng::UiText*& caption : m_newTut2RegionsTxt) {
            if (caption) eng::World::Get().Destroy(caption->object());
            caption = nullptr;
        }
    }
}

// ---- [cards] ------------------------------------------------------------------------------------

bool TutorialManager::CardShown() const { return m_tut_GO && m_tut_GO->activeSelf(); }

namespace {

// The element a card introduces, drawn from the board's own pieces: 100 UI units to a board unit.
void CardPicture(eng::Object* card, int level) {
    // The picture area is centred 95 units below the card's middle, between the title and the
    // button. A level without a case leaves it empty.
    eng::Object* pic = RectChild(card, "picture", {0.5f, 0.5f}, {400, 240}, {0, -95});
    const eng::Color white = eng::Color::White();
    switch (level) {
        case 6:
            Image(pic, "body", "Insulator/Static/Body", white, {190, 200}, {0, 0});
            Image(pic, "eyes", "Insulator/Eyes/Angry", white, {120, 70}, {0, 26});
            Image(pic, "mouth", "Insulator/Mouth/Angry", white, {90, 50}, {0, -14});
            break;
        case 17:
            Image(pic, "battery", "Battery/Body/1", white, {200, 200}, {-60, 0});
            // The pips stand at x 80, 144 and 208. The first two are full and the third is empty,
            // showing a battery with part of its charge spent.
            for (int i = 0; i < 3; ++i)
                Image(pic, "pip" + std::to_string(i), i < 2 ? "Battery/Pip" : "Battery/PipEmpty", white, {56, 62},
                      {80.f + 64.f * i, 0});
            break;
        case 23:
            Image(pic, "conductor", "Conductors/Single", white, {200, 200}, {0, 0});
            Image(pic, "face", "Conductors/Face", white, {200, 200}, {0, 0});
            break;
        case 54: Image(pic, "semiconductor", "Semiconductors/Single", white, {200, 200}, {0, 0}); break;
        case 76:
            Image(pic, "field", "LoneCharge/FieldRed", white, {240, 240}, {0, 0});
            Image(pic, "charge", "LoneCharge/Red", white, {150, 150}, {0, 0});
            break;
        case 99:
            Image(pic, "charge", "Charges/Blue/Body", white, {160, 160}, {-90, 0});
            // The bars stand at x -165, -115, -65 and -15, centred on the charge at -90. They are
            // added after it, as the cage in front of it.
            for (int i = 0; i < 4; ++i)
                Image(pic, "bar" + std::to_string(i), "Cage/Bar", white, {30, 190}, {-165.f + 50.f * i, 0});
            Image(pic, "button", "Cage/Button", white, {150, 150}, {120, 0});
            break;
        default: break;
    }
}

}  // namespace

// Builds the card complete but hidden; CheckTutorialLevel's delayed call shows it.
void TutorialManager::BuildCard(int level) {
    m_tut_GO = FillChild(m_canvas, "tut_card_" + std::to_string(level));
    auto* dim = m_tut_GO->AddComponent<eng::UiImage>();
    dim->color = eng::Color::Hex(0x000000, 0.55f);
    eng::Object* card = RectChild(m_tut_GO, "Canvas", {0.5f, 0.5f}, {940, 960}, {0, 60});
    card->AddComponent<eng::UiImage>("UI/Panel/Card");
    // Ink on the card's white body, like the popups' texts.
    eng::UiText* title = Text(card, "txtTitle", CardTitle(level), 58, {840, 300}, {0, 150});
    title->color = eng::Color::Hex(0x2e3470);
    title->outline = 0;
    CardPicture(card, level);
    auto* ok = Button(card, "tut_btn_ok", LocWords().m_strOk, {300, 140}, {0, -355});
    ok->onClick = [this] {
        PlayClick();
        DestroyTutorial();
    };
    m_tut_GO->SetActive(false);
}

// Clearing m_tutShown straight away makes a second press during the wobble return at the first
// line, so the closing steps are scheduled once.
void TutorialManager::DestroyTutorial() {
    if (!m_tutShown || !m_tut_GO) return;
    m_tutShown = false;
    m_game.StartCoroutine(Wobble(m_tut_GO->Find("Canvas/tut_btn_ok")));
    m_game.Invoke("HideTutGO", INVOKE_BUTTON_DELAY, [this] {
        PlayCurtain();
        // Turned on before the null test, so the batteries get their colliders back even if the
        // card is already gone.
        ToggleBatteryColliders(true);
        if (!m_tut_GO) return;
        m_tut_GO->SetActive(false);
        // Hidden now but destroyed a second later, so the button outlives the wobble started
        // above. The pointer is cleared at once, and the rest of the code treats the card as gone.
        eng::World::Get().Destroy(m_tut_GO, 1.f);
        m_tut_GO = nullptr;
    });
}

// ---- [charger] ----------------------------------------------------------------------------------

eng::Vec3 TutorialManager::ChargerButtonWorldPos() const {
    // Finds where the charger button lies in the world by going from canvas units to screen pixels
    // and then through the camera. Without a camera the result is the origin.
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return {};
    // Used when there is no button or it has no canvas: a point 20 pixels from the left and top
    // edges.
    eng::Vec2 screen{20.f, 20.f};
    if (m_chargerBtn) {
        if (const eng::UiCanvas* canvas = eng::Ui::CanvasOf(m_chargerBtn)) {
            // For a rect at 100, 50 sized 200 by 100, a scale of 0.5 and a screen 1920 high, the
            // centre is 200, 100 in canvas units, which becomes pixel 100, 1870.
            const eng::UiRect r = eng::Ui::WorldRectOf(m_chargerBtn);
            const float s = canvas->ScaleFactor();
            // Canvas space has y up from the bottom; screen pixels y down from the top.
            screen = {(r.x + r.w * 0.5f) * s, static_cast<float>(eng::Screen::height()) - (r.y + r.h * 0.5f) * s};
        }
    }
    eng::Vec3 p = cam->ScreenToWorld(screen);
    // Puts the point on the board's plane, whatever depth the camera gave it.
    p.z = 0;
    return p;
}

void TutorialManager::AnimateHandToCharger(Battery& battery) {
    if (HandShown()) return;
    // Hands over the battery's place and not a reference, so the coroutine holds nothing that
    // could die while it is suspended and looks the battery up itself.
    m_handTask = m_game.StartCoroutine(ChargerHand(battery.m_place));
}

// Can be called at any time, with or without a hand. m_tutShown is cleared only when a hand
// existed, so a win or loss does not release the block held by a page or card.
void TutorialManager::EndChargerHand() {
    if (m_handTask) m_game.StopCoroutine(m_handTask);
    m_handTask = 0;
    if (m_chargerHand) {
        eng::World::Get().Destroy(m_chargerHand);
        m_chargerHand = nullptr;
        m_tutShown = false;
    }
}

// Flies a hand from the charger button to the dead battery again and again. It ends by itself once
// a battery has been refilled, no charge is left or the game is over; OnWin and OnLoss can end it
// sooner.
eng::Task TutorialManager::ChargerHand(int batteryPlace) {
    // Blocks battery taps for as long as the hand is out; EndChargerHand releases them.
    m_tutShown = true;
    Show(m_chargerBtn, true);
    const eng::Vec3 start = ChargerButtonWorldPos();
    m_chargerHand = CreateHintHand(start, Hints::HAND_ANGLE);
    m_chargerHand->SetName("chargerHand");
    co_await eng::Wait(0.5f);
    // If the place is not in the list, the target stays at the start and the hand simply rests on
    // the button.
    eng::Vec3 target = start;
    if (batteryPlace >= 0 && batteryPlace < static_cast<int>(m_game.m_listBattery.size()))
        target = m_game.m_listBattery[static_cast<size_t>(batteryPlace)]->object()->position();
    target.z = start.z;
    GameProgress* gp = m_game.m_gameProgressScript;
    while (true) {
        // The hand has taught what it can once a battery was refilled; with no charge left to use
        // (the offer of one declined or not taken) it would only stand in the way of the taps.
        if (!gp || gp->GetBatteryChargedOnce() != 0 || gp->GetBatteryCharger() <= 0 || Over(m_game)) break;
        float t = 0;
        while (t < 1.f) {
            co_await eng::NextFrame();
            // Capped at 1, so the last frame puts the hand exactly on the target.
            t = std::min(1.f, t + eng::Time::deltaTime());
            // Eases in and out: at t = 0.25 the hand has covered only about 0.16 of the way, at
            // 0.5 exactly half, and it slows again towards the battery.
            const float e = t * t * (3.f - 2.f * t);
            // Tested on every frame because the hand is a scene object held by a member that
            // EndChargerHand clears.
            if (m_chargerHand) m_chargerHand->transform.position = eng::Lerp(start, target, e);
        }
        co_await eng::Wait(1.f);
        if (m_chargerHand) m_chargerHand->transform.position = start;
    }
    // Cleared first so that EndChargerHand does not try to stop the very coroutine that is calling
    // it.
    m_handTask = 0;
    EndChargerHand();
}

}  // namespace game

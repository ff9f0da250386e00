/*
 * Runs one match: it builds pictures for a board whose state belongs to the rules, takes battery
 * taps, plays their outcome and ends in a win or a loss. A tap travels from Update through
 * TapAction to OnClickBattery, where the rules work out the whole result at once; RunPlan then
 * shows it over time, swapping m_board stage by stage. Picture lists share their indexes with the
 * rules' beads, charges and batteries, so creation order matters. m_gameState, m_bLerping and
 * m_videoContinueShown together decide whether a frame may move the clock or take a tap.
 */
#include "board/Game.h"
#include "board/BoardEvents.h"
#include "board/EditorLink.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/AudioManagerIngame.h"
#include "board/Battery.h"
#include "board/Bulb.h"
#include "board/Charge.h"
#include "board/Dressing.h"
#include "board/GameRecorder.h"
#include "board/LevelLoader.h"
#include "board/Node.h"
#include "board/Visuals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "progress/Unlocks.h"
#include "rules/BatteryRules.h"
#include "rules/ElementHooks.h"
#include "rules/PushRule.h"
#include "rules/TapPlan.h"
#include "rules/TimerValues.h"

namespace game {

thread_local Game* Game::Instance = nullptr;

// Looks for a live object in the world first and falls back on Instance when none of that name
// carries a Game.
Game* Game::Find() {
    if (eng::Object* o = eng::World::Get().Find("Game"))
        if (Game* g = o->GetComponent<Game>()) return g;
    return Instance;
}
thread_local std::string Game::m_strLevelToPlay = "1_1";

namespace {
// Lives outside any Game object, so the setup survives a scene load; RestartGame relies on this to
// play the same level again.
MatchSetup& PendingMatch() {
    thread_local MatchSetup pending;
    return pending;
}
}  // namespace

void Game::SetNextMatch(const MatchSetup& setup) {
    // Call this before the game scene loads: Awake copies the setup once. A later call leaves the
    // running match's m_setup alone but changes what CurrentLevel, CurrentLocation and
    // CurrentObjective return at once.
    PendingMatch() = setup;
    // The fields other screens read, kept in step with the setup.
    m_strLevelToPlay = setup.level;
    GameProgress::m_currentLevel = setup.levelNumber;
    GameProgress::m_currentObjective = setup.objective;
    GameProgress::m_currentLocation = setup.location;
}

const MatchSetup& Game::NextMatch() { return PendingMatch(); }

int Game::CurrentLevel() { return GameProgress::m_currentLevel; }
int Game::CurrentLocation() { return GameProgress::m_currentLocation; }
int Game::CurrentObjective() { return GameProgress::m_currentObjective; }

// ---- [geometry] ---------------------------------------------------------------------------------

void Game::SetGridParams() {
    m_maxColumns = rules::MAX_COLUMNS;
    m_maxRows = m_gridType == 1 ? 6 : 9;
    m_topLeftX = rules::TOP_LEFT_X;
    m_topLeftY = rules::TopLeftYForGridType(m_gridType);
}

// Six-row boards outside location 1 sit half a cell lower. Every conversion to world space has to
// apply this, or pictures and planned paths end up half a cell apart.
bool Game::LocationOffsetApplies() const { return CurrentLocation() > 1 && m_gridType == 1; }

// Rows and columns count from 1 and rows go down: row 3, column 2 lies one spacing right of the
// top left cell and two below it, or two and a half below on a lowered board.
eng::Vec3 Game::GetPosFromRowCol(int row, int col) const {
    float y = m_topLeftY - (row - 1) * CELL_SPACING;
    if (LocationOffsetApplies()) y -= CELL_SPACING * 0.5f;
    return {m_topLeftX + (col - 1) * CELL_SPACING, y, 0};
}

// An anchor is either a bead index or the blue charge's own constant. Callers must expect null:
// for no anchor, for an index out of range, and for bead anchors once DestroyNodes has emptied the
// list.
eng::Object* Game::AnchorObject(int anchor) const {
    if (anchor == rules::ANCHOR_BLUE_CHARGE) return m_listCharge.size() > 1 ? m_listCharge[1]->object() : nullptr;
    if (anchor >= 0 && anchor < static_cast<int>(m_listNode.size())) return m_listNode[anchor]->object();
    return nullptr;
}

// ---- [creation] ---------------------------------------------------------------------------------

void Game::CreateGrid(int gridType) {
    // The type must be stored first, since both SetGridParams and LocationOffsetApplies read it.
    m_gridType = gridType;
    SetGridParams();
    auto& w = eng::World::Get();
    if (!m_cellsParent_GO) m_cellsParent_GO = w.CreateObject("Cells");
    // Walks the same positions as GetPosFromRowCol, row by row. In a freshly filled list, cell (r,
    // c) therefore sits at index (r - 1) * m_maxColumns + c - 1.
    float y = m_topLeftY - (LocationOffsetApplies() ? CELL_SPACING * 0.5f : 0.f);
    for (int r = 1; r <= m_maxRows; ++r) {
        float x = m_topLeftX;
        for (int c = 1; c <= m_maxColumns; ++c) {
            auto* sr = AddSprite(m_cellsParent_GO, "cell", "Cell/Highlight", "Cells", 0, {x, y, 0});
            // Cells start with zero opacity under a parent that is switched off, so neither change
            // alone makes one visible.
            sr->color = eng::Color::Hex(0xfff6c8, 0.f);
            m_listCells.push_back(sr->object());
            m_listCellsRenderer.push_back(sr);
            x += CELL_SPACING;
        }
        y -= CELL_SPACING;
    }
    m_cellsParent_GO->SetActive(false);
    // Clamped because the number becomes part of the art path. The dressing must already exist
    // here, which is why Awake makes the families before the level loads.
    int location = std::clamp(m_dressing->DressingLocation(), 1, 7);
    std::string art = m_gridType == 1 ? "Grid/" + std::to_string(location) : "Grid/9x6/" + std::to_string(location);
    // The grid art of locations 2 to 7 is drawn for the lowered board already.
    auto* grid = AddSprite(nullptr, "grid", art, "Board", 0, {0, 0, 0});
    m_listBGParts.push_back(grid->object());
}

void Game::CreateBulb(int row, int col) {
    auto& w = eng::World::Get();
    m_bulbGO = w.CreateObject("bulb");
    m_bulbScript = m_bulbGO->AddComponent<Bulb>();
    m_bulbScript->SetRowColParams({row, col});
    m_bulbGO->transform.position = GetPosFromRowCol(row, col) + eng::Vec3{0, 0.35f, 0};
}

void Game::CreateCharge(int color, int row, int col) {
    // The index follows creation order, not colour. Plans, events and ShowTension take index 0 as
    // the red end, so the red charge has to be created first; a third charge is ignored.
    int index = static_cast<int>(m_listCharge.size());
    if (index > 1) return;
    auto& w = eng::World::Get();
    auto* o = w.CreateObject(color == 1 ? "RedCharge" : "BlueCharge");
    auto* ch = o->AddComponent<Charge>(this, index, color == 1 ? 1 : 2);
    m_listCharge.push_back(ch);
    ch->SetRowColParams({row, col, false});
    if (color == 1) m_redChargeScript = ch;
    else m_blueChargeScript = ch;
}

void Game::CreateNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
    // The rules already hold the bead (release cells, bulb bead); this gives it its picture.
    (void)redRow, (void)redCol, (void)blueRow, (void)blueCol;
    auto& w = eng::World::Get();
    auto* o = w.CreateObject("node_" + std::to_string(m_totalNodes));
    auto* n = o->AddComponent<Node>(this, m_totalNodes, false);
    n->SetRowColParams({row, col});
    m_listNode.push_back(n);
    // A bead's number is its place in creation order and must match the rules' numbering, or the
    // wrong bead becomes the bulb's. The rules' bulbNode has to be known by now.
    if (m_totalNodes == m_board.bulbNode) {
        m_bulbNodeGO = o;
        m_bulbNodeScript = n;
        n->m_bulbNode = true;
    }
    ++m_totalNodes;
}

void Game::CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
    auto& w = eng::World::Get();
    auto* o = w.CreateObject("empty_node");
    // Takes the current bead number without raising it and goes into its own list, so empty beads
    // do not shift the numbering of the real ones.
    auto* n = o->AddComponent<Node>(this, m_totalNodes, true);
    n->SetRowColParams({row, col});
    (void)redRow, (void)redCol, (void)blueRow, (void)blueCol;
    m_listEmptyNode.push_back(n);
}

Battery* Game::GetBatteryByColor(int color, eng::Vec3 pos) {
    auto& w = eng::World::Get();
    // The place is also the index into the rules' battery list when the battery is tapped, so
    // batteries must be made in that list's order.
    int place = static_cast<int>(m_listBattery.size());
    auto* o = w.CreateObject("battery_" + std::to_string(place));
    o->transform.position = pos;
    auto* b = o->AddComponent<Battery>(this, place, color);
    m_listBattery.push_back(b);
    return b;
}

void Game::CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts) {
    // Colours and volts are in the rules' battery list already; each place gets its battery.
    (void)colors, (void)volts;
    auto places = rules::BatteryPlaces(m_gridType);
    // The shorter list decides: four places and three batteries in the level give three pictures.
    for (size_t i = 0; i < places.size() && i < m_board.batteries.size(); ++i) {
        const rules::BatteryPlace& p = places[i];
        const rules::BatteryState& bs = m_board.batteries[i];
        Battery* b = GetBatteryByColor(bs.color, {p.x, p.y, -1.f});
        b->SetParams({p.angle, p.left, p.right, p.top, p.bottom, p.dir, bs.volts});
    }
}

// ---- [flow] -------------------------------------------------------------------------------------

void Game::SetGameScaleUnits() {
    float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // m_AR is height over width. A 1080 x 1920 screen gives 1.78, so the half height grows from
    // 13.2 to about 14.87; at 1.6 or less it stays 13.2. A screen without a size leaves m_AR as it
    // was.
    if (w > 0 && h > 0) m_AR = 1.f / (w / h);
    float half = 13.2f;
    if (m_AR >= 1.6f) half = 13.2f + (m_AR - 1.6f) * 9.398495f;
    if (auto* cam = eng::Camera::main()) cam->orthographicSize = half;
}

void Game::MakeFamilies() {
    if (!m_families.empty()) return;
    auto dressing = std::make_unique<Dressing>(*this);
    // The plain pointer outlives the move below, because moving a unique_ptr does not move the
    // object it owns.
    m_dressing = dressing.get();
    m_families.push_back(std::move(dressing));
    for (const FamilyEntry& entry : RegisteredFamilies())
        if (entry.make) m_families.push_back(entry.make(*this));
}

// Gives null for a keyword no family claims; if two entries list the same keyword, the one
// registered first gets the record.
ElementFamily* Game::FamilyFor(rules::RecordKeyword keyword) const {
    const auto& entries = RegisteredFamilies();
    // m_families[0] is the dressing; the registered ones follow in table order.
    for (size_t i = 0; i < entries.size() && i + 1 < m_families.size(); ++i)
        for (rules::RecordKeyword k : entries[i].keywords)
            if (k == keyword) return m_families[i + 1].get();
    return nullptr;
}

// Prepares what Start's level load needs: the copied setup, the families that receive the records,
// and the camera scale. A setup without hintsOnStart does not clear the progress flag, it only
// leaves it alone.
void Game::Awake() {
    Instance = this;
    m_setup = NextMatch();
    if (m_setup.hintsOnStart) GameProgress::m_startWithHints = true;
    MakeFamilies();
    SetGameScaleUnits();
    auto& w = eng::World::Get();
    m_gameProgressScript = GameProgress::Find();
    if (auto* rec = w.Find("GameRecorder")) m_gameRecorder = rec->GetComponent<GameRecorder>();
    if (m_charger_GO) m_chargerLine = m_charger_GO->GetComponentInChildren<eng::LineRenderer>();
}

void Game::OnDestroy() {
    // The check keeps an old board, destroyed after a new one has woken, from wiping the new one's
    // Instance.
    if (Instance == this) Instance = nullptr;
}

void Game::Start() {
    // If loading fails, the state stays INITIALIZING and StartGame is not scheduled, so Update
    // takes no taps; from the editor, the key back to it still works.
    m_gameState = GameState::INITIALIZING;
    m_points = 0;
    LevelLoader* loader = LevelLoader::GetInstance();
    if (!loader) {
        m_loadError = "no level loader in the scene";
        ShowLoadError();
        return;
    }
    if (auto err = loader->LoadLevel(this, m_setup.level)) {
        m_loadError = err->ToString();
        ShowLoadError();
        return;
    }
    // The level being played, for the scoreboard's tabs and the menu.
    if (m_gameProgressScript && CurrentLevel() > 0) {
        m_gameProgressScript->SetLevelPlaying(CurrentLevel());
        m_gameProgressScript->Save();
    }
    // The dressing first, then every element family in table order.
    for (const auto& family : m_families) family->Start();
    CheckTimerLevel();
    StartCoroutine(SpawnBatteries());
    m_flickerId = StartCoroutine(CheckLengthForFlicker());
    // Play opens after 1.8 s. Until then Update returns early, so the level clock stands still and
    // taps go unheard while the batteries appear.
    Invoke("StartGame", 1.8f, [this] { StartGame(); });
    SetStringColors();
    if (CurrentLevel() > 5 && m_tilesColorParent_GO) m_tilesColorParent_GO->SetActive(false);
    if (m_chargerLine) m_chargerLine->SetSortingLayer("UI_2");
    if (m_gameRecorder) m_gameRecorder->RecordGame();
    if (m_setup.editorPresent && EditorLink::Current && EditorLink::Current->Recording()) {
        // The editor records this play as the level's hint: a red dot says so.
        auto* dot = AddSprite(nullptr, "recording_dot", "FX/Glow", "UI_2", 9, {-5.6f, 11.2f, 0}, 0.9f);
        dot->color = eng::Color{1, 0.1f, 0.1f, 1};
    }
}

void Game::ShowLoadError() {
    eng::LogError(m_loadError);
    if (m_events) m_events->ShowLoadError(m_loadError);
}

void Game::StartGame() {
    // The state is checked because this call is delayed: a very short time limit may have ended
    // the match already, and it must not come back to life.
    if (m_gameState == GameState::INITIALIZING) SetGameState(GameState::PLAYING);
}

void Game::RestartGame() { eng::World::Get().LoadScene("game"); }

void Game::LoadEditorScene() {
    // The editor is told before the scene load is requested, while the board still stands.
    if (EditorLink::Current) EditorLink::Current->OnBoardLeaves();
    eng::World::Get().LoadScene("editor");
}

// Stricter than the checks in OnClickBattery: one moving charge, or one battery other than a prop
// that is still appearing or charging, makes the whole board not ready.
bool Game::ReadyForTap() const {
    if (m_gameState != GameState::PLAYING || m_videoContinueShown || m_bLerping) return false;
    for (Charge* c : m_listCharge)
        if (c->m_moving || c->IsAnimationTransition()) return false;
    for (Battery* b : m_listBattery)
        if (b->m_color != rules::COLOR_PROP && (b->Appearing() || b->m_charging)) return false;
    return true;
}

void Game::Update() {
    if (m_setup.editorPresent && eng::Input::GetKeyDown(eng::Input::FunctionKey(10))) {
        LoadEditorScene();
        return;
    }
    // While the charger is out, the level clock, the families, the rest check and battery taps all
    // pause; a plan already running goes on, because it is a coroutine.
    if (m_gameState == GameState::CHARGING) {
        HandleCharger();
        return;
    }
    if (m_gameState != GameState::PLAYING || m_videoContinueShown) return;
    // The level clock runs while the board plays: what moves with time follows it.
    m_levelClock += eng::Time::deltaTime();
    for (const auto& family : m_families) family->Update();
    // Runs before the tap check on purpose: if it starts a plan, m_bLerping is set and a tap in
    // the same frame is not taken.
    CheckAtRest();
    if (!m_bLerping) CheckTap();
}

void Game::CheckTap() {
    if (m_events && m_events->BoardPaused()) return;
    if (eng::Input::touchCount() == 0) return;
    const eng::Touch& t = eng::Input::GetTouch(0);
    // Acting on the lifting of the first finger gives one tap per touch, however long it was held.
    if (t.phase != eng::TouchPhase::Ended) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::Vec3 p = cam->ScreenToWorld(t.position);
    if (eng::Collider2D* c = eng::Physics2D::OverlapPoint(p.xy())) TapAction(c->object());
}

void Game::TapAction(eng::Object* collider) {
    const std::string& name = collider->name();
    // Families are asked in table order and the first to take the tap ends it, so a battery lying
    // under a family's collider is reached only when they all decline.
    for (const auto& family : m_families)
        if (family->OnTap(*collider)) return;
    if (name.find("tut_btn_ok") != std::string::npos) return;  // the tutorial's card takes its own button
    // The tutorial gates battery taps among the families (ElementFamily::AcceptsTap).
    OnClickBattery(collider);
}

// ---- [push] -------------------------------------------------------------------------------------

void Game::OnClickBattery(eng::Object* batteryGO) {
    // The refusals come before any side effect. A tap that meets a running transition, an
    // untappable battery or a family's veto is neither counted nor recorded nor played.
    Battery* battery = batteryGO ? batteryGO->GetComponent<Battery>() : nullptr;
    if (!battery) return;
    for (Charge* c : m_listCharge)
        if (c->IsAnimationTransition()) return;
    if (battery->Appearing() || battery->m_charging) return;
    const rules::BatteryState& bs = m_board.batteries[battery->m_place];
    if (!rules::IsTappable(bs)) return;
    for (const auto& family : m_families)
        if (!family->AcceptsTap(*battery)) return;
    ++m_tapsAccepted;
    // A level played from the editor while it records: every accepted tap is a hint step, a tap
    // on a dead battery too.
    if (m_setup.editorPresent && EditorLink::Current && EditorLink::Current->Recording())
        EditorLink::Current->OnBatteryTapAccepted(battery->m_place);
    // A dead battery's tap has been counted and recorded above, but it starts no plan.
    if (rules::IsBatteryDead(bs)) return;

    // The rules decide the whole tap; the board plays it.
    rules::BoardState after = m_board;
    // The plan is worked out on the copy, which ends as the board after the tap. m_board still
    // holds the state before it and catches up as the plan plays.
    rules::TapPlan plan = rules::PlanTap(after, battery->m_place, PlanOptionsNow());
    battery->FlashBatteryMain();
    battery->ShowVoltSpent(plan.result.volts);
    m_batteryClicked = true;
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayBatteryTap();
    m_gameJustRecorded = plan.result.snapshotTaken;
    // Hand over the snapshot here, before the plan is moved away below; it is what a continue
    // after a loss goes back to.
    if (plan.result.snapshotTaken && m_gameRecorder) m_gameRecorder->Keep(plan.result.snapshot);
    PlayPlan(std::move(plan), std::move(after));
}

// A tap and the rest check share these options, so both are planned on the same level clock. Kept
// stages are what PlayEvent copies into m_board, and the tension option goes with the Tension
// events it shows.
rules::PlanOptions Game::PlanOptionsNow() const {
    rules::PlanOptions o;
    o.clock = m_levelClock;
    o.hintsMode = m_hintsMode;
    o.keepStages = true;
    o.tension = true;
    return o;
}

// Points from the rules do not know about the lowered board, so the half cell is taken off here.
eng::Vec3 Game::WorldFromRules(rules::Point p) const {
    return {p.x, p.y - (LocationOffsetApplies() ? CELL_SPACING * 0.5f : 0.f), 0};
}

void Game::PlayPlan(rules::TapPlan plan, rules::BoardState after) {
    // An earlier plan is closed first, so its open legs get their end call before their data is
    // overwritten.
    StopPlan();
    m_plan = std::move(plan);
    m_planAfter = std::move(after);
    // The first stage becomes the visible board at once; without stages, m_board keeps its old
    // state until the plan ends.
    if (!m_plan.stages.empty()) m_board = m_plan.stages.front();
    m_planRunning = true;
    m_bLerping = true;
    m_planId = StartCoroutine(RunPlan());
}

// Cuts a plan short. A charge in the middle of a leg gets its EndLeg, while slots at -1 (not
// begun) and -2 (done) are skipped. The plan's final board is not applied: m_board stays at the
// last stage shown, and the caller has to set what comes next.
void Game::StopPlan() {
    if (!m_planRunning) return;
    StopCoroutine(m_planId);
    m_planId = 0;
    for (Charge* c : m_listCharge) {
        const auto& legs = m_plan.legs[static_cast<size_t>(c->m_index)];
        const int open = m_legPlaying[static_cast<size_t>(c->m_index)];
        if (open >= 0 && open < static_cast<int>(legs.size())) c->EndLeg(legs[static_cast<size_t>(open)], true);
    }
    m_legPlaying = {-1, -1};
    m_planRunning = false;
    m_bLerping = false;
}

// Moves both charges to plan time t. A slot in m_legPlaying holds -1 before the first leg, then
// the index of the open leg, then -2 when the last one is done.
void Game::FollowPlan(float t) {
    for (Charge* c : m_listCharge) {
        const size_t slot = static_cast<size_t>(c->m_index);
        const auto& legs = m_plan.legs[slot];
        int& open = m_legPlaying[slot];
        if (legs.empty() || open == -2) continue;
        // The leg under way at t: the last one that has started.
        int now = open;
        // Catches up after a slow frame without skipping a leg. With legs starting at 0, 0.3 and
        // 0.5 and t jumping from 0.2 to 0.6, leg 0 is finished, leg 1 is begun and finished, and
        // leg 2 is begun. The small tolerance absorbs rounding in summed frame times.
        while (now + 1 < static_cast<int>(legs.size()) && legs[static_cast<size_t>(now + 1)].start <= t + 1e-5f) {
            if (now >= 0) {
                c->FollowLeg(legs[static_cast<size_t>(now)], legs[static_cast<size_t>(now)].End());
                c->EndLeg(legs[static_cast<size_t>(now)], false);
            }
            ++now;
            BeginLeg(*c, legs[static_cast<size_t>(now)]);
        }
        open = now;
        if (open < 0) continue;
        const rules::Leg& leg = legs[static_cast<size_t>(open)];
        // Time is capped at the leg's end, so in a gap between two legs the charge rests where the
        // first one left it.
        c->FollowLeg(leg, std::min(t, leg.End()));
        if (t >= leg.End() && open + 1 == static_cast<int>(legs.size())) {
            c->EndLeg(leg, true);
            open = -2;  // done
        }
    }
}

// Shows m_plan from time 0. In each pass the charges move first and due events follow, so an event
// finds its charge where it stands at that moment. The first pass comes before any wait, so what
// is due at 0 shows without a frame's delay.
eng::Task Game::RunPlan() {
    m_legPlaying = {-1, -1};
    size_t next = 0;
    float t = 0;
    while (true) {
        FollowPlan(t);
        while (next < m_plan.events.size() && m_plan.events[next].time <= t + 1e-5f) PlayEvent(m_plan.events[next++]);
        // Both conditions are needed: a movement may outlast the last event, and a long frame may
        // pass the end with events still to play.
        if (t >= m_plan.end && next >= m_plan.events.size()) break;
        co_await eng::NextFrame();
        t += eng::Time::deltaTime();
    }
    // The final board replaces the last stage, so the state is complete even if the plan carried
    // no stages.
    m_board = std::move(m_planAfter);
    m_legPlaying = {-1, -1};
    m_planRunning = false;
    m_bLerping = false;
    RestoreBulbOpacity();
}

void Game::BeginLeg(Charge& charge, const rules::Leg& leg) {
    // The charge starts its leg before the families hear of it, so they see it already under way.
    charge.BeginLeg(leg);
    for (const auto& family : m_families) family->OnLeg(charge, leg);
}

void Game::PlayEvent(const rules::TapEvent& e) {
    // The stage goes in first, because the families and RefreshSegments below read m_board. An
    // event with no stage of its own, such as -1, leaves the board as it is.
    if (e.stage >= 0 && e.stage < static_cast<int>(m_plan.stages.size()))
        m_board = m_plan.stages[static_cast<size_t>(e.stage)];
    Charge* charge = e.charge >= 0 && e.charge < static_cast<int>(m_listCharge.size())
                         ? m_listCharge[static_cast<size_t>(e.charge)]
                         : nullptr;
    AudioManagerIngame* audio = AudioManagerIngame::Instance;
    for (const auto& family : m_families) family->OnEvent(e, charge);
    switch (e.kind) {
        case rules::TapEventKind::BeadReleased: {
            // The index is checked because the picture may be gone: DestroyNodes empties the list
            // 0.4 s after a win, while the plan can still be playing.
            if (e.index < 0 || e.index >= static_cast<int>(m_listNode.size())) break;
            Node* n = m_listNode[static_cast<size_t>(e.index)];
            n->HideLines();
            const eng::Vec3 at = n->object()->position();
            SpawnFx(FxKind::ReleaseSpark, at, 1.5f);
            if (audio) audio->PlayNodeDisconnect();
            if (CurrentLevel() <= 0) SpawnFx(FxKind::Tick, at + eng::Vec3{0, 0.6f, 0}, 1.5f);
            RefreshSegments();
            break;
        }
        case rules::TapEventKind::BeadPickedUp:
            // The segment is coloured by the charge that picked the bead up, and only when the
            // event's flag asks for it; the refresh below runs either way.
            if (e.index >= 0 && e.index < static_cast<int>(m_listNode.size()) && e.flag)
                m_listNode[static_cast<size_t>(e.index)]->SetLine(e.charge == rules::RED_CHARGE);
            RefreshSegments();
            break;
        // These three reach the families through OnEvent above; the board has nothing of its own
        // to add.
        case rules::TapEventKind::Collected:
        case rules::TapEventKind::CageButton:
        case rules::TapEventKind::LoneChargeSeized: break;
        case rules::TapEventKind::Tension: ShowTension(e.index, e.flag); break;
        case rules::TapEventKind::Turned: break;
        case rules::TapEventKind::Landed:
        case rules::TapEventKind::BumpEnded: RestoreBulbOpacity(); break;
        case rules::TapEventKind::Lost: OnPlannedLoss(e); break;
        case rules::TapEventKind::Won:
            // A win stands whatever the player does meanwhile (the charger spark included).
            if (m_gameState == GameState::CHARGING) StopCharger();
            // StopCharger has just set the state back to PLAYING, so a win during charging passes
            // this test; one that arrives after the clock has run out does not.
            if (m_gameState == GameState::PLAYING) WinSequence();
            break;
    }
}

// The first loss counts; later ones in the same plan are dropped. When the string breaks at the
// blue side, the bead is remembered, because that segment belongs to a bead's picture, while the
// red side's belongs to the charge itself.
void Game::OnPlannedLoss(const rules::TapEvent& e) {
    if (m_gameState == GameState::WON || m_gameState == GameState::LOST || m_videoContinueShown) return;
    const rules::Loss& loss = e.loss;
    if (loss.enemy == ScoreBoard_Enemy::STRING && loss.charge == 2 && loss.breakingNode >= 0 &&
        loss.breakingNode < static_cast<int>(m_listNode.size()))
        m_nodeScriptBreaking = m_listNode[static_cast<size_t>(loss.breakingNode)];
    GameLost(loss.charge, loss.enemy);
}

// End 0 is the red charge's own segment, any other value the blue side. Speeds are set on a change
// only: 2 while vibrating, 0.38 at rest.
void Game::ShowTension(int end, bool vibrating) {
    if (m_listCharge.size() < 2) return;
    if (end == 0) {
        Charge* red = m_listCharge[0];
        if (vibrating == red->m_vibrating) return;
        red->m_vibrating = vibrating;
        red->SetLineSpeed(vibrating ? 2.f : 0.38f, vibrating);
    } else {
        // Only the last bead's segment reaches the blue charge; the others rest.
        const int last = rules::LastNode(m_board);
        // The loop visits every bead so that one which has stopped being the last is calmed. With
        // bead 3 last, bead 3 vibrates and a still vibrating bead 4 is set back to rest.
        for (size_t i = 0; i < m_listNode.size(); ++i) {
            const bool v = vibrating && static_cast<int>(i) == last;
            if (m_listNode[i]->m_vibrating == v) continue;
            m_listNode[i]->m_vibrating = v;
            m_listNode[i]->SetLineSpeed(v ? 2.f : 0.38f, v);
        }
    }
    SetCableSound();
}

void Game::ShowRestingTension() {
    const std::array<bool, 2> t = rules::RestingTension(m_board);
    ShowTension(0, t[0]);
    ShowTension(1, t[1]);
}

// m_restCheckedTo marks how far the clock has been examined. The rules search from that mark up to
// now, so a moment that falls between two frames is still found. While a plan runs, the mark
// simply follows the clock.
void Game::CheckAtRest() {
    // Things that move with the clock reach charges at rest; the rules say when, on their grid.
    if (!m_planRunning) {
        const rules::PlanOptions options = PlanOptionsNow();
        const std::optional<float> g =
            rules::FirstMomentAtRest(m_board, m_restCheckedTo, m_levelClock, m_boardJustSet, options);
        // The flag covers one check after the board was replaced, as on a continue, and is then
        // spent.
        m_boardJustSet = false;
        if (g) {
            m_restCheckedTo = *g;
            // As with a tap, the plan works on a copy and m_board stays as the starting state.
            rules::BoardState after = m_board;
            if (std::optional<rules::TapPlan> plan = rules::PlanAtRest(after, *g, options)) {
                PlayPlan(std::move(*plan), std::move(after));
                return;
            }
        }
    }
    m_restCheckedTo = m_levelClock;
}

void Game::SetStringColors() {
    // One colour per bead, matched by index; a bead whose colour is neither red nor blue shows no
    // segment.
    auto colors = rules::StringColors(m_board);
    for (size_t i = 0; i < m_listNode.size() && i < colors.size(); ++i) {
        if (colors[i] == rules::SegmentColor::Red) m_listNode[i]->SetLine(true);
        else if (colors[i] == rules::SegmentColor::Blue) m_listNode[i]->SetLine(false);
        else m_listNode[i]->HideLines();
    }
    RefreshSegments();
}

void Game::RefreshSegments() {
    // A released bead shows nothing; the red charge's own segment shows while it has an anchor.
    for (size_t i = 0; i < m_listNode.size(); ++i)
        if (!m_board.nodes[i].Connected()) m_listNode[i]->HideLines();
    if (m_redChargeScript && m_redChargeScript->m_redLine_GO)
        m_redChargeScript->m_redLine_GO->SetActive(m_board.charges[0].anchor != rules::ANCHOR_NONE);
}

// Flashes the filament while the string is short: the shorter it is, the brighter and the more
// often. Length 4 or less gives 0.8 every 0.15 to 0.35 s, 5 or 6 gives 0.6 every 0.2 to 0.5 s,
// longer ones 0.4 every 0.3 to 1.3 s. A string that is not short is measured again after 2 s.
eng::Task Game::CheckLengthForFlicker() {
    while (m_gameState != GameState::PLAYING) co_await eng::NextFrame();
    if (m_bulbGO) {
        // Looked up once play begins. Without a filament the loop still runs, and a flash then
        // only excites the charges.
        m_filamentGO = m_bulbGO->Find("filament");
        if (m_filamentGO) m_filamentRenderer = m_filamentGO->GetComponent<eng::SpriteRenderer>();
    }
    float delay = 2.f;
    auto& rng = eng::Random::Global();
    while (m_gameState == GameState::PLAYING || m_gameState == GameState::CHARGING) {
        co_await eng::Wait(delay);
        // The match may have ended during the wait, and a new flash would then disturb the final
        // light.
        if (m_gameState == GameState::WON || m_gameState == GameState::LOST) co_return;
        rules::ChainMeasure m = rules::MeasureChain(m_board);
        if (!rules::IsStringShortForFlicker(m)) {
            delay = 2.f;
            continue;
        }
        float maxAlpha;
        if (m.length <= 4) {
            maxAlpha = 0.8f;
            delay = 0.15f + rng.Range(0.f, 0.2f);
        } else if (m.length <= 6) {
            maxAlpha = 0.6f;
            delay = 0.2f + rng.Range(0.f, 0.3f);
        } else {
            maxAlpha = 0.4f;
            delay = 0.3f + rng.Range(0.f, 1.f);
        }
        FilamentAnimate(maxAlpha);
        if (m_gameState == GameState::WON || m_gameState == GameState::LOST) co_return;
    }
}

// ---- [end] --------------------------------------------------------------------------------------

void Game::SetCableSound() {
    // The stretched-cable loop sounds while either end segment vibrates.
    bool any = m_redChargeScript && m_redChargeScript->m_vibrating;
    for (Node* n : m_listNode) any = any || n->m_vibrating;
    auto* audio = AudioManagerIngame::Instance;
    // Only a change reaches the audio, so the loop is not started again while it already sounds.
    if (!audio || any == m_cableSoundOn) return;
    m_cableSoundOn = any;
    if (any) audio->PlayCableLooping();
    else audio->StopCableLooping();
}

// Plays the win once; the caller makes sure the state is PLAYING. Sound, charges, filament and
// scoreboard respond at once, while the board's pictures follow after a delay.
void Game::WinSequence() {
    if (auto* audio = AudioManagerIngame::Instance) {
        audio->StopLoopingAudioSources();
        audio->PlayGameWon();
    }
    // All loops were stopped above, so the flag must follow, or SetCableSound would take the cable
    // loop as still running.
    m_cableSoundOn = false;
    if (m_events) m_events->HideHUD();
    for (Charge* c : m_listCharge) c->GameEndTrigger();
    ActivateFilament();
    StartCoroutine(MakeBGPartsBrighter());
    SetGameState(GameState::WON);
    if (m_bulbGO) SpawnFx(FxKind::Confetti, m_bulbGO->position(), 3.f);
    if (m_setup.editorPresent) {
        // Played from the editor: no scoreboard and nothing unlocked.
    } else if (CurrentLevel() <= 0) {
        // Levels at or below 0 are the tutorial: they have their own unlock check and lead on to
        // the next level instead of a scoreboard.
        if (m_gameProgressScript) unlocks::CheckUnlockTutorialAfterGameWon(*m_gameProgressScript, CurrentLevel());
        if (m_events) m_events->OnClickNextLeveDelayed();
    } else {
        if (m_events) m_events->ShowScoreboardWon(m_starsCollected);
        if (m_gameProgressScript)
            unlocks::CheckUnlockAfterGameWon(*m_gameProgressScript, CurrentLevel(), CurrentObjective());
    }
    DestroyPulsars();
    // Bulb, batteries, beads and family pictures change together 0.4 s from now. Code that runs
    // within that gap still finds them; code that runs later meets empty lists.
    Invoke("ShowBulbFinal", 0.4f, [this] { ShowBulbFinal(); });
    Invoke("DestroyBatteries", 0.4f, [this] { DestroyBatteries(); });
    Invoke("DestroyNodes", 0.4f, [this] { DestroyNodes(); });
    Invoke("DestroyElements", 0.4f, [this] {
        for (const auto& family : m_families) family->OnWin();
    });
    if (m_tilesColorParent_GO) m_tilesColorParent_GO->SetActive(false);
}

void Game::ActivateFilament() {
    // Both coroutines are stopped first, since a flash still fading would pull the final light
    // down to zero.
    StopCoroutine(m_flickerId);
    StopCoroutine(m_filamentFlashId);
    if (m_filamentGO) {
        m_filamentGO->SetActive(true);
        if (m_filamentRenderer) m_filamentRenderer->color = eng::Color::White();
    }
}

void Game::FilamentAnimate(float maxAlpha) {
    // One flash at a time: two would write the same opacity and fight each other.
    StopCoroutine(m_filamentFlashId);
    m_filamentFlashId = StartCoroutine(FilamentFlash(maxAlpha));
}

eng::Task Game::FilamentFlash(float maxAlpha) {
    // The charges react even if there is no filament to light.
    for (Charge* c : m_listCharge) c->TriggerExcited();
    if (!m_filamentGO || !m_filamentRenderer) co_return;
    m_filamentGO->SetActive(true);
    m_filamentRenderer->color = eng::Color::White();
    co_await eng::Wait(0.05f);
    float elapsed = 0;
    while (true) {
        co_await eng::NextFrame();
        elapsed += eng::Time::deltaTime();
        // Fades by 4.5 per second from maxAlpha: 0.8 is gone after about 0.18 s, 0.4 after about
        // 0.09 s.
        float a = std::max(0.f, maxAlpha - 4.5f * elapsed);
        m_filamentRenderer->color.a = a;
        if (a <= 0) break;
    }
    // After a win the filament has to stay lit, so it is switched off only while the match is
    // undecided.
    if (m_gameState != GameState::WON && m_gameState != GameState::LOST) m_filamentGO->SetActive(false);
}

void Game::ShowBulbFinal() {
    if (!m_bulbScript) return;
    m_bulbScript->SetOpacity(1.f);
    m_bulbScript->GameEndGlow();
}

eng::Task Game::MakeBGPartsBrighter() {
    co_await eng::Wait(0.4f);
    float level = m_BGPartColor;
    while (level < 255.f) {
        // Climbs 100 grey levels per second from the dressing's level and stops at 255: starting
        // at 155 it takes one second.
        level = std::min(255.f, level + 100.f * eng::Time::deltaTime());
        for (eng::Object* o : m_listBGParts)
            if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->color = eng::Color::Grey(level / 255.f);
        co_await eng::NextFrame();
    }
}

// The clock (-1) ends the match directly. Any other loss only raises the offer to continue: the
// state is not yet LOST, but m_videoContinueShown halts play. The cause is stored first, because
// GameLostVideoNoContinue reads it if the offer is declined.
void Game::GameLost(int charge, ScoreBoard_Enemy enemy) {
    m_chargeDied = charge;
    m_scoreboardEnemy = enemy;
    if (charge == -1) {
        GameLostVideoNoContinue();
        return;
    }
    m_videoContinueShown = true;
    if (m_events) m_events->ShowVideoContinue(enemy);
}

void Game::ContinueAfterVideo() {
    // Must come before the restore: a plan left running would put its own final board over the
    // restored one.
    StopPlan();
    if (m_gameRecorder) m_gameRecorder->RestoreRecordedGame();
    m_boardJustSet = true;
    m_videoContinueShown = false;
    m_bLerping = false;
    // Tension and bulb opacity are worked out from m_board, so they follow the restore.
    ShowRestingTension();
    RestoreBulbOpacity();
}

// Shows the final loss. A loss by the clock skips sound, families and explosions, because
// m_chargeDied is then -1 and matches neither charge below; it goes straight to the scoreboard
// step.
void Game::GameLostVideoNoContinue() {
    m_videoContinueShown = false;
    auto* audio = AudioManagerIngame::Instance;
    if (audio) audio->StopLoopingAudioSources();
    m_cableSoundOn = false;
    if (m_events) m_events->HideHUD();
    SetGameState(GameState::LOST);
    if (m_scoreboardEnemy != ScoreBoard_Enemy::TIMER) {
        if (audio) audio->StartCoroutine(audio->PlayChargeExplode(1.2f));
        for (const auto& family : m_families) family->OnLoss(m_chargeDied, m_scoreboardEnemy);
        if (m_scoreboardEnemy == ScoreBoard_Enemy::STRING) {
            // The red end's breaking segment is drawn by the charge, the other by the bead that
            // OnPlannedLoss remembered.
            if (m_chargeDied == 1 && m_redChargeScript) m_redChargeScript->MoveLineBreakFX();
            else if (m_nodeScriptBreaking) m_nodeScriptBreaking->MoveLineBreakFX();
        }
    }
    if (m_chargeDied == 2) {
        BlueChargeExplode(m_scoreboardEnemy);
        // The charge that survives looks sad, unless the level's outcome makes both explode.
        if (m_bothChargesExplode) RedChargeExplode();
        else if (m_redChargeScript) m_redChargeScript->TriggerSad2();
    } else if (m_chargeDied == 1) {
        RedChargeExplode();
        if (m_scoreboardEnemy == ScoreBoard_Enemy::INSULATOR && m_redChargeScript)
            m_redChargeScript->DestroyLinesDelayed(1.2f);
        if (m_bothChargesExplode) BlueChargeExplode(m_scoreboardEnemy);
        else if (m_blueChargeScript) m_blueChargeScript->TriggerSad2();
    }
    StartCoroutine(GameLostDelay(m_chargeDied, m_scoreboardEnemy));
}

eng::Task Game::GameLostDelay(int charge, ScoreBoard_Enemy enemy) {
    // The scoreboard waits 2.2 s so that the explosion can be seen; a loss by the clock has none
    // and shows it at once.
    if (enemy != ScoreBoard_Enemy::TIMER) co_await eng::Wait(2.2f);
    else if (auto* audio = AudioManagerIngame::Instance) audio->PlayTimeUp();
    if (m_events) m_events->ShowScoreboardLost(charge, enemy);
}

void Game::RedChargeExplode() {
    if (m_redChargeScript) m_redChargeScript->Explode();
}

void Game::BlueChargeExplode(ScoreBoard_Enemy enemy) {
    if (!m_blueChargeScript) return;
    m_blueChargeScript->Explode();
    if (enemy == ScoreBoard_Enemy::INSULATOR) {
        // The segment that reaches the blue charge belongs to the last bead, so that bead's lines
        // go, not the charge's.
        int last = rules::LastNode(m_board);
        if (last >= 0 && last < static_cast<int>(m_listNode.size())) m_listNode[last]->DestroyLinesDelayed(1.2f);
    }
}

void Game::RestoreBulbOpacity() {
    // The bulb turns half transparent while at least one charge stands on it, and full again when
    // none does.
    if (m_bulbScript) m_bulbScript->SetOpacity(rules::CountChargesOnBulb(m_board) > 0 ? 0.5f : 1.f);
}

void Game::CheckTimerLevel() {
    if (CurrentObjective() == 3) m_timerId = StartCoroutine(TimerCountdown());
}

// Counts whole seconds on its own, apart from m_levelClock, so it also runs while the charger is
// out. A pause or an open continue offer holds it between ticks; a second already being waited for
// still counts.
eng::Task Game::TimerCountdown() {
    int total = rules::TimerValues::TimeLimitForLevel(CurrentLevel());
    m_timeLeft = total;
    if (m_events) m_events->UpdateTimerDisplay(m_timeLeft, total);
    while (m_timeLeft > 0) {
        while (m_events && m_events->BoardPaused()) co_await eng::NextFrame();
        while (m_videoContinueShown) co_await eng::NextFrame();
        co_await eng::Wait(1.f);
        // Checked after the wait, so a match that ended within that second loses no further time
        // and gets no tick.
        if (m_gameState == GameState::WON || m_gameState == GameState::LOST) co_return;
        --m_timeLeft;
        if (m_events) m_events->UpdateTimerDisplay(m_timeLeft, total);
        if (auto* audio = AudioManagerIngame::Instance) audio->PlayTimerTick();
    }
    // A negative limit skips the loop and leaves here, so the clock does not end the match; a
    // limit of 0 loses at once.
    if (total < 0) co_return;
    SetGameState(GameState::LOST);
    if (m_setup.editorPresent) co_return;  // the editor's play ends there, without the loss sequence
    m_chargeDied = -1;
    m_scoreboardEnemy = ScoreBoard_Enemy::TIMER;
    GameLostVideoNoContinue();
}

void Game::DestroyBatteries() {
    for (Battery* b : m_listBattery) b->DestroyBattery();
    m_listBattery.clear();
}

void Game::DestroyNodes() {
    // The rules keep the beads; their pictures go, and nothing may reach them any more.
    for (Node* n : m_listNode) n->DestroyNode();
    m_listNode.clear();
    m_bulbNodeGO = nullptr;
    m_bulbNodeScript = nullptr;
}

void Game::DestroyPulsars() {
    auto& w = eng::World::Get();
    if (m_pulsarRed_GO) w.Destroy(m_pulsarRed_GO);
    if (m_pulsarBlue_GO) w.Destroy(m_pulsarBlue_GO);
    // Cleared to null so that a second call does not destroy them again.
    m_pulsarRed_GO = m_pulsarBlue_GO = nullptr;
}

// ---- [batteries] --------------------------------------------------------------------------------

eng::Task Game::SpawnBatteries() {
    std::vector<int> order;
    for (size_t i = 0; i < m_listBattery.size(); ++i) order.push_back(static_cast<int>(i));
    auto& rng = eng::Random::Global();
    // Shuffles in place: position i swaps with one from i to the end, which needs Range to leave
    // out its upper bound. With four batteries the random order then appears at 0, 0.1, 0.2 and
    // 0.3 s.
    for (size_t i = 0; i < order.size(); ++i) {
        int j = rng.Range(static_cast<int>(i), static_cast<int>(order.size()));
        std::swap(order[i], order[j]);
    }
    for (int idx : order) {
        m_listBattery[idx]->SpawnBattery();
        co_await eng::Wait(0.1f);
    }
}

// ---- [charger] ----------------------------------------------------------------------------------

eng::Vec3 Game::GetWorldPos() const {
    // Without a touch or a camera this gives the origin, which a caller cannot tell from a finger
    // held there.
    if (eng::Input::touchCount() == 0 || !eng::Camera::main()) return {};
    return eng::Camera::main()->ScreenToWorld(eng::Input::GetTouch(0).position);
}

void Game::OnChargerBtnClick() {
    if (m_events && m_events->BoardPaused()) return;
    if (m_gameState == GameState::CHARGING || m_hintsMode || m_gameState != GameState::PLAYING) return;
    // Without a progress object the stock counts as 0, so the player is offered the video instead
    // of a charge.
    int stock = m_gameProgressScript ? m_gameProgressScript->GetBatteryCharger() : 0;
    if (stock <= 0) {
        if (m_events) m_events->ShowVideoCharge();
        return;
    }
    SetGameState(GameState::CHARGING);
    if (m_charger_GO) m_charger_GO->SetActive(true);
    // The finger is still on the button, so its position anchors the spark; both ends start there
    // until HandleCharger moves the far one.
    m_chargerBtnPos = GetWorldPos();
    m_chargerBtnPos.z = m_chargerZ;
    if (m_chargerLine) m_chargerLine->points = {m_chargerBtnPos, m_chargerBtnPos};
    if (auto* audio = AudioManagerIngame::Instance) audio->PlayChargerLooping();
}

// Lifting the finger ends charging whether or not it was over a battery; until then the spark is
// redrawn to the finger on each frame.
void Game::HandleCharger() {
    if (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Ended) {
        eng::Vec3 p = GetWorldPos();
        if (eng::Collider2D* c = eng::Physics2D::OverlapPoint(p.xy())) CheckChargeBattery(c->object());
        StopCharger();
        return;
    }
    eng::Vec3 f = GetWorldPos();
    f.z = m_chargerZ;
    if (m_charger_GO) m_charger_GO->transform.position = f;
    if (!m_chargerLine) return;
    float d = eng::Vec3::Distance(m_chargerBtnPos, f);
    // Longer sparks get more bends: a distance of 5 gives 3 inner points, 8 gives 9, and 12 or
    // more gives 15. The two ends come on top, so 3 inner points make a line of 5.
    int n = d <= 6 ? 3 : d < 12 ? 9 : 15;
    auto& pts = m_chargerLine->points;
    pts.resize(n + 2);
    pts[0] = m_chargerBtnPos;
    auto& rng = eng::Random::Global();
    for (int k = 1; k <= n; ++k) {
        eng::Vec3 p = eng::Lerp(m_chargerBtnPos, f, static_cast<float>(k) / (n + 2));
        auto j = rng.InsideUnitSphere();
        // A new random offset of up to 0.25 on each frame makes the spark flicker; z stays fixed,
        // so the line keeps its depth.
        pts[k] = {p.x + j.x * 0.25f, p.y + j.y * 0.25f, m_chargerZ};
    }
    pts[n + 1] = f;
}

void Game::CheckChargeBattery(eng::Object* batteryGO) {
    if (!batteryGO || batteryGO->name().find("battery") == std::string::npos) return;
    Battery* b = batteryGO->GetComponent<Battery>();
    // A charger is spent only after the battery has accepted the charge, and the lower stock is
    // saved at once. A refused battery costs nothing.
    if (!b || !b->TryChargingBattery()) return;
    if (m_gameProgressScript) {
        m_gameProgressScript->SetBatteryCharger(m_gameProgressScript->GetBatteryCharger() - 1);
        m_gameProgressScript->Save();
    }
    if (m_events) m_events->UpdateChargerDisplay();
}

void Game::StopCharger() {
    // Sets PLAYING without a check, so it may be called only while CHARGING; otherwise it would
    // reopen a match that has ended.
    SetGameState(GameState::PLAYING);
    if (m_charger_GO) m_charger_GO->SetActive(false);
    if (auto* audio = AudioManagerIngame::Instance) audio->StopChargerLooping();
}

}  // namespace game

/*
 * Plays a level on the real game scene without a window and reports how it ended.
 * SimulationSession prepares the runner, the world and a progress store in memory, loads the scene
 * and offers steps, taps and answers. RunSimulation drives such a session with taps from a TapFeed
 * until the game ends, the taps run out or nothing moves on. The world, the board pointer and the
 * random generator are global, so two sessions must not be alive at once.
 */
#include "scenes/Simulation.h"
#include "guidance/HintsOnBoard.h"

#include <cstdio>
#include <sstream>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/LevelLoader.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "engine/time/Random.h"
#include "guidance/Hints.h"
#include "progress/GameProgress.h"
#include "rules/StringRules.h"
#include "scenes/GameHooks.h"
#include "scenes/TapDriver.h"
#include "screens/MenuIngame.h"

namespace game {
namespace {

// The default stands for the one state not listed, so a state added to the enum needs its own case
// or it is reported as TUTORIAL_POPUP.
const char* StateName(Game::GameState s) {
    switch (s) {
        case Game::GameState::INITIALIZING: return "INITIALIZING";
        case Game::GameState::PLAYING: return "PLAYING";
        case Game::GameState::LOST: return "LOST";
        case Game::GameState::WON: return "WON";
        case Game::GameState::CHARGING: return "CHARGING";
        default: return "TUTORIAL_POPUP";
    }
}

const char* EnemyName(rules::ScoreBoard_Enemy e) {
    switch (e) {
        case rules::ScoreBoard_Enemy::TIMER: return "TIMER";
        case rules::ScoreBoard_Enemy::STRING: return "STRING";
        case rules::ScoreBoard_Enemy::INSULATOR: return "INSULATOR";
        default: return "LONE_CHARGE";
    }
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // Without the cast, a byte of a UTF-8 letter would be negative where char is signed and
        // would be taken for a control character.
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string CellJson(const rules::Cell& c) { return "[" + std::to_string(c.row) + "," + std::to_string(c.col) + "]"; }

}  // namespace

// Writes the keys in a fixed order. enemy and charge_died are null together when no enemy is set.
// The error text is not part of the output, so a caller has to look at `error` itself.
std::string SimulationResult::Json() const {
    std::ostringstream o;
    o << "{\"level\":" << JsonString(level) << ",\"state\":\"" << state << "\"";
    o << ",\"red\":" << CellJson(red) << ",\"blue\":" << CellJson(blue) << ",\"chain\":[";
    for (size_t i = 0; i < chain.size(); ++i) o << (i ? "," : "") << CellJson(chain[i]);
    o << "],\"stars\":" << stars;
    if (enemy) o << ",\"enemy\":\"" << EnemyName(*enemy) << "\",\"charge_died\":" << chargeDied.value_or(0);
    else o << ",\"enemy\":null,\"charge_died\":null";
    o << ",\"continue_offer\":" << (continueOffer ? "true" : "false") << ",\"volts\":[";
    for (size_t i = 0; i < volts.size(); ++i) o << (i ? "," : "") << volts[i];
    char t[32];
    std::snprintf(t, sizeof t, "%.4f", time);
    o << "],\"taps_accepted\":" << tapsAccepted << ",\"hints_left\":" << hintsLeft << ",\"time\":" << t << "}";
    return o.str();
}

// Each step needs the one before it, so the first failure fills m_error and returns. Callers check
// ok() before they play.
SimulationSession::SimulationSession(const SimulationOptions& options) : m_runner(std::make_unique<eng::Runner>()) {
    m_levelName = LevelLoader::LevelNameOf(options.level);
    if (options.level.empty()) {
        m_error = "--level wants a level name";
        return;
    }
    MatchSetup setup = MatchSetup::FromName(options.level);
    // A negative option keeps what the level name gave; 0 is a real value and overrides it.
    if (options.objective >= 0) setup.objective = options.objective;
    if (options.location >= 0) setup.location = options.location;
    setup.teaching = options.teaching;
    Game::SetNextMatch(setup);
    // A missing or malformed level is told before anything runs.
    rules::LevelResult probe = LevelLoader::Read(options.level);
    if (probe.error) {
        m_error = probe.error->ToString();
        return;
    }
    // Seeded before the scene is built, so that random draws made while building repeat for the
    // same seed as well.
    eng::Random::Global().Seed(options.seed);
    eng::RunnerConfig cfg;
    cfg.headless = true;
    cfg.draw = false;
    // A fixed step makes simulated time independent of how fast the machine runs.
    cfg.fixedDt = options.frameTime;
    std::string err;
    if (!m_runner->Init(cfg, &err)) {
        m_error = err;
        return;
    }
    // Clears what an earlier run left behind; it has to come before the store is created, or the
    // store would go too.
    eng::World::Reset();
    auto* gpObj = eng::World::Get().CreateObject(GameProgress::OBJECT_NAME);
    // The store lives in memory, so the player's saved progress is neither read nor changed. It is
    // made before the scene, whose builder keeps a store it finds, and is marked to survive the
    // scene load.
    auto* progress = gpObj->AddComponent<GameProgress>(eng::KeyValueStore::OpenMemory());
    if (options.chargedOnce) progress->SetBatteryChargedOnce(1);
    eng::World::Get().DontDestroyOnLoad(gpObj);
    if (!eng::World::Get().LoadSceneNow("game")) {
        m_error = "the game scene is not registered";
        return;
    }
    // The first frame runs before the board is asked for its load error.
    Step(1);
    if (Game* g = game(); g && !g->m_loadError.empty()) m_error = g->m_loadError;
}

// Takes the board and the store down with the world, so pointers from game() end here; a
// SimulationResult holds copies and stays valid.
SimulationSession::~SimulationSession() { eng::World::Reset(); }

Game* SimulationSession::game() const { return Game::Instance; }

void SimulationSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_runner->Step();
}

void SimulationSession::StepSeconds(float seconds) { m_runner->StepSeconds(seconds); }

// Runs frames until the driver is done with this single tap. It gives up after 30 seconds of
// simulated time, about 1800 frames at 60 per second, and returns false.
bool SimulationSession::Tap(int battery, float gap) {
    TapDriver driver(*m_runner, {battery}, gap);
    double start = eng::World::Get().time();
    while (!driver.Done()) {
        if (eng::World::Get().time() - start > 30.0) return false;
        driver.BeforeStep();
        m_runner->Step();
    }
    return true;
}

// Stops when the board no longer moves, when there is no board or when the time is up, and doesn't
// tell which.
void SimulationSession::Settle(float maxSeconds) {
    double end = eng::World::Get().time() + maxSeconds;
    while (eng::World::Get().time() < end) {
        Game* g = game();
        if (!g || !g->m_bLerping) break;
        m_runner->Step();
    }
}

void SimulationSession::AnswerContinue(bool yes) {
    if (auto* m = eng::World::Get().Find("MenuIngame")) {
        auto* menu = m->GetComponent<MenuIngame>();
        if (yes) menu->OnClickContinueYes();
        else menu->OnClickContinueNo();
    }
}

// -1 covers several cases: no board, hints not switched on, no hint script, or a script that is
// used up. The order of the tests keeps the script from being used while it is null.
int SimulationSession::ExpectedHintBattery() const {
    Game* g = game();
    if (!g || !g->m_hintsMode || !game::HintsOnBoard::Of(*g).m_hintsScript ||
        game::HintsOnBoard::Of(*g).m_hintsScript->UsedUp())
        return -1;
    return game::HintsOnBoard::Of(*g).m_hintsScript->CurrentBatteryIndex();
}

// Can be called after a failed start too: without a board only the level, the error and the time
// are filled in and the rest keeps its defaults.
SimulationResult SimulationSession::Result() const {
    SimulationResult r;
    r.level = m_levelName;
    r.error = m_error;
    r.time = eng::World::Get().time();
    Game* g = game();
    if (!g) return r;
    const rules::BoardState& b = g->m_board;
    r.state = StateName(g->m_gameState);
    r.red = b.charges[0].cell;
    r.blue = b.charges[1].cell;
    for (int n : rules::ChainNodes(b)) r.chain.push_back(b.nodes[n].cell);
    r.stars = g->m_starsCollected;
    // While the offer to continue is shown, the cause of the loss is reported even if the state is
    // not LOST yet.
    if (g->m_gameState == Game::GameState::LOST || g->m_videoContinueShown) {
        r.enemy = g->m_scoreboardEnemy;
        r.chargeDied = g->m_chargeDied;
    }
    r.continueOffer = g->m_videoContinueShown;
    for (auto& bat : b.batteries) r.volts.push_back(bat.volts);
    r.tapsAccepted = g->m_tapsAccepted;
    if (GameProgress* gp = GameProgress::Find()) r.hintsLeft = gp->GetHintsLeft();
    return r;
}

namespace {

// Where the taps of a run come from: the given list, or the hint player's expectation one tap at
// a time (each tap through its own driver, so every tap has the same waits as a listed one).
class TapFeed {
public:
    // Keeps references, so the session and the options must outlive the feed. Without hints the
    // driver exists from here on, which is why the other methods use it unchecked in that mode;
    // with hints it is made when the first hint is due.
    TapFeed(SimulationSession& s, const SimulationOptions& o) : m_session(s), m_options(o) {
        if (!o.hints) m_driver = std::make_unique<TapDriver>(s.runner(), o.taps, o.tapGap);
    }
    void BeforeStep() {
        if (!m_options.hints) {
            m_driver->BeforeStep();
            return;
        }
        if (!m_pressed) {
            Game* g = m_session.game();
            // The hint button is pressed once, and not before the board is playing. The return
            // leaves at least one frame before the first hint is read.
            if (g && g->m_gameState == Game::GameState::PLAYING) {
                game::HintsOnBoard::Of(*g).OnHintsBtnClick();
                m_pressed = true;
            }
            return;
        }
        if (m_driver && !m_driver->Done()) {
            m_driver->BeforeStep();
            return;
        }
        int next = m_session.ExpectedHintBattery();
        if (next < 0) return;
        // Saves the old driver's count before it is replaced, or Progress() would fall back. With
        // the third one-tap driver finished, it gives 1 for the button + 2 saved + 1 = 4.
        if (m_driver) m_tapsBefore += m_driver->TapsSent();
        m_driver = std::make_unique<TapDriver>(m_session.runner(), std::vector<int>{next}, m_options.tapGap);
        m_driver->BeforeStep();
    }
    bool Done() const {
        if (!m_options.hints) return m_driver->Done();
        // m_pressed is needed because the expected battery is also -1 before the button is
        // pressed, and the run would look finished at its start.
        return m_pressed && (!m_driver || m_driver->Done()) && m_session.ExpectedHintBattery() < 0;
    }
    // Grows whenever a tap goes in (and, with hints, when the hint button is pressed).
    size_t Progress() const {
        if (!m_options.hints) return m_driver->TapsSent();
        return (m_pressed ? 1 : 0) + m_tapsBefore + (m_driver ? m_driver->TapsSent() : 0);
    }

private:
    SimulationSession& m_session;
    const SimulationOptions& m_options;
    std::unique_ptr<TapDriver> m_driver;
    bool m_pressed = false;
    size_t m_tapsBefore = 0;
};

}  // namespace

// Each round answers a pending offer, checks for the end, feeds input and then steps one frame. A
// run that stalls still returns the state it reached, with no error set.
SimulationResult RunSimulation(const SimulationOptions& options) {
    SimulationSession s(options);
    if (!s.ok()) {
        SimulationResult r = s.Result();
        r.error = s.error();
        return r;
    }
    auto& w = eng::World::Get();
    TapFeed feed(s, options);
    double lastProgress = w.time();
    size_t lastSent = 0;
    while (true) {
        Game* g = s.game();
        if (g && g->m_videoContinueShown && options.onLoss != OnLoss::Leave)
            s.AnswerContinue(options.onLoss == OnLoss::Continue);
        // Worked out after the offer has been answered, so an accepted offer can let play go on;
        // with Leave, the open offer itself ends the run.
        bool over = !g || g->m_gameState == Game::GameState::WON || g->m_gameState == Game::GameState::LOST ||
                    (g->m_videoContinueShown && options.onLoss == OnLoss::Leave);
        if (feed.Done() || over) {
            double end = w.time() + options.after;
            // Half a frame of tolerance keeps rounding from adding a step: with frames of 0.02 s
            // and `after` at 0.1, exactly 5 are run.
            while (w.time() + s.runner().fixedDt() * 0.5 < end) {
                Game* gg = s.game();
                if (gg && gg->m_videoContinueShown && options.onLoss != OnLoss::Leave)
                    s.AnswerContinue(options.onLoss == OnLoss::Continue);
                s.Step();
            }
            break;
        }
        feed.BeforeStep();
        s.Step();
        // Any progress restarts the clock, so giveUpAfter limits the wait between taps and not the
        // whole run. With a limit of 20, taps at 15 s and 30 s keep it going until just past 50 s.
        if (feed.Progress() != lastSent) {
            lastSent = feed.Progress();
            lastProgress = w.time();
        }
        if (w.time() - lastProgress > options.giveUpAfter) break;  // the board never takes the next tap
    }
    return s.Result();
}

}  // namespace game

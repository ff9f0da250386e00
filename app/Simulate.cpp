// voltina simulate: plays a level headless with a fixed frame time and prints the outcome as JSON.
#include <cstdio>
#include <sstream>

#include "app/Commands.h"
#include "app/TapDriver.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "board/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "rules/StringRules.h"
#include "scenes/GameHooks.h"
#include "scenes/Scenes.h"
#include "screens/MenuIngame.h"

namespace app {
namespace {

const char* StateName(game::Game::GameState s) {
    switch (s) {
        case game::Game::GameState::INITIALIZING: return "INITIALIZING";
        case game::Game::GameState::PLAYING: return "PLAYING";
        case game::Game::GameState::LOST: return "LOST";
        case game::Game::GameState::WON: return "WON";
        case game::Game::GameState::CHARGING: return "CHARGING";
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

std::string Cell(const rules::Cell& c) { return "[" + std::to_string(c.row) + "," + std::to_string(c.col) + "]"; }

}  // namespace

std::string SimulationJson(const std::string& level, double time) {
    game::Game* g = game::Game::Instance;
    std::ostringstream o;
    o << "{\"level\":" << JsonString(level);
    if (!g) {
        o << ",\"state\":null}";
        return o.str();
    }
    const rules::BoardState& b = g->m_board;
    bool lost = g->m_gameState == game::Game::GameState::LOST || g->m_videoContinueShown;
    o << ",\"state\":\"" << StateName(g->m_gameState) << "\"";
    o << ",\"red\":" << Cell(b.charges[0].cell) << ",\"blue\":" << Cell(b.charges[1].cell);
    o << ",\"chain\":[";
    bool first = true;
    for (int n : rules::ChainNodes(b)) {
        o << (first ? "" : ",") << Cell(b.nodes[n].cell);
        first = false;
    }
    o << "],\"stars\":" << g->m_starsCollected;
    if (lost) o << ",\"enemy\":\"" << EnemyName(g->m_scoreboardEnemy) << "\",\"charge_died\":" << g->m_chargeDied;
    else o << ",\"enemy\":null,\"charge_died\":null";
    o << ",\"continue_offer\":" << (g->m_videoContinueShown ? "true" : "false");
    o << ",\"volts\":[";
    for (size_t i = 0; i < b.batteries.size(); ++i) o << (i ? "," : "") << b.batteries[i].volts;
    o << "],\"taps_accepted\":" << g->m_tapsAccepted;
    char t[32];
    std::snprintf(t, sizeof t, "%.4f", time);
    o << ",\"time\":" << t << "}";
    return o.str();
}

int RunSimulate(Args& args) {
    if (args.positional.empty()) {
        std::fprintf(stderr, "voltina simulate: which level? e.g. voltina simulate 3_1 --taps 4,4,1\n");
        return 2;
    }
    std::string level = args.positional[0];
    std::vector<int> taps;
    std::string err = ParseTapList(args.Get("taps"), taps);
    double gap = args.GetNumber("tap-gap", 0.5);
    double after = args.GetNumber("after", 2.0);
    long seed = args.GetInt("seed", 1);
    std::string onLoss = args.Get("on-loss", "leave");
    if (err.empty() && !args.error.empty()) err = args.error;
    if (err.empty() && (gap < 0 || gap > 60)) err = "--tap-gap wants seconds between 0 and 60";
    if (err.empty() && (after < 0 || after > 3600)) err = "--after wants seconds between 0 and 3600";
    if (err.empty() && onLoss != "leave" && onLoss != "decline" && onLoss != "continue")
        err = "--on-loss wants leave, decline or continue";
    if (err.empty()) err = game::SetLevelToPlay(level);
    if (err.empty() && args.Has("objective")) {
        long v = args.GetInt("objective", 1);
        if (v < 0 || v > 3) err = "--objective wants 0 to 3";
        game::GameProgress::m_currentObjective = static_cast<int>(v);
    }
    if (err.empty() && args.Has("location")) {
        long v = args.GetInt("location", 1);
        if (v < 1 || v > 7) err = "--location wants 1 to 7";
        game::GameProgress::m_currentLocation = static_cast<int>(v);
    }
    if (err.empty() && !args.error.empty()) err = args.error;
    if (!err.empty()) {
        std::fprintf(stderr, "voltina simulate: %s\n", err.c_str());
        return 2;
    }
    // A missing or malformed level is told before anything runs.
    rules::LevelResult probe = game::LevelLoader::Read(level);
    if (probe.error) {
        std::fprintf(stderr, "%s\n", probe.error->ToString().c_str());
        return 2;
    }
    eng::SetLogThreshold(eng::LogLevel::Warning);
    eng::Random::Global().Seed(static_cast<uint64_t>(seed));

    eng::RunnerConfig cfg;
    cfg.headless = true;
    cfg.draw = false;
    eng::Runner runner;
    std::string error;
    if (!runner.Init(cfg, &error)) {
        std::fprintf(stderr, "voltina simulate: %s\n", error.c_str());
        return 1;
    }
    eng::World::Reset();
    auto* gpObj = eng::World::Get().CreateObject(game::GameProgress::OBJECT_NAME);
    gpObj->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
    eng::World::Get().DontDestroyOnLoad(gpObj);
    if (!eng::World::Get().LoadSceneNow("game")) return 2;

    TapDriver driver(runner, taps, static_cast<float>(gap));
    auto& w = eng::World::Get();
    double lastProgress = 0;
    size_t lastSent = 0;
    while (true) {
        game::Game* g = game::Game::Instance;
        if (g && g->m_videoContinueShown && onLoss != "leave") {
            if (auto* m = w.Find("MenuIngame")) {
                auto* menu = m->GetComponent<game::MenuIngame>();
                if (onLoss == "decline") menu->OnClickContinueNo();
                else menu->OnClickContinueYes();
            }
        }
        bool over = g && (g->m_gameState == game::Game::GameState::WON || g->m_gameState == game::Game::GameState::LOST ||
                          (g->m_videoContinueShown && onLoss == "leave") || !g->m_loadError.empty());
        if (driver.Done() || over) {
            double end = w.time() + after;
            while (w.time() + runner.fixedDt() * 0.5 < end) runner.Step();
            break;
        }
        driver.BeforeStep();
        runner.Step();
        if (driver.TapsSent() != lastSent) {
            lastSent = driver.TapsSent();
            lastProgress = w.time();
        }
        // A board that never takes the next tap (nothing can move any more) ends the run.
        if (w.time() - lastProgress > 60.0) break;
    }
    std::printf("%s\n", SimulationJson(game::LevelLoader::LevelNameOf(level), w.time()).c_str());
    eng::World::Reset();
    return 0;
}

}  // namespace app

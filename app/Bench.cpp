// voltina bench: the figures the README quotes.
//   start-up   cold start of the real executable to its first presented frame
//   frame      one frame of a scene with 200 sprites, headless (update + draw list, and drawn)
//   play       a level played by its hints, a board crowded with collectables, level loading
//   store      one write plus flush of the progress store on disk
// `--only PART` measures one of them (a profiler then sees nothing else).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderers.h"
#include "engine/render/Resources.h"
#include "engine/sdl/Runner.h"
#include "engine/store/KeyValueStore.h"
#include "rules/LevelFile.h"
#include "scenes/Simulation.h"

extern char** environ;

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double StartupMs(const char* argv0, int runs, std::vector<double>& all) {
#ifdef __EMSCRIPTEN__
    return -1;  // the browser build starts no processes
#else
    for (int i = 0; i < runs; ++i) {
        std::vector<std::string> a = {argv0, "--scene", "demo", "--exit-after-first-frame"};
        std::vector<char*> av;
        for (auto& s : a) av.push_back(s.data());
        av.push_back(nullptr);
        auto t0 = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv0, nullptr, nullptr, av.data(), environ) != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
        all.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return Median(all);
#endif
}

void BuildSpriteScene() {
    eng::World& w = eng::World::Get();
    w.CreateObject("cam")->AddComponent<eng::Camera>();
    const char* paths[] = {"Charges/Red/Body", "Charges/Blue/Body", "Battery/Body/1", "Node/Bead", "Cell/Highlight"};
    for (int i = 0; i < 200; ++i) {
        auto* o = w.CreateObject("s" + std::to_string(i));
        o->transform.position = {-6.f + (i % 14), -12.f + (i / 14) * 1.7f, 0};
        o->transform.euler.z = static_cast<float>(i * 7 % 360);
        o->AddComponent<eng::SpriteRenderer>(paths[i % 5])->sortingOrder = i % 7;
    }
}

}  // namespace

int RunBench(Args& args, const char* argv0) {
    int runs = static_cast<int>(args.GetInt("runs", 5));
    const std::string only = args.Get("only");
    if (!only.empty() && only != "start-up" && only != "frame" && only != "play" && only != "store") {
        std::fprintf(stderr, "voltina bench: --only takes start-up, frame, play or store, not '%s'\n", only.c_str());
        return 2;
    }
    auto measures = [&](const char* part) { return only.empty() || only == part; };
    std::printf("voltina bench (median of runs)\n");

    // Start-up needs a display; without one SDL's offscreen driver stands in.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A machine without a sound card measures the rest of the start-up, not the audio library's complaints.
    if (access("/dev/snd", F_OK) != 0) setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (measures("start-up")) {
        std::vector<double> starts;
        std::string self = std::filesystem::absolute(std::filesystem::path(argv0)).string();
        double startup = StartupMs(self.c_str(), runs, starts);
        if (startup < 0) std::printf("  start-up to first presented frame: failed to run %s\n", self.c_str());
        else
            std::printf("  start-up to first presented frame: %.1f ms (video driver %s)\n", startup,
                        std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default");
    }

    // Frames of 200 sprites.
    if (measures("frame")) {
        eng::RunnerConfig cfg;
        cfg.headless = true;
        eng::Runner runner;
        std::string err;
        runner.Init(cfg, &err);
        eng::World::Reset();
        BuildSpriteScene();
        runner.StepSeconds(0.5f);  // warm: textures made once
        const int frames = 300;
        runner.SetDrawEachFrame(false);
        auto t0 = Clock::now();
        eng::DrawList list;
        for (int i = 0; i < frames; ++i) {
            runner.Step();
            eng::BuildDrawList(eng::World::Get(), eng::Camera::main(), list);
        }
        double logic = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / frames;
        runner.SetDrawEachFrame(true);
        t0 = Clock::now();
        for (int i = 0; i < frames; ++i) runner.Step();
        double drawn = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / frames;
        std::printf(
            "  frame, 200 sprites, headless: %.1f us update + draw list; %.1f us drawn by the software renderer at "
            "540x960\n",
            logic, drawn);
        eng::World::Reset();
    }

    // Simulated play: a whole level played headless, and the time to read and build a level.
    if (measures("play")) {
        std::string level = args.Get("level", "1_1");
        // The level is played by its own solution, through the hint player, so the board runs the
        // moves, the string and the win it would run for a player.
        game::SimulationOptions o;
        o.teaching = false;
        o.level = level;
        o.hints = true;
        o.after = 30.f;  // keeps the won board running: effects, pulses, the scoreboard
        std::vector<double> speeds;
        game::SimulationResult played;
        for (int i = 0; i < runs; ++i) {
            auto t0 = Clock::now();
            played = game::RunSimulation(o);
            double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            if (!played.error.empty() || wall <= 0) break;
            speeds.push_back(played.time / wall);
        }
        if (!played.error.empty()) {
            std::printf("  simulated play, level %s: %s\n", level.c_str(), played.error.c_str());
        } else {
            std::printf("  simulated play, level %s by its hints (%d taps, %s, %.1f s of game): %.0fx real time\n",
                        level.c_str(), played.tapsAccepted, played.state.c_str(), played.time, Median(speeds));
        }
        // A board crowded with the most collectables a level file may hold: every one animates.
        if (auto text = eng::Resources::LoadText("Levels/" + level)) {
            std::string crowded = *text;
            while (!crowded.empty() && crowded.back() != '\n') crowded.pop_back();  // the last line, HINTS, has no end
            int have = 0;
            for (size_t at = crowded.find("COLLECTABLE_COLORED"); at != std::string::npos;
                 at = crowded.find("COLLECTABLE_COLORED", at + 1))
                ++have;
            for (int i = have; i < rules::MAX_RECORDS_PER_KEYWORD; ++i)
                crowded += "COLLECTABLE_COLORED," + std::to_string(1 + i % 6) + "," + std::to_string(1 + i / 6 % 6) +
                           ",3,100,\n";
            const std::string path =
                std::filesystem::temp_directory_path() / ("voltina-bench-crowded-" + std::to_string(getpid()) + ".txt");
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(crowded.data(), 1, crowded.size(), f);
                std::fclose(f);
                game::SimulationOptions co;
                co.teaching = false;
                co.level = path;
                co.after = 20.f;
                auto t0 = Clock::now();
                game::SimulationResult r = game::RunSimulation(co);
                double wall = std::chrono::duration<double>(Clock::now() - t0).count();
                std::remove(path.c_str());
                if (r.error.empty() && wall > 0)
                    std::printf("  %d collectables on the board (%.1f s of game): %.0f ms, %.0fx real time\n",
                                rules::MAX_RECORDS_PER_KEYWORD, r.time, wall * 1000, r.time / wall);
                else std::printf("  crowded board: %s\n", r.error.c_str());
            }
        }
        // The same length of play on a board with every element, against a plain one.
        std::string rich =
            args.Get("elements-level", eng::Resources::ResolveAssetPath("../tests/fixtures/levels/elements_6x6.txt"));
        auto wallOf = [&](const std::string& lv) {
            game::SimulationOptions eo;
            eo.teaching = false;
            eo.level = lv;
            eo.after = 30.f;
            std::vector<double> walls;
            for (int i = 0; i < runs; ++i) {
                auto t0 = Clock::now();
                game::SimulationResult r = game::RunSimulation(eo);
                if (!r.error.empty()) return -1.0;
                walls.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            return Median(walls);
        };
        double plainMs = wallOf(level), richMs = wallOf(rich);
        if (plainMs > 0 && richMs > 0)
            std::printf("  32 s of play: plain level %.0f ms, every element %.0f ms (%.2fx)\n", plainMs, richMs,
                        richMs / plainMs);
        std::vector<double> parse, build;
        for (int i = 0; i < runs * 4; ++i) {
            auto t0 = Clock::now();
            const std::optional<std::string> levelText = eng::Resources::LoadText("Levels/" + level);
            if (!levelText) break;  // a path, or no such level: the load figure has nothing to read
            rules::LevelResult lr = rules::ParseLevelText(*levelText, level);
            parse.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            game::SimulationOptions lo;
            lo.teaching = false;
            lo.level = level;
            t0 = Clock::now();
            {
                game::SimulationSession s(lo);  // reads the file, builds the scene and its board, one frame
            }
            build.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        if (!parse.empty())
            std::printf("  level load: %.0f us to read and parse; %.0f us to build the game scene with its board\n",
                        Median(parse), Median(build));
    }

    // Store write + flush.
    if (measures("store")) {
        std::string dir = std::filesystem::temp_directory_path() / ("voltina-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        auto store = eng::KeyValueStore::OpenFile(dir + "/progress.db");
        std::vector<double> t;
        for (int i = 0; i < 50; ++i) {
            auto t0 = Clock::now();
            store->SetInt("level_progress_" + std::to_string(i), i);
            store->Save();
            t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        store.reset();
        std::filesystem::remove_all(dir);
        std::printf("  store write + flush: %.0f us\n", Median(t));
    }
    return 0;
}

}  // namespace app

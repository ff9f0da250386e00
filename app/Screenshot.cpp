/*
 * Renders one PNG of a scene headless after a stretch of simulated time. Option checks come first
 * and stop at the first problem; bad input returns 2, while a runner that fails to start or a file
 * that cannot be written returns 1. The order after that matters: seed, progress object, language,
 * scene, drive steps, timed taps, then a single draw and save. Steps and taps both advance the
 * same runner, so world time carries on from one to the other.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "scenes/Drive.h"

#include "app/Commands.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "scenes/GameHooks.h"
#include "scenes/TapDriver.h"

namespace app {

int RunScreenshot(Args& args) {
    if (!args.Has("out")) {
        std::fprintf(stderr, "voltina screenshot: --out FILE.png is required\n");
        return 2;
    }
    std::string scene;
    std::string err = PrepareScene(args, scene, true);
    if (!err.empty()) {
        std::fprintf(stderr, "voltina screenshot: %s\n", err.c_str());
        return 2;
    }
    int w = 540, h = 960;
    if (args.Has("size") && !ParseSize(args.Get("size"), w, h)) {
        std::fprintf(stderr, "voltina screenshot: --size wants WxH between 16 and 8192, e.g. 540x960\n");
        return 2;
    }
    double at = args.GetNumber("at", 2.5);
    long language = args.GetInt("language", 0);
    // The checks from here to the level check run only while args.error is empty, so the first
    // problem is kept and printed.
    if (args.error.empty() && (at < 0 || at > 3600)) args.error = "--at wants seconds between 0 and 3600";
    if (args.error.empty() && (language < 0 || language > 6)) args.error = "--language wants 0 to 6";
    std::vector<int> taps;
    if (args.error.empty()) args.error = game::ParseTapList(args.Get("taps"), taps);
    std::vector<game::DriveStep> steps;
    if (args.error.empty()) args.error = game::ParseDriveSteps(args.positional, steps);
    std::string progressText;
    if (args.error.empty() && args.Has("progress")) {
        std::ifstream in(args.Get("progress"));
        if (!in) args.error = "cannot read " + args.Get("progress");
        std::stringstream ss;
        ss << in.rdbuf();
        progressText = ss.str();
    }
    if (args.error.empty() && !taps.empty() && scene != "game")
        args.error = "--taps needs the game scene (give --level)";
    // This runs for the game scene even without taps; with no --level it checks against 1_1.
    if (args.error.empty() && scene == "game") args.error = CheckTapsOnLevel(args.Get("level", "1_1"), taps);
    if (!args.error.empty()) {
        std::fprintf(stderr, "voltina screenshot: %s\n", args.error.c_str());
        return 2;
    }
    // The same arguments give the same picture: the random source starts from a fixed seed.
    const long seed = args.GetInt("seed", 1);

    eng::RunnerConfig cfg;
    cfg.headless = true;
    cfg.width = w;
    cfg.height = h;
    cfg.drawEachFrame = false;  // only the last frame is drawn
    eng::Runner runner;
    std::string error;
    if (!runner.Init(cfg, &error)) {
        std::fprintf(stderr, "voltina screenshot: %s\n", error.c_str());
        return 1;
    }
    // Seeding comes before the scene loads, so random draws made during loading also follow the
    // seed.
    eng::Random::Global().Seed(static_cast<uint64_t>(seed));
    // A picture shows a first run and leaves the player's own progress alone: the store is a fresh
    // one in memory, as for `simulate`.
    eng::World& world = eng::World::Get();
    eng::Object* progress = world.CreateObject(game::GameProgress::OBJECT_NAME);
    progress->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
    // The progress object has to outlive the LoadSceneNow call below.
    world.DontDestroyOnLoad(progress);
    if (!progressText.empty()) {
        if (std::string err2 = game::ApplyProgressJson(progressText); !err2.empty()) {
            std::fprintf(stderr, "voltina screenshot: %s: %s\n", args.Get("progress").c_str(), err2.c_str());
            return 2;
        }
    }
    if (args.Has("language")) game::SetLanguageForRun(static_cast<int>(language));
    if (!world.LoadSceneNow(scene)) return 2;
    // The steps first; the picture is then taken --at seconds after they end.
    if (!steps.empty()) {
        game::Driver stepper(runner);
        stepper.StepFrames(2);
        if (std::string err2 = stepper.RunAll(steps); !err2.empty()) {
            std::fprintf(stderr, "voltina screenshot: %s\n", err2.c_str());
            return 2;
        }
        // Makes the time absolute: steps ending at 4.0 with --at 2.5 put the picture at 6.5.
        at += eng::World::Get().time();
    }
    // Taps go in as the board becomes ready; the picture is taken at the asked time.
    game::TapDriver driver(runner, taps, 0.5f);
    // Half a frame of slack absorbs rounding in the clock. With a 0.02 frame and a target of 0.1,
    // a clock at 0.0999 stops here instead of running one more frame. A target of 0 at time 0 runs
    // no frame.
    while (eng::World::Get().time() + runner.fixedDt() * 0.5 < at) {
        driver.BeforeStep();
        runner.Step();
    }
    // Per-frame drawing is off, so without this call there would be no picture of the final state
    // to save.
    runner.DrawNow();
    std::string out = args.Get("out");
    if (!runner.SavePng(out)) {
        std::fprintf(stderr, "voltina screenshot: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

}  // namespace app

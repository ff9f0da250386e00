// voltina drive: the real scenes headless with a fixed frame time, driven by steps; the last line
// printed is one JSON object of what is on screen.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Commands.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "scenes/Drive.h"
#include "scenes/GameHooks.h"

namespace app {

// Input is checked in stages, and the first error text ends the run: scene and level, then steps,
// the progress file and the numbers, all before the runner is initialised. The caller owns the
// runner and must keep it for the steps that follow.
std::string StartDrivenRun(Args& args, eng::Runner& runner, const char* command, bool draw, int w, int h,
                           std::vector<game::DriveStep>& steps, std::string& scene) {
    std::string err = PrepareScene(args, scene, true);
    if (!err.empty()) return err;
    err = game::ParseDriveSteps(std::vector<std::string>(args.positional.begin(), args.positional.end()), steps);
    if (!err.empty()) return err;
    std::string progressText;
    // The file is read whole here but applied only once the progress object exists. An empty file
    // leaves the text empty and counts as no progress given.
    if (args.Has("progress")) {
        std::ifstream in(args.Get("progress"));
        if (!in) return "cannot read " + args.Get("progress");
        std::stringstream ss;
        ss << in.rdbuf();
        progressText = ss.str();
    }
    const long seed = args.GetInt("seed", 1);
    const long language = args.GetInt("language", 0);
    // An error already held in args.error is kept, so the first message is the one shown.
    if (args.error.empty() && (language < 0 || language > 6)) args.error = "--language wants 0 to 6";
    if (!args.error.empty()) return args.error;
    eng::RunnerConfig cfg;
    cfg.headless = true;
    cfg.width = w;
    cfg.height = h;
    cfg.draw = draw;
    cfg.drawEachFrame = false;
    cfg.audio = false;
    std::string error;
    if (!runner.Init(cfg, &error)) return std::string(command) + ": " + error;
    // Seeded before the scene loads, so random draws made during loading repeat from run to run
    // too.
    eng::Random::Global().Seed(static_cast<uint64_t>(seed));
    eng::World& world = eng::World::Get();
    eng::Object* progress = world.CreateObject(game::GameProgress::OBJECT_NAME);
    progress->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
    // Without this mark the scene load below would destroy the object, and the keys applied to it
    // would be lost.
    world.DontDestroyOnLoad(progress);
    if (!progressText.empty()) {
        err = game::ApplyProgressJson(progressText);
        if (!err.empty()) return args.Get("progress") + ": " + err;
    }
    if (args.Has("language")) game::SetLanguageForRun(static_cast<int>(language));
    if (!world.LoadSceneNow(scene)) return "cannot load scene " + scene;
    return "";
}

int RunDrive(Args& args) {
    eng::Runner runner;
    std::vector<game::DriveStep> steps;
    std::string scene;
    std::string err = StartDrivenRun(args, runner, "drive", false, 540, 960, steps, scene);
    if (!err.empty()) {
        std::fprintf(stderr, "voltina drive: %s\n", err.c_str());
        return 2;
    }
    game::Driver driver(runner);
    // Two frames pass first, so the first step meets a scene that has already run.
    driver.StepFrames(2);
    err = driver.RunAll(steps);
    if (!err.empty()) {
        std::fprintf(stderr, "voltina drive: %s\n", err.c_str());
        return 2;
    }
    std::printf("%s\n", game::DriveStateJson().c_str());
    return 0;
}

}  // namespace app

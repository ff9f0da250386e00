#include <cstdio>
#include <sstream>

#include "app/Commands.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"
#include "scenes/TapDriver.h"
#include "scenes/GameHooks.h"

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
    if (args.error.empty() && (at < 0 || at > 3600)) args.error = "--at wants seconds between 0 and 3600";
    if (args.error.empty() && (language < 0 || language > 6)) args.error = "--language wants 0 to 6";
    std::vector<int> taps;
    if (args.error.empty()) args.error = game::ParseTapList(args.Get("taps"), taps);
    if (!args.error.empty()) {
        std::fprintf(stderr, "voltina screenshot: %s\n", args.error.c_str());
        return 2;
    }
    game::SetLanguageForRun(static_cast<int>(language));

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
    if (!eng::World::Get().LoadSceneNow(scene)) return 2;
    // Taps go in as the board becomes ready; the picture is taken at the asked time.
    game::TapDriver driver(runner, taps, 0.5f);
    while (eng::World::Get().time() + runner.fixedDt() * 0.5 < at) {
        driver.BeforeStep();
        runner.Step();
    }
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

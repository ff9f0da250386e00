#include <cstdio>

#include "app/Commands.h"
#include "engine/core/World.h"
#include "engine/sdl/Runner.h"

namespace app {

int RunDesktop(Args& args) {
    std::string scene;
    std::string err = PrepareScene(args, scene, false);
    if (!err.empty()) {
        std::fprintf(stderr, "voltina: %s\n", err.c_str());
        return 2;
    }
    if (!args.error.empty()) {
        std::fprintf(stderr, "voltina: %s\n", args.error.c_str());
        return 2;
    }
    eng::RunnerConfig cfg;
    cfg.title = "Voltina";
    int w = 540, h = 960;
    if (args.Has("size") && !ParseSize(args.Get("size"), w, h)) {
        std::fprintf(stderr, "voltina: --size wants WxH, e.g. 540x960\n");
        return 2;
    }
    cfg.width = w;
    cfg.height = h;
    eng::Runner runner;
    std::string error;
    if (!runner.Init(cfg, &error)) {
        std::fprintf(stderr, "voltina: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    if (args.Has("exit-after-first-frame")) runner.onFirstPresent = [&runner] { runner.Quit(); };
    if (!eng::World::Get().LoadSceneNow(scene)) return 2;
    runner.RunWindow();
    runner.Shutdown();
    eng::World::Reset();
    return 0;
}

}  // namespace app

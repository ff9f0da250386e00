#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include <memory>
#include <vector>

#include "app/Commands.h"
#include "board/Game.h"
#include "engine/core/World.h"
#include "engine/sdl/ArtCache.h"
#include "engine/sdl/Runner.h"
#include "scenes/TapDriver.h"

namespace app {
namespace {

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double ProcessCpuMs() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
}

// The measurements `bench --vs-bare` takes of a window: the moment of the first presented frame,
// and the process CPU time of a stretch of idle play after a warm-up.
struct WindowProbe {
    long long start = MonotonicNs();
    double idleSeconds = 0, warmSeconds = 2;
    double cpu0 = -1;
    long long idleStart = 0;
    long frames = 0, frames0 = 0;
    bool Frame() {  // true when the measurement is done
        ++frames;
        const long long now = MonotonicNs();
        if (cpu0 < 0 && now - start >= static_cast<long long>(warmSeconds * 1e9)) {
            cpu0 = ProcessCpuMs();
            idleStart = now;
            frames0 = frames;
        } else if (cpu0 >= 0 && now - idleStart >= static_cast<long long>(idleSeconds * 1e9)) {
            std::printf("idle-cpu-ms=%.1f idle-frames=%ld idle-seconds=%.3f\n", ProcessCpuMs() - cpu0, frames - frames0,
                        (now - idleStart) / 1e9);
            std::fflush(stdout);
            return true;
        }
        return false;
    }
};

// The window keeps its rasterised art in the user's cache folder between runs.
std::string ArtCacheFolder() {
#ifdef __EMSCRIPTEN__
    return "";  // the browser's files are in memory: a copy there would only double the art's memory
#endif
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : home && *home ? std::string(home) + "/.cache" : "";
    return base.empty() ? "" : base + "/voltina-team/voltina/art";
}

}  // namespace

int RunDesktop(Args& args) {
    std::string scene;
    std::string err = PrepareScene(args, scene, false);
    if (!err.empty()) {
        std::fprintf(stderr, "voltina: %s\n", err.c_str());
        return 2;
    }
    const double idle = args.GetNumber("idle", 0);
    const long fpsCap = args.GetInt("fps-cap", 0);
    if (args.error.empty() && (idle < 0 || idle > 3600)) args.error = "--idle wants seconds between 0 and 3600";
    if (args.error.empty() && (fpsCap < 0 || fpsCap > 1000)) args.error = "--fps-cap wants 0 to 1000 frames a second";
    std::vector<int> taps;
    if (args.error.empty()) args.error = game::ParseTapList(args.Get("taps"), taps);
    if (args.error.empty() && !taps.empty() && scene != "game")
        args.error = "--taps needs the game scene (give --level)";
    if (args.error.empty() && !taps.empty()) args.error = CheckTapsOnLevel(args.Get("level"), taps);
    const double tapGap = args.GetNumber("tap-gap", 0.5);
    if (!args.error.empty()) {
        std::fprintf(stderr, "voltina: %s\n", args.error.c_str());
        return 2;
    }
    eng::ArtCache::SetFolder(ArtCacheFolder(), eng::ArtCache::ThisProgramsVersion());
    eng::RunnerConfig cfg;
    cfg.title = "Voltina";
    cfg.fpsCap = static_cast<int>(fpsCap);
    // A phone's shape for the game; the editor is a desk tool, with room for its panels beside the board.
    int w = scene == "editor" ? 1280 : 540, h = scene == "editor" ? 800 : 960;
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
    WindowProbe probe;
    probe.idleSeconds = idle;
    if (args.Has("exit-after-first-frame")) {
        runner.onFirstPresent = [&runner] {
            std::printf("first-present-ns=%lld\n", MonotonicNs());
            std::fflush(stdout);
            runner.Quit();
        };
    }
    if (!eng::World::Get().LoadSceneNow(scene)) return 2;
    // Taps played in the window as a player would (the kill trials); the moment the board
    // decides a win is printed, so a trial knows what must be on disk.
    std::unique_ptr<game::TapDriver> driver;
    if (!taps.empty()) driver = std::make_unique<game::TapDriver>(runner, taps, static_cast<float>(tapGap));
    bool wonTold = false;
    std::function<void()> perFrame = [&] {
        if (driver) driver->BeforeStep();
        if (!wonTold && driver && game::Game::Instance &&
            game::Game::Instance->m_gameState == game::Game::GameState::WON) {
            wonTold = true;
            std::printf("won level=%d\n", game::Game::CurrentLevel());
            std::fflush(stdout);
        }
        if (idle > 0 && probe.Frame()) runner.Quit();
    };
    runner.RunWindow(perFrame);
    runner.Shutdown();
    eng::World::Reset();
    return 0;
}

}  // namespace app

// voltina bench --vs-bare: the game in its window beside a bare SDL2 program (voltina-bare, built
// beside it) that opens the same window and renderer and draws as many sprites as the game scene
// does. The two run in turn, game then bare, several times, and each figure is given with the ratio
// of each pair's game to its bare run:
//   first presented frame   process start to the first frame on the screen
//   idle frame CPU          process CPU time over some seconds of idle play, after a warm-up
//   peak memory             the largest resident set of the idle run
// It needs a display (run it under xvfb-run on a machine without one: scripts/bench-vs-bare.sh).
#ifdef __EMSCRIPTEN__
// The browser build starts no processes.
#include <cstdio>

#include "app/Commands.h"

namespace app {
int RunBenchVsBare(Args&, const char*) {
    std::fprintf(stderr, "voltina bench --vs-bare: not in the browser build\n");
    return 2;
}
}  // namespace app
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "scenes/Simulation.h"

extern char** environ;

namespace app {
namespace {

long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) * 0.5;
}

struct Run {
    bool ok = false;
    std::string out;
    long long startNs = 0;
    double wallMs = 0, cpuMs = 0, maxRssMiB = 0;
    // A "name=value" figure the program printed, or -1.
    double Figure(const std::string& name) const {
        size_t at = out.find(name + "=");
        return at == std::string::npos ? -1 : std::atof(out.c_str() + at + name.size() + 1);
    }
};

Run Spawn(const std::vector<std::string>& argv) {
    Run r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = argv;
    std::vector<char*> av;
    for (auto& s : args) av.push_back(s.data());
    av.push_back(nullptr);
    pid_t pid = 0;
    r.startNs = MonotonicNs();
    const int spawned = posix_spawn(&pid, av[0], &actions, nullptr, av.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return r;
    }
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) r.out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    r.wallMs = (MonotonicNs() - r.startNs) / 1e6;
    r.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
    r.maxRssMiB = ru.ru_maxrss / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// The sprites the game scene of the level draws once its intro is over, counted on the headless board.
int GameSceneItems(const std::string& level) {
    game::SimulationOptions o;
    o.teaching = false;
    o.level = level;
    game::SimulationSession session(o);
    if (!session.ok()) return -1;
    session.StepSeconds(3.f);
    eng::DrawList list;
    eng::BuildDrawList(eng::World::Get(), eng::Camera::main(), list);
    return static_cast<int>(list.items.size());
}

struct Pairs {
    std::vector<double> game, bare, ratio;
    void Add(double g, double b) {
        if (g < 0 || b <= 0) return;
        game.push_back(g);
        bare.push_back(b);
        ratio.push_back(g / b);
    }
    void Print(const char* what, const char* unit) const {
        if (ratio.empty()) {
            std::printf("  %-24s not measured\n", what);
            return;
        }
        auto [lo, hi] = std::minmax_element(ratio.begin(), ratio.end());
        std::printf("  %-24s game %8.1f %s   bare %8.1f %s   ratio %.2fx (pairs %.2f-%.2f)\n", what, Median(game), unit,
                    Median(bare), unit, Median(ratio), *lo, *hi);
    }
};

}  // namespace

int RunBenchVsBare(Args& args, const char* argv0) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(
            stderr,
            "voltina bench --vs-bare: needs a display; on a machine without one, run scripts/bench-vs-bare.sh\n");
        return 2;
    }
    const int runs = static_cast<int>(args.GetInt("runs", 5));
    const double idle = args.GetNumber("idle-seconds", 3);
    const std::string level = args.Get("level", "12_1");
    const std::filesystem::path self = std::filesystem::absolute(argv0);
    const std::string bare = (self.parent_path() / "voltina-bare").string();
    // Another build of the game may stand in for this one (a before-and-after comparison).
    const std::string gameExe = std::filesystem::absolute(args.Get("game", self.string())).string();
    if (access(bare.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "voltina bench --vs-bare: %s is missing (it is built with the game)\n", bare.c_str());
        return 2;
    }
    const int sprites = GameSceneItems(level);
    if (sprites < 0) {
        std::fprintf(stderr, "voltina bench --vs-bare: level %s cannot be played\n", level.c_str());
        return 2;
    }
    // The runs keep their progress in a folder of their own, never in the player's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("voltina-bench-data-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    if (access("/dev/snd", F_OK) != 0) setenv("SDL_AUDIODRIVER", "dummy", 0);

    const std::string n = std::to_string(sprites), secs = std::to_string(idle);
    const std::vector<std::string> gameFirst = {gameExe, "--level", level, "--exit-after-first-frame"};
    const std::vector<std::string> bareFirst = {bare, "--sprites", n, "--exit-after-first-frame"};
    const std::vector<std::string> gameIdle = {gameExe, "--level", level, "--idle", secs};
    const std::vector<std::string> bareIdle = {bare, "--sprites", n, "--idle", secs};
    std::printf(
        "voltina bench --vs-bare: level %s, %d sprites, 540x960 window, %d pairs, %.1f s of idle play after 2 s\n",
        level.c_str(), sprites, runs, idle);
    std::fflush(stdout);
    Pairs first, exitWall, cpu, fps, rss;
    Spawn(gameFirst);  // warm-up: libraries and fonts into the page cache
    Spawn(bareFirst);
    for (int i = 0; i < runs; ++i) {
        Run g = Spawn(gameFirst), b = Spawn(bareFirst);
        if (g.ok && b.ok) {
            first.Add((g.Figure("first-present-ns") - g.startNs) / 1e6,
                      (b.Figure("first-present-ns") - b.startNs) / 1e6);
            exitWall.Add(g.wallMs, b.wallMs);
        }
        g = Spawn(gameIdle);
        b = Spawn(bareIdle);
        if (g.ok && b.ok) {
            const double gs = g.Figure("idle-seconds"), bs = b.Figure("idle-seconds");
            if (gs > 0 && bs > 0) {
                cpu.Add(g.Figure("idle-cpu-ms") / gs / 10, b.Figure("idle-cpu-ms") / bs / 10);  // per cent of a core
                fps.Add(g.Figure("idle-frames") / gs, b.Figure("idle-frames") / bs);
            }
            rss.Add(g.maxRssMiB, b.maxRssMiB);
        }
    }
    std::filesystem::remove_all(data);
    first.Print("first presented frame", "ms");
    exitWall.Print("start to exit", "ms");
    cpu.Print("idle frame CPU", "% ");
    fps.Print("idle frames a second", "/s");
    rss.Print("peak memory (RSS)", "MiB");
    if (!rss.ratio.empty())
        std::printf("  %-24s %.1f MiB more than the bare program\n", "", Median(rss.game) - Median(rss.bare));
    return first.ratio.empty() || cpu.ratio.empty() ? 1 : 0;
}

}  // namespace app
#endif

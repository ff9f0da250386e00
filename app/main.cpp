// voltina: the game, and the commands that drive the same game headless.
//
//   voltina [--scene NAME] [--level NAME]          the game in a window
//   voltina screenshot [options] --out FILE.png    one picture after some simulated time
//   voltina simulate LEVEL [options]               plays a level headless, prints JSON
//   voltina bench                                  start-up, frame and store figures
//   voltina bench --vs-bare                        the window beside a bare SDL2 program's
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Args.h"
#include "app/Commands.h"
#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/services/Files.h"
#include "rules/LevelFile.h"
#include "scenes/Boot.h"

namespace {

void PrintUsage() {
    std::fprintf(
        stderr,
        "usage:\n"
        "  voltina [--scene NAME] [--level NAME]\n"
        "  voltina screenshot [--scene NAME] [--level NAME] [--taps LIST] [--at SECONDS] [--size WxH] "
        "[--progress FILE.json]\n"
        "                     [--language N] [--seed N] --out FILE.png [STEP...]\n"
        "  voltina simulate LEVEL [--taps LIST] [--objective N] [--location N] [--tap-gap S] [--after S]\n"
        "                   [--on-loss leave|decline|continue] [--seed N] [--hints]\n"
        "  voltina drive [--scene NAME] [--level NAME] [--progress FILE.json] [--language N] [--seed N] STEP...\n"
        "                steps: tap NAME | tap X,Y | battery N | key NAME | wait SECONDS | drag X,Y X,Y [SECONDS]\n"
        "                       (editor: text STRING | click X,Y | wait job)\n"
        "  voltina bench [--vs-bare [--level NAME] [--runs N] [--idle-seconds S]]\n");
}

std::string FindAssets() {
    if (const char* env = std::getenv("VOLTINA_ASSETS"); env && *env) return env;
    std::string exe = eng::ExecutableFolder();
    for (const char* rel : {"assets", "../assets", "../../assets", "../share/voltina/assets"}) {
        std::string p = exe + rel;
        if (eng::FolderExists(p)) return p;
    }
    return exe + "assets";
}

}  // namespace

int main(int argc, char** argv) {
    app::Args args = eng::ParseArgs(argc, argv,
                                    {.commands = {"screenshot", "simulate", "bench", "drive", "help"},
                                     .flags = {"help", "hints", "exit-after-first-frame", "quiet", "vs-bare"}});
    if (!args.error.empty()) {
        std::fprintf(stderr, "voltina: %s\n", args.error.c_str());
        PrintUsage();
        return 2;
    }
    if (args.command == "help" || args.Has("help")) {
        PrintUsage();
        return 0;
    }
    // An option a command does not take is a typing slip; running without it would mislead.
    if (std::string unknown = args.UnknownOption(app::KnownOptions(args.command)); !unknown.empty()) {
        std::fprintf(stderr, "voltina%s%s: %s\n", args.command.empty() ? "" : " ", args.command.c_str(),
                     unknown.c_str());
        PrintUsage();
        return 2;
    }
    // drive and screenshot take their steps as words after the options.
    const size_t positionals = args.command == "simulate" ? 1 : 0;
    const bool steps = args.command == "drive" || args.command == "screenshot";
    if (!args.command.empty() && !steps && args.positional.size() > positionals) {
        std::fprintf(stderr, "voltina %s: unexpected argument '%s'\n", args.command.c_str(),
                     rules::ShownText(args.positional[positionals]).c_str());
        PrintUsage();
        return 2;
    }
    std::string assets = args.Get("assets", FindAssets());
    if (!eng::FolderExists(assets)) {
        std::fprintf(stderr, "voltina: assets folder not found: %s (set VOLTINA_ASSETS or --assets)\n", assets.c_str());
        return 2;
    }
    eng::Resources::SetAssetsFolder(assets);
    game::Boot();

    if (args.command == "screenshot") return app::RunScreenshot(args);
    if (args.command == "simulate") return app::RunSimulate(args);
    if (args.command == "bench")
        return args.Has("vs-bare") ? app::RunBenchVsBare(args, argv[0]) : app::RunBench(args, argv[0]);
    if (args.command == "drive") return app::RunDrive(args);
    if (!args.positional.empty()) {
        std::fprintf(stderr, "voltina: unknown command '%s'\n", rules::ShownText(args.positional[0]).c_str());
        PrintUsage();
        return 2;
    }
    return app::RunDesktop(args);
}

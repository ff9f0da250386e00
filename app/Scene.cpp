/*
 * Settles what a run opens with and checks its input before the scene is loaded. PrepareScene
 * picks the scene name and hands the level to the game, and the caller loads the scene afterwards.
 * CheckTapsOnLevel reads the level file for itself, so it depends on nothing PrepareScene left
 * behind. Both report a problem as text and a pass as an empty string.
 */
#include <string>

#include "app/Commands.h"
#include "board/LevelLoader.h"
#include "engine/core/World.h"
#include "rules/LevelFile.h"
#include "scenes/GameHooks.h"

namespace app {

std::string PrepareScene(Args& args, std::string& scene, bool forScreenshot) {
    // Without a scene the game opens with its intro; a screenshot shows what follows the intro.
    scene = args.Get("scene", forScreenshot ? "menu" : "intro");
    // A level alone implies the game scene, but a scene given by name wins: with both "--scene
    // editor" and "--level 1_1" the editor opens and the level is still set.
    if (args.Has("level") && !args.Has("scene")) scene = "game";
    if (!eng::World::HasScene(scene))
        return "unknown scene '" + rules::ShownText(scene) + "' (known: intro, menu, game, editor, demo)";
    if (args.Has("level")) {
        std::string err = game::SetLevelToPlay(args.Get("level"));
        if (!err.empty()) return err;
        // The window opens on a level it can build; a screenshot shows whatever the board shows.
        if (!forScreenshot) {
            // The level read here is dropped. Only its error matters, which RunDesktop then prints
            // before it opens a window.
            rules::LevelResult probe = game::LevelLoader::Read(args.Get("level"));
            if (!probe.ok()) return probe.error->ToString();
        }
    }
    return "";
}

std::string CheckTapsOnLevel(const std::string& level, const std::vector<int>& taps) {
    if (taps.empty()) return "";
    rules::LevelResult read = game::LevelLoader::Read(level);
    if (!read.ok()) return "";
    const int places = static_cast<int>(read.level.batteryColors.size());
    for (int tap : taps) {
        // Places count from 0, so a level with 4 battery colours takes taps 0 to 3, and 4 is
        // reported.
        if (tap >= places) {
            return "--taps: battery " + std::to_string(tap) + " is not a battery place of " +
                   rules::ShownText(level, 4096) + " (0 to " + std::to_string(places - 1) + ")";
        }
    }
    return "";
}

// The sets are static, so the returned reference stays valid until the program ends. An empty
// command means the desktop window, and an unknown one gets the set with help alone.
const std::set<std::string>& KnownOptions(const std::string& command) {
    static const std::set<std::string> desktop = {
        "help", "assets",  "quiet", "scene",  "level", "size", "exit-after-first-frame",
        "idle", "fps-cap", "taps",  "tap-gap"};
    static const std::set<std::string> screenshot = {"help", "assets", "quiet",    "scene", "level", "taps",
                                                     "at",   "size",   "language", "seed",  "out",   "progress"};
    static const std::set<std::string> drive = {"help",  "assets",   "quiet", "scene",
                                                "level", "progress", "seed",  "language"};
    static const std::set<std::string> simulate = {"help",    "assets", "quiet",   "taps", "objective", "location",
                                                   "tap-gap", "after",  "on-loss", "seed", "hints"};
    static const std::set<std::string> bench = {"help",           "assets",  "quiet",        "runs", "level",
                                                "elements-level", "vs-bare", "idle-seconds", "game"};
    static const std::set<std::string> none = {"help"};
    if (command.empty()) return desktop;
    if (command == "screenshot") return screenshot;
    if (command == "simulate") return simulate;
    if (command == "bench") return bench;
    if (command == "drive") return drive;
    return none;
}

}  // namespace app

#include <string>

#include "app/Commands.h"
#include "engine/core/World.h"
#include "scenes/GameHooks.h"

namespace app {

std::string PrepareScene(Args& args, std::string& scene, bool forScreenshot) {
    // Without a scene the game opens with its intro; a screenshot shows what follows the intro.
    scene = args.Get("scene", forScreenshot ? "menu" : "intro");
    if (args.Has("level") && !args.Has("scene")) scene = "game";
    if (!eng::World::HasScene(scene)) return "unknown scene '" + scene + "' (known: intro, menu, game, editor, demo)";
    if (args.Has("level")) {
        std::string err = game::SetLevelToPlay(args.Get("level"));
        if (!err.empty()) return err;
    }
    return "";
}

}  // namespace app

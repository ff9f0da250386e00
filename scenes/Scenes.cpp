#include "scenes/Scenes.h"

#include <functional>

#if __has_include("art/ArtRegistry.h")
#include "art/ArtRegistry.h"
#define VOLTINA_HAVE_ART 1
#endif
#include "engine/core/World.h"
#include "engine/render/Resources.h"

namespace game {

void RegisterArt() {
#ifdef VOLTINA_HAVE_ART
    art::RegisterAll([](const std::string& path, eng::SpriteDef def) { eng::Resources::RegisterSprite(path, std::move(def)); });
#endif
}

void RegisterScenes() {
    eng::World::RegisterScene("demo", [](eng::World&) { BuildDemoScene(); });
    eng::World::RegisterScene("intro", [](eng::World&) { BuildIntroScene(); });
    eng::World::RegisterScene("game", [](eng::World&) { BuildGameScene(); });
    // The menu is the showcase until the real menu lands.
    eng::World::RegisterScene("menu", [](eng::World&) { BuildDemoScene(); });
}

}  // namespace game

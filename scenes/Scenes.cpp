/*
 * Start-up registration: one function files the sprites under their resource paths, the other ties
 * scene names to builder functions. No scene is built here; a builder runs when its scene is
 * loaded by name. Registration therefore has to come before the first load, and SimulationSession
 * reports an error if "game" is unknown.
 */
#include "scenes/Scenes.h"

#include <functional>

#include "art/ArtRegistry.h"
#include "art/BlockersArt.h"
#include "art/CollectablesArt.h"
#include "art/ConductorArt.h"
#include "art/DressingArt.h"
#include "art/HintArt.h"
#include "art/InsulatorArt.h"
#include "art/LoneChargeArt.h"
#include "art/MementoArt.h"
#include "art/MenuArt.h"
#include "art/MenuIngameArt.h"
#include "art/RewardsArt.h"
#include "art/SemiconductorArt.h"
#include "art/UiArt.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"

namespace game {

void RegisterArt() {
    auto add = [](const std::string& path, eng::SpriteDef def) {
        eng::Resources::RegisterSprite(path, std::move(def));
    };
    // Order counts where two sets use the same path, so add a new set above the last call, which
    // is meant to win.
    art::RegisterAll(add);
    art::RegisterDressingArt(add);
    art::RegisterConductorArt(add);
    art::RegisterSemiconductorArt(add);
    art::RegisterCollectablesArt(add);
    art::RegisterBlockersArt(add);
    art::RegisterHintArt(add);
    art::RegisterInsulatorArt(add);
    art::RegisterLoneChargeArt(add);
    art::RegisterMementoArt(add);
    art::RegisterMenuIngameArt(add);
    art::RegisterMenuArt(add);
    art::RegisterRewardsArt(add);
    art::RegisterUiArt(add);  // the UI's own backdrop and arrow take precedence
}

void RegisterScenes() {
    // The builders take no argument, so the lambdas only adapt the signature and ignore the world
    // passed in.
    eng::World::RegisterScene("demo", [](eng::World&) { BuildDemoScene(); });
    eng::World::RegisterScene("intro", [](eng::World&) { BuildIntroScene(); });
    eng::World::RegisterScene("game", [](eng::World&) { BuildGameScene(); });
    eng::World::RegisterScene("editor", [](eng::World&) { BuildEditorScene(); });
    eng::World::RegisterScene("menu", [](eng::World&) { BuildMenuScene(); });
}

}  // namespace game

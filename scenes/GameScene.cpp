// The "game" scene: the board with its helpers, the in-game menu and the progress store.
#include "audio/AudioManagerIngame.h"
#include "board/Battery.h"
#include "board/Game.h"
#include "board/GameRecorder.h"
#include "board/LevelLoader.h"
#include "board/Pulsar.h"
#include "board/Visuals.h"
#include "elements/ConductorCreator.h"
#include "elements/Insect.h"
#include "elements/SemiconductorCreator.h"
#include "elements/StarAnimator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/VideoCard.h"
#include "guidance/TutorialManager.h"
#include "localisation/LocalisationManager.h"
#include "progress/GameProgress.h"
#include "progress/InternetChecker.h"
#include "progress/RewardedVideo.h"
#include "scenes/LocalisationWiring.h"
#include "scenes/Scenes.h"
#include "screens/MenuIngame.h"

namespace game {

// A store already in the world is kept, whoever made it. SimulationSession relies on this: it
// creates one backed by memory before loading the scene, and this call then leaves that one in
// place.
void EnsureGameProgress() {
    if (GameProgress::Find()) return;
    auto* o = eng::World::Get().CreateObject(GameProgress::OBJECT_NAME);
    o->AddComponent<GameProgress>();
}

// The order of creation matters. The store and the texts come before the screens, the menu before
// the board that takes it as its event receiver, and the board before the helpers and pulsars that
// are tied to it.
void BuildGameScene() {
    eng::World& w = eng::World::Get();
    EnsureGameProgress();
    LocalisationManager* texts = CreateLocalisation();
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>()->background = eng::Color::Hex(0x1b2347);
    AddSprite(nullptr, "background", "BG/Game", "Background", 0, {0, 0, 0})->object()->AddComponent<CoverCamera>();

    AudioManagerIngame::CreateInScene();
    InternetChecker::CreateInScene();
    RewardedVideo::StartService();
    eng::VideoCard::Create(&RewardedVideo::Service());
    auto* menu = w.CreateObject("MenuIngame")->AddComponent<MenuIngame>();
    WireGameTexts(*texts, *menu);
    w.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    w.CreateObject("GameRecorder")->AddComponent<GameRecorder>();
    w.CreateObject("BatteryBlinker")->AddComponent<BatteryBlinker>();

    // The charger spark that follows the finger, with its jagged bolt.
    auto* charger = w.CreateObject("charger");
    auto* spark = AddSprite(charger, "spark", "FX/Spark", "UI_2", 5, {}, 1.4f);
    (void)spark;
    // The bolt becomes a child of the charger, yet the board is handed both pointers below: the
    // object as a whole and the line on its own.
    auto* boltObj = w.CreateObject("bolt");
    auto* bolt = boltObj->AddComponent<eng::LineRenderer>();
    bolt->width = 0.18f;
    bolt->color = eng::Color::Hex(0xfff7b0);
    bolt->SetSortingLayer("UI_2");
    boltObj->SetParent(charger);
    charger->SetActive(false);

    // Makes one guiding light. The `arrow` flag picks both picture and size: the arrow at scale
    // 0.8 or the glow at 0.9.
    auto pulsar2 = [&](const char* name, int color, bool arrow) {
        auto* o = w.CreateObject(name);
        auto* p = o->AddComponent<Pulsar2>();
        p->m_color = color;
        p->m_bArrow = arrow;
        p->m_renderer = AddSprite(o, "light", arrow ? "FX/Arrow" : "FX/Glow", "Effects", 3, {}, arrow ? 0.8f : 0.9f);
        return o;
    };
    auto* boardObj = w.CreateObject("Game");
    // Drops the pointer to an earlier scene's board before the new component is added, so nothing
    // that runs during the adding can mistake the old board for this one.
    Game::Instance = nullptr;
    auto* game = boardObj->AddComponent<Game>();
    // These fields are filled after AddComponent has returned, so code of Game that runs inside
    // that call can't count on them.
    game->m_events = menu;
    game->m_charger_GO = charger;
    game->m_chargerLine = bolt;
    // The tutorial may be absent, hence the check; its charger button is looked up in the menu's
    // tree, which has to be there by now.
    if (TutorialManager* tutorial = TutorialManager::Of(*game))
        tutorial->m_chargerBtn = menu->object()->FindDeep("charger");
    w.CreateObject("StarAnimator")->AddComponent<StarAnimator>()->m_gameScript = game;
    w.CreateObject("ConductorCreator")->AddComponent<ConductorCreator>()->m_gameScript = game;
    w.CreateObject("SemiconductorCreator")->AddComponent<SemiconductorCreator>()->m_gameScript = game;
    // Arrows lead the way on the first levels, soft lights on the others.
    bool arrows = Game::CurrentLevel() <= 5;
    // Both lights share one choice: on level 5 they are arrows, on level 6 glows. The numbers 1
    // and 2 are the colour values for red and blue.
    game->m_pulsarRed_GO = pulsar2("PulsarRed", 1, arrows);
    game->m_pulsarBlue_GO = pulsar2("PulsarBlue", 2, arrows);
    auto* pulsar = w.CreateObject("Pulsar");
    auto* ps = pulsar->AddComponent<Pulsar>();
    ps->m_renderer = AddSprite(pulsar, "light", "FX/Glow", "Effects", 3, {}, 0.7f);
    CreateInsects();
}

}  // namespace game

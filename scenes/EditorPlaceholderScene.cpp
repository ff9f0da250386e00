// The "editor" scene until the level editor exists: it says so and leads back to the menu.
#include "board/Visuals.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"

namespace game {

// Builds into the current world. The canvas has to be the parent of both text and button, as UI
// lookups such as the drive state skip buttons without one.
void BuildEditorPlaceholderScene() {
    eng::World& w = eng::World::Get();
    w.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    AddSprite(nullptr, "backdrop", "BG/Game", "Background", 0)->object()->AddComponent<CoverCamera>();
    auto* canvas = w.CreateObject("canvas");
    canvas->AddComponent<eng::UiCanvas>();
    auto* t = canvas->CreateChild("text");
    auto* rt = t->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {900, 300};
    rt->anchoredPosition = {0, 150};
    t->AddComponent<eng::UiText>("The level editor is on its way.")->fontSize = 64;
    // This name makes the path "canvas/menu", by which a driven tap can find it.
    auto* b = canvas->CreateChild("menu");
    auto* brt = b->AddComponent<eng::RectTransform>();
    brt->sizeDelta = {420, 150};
    brt->anchoredPosition = {0, -150};
    b->AddComponent<eng::UiImage>("UI/Button/Blue");
    // The drive state reads a button's caption from a child with exactly this name.
    auto* label = b->CreateChild("Text");
    label->AddComponent<eng::RectTransform>()->Stretch();
    label->AddComponent<eng::UiText>("Menu")->fontSize = 64;
    // Captures nothing, so no pointer into this scene is kept for the click.
    b->AddComponent<eng::UiButton>()->onClick = [] { eng::World::Get().LoadScene("menu"); };
}

}  // namespace game

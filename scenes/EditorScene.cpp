// The "editor" scene: the camera over the editor's grid, the backdrop and the level editor itself
// (made once and kept across scenes: coming back from the board finds the level as it was).
#include "board/Visuals.h"
#include "editor/EditorTool.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "scenes/Scenes.h"

namespace game {

void BuildEditorScene() {
    eng::World& w = eng::World::Get();
    auto* cam = w.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    cam->background = eng::Color::Hex(0x1b2347);
    AddSprite(nullptr, "backdrop", "BG/Game", "Background", 0)->object()->AddComponent<CoverCamera>();
    EditorTool* tool = EditorTool::CreateInScene();
    tool->OnReturnFromBoard();
}

}  // namespace game

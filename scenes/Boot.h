#pragma once
// Everything the game registers with the engine before the first scene: drawing layers,
// sprites and templates, and the scenes by name.
namespace game {
void Boot();
}  // namespace game

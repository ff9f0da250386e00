// The lone charges on the board: creation, their pull and push, removal.
#include "board/Game.h"

namespace game {

void Game::CreateLoneChargeStatic(int, int, int, float) {}
void Game::CreateLoneChargeVaryField(int, int, int, float, float) {}
void Game::UpdateLoneCharges() {}
void Game::DestroyLoneCharges() {}

}  // namespace game

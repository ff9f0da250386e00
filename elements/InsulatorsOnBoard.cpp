// The insulators on the board: creation, their per-frame watch over the charges, removal.
#include "board/Game.h"

namespace game {

void Game::CreateInsulatorStatic(int, int) {}
void Game::CreateInsulatorTwoPoint(int, int, int, int, float, float) {}
void Game::UpdateInsulators() {}
void Game::DestroyInsulators() {}
void Game::InsulatorKillPlayer(int) {}

}  // namespace game

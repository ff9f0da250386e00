// The semiconductors on the board: creation, the creep through in half-cell steps, removal.
#include "board/Game.h"

namespace game {

void Game::CreateSemiconductorSingle(int, int) {}
void Game::CreateSemiconductorBlocker(int, int) {}
void Game::CreateSemiconductorTranslator(int, int, int, int, int) {}
void Game::CreateSemiconductorBody(float, float, float, int) {}
bool Game::CheckMoveToSemiconductor(Charge*, int, int, int) { return false; }
void Game::HandleSemiconductorChargeMovement(Charge*, int) {}
void Game::DestroySemiconductors() {}

}  // namespace game

// The conductors on the board: creation, taking a move over, pass animations, removal.
#include "board/Game.h"

namespace game {

void Game::CreateConductorSingle(int, int) {}
void Game::CreateConductorTranslator(int, int, int, int, int) {}
void Game::CreateConductorBlocker(int, int, int, int) {}
void Game::CreateConductorBender(int, int, int, int, int, int, int) {}
void Game::CreateConductorFace(float, float, float) {}
bool Game::CheckMoveToConductor(Charge*, int, int) { return false; }
void Game::TryAnimateCloseConductors(eng::Object*) {}
void Game::DestroyConductors() {}

}  // namespace game

// The collectables on the board: stars, spin tokens, volts and photographs.
#include "board/Game.h"

namespace game {

void Game::CreateCollectableColored(int, int, int, int) {}
void Game::UpdateCollectables() {}
void Game::DestroyCollectables() {}
void Game::RemoveAlreadyCollectedCollectable() {}

}  // namespace game

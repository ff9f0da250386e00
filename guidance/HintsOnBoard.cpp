// The hint player's side of the board: the hint button, launching hints, the expected-battery gate.
#include "board/Game.h"

namespace game {

void Game::OnHintsBtnClick() {}
void Game::LaunchHints() {}
void Game::CheckReplayCountForHintsPrompt() {}
eng::Task Game::SimulateHints() { co_return; }
bool Game::HintAcceptsTap(Battery*) { return true; }

}  // namespace game

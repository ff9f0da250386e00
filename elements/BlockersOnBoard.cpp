// Blockers and cages on the board.
#include "board/Charge.h"
#include "board/Game.h"
#include "rules/ElementHooks.h"

namespace game {

void Game::CreateBlocker2(int, int, int, int) {}
void Game::CreateBlocker4(int, int) {}
void Game::CreateButtonCage(int, int, int, int, int) {}
void Game::CreateCageOnly(int, int, int) {}
void Game::SetCageBorders() {}
void Game::CheckButtonCagePress(Charge* charge) { rules::CheckButtonCagePress(m_board, charge->m_index); }
void Game::DestroyCage() {}

}  // namespace game

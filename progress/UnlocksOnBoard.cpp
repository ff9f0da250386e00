// The board's side of the unlock rules: what a won level opens.
#include "board/Game.h"
#include "progress/GameProgress.h"
#include "progress/Unlocks.h"

namespace game {

void Game::CheckUnlockTutorialAfterGameWon() {
    if (m_gameProgressScript) unlocks::CheckUnlockTutorialAfterGameWon(*m_gameProgressScript, CurrentLevel());
}

void Game::CheckUnlockAfterGameWon(int starsCollected) {
    (void)starsCollected;
    if (m_gameProgressScript) unlocks::CheckUnlockAfterGameWon(*m_gameProgressScript, CurrentLevel(), CurrentObjective());
}

}  // namespace game

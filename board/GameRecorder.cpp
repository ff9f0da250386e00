/*
 * Holds a single snapshot of charges and string, each new one replacing the last, and restores the
 * rules' board from it before the charge entities.
 */
#include "board/GameRecorder.h"

#include "board/Charge.h"
#include "board/Game.h"

namespace game {

void GameRecorder::RecordGame() {
    Game* g = m_gameScript ? m_gameScript : Game::Instance;
    if (!g) return;
    Keep(rules::RecordGame(g->m_board));
}

void GameRecorder::Keep(const rules::ChainSnapshot& snapshot) {
    // Set these together: a restore feeds the board from the snapshot but the charges from the row
    // and column fields.
    m_snapshot = snapshot;
    m_redRow = m_snapshot.red.row;
    m_redCol = m_snapshot.red.col;
    m_blueRow = m_snapshot.blue.row;
    m_blueCol = m_snapshot.blue.col;
}

void GameRecorder::RestoreRecordedGame() {
    Game* g = m_gameScript ? m_gameScript : Game::Instance;
    // Needs red at index 0 and blue at 1; with fewer, the board stays untouched.
    if (!g || g->m_listCharge.size() < 2) return;
    rules::RestoreRecordedGame(g->m_board, m_snapshot);
    g->m_listCharge[0]->SetRowColParams({m_redRow, m_redCol, false});
    g->m_listCharge[0]->ResetCharge();
    g->m_listCharge[1]->SetRowColParams({m_blueRow, m_blueCol, false});
    g->m_listCharge[1]->ResetCharge();
    g->SetStringColors();
}

}  // namespace game

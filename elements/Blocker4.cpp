/*
 * Takes the square's four cells from the blocker rules, starting at the given cell, and centres
 * one picture on them.
 */
#include "elements/Blocker4.h"

#include "board/Game.h"
#include "elements/BlockerLook.h"
#include "rules/BlockerRules.h"

namespace game {

Blocker4::Blocker4(Game* game, int row, int col) : BlockerBase(game, rules::BlockerType::BLOCKER_4, row, col) {
    const auto cells = rules::Blocker4Cells({row, col});
    m_row2 = cells[1].row, m_col2 = cells[1].col;
    m_row3 = cells[2].row, m_col3 = cells[2].col;
    m_row4 = cells[3].row, m_col4 = cells[3].col;
    // The middle of the first and fourth cells is the middle of the square only while
    // Blocker4Cells returns the diagonally opposite cell last.
    const eng::Vec3 at = (game->GetPosFromRowCol(row, col) + game->GetPosFromRowCol(m_row4, m_col4)) * 0.5f;
    m_GO = BuildBlockerPicture("blocker_4", Game::CurrentLocation(), 4, at, 0.f)->object();
}

bool Blocker4::IsBlockingCharge(int targetRow, int targetCol) const {
    return rules::BlockerCovers(rules::MakeBlocker4({m_row, m_col}), {targetRow, targetCol});
}

}  // namespace game

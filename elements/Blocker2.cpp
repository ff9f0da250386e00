/*
 * Places one picture midway between the two given cells and leaves the question whether a target
 * cell is covered to the blocker rules.
 */
#include "elements/Blocker2.h"

#include "board/Game.h"
#include "elements/BlockerLook.h"
#include "rules/BlockerRules.h"

namespace game {

Blocker2::Blocker2(Game* game, int row, int col, int row2, int col2)
    : BlockerBase(game, rules::BlockerType::BLOCKER_2, row, col), m_row2(row2), m_col2(col2) {
    // IsVertical can be used here because the initialisers have already set both rows; -90 degrees
    // stands the sideways-lying art upright.
    const eng::Vec3 at = (game->GetPosFromRowCol(row, col) + game->GetPosFromRowCol(row2, col2)) * 0.5f;
    m_GO = BuildBlockerPicture("blocker_2", Game::CurrentLocation(), 2, at, IsVertical() ? -90.f : 0.f)->object();
}

bool Blocker2::IsBlockingCharge(int targetRow, int targetCol) const {
    return rules::BlockerCovers(rules::MakeBlocker2({m_row, m_col}, {m_row2, m_col2}), {targetRow, targetCol});
}

}  // namespace game

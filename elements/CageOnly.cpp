/*
 * Builds the picture of one extra cage cell and, on opening, swaps it for a burst of bars.
 */
#include "elements/CageOnly.h"

#include "board/Game.h"
#include "elements/BlockerLook.h"
#include "engine/core/World.h"

namespace game {

CageOnly::CageOnly(Game* game, int row, int col, int color)
    : m_row(row), m_col(col), m_color(color), m_gameScript(game) {
    CagePicture p = BuildCagePicture("cage_only", color, game->GetPosFromRowCol(row, col));
    m_GO = p.root;
    m_topGO = p.top;
    m_rightGO = p.right;
    m_bottomGO = p.bottom;
    m_leftGO = p.left;
}

void CageOnly::OpenCage(float fxLife) {
    if (!m_GO) return;
    // The position has to be read before the picture is destroyed; the null check above makes a
    // second opening show no second burst.
    SpawnCageGridFx(m_GO->position(), fxLife);
    eng::World::Get().Destroy(m_GO);
    m_GO = m_topGO = m_rightGO = m_bottomGO = m_leftGO = nullptr;
}

}  // namespace game

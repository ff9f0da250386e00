#pragma once
// A blocker over the 2 x 2 square whose top-left cell is (m_row, m_col).
#include "elements/BlockerBase.h"

namespace game {

class Blocker4 : public BlockerBase {
public:
    int m_row2 = 0, m_col2 = 0;
    int m_row3 = 0, m_col3 = 0;
    int m_row4 = 0, m_col4 = 0;

    Blocker4(Game* game, int row, int col);
    bool IsBlockingCharge(int targetRow, int targetCol) const override;
};

}  // namespace game

#pragma once
// A blocker over two cells given by the level, side by side or one above the other.
#include "elements/BlockerBase.h"

namespace game {

class Blocker2 : public BlockerBase {
public:
    int m_row2 = 0;
    int m_col2 = 0;

    Blocker2(Game* game, int row, int col, int row2, int col2);
    bool IsBlockingCharge(int targetRow, int targetCol) const override;
    // Its picture is turned when the two cells lie in different rows.
    bool IsVertical() const { return m_row != m_row2; }
};

}  // namespace game

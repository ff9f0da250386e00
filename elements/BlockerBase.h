#pragma once
// An obstacle filling grid cells: a battery push onto one of its cells is refused.
#include "engine/core/Object.h"
#include "rules/BlockerState.h"

namespace game {

class Game;

class BlockerBase {
public:
    rules::BlockerType m_type = rules::BlockerType::BLOCKER_2;
    int m_row = 0;  // its first cell
    int m_col = 0;
    eng::Object* m_GO = nullptr;  // its picture, one of the board's background parts
    Game* m_GameScript = nullptr;

    BlockerBase(Game* game, rules::BlockerType type, int row, int col)
        : m_type(type), m_row(row), m_col(col), m_GameScript(game) {}
    virtual ~BlockerBase() = default;
    BlockerBase(const BlockerBase&) = delete;
    BlockerBase& operator=(const BlockerBase&) = delete;

    virtual bool IsBlockingCharge(int targetRow, int targetCol) const { return false; }
};

}  // namespace game

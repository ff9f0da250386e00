/*
 * Counts collectables as they are created and alternates their check interval: 4, 3, 4 frames.
 */
#include "elements/CollectableBase.h"

namespace game {

CollectableBase::CollectableBase(Game* game, int row, int col) : m_row(row), m_col(col), m_GameScript(game) {
    ++m_totalCount;
    m_frequency = m_frequencyAlternator ? 3 : 4;
    m_frequencyAlternator = !m_frequencyAlternator;
}

}  // namespace game

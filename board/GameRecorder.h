#pragma once
// The snapshot of charges and string that a continue after a loss goes back to.
#include "engine/core/Behaviour.h"
#include "rules/StringRules.h"

namespace game {

class Game;

class GameRecorder : public eng::Behaviour {
public:
    Game* m_gameScript = nullptr;
    int m_blueRow = 0, m_blueCol = 0, m_redRow = 0, m_redCol = 0;
    rules::ChainSnapshot m_snapshot;  // m_listNodeGO as bead indices, red end first
    void RecordGame();
    // Keeps the snapshot the rules took for a tap.
    void Keep(const rules::ChainSnapshot& snapshot);
    void RestoreRecordedGame();
};

}  // namespace game

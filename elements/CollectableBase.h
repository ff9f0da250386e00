#pragma once
// A pick-up on a grid cell. The kinds override the per-frame operation the board runs for every
// collectable in list order (Game::UpdateCollectables); the base does nothing.
#include "engine/core/Object.h"
#include "rules/CollectableState.h"

namespace game {

class Game;

class CollectableBase {
public:
    // Collectables created since the board last reset the count (at the start of every level).
    static inline thread_local int m_totalCount = 0;
    // Flips with every creation and is never reset, so neighbours check on alternating frames.
    static inline thread_local bool m_frequencyAlternator = false;

    rules::CollectableType m_type = rules::CollectableType::COLLECTABLE_COLORED;
    int m_row = 0;
    int m_col = 0;
    eng::Object* m_GO = nullptr;  // the picture; null once it has been destroyed
    Game* m_GameScript = nullptr;
    int m_frequency = 4;  // frames between two collection checks

    CollectableBase(Game* game, int row, int col);
    virtual ~CollectableBase() = default;
    CollectableBase(const CollectableBase&) = delete;
    CollectableBase& operator=(const CollectableBase&) = delete;

    // The star animation's calls; only stars answer them.
    virtual bool IsStar() const { return false; }
    virtual void TriggerIntroAnim() {}
    virtual void TryAnimateIdle() {}
};

}  // namespace game

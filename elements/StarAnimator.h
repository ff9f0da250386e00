#pragma once
// Brings the board's stars in one after another when the scene starts, then now and then plays an
// idle flourish on a collectable picked at random until the match ends.
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class CollectableBase;
class Game;

class StarAnimator : public eng::Behaviour {
public:
    Game* m_gameScript = nullptr;  // set in the scene (the board found by name when not)
    // The board's own list, taken when the scene starts: taken collectables leave it as they go.
    std::vector<CollectableBase*>* m_listCollectables = nullptr;

    static constexpr float INTRO_DELAY = 1.f;
    static constexpr float INTRO_GAP = 0.25f;
    static constexpr float IDLE_GAP_MIN = 3.f;
    static constexpr float IDLE_GAP_RANDOM = 3.f;

    void Start() override;

private:
    eng::Task AnimateStars();
};

}  // namespace game

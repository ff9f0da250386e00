#pragma once
// The staggered appearance of the conductors: when the scene starts it takes the board's list,
// waits 0.8 s, fires each conductor's "intro" in list order 0.1 to 0.2 s apart, and removes its own
// object. It must be created after the board in the scene, so that the level is loaded when it
// starts.
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class ConductorBase;
class Game;

class ConductorCreator : public eng::Behaviour {
public:
    static constexpr float START_DELAY = 0.8f;
    static constexpr float STAGGER = 0.1f;         // plus a random 0 to STAGGER_RANDOM between two
    static constexpr float STAGGER_RANDOM = 0.1f;

    Game* m_gameScript = nullptr;  // set in the scene
    std::vector<ConductorBase*> m_listConductors;

    void Start() override;

private:
    eng::Task Appear();
};

}  // namespace game

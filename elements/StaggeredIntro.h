#pragma once
// The staggered appearance of a family of elements: when the scene starts it takes the family's
// list from the board, waits its start delay, fires each element's "intro" in list order, a stagger
// plus a random part apart, and removes its own object. It must be created after the board in the
// scene, so that the level is loaded when it starts.
#include <vector>

#include "board/Game.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

// Timing gives the element class (Element), the delays (START_DELAY, STAGGER, STAGGER_RANDOM) and
// the family's list on a board (static std::vector<Element*> List(Game&)).
template <class Timing>
class StaggeredIntro : public eng::Behaviour {
public:
    using Element = typename Timing::Element;
    static constexpr float START_DELAY = Timing::START_DELAY;
    static constexpr float STAGGER = Timing::STAGGER;  // plus a random 0 to STAGGER_RANDOM between two
    static constexpr float STAGGER_RANDOM = Timing::STAGGER_RANDOM;

    Game* m_gameScript = nullptr;  // set in the scene
    std::vector<Element*> m_list;

    void Start() override {
        if (!m_gameScript) m_gameScript = Game::Instance;
        StartCoroutine(Appear());
    }

private:
    eng::Task Appear() {
        if (!m_gameScript) {
            eng::World::Get().Destroy(object());
            co_return;
        }
        m_list = Timing::List(*m_gameScript);
        co_await eng::Wait(START_DELAY);
        for (Element* e : m_list) {
            e->TriggerIntroAnim();
            co_await eng::Wait(STAGGER + eng::Random::Global().Range(0.f, STAGGER_RANDOM));
        }
        eng::World::Get().Destroy(object());
    }
};

}  // namespace game

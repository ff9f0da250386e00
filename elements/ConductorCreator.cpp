/*
 * Plays the intro of the conductors in list order from a coroutine, then destroys its own object;
 * without a board it does so at once.
 */
#include "elements/ConductorCreator.h"

#include "board/Game.h"
#include "elements/ConductorBase.h"
#include "elements/Conductors.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

void ConductorCreator::Start() {
    if (!m_gameScript) m_gameScript = Game::Instance;
    StartCoroutine(Appear());
}

eng::Task ConductorCreator::Appear() {
    if (!m_gameScript) {
        eng::World::Get().Destroy(object());
        co_return;
    }
    // Works on a copy, so changes to the board's list during the waits do not disturb the loop.
    m_listConductors = Conductors::Of(*m_gameScript).m_listConductors;
    co_await eng::Wait(START_DELAY);
    for (ConductorBase* c : m_listConductors) {
        c->TriggerIntroAnim();
        co_await eng::Wait(STAGGER + eng::Random::Global().Range(0.f, STAGGER_RANDOM));
    }
    eng::World::Get().Destroy(object());
}

}  // namespace game

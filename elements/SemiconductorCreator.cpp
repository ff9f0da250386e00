/*
 * Plays the semiconductors' intros in list order with a random gap between them and then destroys
 * its own object; without a board it destroys itself at once.
 */
#include "elements/SemiconductorCreator.h"

#include "board/Game.h"
#include "elements/SemiconductorBase.h"
#include "elements/Semiconductors.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

void SemiconductorCreator::Start() {
    if (!m_gameScript) m_gameScript = Game::Instance;
    StartCoroutine(Appear());
}

eng::Task SemiconductorCreator::Appear() {
    if (!m_gameScript) {
        eng::World::Get().Destroy(object());
        co_return;
    }
    m_listSemiconductors = Semiconductors::Of(*m_gameScript).m_listSemiconductors;
    co_await eng::Wait(START_DELAY);
    for (SemiconductorBase* s : m_listSemiconductors) {
        s->TriggerIntroAnim();
        // The gap also follows the last element, so the object outlives the last intro trigger by
        // one gap.
        co_await eng::Wait(STAGGER + eng::Random::Global().Range(0.f, STAGGER_RANDOM));
    }
    eng::World::Get().Destroy(object());
}

}  // namespace game

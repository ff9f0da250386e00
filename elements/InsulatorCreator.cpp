/*
 * Hides the insulators at the start, then a coroutine reveals them one after another and destroys
 * the creator's object.
 */
#include "elements/InsulatorCreator.h"

#include "board/Game.h"
#include "elements/InsulatorBase.h"
#include "elements/Insulators.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

// A creator already in the scene is returned as it is, and `game` is then ignored.
InsulatorCreator* InsulatorCreator::Ensure(Game* game) {
    auto& w = eng::World::Get();
    if (eng::Object* o = w.Find(OBJECT_NAME))
        if (auto* creator = o->GetComponent<InsulatorCreator>()) return creator;
    auto* creator = w.CreateObject(OBJECT_NAME)->AddComponent<InsulatorCreator>();
    creator->m_gameScript = game;
    return creator;
}

void InsulatorCreator::Start() {
    if (!m_gameScript) m_gameScript = Game::Instance;
    // The creator holds its own list of shared pointers, so changes to the board's list cannot
    // disturb the loop in Appear while it waits.
    if (m_gameScript) m_listInsulators = Insulators::Of(*m_gameScript).m_listInsulators;
    if (m_listInsulators.empty()) {
        eng::World::Get().Destroy(object());
        return;
    }
    // Must come before the coroutine, whose first second would otherwise show them.
    for (auto& insulator : m_listInsulators) insulator->HideForIntro();
    StartCoroutine(Appear());
}

eng::Task InsulatorCreator::Appear() {
    co_await eng::Wait(1.f);
    auto& rng = eng::Random::Global();
    for (auto& insulator : m_listInsulators) {
        insulator->TriggerIntroAnim();
        co_await eng::Wait(0.16f + rng.Range(0.f, 0.2f));
    }
    m_listInsulators.clear();
    eng::World::Get().Destroy(object());
}

}  // namespace game

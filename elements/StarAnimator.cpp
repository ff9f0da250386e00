/*
 * Triggers the collectables' intros one by one, with an entry sound for stars, then keeps playing
 * idle animations on random ones until the match is won or lost or none are left. It works on the
 * family's own list through a pointer, so removals show up at the next step. Without a board
 * nothing starts.
 */
#include "elements/StarAnimator.h"

#include "audio/AudioManagerIngame.h"
#include "board/Game.h"
#include "elements/CollectableBase.h"
#include "elements/Collectables.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"

namespace game {

void StarAnimator::Start() {
    if (!m_gameScript) {
        if (eng::Object* board = eng::World::Get().Find("Game")) m_gameScript = board->GetComponent<Game>();
    }
    if (!m_gameScript) return;
    m_listCollectables = &Collectables::Of(*m_gameScript).m_listCollectables;
    StartCoroutine(AnimateStars());
}

eng::Task StarAnimator::AnimateStars() {
    co_await eng::Wait(INTRO_DELAY);
    // The list may shrink while this waits (a star taken early), so it is read afresh every step.
    for (size_t i = 0; i < m_listCollectables->size(); ++i) {
        CollectableBase* c = (*m_listCollectables)[i];
        c->TriggerIntroAnim();
        if (c->IsStar() && AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayStarEntry();
        co_await eng::Wait(INTRO_GAP);
    }
    auto& rng = eng::Random::Global();
    while (true) {
        const Game::GameState state = m_gameScript->m_gameState;
        // Checked after every wait, so an empty list never reaches the random pick below.
        if (state == Game::GameState::LOST || state == Game::GameState::WON || m_listCollectables->empty()) co_return;
        const int pick = rng.Range(0, static_cast<int>(m_listCollectables->size()));
        (*m_listCollectables)[static_cast<size_t>(pick)]->TryAnimateIdle();
        // The pause lasts 3 to 6 seconds.
        co_await eng::Wait(IDLE_GAP_MIN + rng.Range(0.f, IDLE_GAP_RANDOM));
    }
}

}  // namespace game

/*
 * Drives one insulator's mood from its distance to the charges, and its part in a loss.
 * CheckDistanceWithCharges measures, lets the rules judge the distances, and turns the answer into
 * m_animType, animator triggers, sounds and expression bubbles. KillPlayer shows the triumph and
 * may mark both charges to explode. DestroyPicture clears m_GO and m_anim while the object lives
 * on, so the other methods test these pointers before using them.
 */
#include "elements/InsulatorBase.h"

#include <array>
#include <cmath>

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/InsulatorLook.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "rules/InsulatorRules.h"

namespace game {

namespace {

float Now() { return static_cast<float>(eng::Time::time()); }

float FlatDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

InsulatorBase::InsulatorBase(Game* game, InsulatorType type, int row, int col)
    : m_type(type), m_row(row), m_col(col), m_gameScript(game) {
    m_GO = BuildInsulatorPicture(type == InsulatorType::TWO_POINT);
    m_GO->transform.position = m_gameScript->GetPosFromRowCol(row, col);
    m_anim = m_GO->GetComponent<eng::Animator>();
}

void InsulatorBase::CheckDistanceWithCharges() {
    Game* g = m_gameScript;
    if (!m_GO) return;
    if (g->m_gameState == Game::GameState::LOST || g->m_gameState == Game::GameState::WON || g->m_videoContinueShown)
        return;
    const eng::Vec3 at = m_GO->position();
    std::array<float, 2> distances{};
    const std::size_t count = std::min(g->m_listCharge.size(), distances.size());
    for (std::size_t i = 0; i < count; ++i) distances[i] = FlatDistance(at, g->m_listCharge[i]->object()->position());

    // The span covers just the measured entries. With one charge on the board, the unused second
    // slot would otherwise count as a distance of 0.
    const rules::InsulatorCheck check = rules::CheckInsulatorDistances(
        m_animType == 1, std::span<const float>(distances.data(), count), g->m_hintsMode);
    // Handled before the touch test below, so an insulator that is touched in the same step still
    // turns angry. Restarting the timer delays the first outburst by at least 1.5 s.
    if (check.turnsAngry) {
        m_animType = 1;
        if (m_anim) m_anim->SetTrigger("angry");
        m_angerDetectTImestamp = Now();
        m_baseDelayAnger = 1.5f;
    }
    // A touch ends the level through the rules' plan; here it only shows.
    if (check.touched >= 0) return;
    if (m_animType != 1) return;
    AudioManagerIngame* audio = AudioManagerIngame::Instance;
    if (check.counted > 0) {
        // An outburst now and then while a charge stays near.
        const float r = eng::Random::Global().Range(0.f, m_baseDelayAnger);
        // The wait lies between one and two times the base: 1.5 to 3 s for the first outburst, 4
        // to 8 s for later ones. The random part is redrawn on every call, which favours the early
        // end.
        if (Now() - m_angerDetectTImestamp > m_baseDelayAnger + r) {
            m_baseDelayAnger = 4.f;
            m_angerDetectTImestamp = Now();
            if (audio) audio->PlayInsulatorAngry();
            ShowExpression(2, 2.f);
        }
    } else {
        // Returning to 0 makes the surprise play once, since a calm insulator leaves at the
        // m_animType test above.
        m_animType = 0;
        if (m_anim) m_anim->SetTrigger("idle");
        if (audio) audio->PlayInsulatorSurprise();
        ShowExpression(1, 2.f);
    }
}

void InsulatorBase::KillPlayer(int charge) {
    if (m_anim) m_anim->SetTrigger("happy");
    if (AudioManagerIngame* audio = AudioManagerIngame::Instance) {
        audio->PlayInsulatorKill();
        audio->PlayInsulatorLaughDelayed(0.6f);
    }
    ShowExpression(3, 0.f);
    Game* g = m_gameScript;
    // The marking below is skipped in hints mode; the animation, sounds and bubble above are not.
    if (g->m_hintsMode || !m_GO) return;
    for (Charge* other : g->m_listCharge) {
        // The touched charge is told apart by its colour. Another one within collision distance at
        // the same moment sets the flag.
        if (other->m_color == charge) continue;
        if (FlatDistance(m_GO->position(), other->object()->position()) < rules::INSULATOR_COLLISION_DIST)
            g->m_bothChargesExplode = true;
    }
}

void InsulatorBase::TriggerIntroAnim() {
    if (m_anim) m_anim->SetTrigger("intro");
}

void InsulatorBase::HideForIntro() {
    // Play enters the state directly, as the picture defines no trigger for "hidden".
    if (m_anim) m_anim->Play("hidden");
}

void InsulatorBase::ShowExpression(int number, float life) {
    if (m_GO) SpawnInsulatorExpression(m_GO, number, life);
}

void InsulatorBase::DestroyPicture() {
    if (m_GO) eng::World::Get().Destroy(m_GO);
    m_GO = nullptr;
    m_anim = nullptr;
}

}  // namespace game

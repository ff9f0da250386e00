/*
 * Gives a collectable its picture and save record, pays its reward once it is taken, and clears it
 * away. Collect branches on the kind code: stars, spin tokens and volts are paid and then removed
 * through RemoveCollectable and DestroyCollectable. A photograph instead moves to the front and
 * waits for RemoveMemento. The decision that a charge takes the item is made before Collect, which
 * does not check it again.
 */
#include "elements/CollectableColored.h"

#include <algorithm>
#include <array>
#include <string>

#include "audio/AudioManagerIngame.h"
#include "board/BoardEvents.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/CollectableLook.h"
#include "elements/Collectables.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "progress/GameProgress.h"
#include "progress/ProgressKeys.h"
#include "rules/CollectableRules.h"

namespace game {
namespace {

AudioManagerIngame* Audio() { return AudioManagerIngame::Instance; }

}  // namespace

// The base constructor has already raised m_totalCount, so the first collectable after a reset
// gets ID 1, not 0. Creation order therefore decides the ID, and with it the save key.
CollectableColored::CollectableColored(Game* game, int row, int col, int color, int points)
    : CollectableBase(game, row, col), m_color(color), m_points(points), m_ID(m_totalCount) {
    m_type = rules::CollectableType::COLLECTABLE_COLORED;
    // Needs the colour, ID and game pointer, all set by the initialisers above.
    EnsureRecordKey();
    CollectablePicture p = BuildCollectablePicture(m_color, m_ID, game->GetPosFromRowCol(row, col));
    m_GO = p.root;
    m_anim = p.anim;
    m_starPick_FX = p.starPickFx;
}

// Spin tokens and volts are recorded per level, objective and ID, photographs per level and ID
// only. Stars get no key, and without a progress store nothing is written.
void CollectableColored::EnsureRecordKey() const {
    GameProgress* gp = m_GameScript ? m_GameScript->m_gameProgressScript : nullptr;
    if (!gp || !gp->Store()) return;
    const int level = Game::CurrentLevel();
    const int objective = Game::CurrentObjective();
    std::string key;
    if (m_color == rules::COLLECTABLE_SPIN_TOKEN) key = ProgressKeys::InvisibleCoin(level, objective, m_ID);
    else if (m_color == rules::COLLECTABLE_VOLTS) key = ProgressKeys::CollectableVolts(level, objective, m_ID);
    else if (rules::IsPhotograph(m_color)) key = ProgressKeys::Memento(level, m_ID);
    else return;
    // The key is written only when absent, so that replaying a level does not reset an earlier
    // pick-up to 0.
    if (!gp->Store()->HasKey(key)) gp->Store()->SetInt(key, 0);
}

// m_GameScript must be set here, since it is dereferenced unchecked. Progress and audio may be
// missing: the reward or sound is then skipped, but the item still goes.
void CollectableColored::Collect() {
    Game& g = *m_GameScript;
    GameProgress* gp = g.m_gameProgressScript;
    const int level = Game::CurrentLevel();
    const int objective = Game::CurrentObjective();
    // The rules' plan has taken it already; this is how it looks and what it pays.

    if (rules::IsStar(m_color)) {
        if (Audio()) Audio()->PlayCollectable(1);
        Collectables::Of(g).UpdateStarsCollected();
        RemoveCollectable();
    } else if (m_color == rules::COLLECTABLE_SPIN_TOKEN) {
        GameProgress::m_spinCollected = true;
        if (Audio()) Audio()->PlayCollectable(2);
        if (gp) {
            gp->AddSpinsLeftBy(1);
            gp->SetInvisibleCoinCollected(level, objective, m_ID);
            gp->Save();
        }
        // The effect takes its place from the picture, so it must be spawned before
        // RemoveCollectable clears m_GO.
        SpawnSpinPickFx(m_GO->position() + eng::Vec3{0, PICK_FX_HEIGHT, 0}, PICK_FX_LIFE);
        RemoveCollectable();
    } else if (m_color == rules::COLLECTABLE_VOLTS) {
        if (Audio()) Audio()->PlayCollectable(4);
        if (gp) {
            gp->AddBatteryChargerBy(2);
            gp->SetVoltCollected(level, objective, m_ID);
            gp->Save();
        }
        // Comes after AddBatteryChargerBy, so that the display can show the two added chargers.
        if (g.m_events) g.m_events->UpdateChargerDisplay();
        SpawnVoltsPickFx(m_GO->position() + eng::Vec3{0, PICK_FX_HEIGHT, 0}, PICK_FX_LIFE);
        RemoveCollectable();
    } else if (rules::IsPhotograph(m_color)) {
        GameProgress::m_achievementDone = true;
        if (Audio()) Audio()->PlayCollectable(3);
        if (gp) {
            gp->SetMementoPicked(1);
            gp->SetMementoCollected(level, m_ID);
            gp->SetMementoStatus(rules::PhotographNumber(m_color), 2);
            gp->Save();
        }
        // It stays on view, in front of the board, until the player taps it away.
        ShowMementoInFront(m_GO);
        if (m_anim) m_anim->SetTrigger("popup");
    }
}

// Kinds without a pick effect go straight to DestroyCollectable.
void CollectableColored::RemoveCollectable() {
    if (m_starPick_FX && m_GO) {
        const eng::Vec3 at = m_GO->position();
        // Detached from the picture, the effect survives its destruction. It is then put back at
        // the saved position, switched on and left to end after 2.5 s.
        m_starPick_FX->SetParent(nullptr);
        m_starPick_FX->transform.position = at;
        m_starPick_FX->SetActive(true);
        eng::World::Get().Destroy(m_starPick_FX, STAR_PICK_FX_LIFE);
        // This object gives up the effect here; the delayed Destroy above ends it.
        m_starPick_FX = nullptr;
    }
    DestroyCollectable();
}

void CollectableColored::DestroyCollectable() {
    if (m_GO) eng::World::Get().Destroy(m_GO);
    m_GO = nullptr;
    m_anim = nullptr;
    m_starPick_FX = nullptr;
    // Erasing shifts the later entries, so a loop over this list that can lead here must not hold
    // on to iterators. The object itself is not deleted, only taken off the list.
    if (m_GameScript)
        std::erase(Collectables::Of(*m_GameScript).m_listCollectables, static_cast<CollectableBase*>(this));
}

void CollectableColored::RemoveMemento() {
    // Only a photograph on view hides; before it is taken, or once it has gone, a tap does nothing.
    if (!m_pickedAlready || !m_GO || !rules::IsPhotograph(m_color)) return;
    DisableMementoTap(m_GO);
    if (m_anim) m_anim->SetTrigger("hide");
    // The picture lives 2 s longer to play its hide animation, while clearing m_GO at once makes a
    // second tap do nothing. The photograph's entry in the collectables list stays.
    eng::World::Get().Destroy(m_GO, MEMENTO_HIDE_TIME);
    m_GO = nullptr;
    m_anim = nullptr;
}

bool CollectableColored::IsStar() const { return rules::IsStar(m_color); }

void CollectableColored::TryAnimateIdle() {
    if (!IsStar() || !m_anim) return;
    // Splits the draw into near thirds: 67 and up plays idle_3, 34 to 66 idle_2, below 34 idle_4.
    const int r = eng::Random::Global().Range(0, 100);
    if (r >= 67) m_anim->SetTrigger("idle_3");
    else if (r >= 34) m_anim->SetTrigger("idle_2");
    else m_anim->SetTrigger("idle_4");
}

void CollectableColored::TriggerIntroAnim() {
    // Photographs can have an animator too, so the star check keeps them from getting this
    // trigger.
    if (IsStar() && m_anim) m_anim->SetTrigger("intro");
}

}  // namespace game

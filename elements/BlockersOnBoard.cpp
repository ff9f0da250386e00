// Blockers and cages on the board.
#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/Blocker2.h"
#include "elements/Blocker4.h"
#include "elements/ButtonCage.h"
#include "elements/CageOnly.h"
#include "elements/ElementKeeper.h"
#include "engine/core/World.h"
#include "engine/time/Random.h"
#include "rules/BlockerRules.h"

namespace game {

// The blocker is entered twice: the object in m_listBlockers, its picture in m_listBGParts. Its
// constructor reads cell positions from this game, so the grid layout must be ready.
void Game::CreateBlocker2(int row, int col, int row2, int col2) {
    auto* b = ElementKeeper::On(*object()).Make<Blocker2>(this, row, col, row2, col2);
    m_listBlockers.push_back(b);
    m_listBGParts.push_back(b->m_GO);
}

void Game::CreateBlocker4(int row, int col) {
    auto* b = ElementKeeper::On(*object()).Make<Blocker4>(this, row, col);
    m_listBlockers.push_back(b);
    m_listBGParts.push_back(b->m_GO);
}

void Game::CreateButtonCage(int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor) {
    // A later button cage replaces the earlier one, pictures and all: only the last one acts.
    if (m_buttonCage) m_buttonCage->DestroyPictures();
    // Make runs after the old pictures are gone, and the pointer then moves on to the new cage,
    // leaving at most one for the unlocking code to act on.
    m_buttonCage = ElementKeeper::On(*object()).Make<ButtonCage>(this, buttonRow, buttonCol, cageRow, cageCol, chargeColor);
}

void Game::CreateCageOnly(int row, int col, int color) {
    // New cells go to the end, because SetCageBorders later matches this list with the wall plan
    // by position.
    m_listCageOnly.push_back(ElementKeeper::On(*object()).Make<CageOnly>(this, row, col, color));
}

// Must run after every cage of the level has been created: the plan covers the whole level, and a
// cage added later would keep all four walls until the next call.
void Game::SetCageBorders() {
    const rules::CageWallPlan plan = rules::PlanCageWalls(m_board.elements.blockers, CurrentLocation());
    auto& w = eng::World::Get();
    auto apply = [&w](const rules::CageWalls& keep, eng::Object*& top, eng::Object*& right, eng::Object*& bottom,
                      eng::Object*& left) {
        // A wall that stays, or one already removed, is left alone. Nulling the reference writes
        // through to the cage object, which makes a repeated call destroy nothing twice.
        auto drop = [&w](bool stays, eng::Object*& wall) {
            if (stays || !wall) return;
            w.Destroy(wall);
            wall = nullptr;
        };
        drop(keep.top, top);
        drop(keep.right, right);
        drop(keep.bottom, bottom);
        drop(keep.left, left);
    };
    if (m_buttonCage) apply(plan.cage, m_buttonCage->m_topGO, m_buttonCage->m_rightGO, m_buttonCage->m_bottomGO, m_buttonCage->m_leftGO);
    // Entry i of the plan belongs to cage i. Checking both sizes keeps the index inside either
    // list when they differ.
    for (size_t i = 0; i < m_listCageOnly.size() && i < plan.cageOnly.size(); ++i) {
        CageOnly* c = m_listCageOnly[i];
        apply(plan.cageOnly[i], c->m_topGO, c->m_rightGO, c->m_bottomGO, c->m_leftGO);
    }
}

// The answer comes from m_board alone; removing a picture does not free a cell.
bool Game::IsChargeBlocked(int targetRow, int targetCol) const { return rules::IsChargeBlocked(m_board, {targetRow, targetCol}); }

// The rules know a charge by its index, not by its object, so `charge` must not be null and its
// m_index must match the board's numbering.
bool Game::IsChargeCageMoveAllowed(const Charge* charge, int row, int col) const {
    return rules::IsChargeCageMoveAllowed(m_board, charge->m_index, {row, col});
}

void Game::OnCageUnlocked() {
    if (!m_buttonCage) return;
    m_buttonCage->UnlockCage();
    // Opening happens now, the charges' reaction 0.3 s later. With no button cage the early return
    // skips both.
    Invoke("InvokeChargeSpinCageOpen", 0.3f, [this] { InvokeChargeSpinCageOpen(); });
}

void Game::InvokeChargeSpinCageOpen() {
    for (Charge* c : m_listCharge) c->TriggerSpin();
    // One draw picks the voice for the whole group, however many charges spin: 50 gives voice 2,
    // 51 gives voice 1.
    const int r = eng::Random::Global().Range(0, 100);
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayChargeVoice(r <= 50 ? 2 : 1);
}

// Only the button's picture goes here; the cage's own picture is removed by unlocking or by
// replacement.
void Game::DestroyCage() {
    if (m_buttonCage) m_buttonCage->DestroyCage();
}

}  // namespace game

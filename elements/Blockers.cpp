/*
 * Turns level records into blocker and cage objects and runs the cage through the level. Build
 * fills the lists first; Start then removes the walls that the wall plan does not keep, which
 * needs all cages to exist already. When the cage button event arrives, the cage opens at once and
 * the charges spin shortly after. A win removes the button's picture. Opening and removal do
 * nothing in a level without a button cage.
 */
#include "elements/Blockers.h"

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

// The result is dereferenced unchecked, so the game must already hold this family.
Blockers& Blockers::Of(Game& game) { return *game.Family<Blockers>(); }

void Blockers::Register() {
    using K = rules::RecordKeyword;
    // The factory makes a new family for each game it is called with. The keywords listed here
    // match the cases in Build; a new kind of record needs an entry in both.
    RegisterFamily({"blockers and cages",
                    [](Game& g) -> std::unique_ptr<ElementFamily> { return std::make_unique<Blockers>(g); },
                    {K::BLOCKER_2, K::BLOCKER_4, K::BUTTON_CAGE, K::CAGE_ONLY}});
}

void Blockers::Build(const rules::LevelRecord& r) {
    using K = rules::RecordKeyword;
    switch (r.keyword) {
        case K::BLOCKER_2: CreateBlocker2(r.Int("row"), r.Int("col"), r.Int("row2"), r.Int("col2")); break;
        case K::BLOCKER_4: CreateBlocker4(r.Int("row"), r.Int("col")); break;
        case K::BUTTON_CAGE:
            CreateButtonCage(r.Int("buttonRow"), r.Int("buttonCol"), r.Int("cageRow"), r.Int("cageCol"),
                             r.Int("chargeColor"));
            break;
        case K::CAGE_ONLY: CreateCageOnly(r.Int("row"), r.Int("col"), r.Int("color")); break;
        default: break;
    }
}

void Blockers::CreateBlocker2(int row, int col, int row2, int col2) {
    auto* b = ElementKeeper::On(*m_game.object()).Make<Blocker2>(&m_game, row, col, row2, col2);
    m_listBlockers.push_back(b);
    // The picture also joins the board's background parts, so whatever handles that list handles
    // blockers too.
    m_game.m_listBGParts.push_back(b->m_GO);
}

void Blockers::CreateBlocker4(int row, int col) {
    auto* b = ElementKeeper::On(*m_game.object()).Make<Blocker4>(&m_game, row, col);
    m_listBlockers.push_back(b);
    m_game.m_listBGParts.push_back(b->m_GO);
}

void Blockers::CreateButtonCage(int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor) {
    // A later button cage replaces the earlier one, pictures and all: only the last one acts.
    if (m_buttonCage) m_buttonCage->DestroyPictures();
    // The keeper makes the object and this class holds only a plain pointer to it. Cage-only cells
    // sit in their own list and are not touched by a replacement.
    m_buttonCage = ElementKeeper::On(*m_game.object())
                       .Make<ButtonCage>(&m_game, buttonRow, buttonCol, cageRow, cageCol, chargeColor);
}

void Blockers::CreateCageOnly(int row, int col, int color) {
    m_listCageOnly.push_back(ElementKeeper::On(*m_game.object()).Make<CageOnly>(&m_game, row, col, color));
}

// The plan is worked out from the board's rule data, not from the pictures, and says for each cage
// which walls stay. Running it again is harmless to walls already gone, since their pointers are
// null.
void Blockers::SetCageBorders() {
    const rules::CageWallPlan plan = rules::PlanCageWalls(m_game.m_board.elements.blockers, Game::CurrentLocation());
    auto& w = eng::World::Get();
    // The wall pointers are passed by reference so that clearing them here clears the cage's own
    // fields; otherwise the cage would keep pointers to destroyed objects.
    auto apply = [&w](const rules::CageWalls& keep, eng::Object*& top, eng::Object*& right, eng::Object*& bottom,
                      eng::Object*& left) {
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
    if (m_buttonCage)
        apply(plan.cage, m_buttonCage->m_topGO, m_buttonCage->m_rightGO, m_buttonCage->m_bottomGO,
              m_buttonCage->m_leftGO);
    // Cages and plan entries are paired by index, so both must follow the level's order. The loop
    // ends at the shorter one: with 3 cages and 2 entries, the third keeps all its walls.
    for (size_t i = 0; i < m_listCageOnly.size() && i < plan.cageOnly.size(); ++i) {
        CageOnly* c = m_listCageOnly[i];
        apply(plan.cageOnly[i], c->m_topGO, c->m_rightGO, c->m_bottomGO, c->m_leftGO);
    }
}

void Blockers::OnEvent(const rules::TapEvent& e, Charge* charge) {
    (void)charge;
    if (e.kind == rules::TapEventKind::CageButton) OnCageUnlocked();
}

void Blockers::OnCageUnlocked() {
    if (!m_buttonCage) return;
    m_buttonCage->UnlockCage();
    // The spin waits 0.3 s after the cage has opened. The callback captures this, so the family
    // must still exist when it runs.
    m_game.Invoke("InvokeChargeSpinCageOpen", 0.3f, [this] { InvokeChargeSpinCageOpen(); });
}

void Blockers::InvokeChargeSpinCageOpen() {
    for (Charge* c : m_game.m_listCharge) c->TriggerSpin();
    const int r = eng::Random::Global().Range(0, 100);
    // A draw of 50 or less plays voice 2, a higher one voice 1; without an audio manager only the
    // spin happens.
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayChargeVoice(r <= 50 ? 2 : 1);
}

void Blockers::DestroyCage() {
    if (m_buttonCage) m_buttonCage->DestroyCage();
}

}  // namespace game

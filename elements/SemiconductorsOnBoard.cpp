// The semiconductors on the board: creation, the creep through in half-cell steps, removal.
#include <cmath>
#include <memory>

#include "board/Charge.h"
#include "board/Game.h"
#include "elements/SemiconductorBase.h"
#include "elements/SemiconductorPicture.h"
#include "rules/SemiconductorRules.h"

namespace game {

namespace {

template <class T, class... Args>
T* AddSemiconductor(Game& g, Args... args) {
    auto s = std::make_shared<T>(args...);
    T* raw = s.get();
    g.m_listSemiconductors.push_back(raw);
    g.m_semiconductorsOwned.push_back(std::move(s));
    return raw;
}

size_t Slot(const Charge* charge) { return charge->m_index == rules::BLUE_CHARGE ? 1 : 0; }

}  // namespace

void Game::CreateSemiconductorSingle(int row, int col) { AddSemiconductor<SemiconductorSingle>(*this, row, col); }

void Game::CreateSemiconductorBlocker(int row, int col) { AddSemiconductor<SemiconductorBlocker>(*this, row, col); }

void Game::CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir) {
    AddSemiconductor<SemiconductorTranslator>(*this, row, col, targetRow, targetCol, dir);
}

void Game::CreateSemiconductorBody(float x, float y, float angle, int type) {
    eng::Object* body = CreateSemiconductorBodyPicture(type);
    // The level holds the position on the editor's grid, which is never lowered: the body goes down
    // with the board so that it stays under its pieces.
    if (LocationOffsetApplies()) y -= CELL_SPACING * 0.5f;
    body->transform.position = {x, y, 0};
    body->transform.euler.z = angle;
    m_listSemiBody.push_back(body);
}

bool Game::CheckMoveToSemiconductor(Charge* charge, int targetRow, int targetCol, int dir) {
    const rules::SemiconductorEntry e = rules::DecideSemiconductorEntry(m_board, charge->m_index, {targetRow, targetCol}, dir);
    if (!e.Taken()) return false;
    if (!e.enters) return true;  // a blocker, or a translator of the other axis: no movement, no feedback
    RecordGameBeforeElementMove();
    SetDeltasToCover(charge, e.exit);
    m_board.charges[Slot(charge)].inSemiconduction = true;
    UpdateDeltasCovered(charge);
    charge->MoveBy(m_deltaDistance[Slot(charge)]);
    if (e.type != rules::SemiconductorType::SINGLE) return true;
    if (e.semiconductor < static_cast<int>(m_listSemiconductors.size()))
        m_semiconductorEngaged = m_listSemiconductors[static_cast<size_t>(e.semiconductor)];
    AnimateSemiconductorSingle(charge, m_semiconductorEngaged);
    charge->ScaleDownCharge();
    return true;
}

void Game::SetDeltasToCover(Charge* charge, rules::Cell targetCell) {
    const size_t i = Slot(charge);
    rules::SetDeltasToCover(m_board, charge->m_index, targetCell);
    const rules::ChargeState& cs = m_board.charges[i];
    m_deltaDistance[i] = {};
    m_deltaForward[i] = {};
    if (cs.deltasToCover == 0) return;
    const eng::Vec2 span = (GetPosFromRowCol(targetCell.row, targetCell.col) - charge->object()->position()).xy();
    m_deltaDistance[i] = span * (1.f / static_cast<float>(std::abs(cs.deltasToCover)));
    // The step a push toward the higher column (or row) takes: the entering push's step, signed by it.
    const int entryPush = cs.semiconductionDir == rules::DIR_HORIZONTAL ? cs.pushDir.x : cs.pushDir.y;
    m_deltaForward[i] = m_deltaDistance[i] * static_cast<float>(entryPush);
}

void Game::UpdateDeltasCovered(Charge* charge) { rules::UpdateDeltasCovered(m_board, charge->m_index); }

void Game::HandleSemiconductorChargeMovement(Charge* charge, int push) {
    const size_t i = Slot(charge);
    // Each step retraces the entering step, forwards or backwards: the charge stays on the line from
    // its entry cell to the exit cell and ends exactly on one of them.
    m_deltaDistance[i] = m_deltaForward[i] * static_cast<float>(push);
    UpdateDeltasCovered(charge);
    charge->MoveBy(m_deltaDistance[i]);
    AnimateSemiconductorSingle(charge, m_semiconductorEngaged);
}

void Game::AnimateSemiconductorSingle(Charge* charge, SemiconductorBase* semiconductor) {
    const rules::ChargeState& cs = m_board.charges[Slot(charge)];
    const std::string_view trigger = SemiconductorTriggerFor(cs.deltasCovered, cs.semiconductionDir);
    if (trigger == "idle") charge->ScaleUpCharge();
    if (semiconductor) semiconductor->TryAnimateDirection(trigger);
}

void Game::DestroySemiconductors() {
    // From the last to the first: each one leaves the list as it goes.
    for (size_t i = m_listSemiconductors.size(); i-- > 0;) m_listSemiconductors[i]->DestroySemiconductor();
    m_listSemiconductors.clear();
}

}  // namespace game

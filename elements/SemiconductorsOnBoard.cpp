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

void Game::OnSemiconductorLeg(Charge& charge, const rules::Leg& leg) {
    // The single semiconductor a charge enters squeezes it through; its later steps animate it.
    if (leg.first && leg.element >= 0 && leg.element < static_cast<int>(m_listSemiconductors.size()) &&
        m_board.elements.semiconductors.semiconductors[static_cast<size_t>(leg.element)].type == rules::SemiconductorType::SINGLE) {
        m_semiconductorEngaged = m_listSemiconductors[static_cast<size_t>(leg.element)];
        AnimateSemiconductorSingle(&charge, m_semiconductorEngaged);
        charge.ScaleDownCharge();
        return;
    }
    if (!leg.first) AnimateSemiconductorSingle(&charge, m_semiconductorEngaged);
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

// The conductors on the board: creation, taking a move over, pass animations, removal.
#include <memory>

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "elements/ConductorBase.h"
#include "elements/ConductorPicture.h"
#include "rules/ConductorRules.h"

namespace game {

namespace {

template <class T, class... Args>
void AddConductor(Game& g, Args... args) {
    auto c = std::make_shared<T>(args...);
    g.m_listConductors.push_back(c.get());
    g.m_conductorsOwned.push_back(std::move(c));
}

void PlayConductorTeleport() {
    if (AudioManagerIngame::Instance) AudioManagerIngame::Instance->PlayConductorTeleport();
}

}  // namespace

void Game::CreateConductorSingle(int row, int col) { AddConductor<ConductorSingle>(*this, row, col); }

void Game::CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle) {
    AddConductor<ConductorTranslator>(*this, row, col, targetRow, targetCol, angle);
}

void Game::CreateConductorBlocker(int row, int col, int angle, int type) {
    AddConductor<ConductorBlocker>(*this, row, col, angle, type);
}

void Game::CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle) {
    AddConductor<ConductorBender>(*this, row, col, benderRow, benderCol, targetRow, targetCol, angle);
}

void Game::CreateConductorFace(float x, float y, float angle) {
    eng::Object* face = CreateConductorFacePicture();
    // The level holds the position on the editor's grid, which is never lowered: the face goes down
    // with the board so that it stays on its conductors.
    if (LocationOffsetApplies()) y -= CELL_SPACING * 0.5f;
    face->transform.position = {x, y, 0};
    face->transform.euler.z = angle;
    m_listCondFace.push_back(face);
}

void Game::OnConductorLeg(Charge& charge, const rules::Leg& leg) {
    (void)charge;
    if (!leg.first) return;
    if (leg.kind == rules::LegKind::Conduct && leg.element >= 0 && leg.element < static_cast<int>(m_listConductors.size()))
        m_listConductors[static_cast<size_t>(leg.element)]->TryAnimPass();
    PlayConductorTeleport();
}

void Game::TryAnimateCloseConductors(eng::Object* charge_GO) {
    if (!charge_GO) return;
    const eng::Vec3 at = charge_GO->position();
    for (ConductorBase* c : m_listConductors)
        if (c->m_GO && (c->m_GO->position() - at).xy().Length() < CONDUCTOR_PASS_DIST) c->TryAnimPass();
}

void Game::DestroyConductors() {
    // From the last to the first: each one leaves the list as it goes.
    for (size_t i = m_listConductors.size(); i-- > 0;) m_listConductors[i]->DestroyConductor();
    m_listConductors.clear();
}

}  // namespace game

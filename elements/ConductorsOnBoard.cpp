// The conductors on the board: creation, taking a move over, pass animations, removal.
#include <memory>

#include "audio/AudioManagerIngame.h"
#include "board/Charge.h"
#include "board/Game.h"
#include "board/GameRecorder.h"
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

void Game::RecordGameBeforeElementMove() {
    if (m_nodeDisconnected || m_gameJustRecorded || IsAnyChargeSemiConducting()) return;
    if (m_gameRecorder) m_gameRecorder->RecordGame();
    m_gameJustRecorded = true;
}

bool Game::CheckMoveToConductor(Charge* charge, int targetRow, int targetCol) {
    const rules::ConductorPassage p = rules::DecideConductorMove(m_board, charge->m_index, {targetRow, targetCol});
    if (!p.Taken()) return false;
    if (!p.Moves()) {
        charge->AttemptMoveToPosition();
        return true;
    }
    ConductorBase* conductor =
        p.conductor < static_cast<int>(m_listConductors.size()) ? m_listConductors[static_cast<size_t>(p.conductor)] : nullptr;
    RecordGameBeforeElementMove();
    charge->m_inConduction = true;
    charge->TriggerShrink();
    if (p.type == rules::ConductorType::SINGLE) {
        charge->SetRowColParams({p.landing.row, p.landing.col, true});
        if (conductor) conductor->TryAnimPass();
        PlayConductorTeleport();
        return true;
    }
    Charge::MultiRowColParams params;
    params.mid_row = p.turn.row;
    params.mid_col = p.turn.col;
    params.row = p.landing.row;
    params.col = p.landing.col;
    for (int i = 0; i < p.pathLength; ++i) {
        const rules::Cell cell = p.path[static_cast<size_t>(i)];
        // The travel starts toward the conductor's own picture.
        if (i == 0 && conductor && conductor->m_GO) params.listPos.push_back(conductor->m_GO->position());
        else params.listPos.push_back(GetPosFromRowCol(cell.row, cell.col));
    }
    if (p.type == rules::ConductorType::TRANSLATOR) charge->SetMultiRowColParamsTranslator(std::move(params));
    else charge->SetMultiRowColParamsBender(std::move(params));
    PlayConductorTeleport();
    return true;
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

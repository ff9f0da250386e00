/*
 * Gives each conductor its picture and plays the picture's clips on request. The base constructor
 * finds the board first, because SetPicture needs it to place the picture; the derived
 * constructors then turn that picture. DestroyConductor undoes both links, to the picture and to
 * the board's list.
 */
#include "elements/ConductorBase.h"
#include "elements/Conductors.h"

#include <algorithm>

#include "board/Game.h"
#include "elements/ConductorPicture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

ConductorBase::ConductorBase(ConductorType type, int row, int col) : m_type(type), m_row(row), m_col(col) {
    m_GameScript = Game::Find();
    // A blocker's picture depends on its filler type, which only the derived constructor knows, so
    // it calls SetPicture itself.
    if (type != ConductorType::BLOCKER) SetPicture(CreateConductorPicture(type));
    m_lastPassTimestamp = eng::Time::time();
}

void ConductorBase::SetPicture(eng::Object* picture) {
    m_GO = picture;
    if (!m_GO) return;
    if (m_GameScript) m_GO->transform.position = m_GameScript->GetPosFromRowCol(m_row, m_col);
    m_anim = m_GO->GetComponentInChildren<eng::Animator>();
}

void ConductorBase::RotateTo(float angle) {
    if (m_GO) m_GO->transform.euler.z = angle;
}

void ConductorBase::TryAnimPass() {
    const double now = eng::Time::time();
    // With the 2 s cooldown, a pass at 10.0 blocks one at 11.5 and allows one at 12.0. A refused
    // call leaves the timestamp alone, so frequent calls do not prolong the wait.
    if (now - m_lastPassTimestamp < PASS_COOLDOWN || !m_anim) return;
    m_anim->SetTrigger("pass");
    m_lastPassTimestamp = now;
}

void ConductorBase::TriggerIntroAnim() {
    if (m_anim) m_anim->SetTrigger("intro");
}

void ConductorBase::DestroyConductor() {
    if (m_GO) eng::World::Get().Destroy(m_GO);
    m_GO = nullptr;
    m_anim = nullptr;
    // Changes the list in place, so do not call this from a loop over that same list. The
    // conductor itself is not deleted here.
    if (m_GameScript) std::erase(Conductors::Of(*m_GameScript).m_listConductors, this);
}

ConductorSingle::ConductorSingle(int row, int col) : ConductorBase(ConductorType::SINGLE, row, col) {}

ConductorTranslator::ConductorTranslator(int row, int col, int targetRow, int targetCol, int angle)
    : ConductorBase(ConductorType::TRANSLATOR, row, col), m_targetRow(targetRow), m_targetCol(targetCol) {
    RotateTo(static_cast<float>(angle));
}

ConductorBlocker::ConductorBlocker(int row, int col, int angle, int type)
    : ConductorBase(ConductorType::BLOCKER, row, col) {
    SetPicture(CreateConductorFillerPicture(type));
    if (type == 1) RotateTo(static_cast<float>(angle));
}

ConductorBender::ConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol,
                                 int angle)
    : ConductorBase(ConductorType::BENDER, row, col),
      m_benderRow(benderRow),
      m_benderCol(benderCol),
      m_targetRow(targetRow),
      m_targetCol(targetCol) {
    RotateTo(static_cast<float>(angle));
}

}  // namespace game

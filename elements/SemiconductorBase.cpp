/*
 * Gives each semiconductor its picture and animator, places it on its cell and takes it off the
 * board again. The three kinds differ here in their type, and the translator also stores its
 * target and axis. SemiconductorTriggerFor turns progress through a crossing into a trigger name,
 * which TryAnimateDirection can fire.
 */
#include "elements/SemiconductorBase.h"
#include "elements/Semiconductors.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/Game.h"
#include "elements/SemiconductorPicture.h"
#include "engine/core/World.h"

namespace game {

SemiconductorBase::SemiconductorBase(SemiconductorType type, int row, int col) : m_type(type), m_row(row), m_col(col) {
    m_GameScript = Game::Find();
    m_GO = CreateSemiconductorPicture(type);
    // Without a board the picture stays where it was created.
    if (m_GameScript) m_GO->transform.position = m_GameScript->GetPosFromRowCol(row, col);
    m_anim = m_GO->GetComponentInChildren<eng::Animator>();
}

void SemiconductorBase::TryAnimateDirection(std::string_view strDir) {
    if (m_anim) m_anim->SetTrigger(std::string(strDir));
}

void SemiconductorBase::TriggerIntroAnim() {
    if (m_anim) m_anim->SetTrigger("intro");
}

void SemiconductorBase::DestroySemiconductor() {
    if (m_GO) eng::World::Get().Destroy(m_GO);
    m_GO = nullptr;
    m_anim = nullptr;
    // The list holds plain pointers, so this removes the entry without freeing the semiconductor
    // itself.
    if (m_GameScript) std::erase(Semiconductors::Of(*m_GameScript).m_listSemiconductors, this);
}

SemiconductorSingle::SemiconductorSingle(int row, int col) : SemiconductorBase(SemiconductorType::SINGLE, row, col) {}

SemiconductorBlocker::SemiconductorBlocker(int row, int col)
    : SemiconductorBase(SemiconductorType::BLOCKER, row, col) {}

SemiconductorTranslator::SemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir)
    : SemiconductorBase(SemiconductorType::TRANSLATOR, row, col),
      m_targetRow(targetRow),
      m_targetCol(targetCol),
      m_dir(dir) {}

// The sign gives the direction of travel and the size the progress. On axis 1, steps 1, 2, 3 give
// "left", "center", "right", and -1, -2, -3 give "right", "center", "left".
std::string_view SemiconductorTriggerFor(int deltasCovered, int semiconductionDir) {
    const int n = std::abs(deltasCovered);
    const bool forward = deltasCovered > 0;
    // Any axis other than 1 counts as vertical.
    const bool horizontal = semiconductionDir == 1;
    switch (n) {
        case 0:
        case 4: return "idle";
        case 1: return horizontal ? (forward ? "left" : "right") : (forward ? "top" : "bottom");
        case 2: return "center";
        case 3: return horizontal ? (forward ? "right" : "left") : (forward ? "bottom" : "top");
        default: return "no_dir";
    }
}

}  // namespace game

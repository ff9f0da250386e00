/*
 * Places a shuttling insulator by asking the rules where it stands at the current level clock,
 * then checks the charges from there. The constructor stores the route and timing that each update
 * hands to the rules. The position is worked out afresh rather than added up from frame to frame,
 * so a skipped frame causes no drift.
 */
#include "elements/InsulatorTwoPoint.h"

#include <algorithm>

#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"
#include "rules/TapPlan.h"

namespace game {

InsulatorTwoPoint::InsulatorTwoPoint(Game* game, int row, int col, int targetRow, int targetCol, float speed,
                                     float waitTime)
    : InsulatorBase(game, InsulatorType::TWO_POINT, row, col) {
    m_speed = speed;
    m_totalWaitTime = waitTime;
    m_lerp = 0;
    m_listPath = {m_GO->transform.position, m_gameScript->GetPosFromRowCol(targetRow, targetCol)};
    m_state = STATE::MOVING;
    m_inPointNumber = 0;
    // The path must be filled before this call, which takes an index modulo its size.
    SetLerpPoints();
    m_targetRow = targetRow;
    m_targetCol = targetCol;
    // A dotted track between the two ends shows where it shuttles; it goes with the picture.
    eng::LineRenderer* track = AddLine(m_GO, "track", "Insulator/Track", "Cells", 6, 0.3f);
    track->textureTileLength = 0.5f;
    track->color = eng::Color::Hex(0xd8c0ff, 0.55f);
    track->points = m_listPath;
}

void InsulatorTwoPoint::SetLerpPoints() {
    if (m_GO) m_startPoint = m_GO->transform.position;
    // Wraps round the path: with two points, 0 leads to 1 and 1 leads back to 0.
    const std::size_t next = (static_cast<std::size_t>(m_inPointNumber) + 1) % m_listPath.size();
    m_targetPoint = m_listPath[next];
}

void InsulatorTwoPoint::Update() {
    if (!m_GO) return;
    // Where it is follows the level clock, as the rules reckon it.
    rules::InsulatorData data;
    data.type = rules::InsulatorType::TWO_POINT;
    data.cell = {m_row, m_col};
    data.target = {m_targetRow, m_targetCol};
    data.speed = m_speed;
    data.waitTime = m_totalWaitTime;
    const eng::Vec3 at = m_gameScript->WorldFromRules(
        rules::TwoPointInsulatorAt(m_gameScript->m_board, data, m_gameScript->m_levelClock));
    // Takes x and y from the rules but keeps the picture's own z.
    m_GO->transform.position = {at.x, at.y, m_GO->transform.position.z};
    CheckDistanceWithCharges();
}

}  // namespace game

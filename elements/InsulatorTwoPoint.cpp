#include "elements/InsulatorTwoPoint.h"

#include <algorithm>

#include "board/Game.h"
#include "board/Visuals.h"
#include "engine/core/Time.h"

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
    SetLerpPoints();
    m_startTime = static_cast<float>(eng::Time::time());
    // A dotted track between the two ends shows where it shuttles; it goes with the picture.
    eng::LineRenderer* track = AddLine(m_GO, "track", "Insulator/Track", "Cells", 6, 0.3f);
    track->textureTileLength = 0.5f;
    track->color = eng::Color::Hex(0xd8c0ff, 0.55f);
    track->points = m_listPath;
}

void InsulatorTwoPoint::SetLerpPoints() {
    if (m_GO) m_startPoint = m_GO->transform.position;
    const std::size_t next = (static_cast<std::size_t>(m_inPointNumber) + 1) % m_listPath.size();
    m_targetPoint = m_listPath[next];
}

void InsulatorTwoPoint::Update() {
    if (!m_GO) return;
    if (static_cast<float>(eng::Time::time()) - m_startTime < START_DELAY) return;
    const float dt = eng::Time::deltaTime();
    if (m_state == STATE::WAITING) {
        m_waitedTime += dt;
        if (m_waitedTime > m_totalWaitTime) {
            m_state = STATE::MOVING;
            m_lerp = 0;
            SetLerpPoints();
        }
    } else {
        m_lerp = std::min(1.f, m_lerp + m_speed * dt);
        m_GO->transform.position = eng::Lerp(m_startPoint, m_targetPoint, m_lerp);
        if (m_lerp >= 1.f) {
            m_inPointNumber = (m_inPointNumber + 1) % static_cast<int>(m_listPath.size());
            m_waitedTime = 0;
            m_state = STATE::WAITING;
        }
    }
    CheckDistanceWithCharges();
}

}  // namespace game

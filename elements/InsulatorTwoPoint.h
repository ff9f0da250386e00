#pragma once
// An insulator that shuttles forever between its cell and a target cell, pausing at each end, and
// checks the charges every frame. It keeps still and harmless for its first second.
#include <vector>

#include "elements/InsulatorBase.h"
#include "engine/core/Math.h"

namespace game {

class InsulatorTwoPoint : public InsulatorBase {
public:
    enum class STATE { MOVING = 0, WAITING = 1 };
    static constexpr int COLLISION_CHECK_FREQUENCY = 1;
    static constexpr float START_DELAY = 1.f;

    InsulatorTwoPoint(Game* game, int row, int col, int targetRow, int targetCol, float speed, float waitTime);

    STATE m_state = STATE::MOVING;
    float m_lerp = 0;
    eng::Vec3 m_startPoint, m_targetPoint;
    std::vector<eng::Vec3> m_listPath;  // its own cell, then the target cell
    float m_speed = 0;
    float m_waitedTime = 0;
    float m_totalWaitTime = 0;
    int m_inPointNumber = 0;
    int m_targetRow = 0, m_targetCol = 0;

    void Update() override;
    void SetLerpPoints();
};

}  // namespace game

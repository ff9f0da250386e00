#pragma once
// A lone charge whose field swings from its start strength to its target strength and back, by 0.1
// a second, checking the charges every fourth frame.
#include "elements/LoneChargeBase.h"

namespace game {

class LoneChargeVaryField : public LoneChargeBase {
public:
    static constexpr int COLLISION_CHECK_FREQUENCY = 4;
    LoneChargeVaryField(Game* game, int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget);

    float m_fieldStrengthStart;
    float m_fieldStrengthTarget;
    float m_fieldPingPong = 0;

    void Update() override;
};

}  // namespace game

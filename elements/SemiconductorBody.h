#pragma once
// The component on a semiconductor body's picture: its type (0, 1 or 2, three looks) and a jelly
// wobble that nothing on the board starts by itself.
#include "engine/core/Behaviour.h"

namespace game {

class SemiconductorBody : public eng::Behaviour {
public:
    int m_type = 0;

    // One wobble of one time unit: scale (1 - 0.15 sin 2 pi t, 1 + 0.2 sin 2 pi t), slowing down
    // after three quarters, then back to (1, 1, 1).
    void StartWobble();
    eng::Task WobbleBody();

private:
    eng::CoroutineId m_wobbleId = 0;
};

}  // namespace game

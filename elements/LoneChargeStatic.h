#pragma once
// A lone charge with a field of fixed strength, checking the charges every third frame.
#include "elements/LoneChargeBase.h"

namespace game {

class LoneChargeStatic : public LoneChargeBase {
public:
    static constexpr int COLLISION_CHECK_FREQUENCY = 3;
    LoneChargeStatic(Game* game, int row, int col, int color, float fieldStrength);
    void Update() override;
};

}  // namespace game

#pragma once
// An insulator that stands on its cell and checks the charges every third frame.
#include "elements/InsulatorBase.h"

namespace game {

class InsulatorStatic : public InsulatorBase {
public:
    static constexpr int COLLISION_CHECK_FREQUENCY = 3;
    InsulatorStatic(Game* game, int row, int col);
    void Update() override;
};

}  // namespace game

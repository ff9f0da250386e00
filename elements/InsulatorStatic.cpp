/*
 * Has the insulator check the charges on frames whose count divides by three, such as 0, 3 and 6.
 */
#include "elements/InsulatorStatic.h"

#include "engine/core/Time.h"

namespace game {

InsulatorStatic::InsulatorStatic(Game* game, int row, int col) : InsulatorBase(game, InsulatorType::STATIC, row, col) {}

void InsulatorStatic::Update() {
    if (eng::Time::frameCount() % COLLISION_CHECK_FREQUENCY == 0) CheckDistanceWithCharges();
}

}  // namespace game

#include "elements/LoneChargeStatic.h"

#include "engine/core/Time.h"

namespace game {

LoneChargeStatic::LoneChargeStatic(Game* game, int row, int col, int color, float fieldStrength)
    : LoneChargeBase(game, LoneChargeType::STATIC, row, col, color, fieldStrength) {}

void LoneChargeStatic::Update() {
    if (eng::Time::frameCount() % COLLISION_CHECK_FREQUENCY == 0) CheckCollisionWithCharges();
}

}  // namespace game

#include "elements/LoneChargeStatic.h"

#include "engine/core/Time.h"

namespace game {

LoneChargeStatic::LoneChargeStatic(Game* game, int row, int col, int color, float fieldStrength)
    : LoneChargeBase(game, LoneChargeType::STATIC, row, col, color, fieldStrength) {}

// Its field is fixed; what it does to the charges, the rules' plans say.
void LoneChargeStatic::Update() {}

}  // namespace game

#include "elements/LoneChargeVaryField.h"

#include "board/Game.h"
#include "engine/core/Time.h"
#include "rules/LoneChargeRules.h"

namespace game {

LoneChargeVaryField::LoneChargeVaryField(Game* game, int row, int col, int color, float fieldStrengthStart,
                                         float fieldStrengthTarget)
    : LoneChargeBase(game, LoneChargeType::STATIC_VARYING_FIELD, row, col, color, fieldStrengthStart),
      m_fieldStrengthStart(fieldStrengthStart),
      m_fieldStrengthTarget(fieldStrengthTarget) {}

void LoneChargeVaryField::Update() {
    // The field follows the level clock; what it does to the charges, the rules' plans say.
    m_fieldPingPong = m_gameScript->m_levelClock * rules::LONE_CHARGE_SWING_RATE;
    m_fieldStrength = rules::VaryingFieldStrength(m_fieldStrengthStart, m_fieldStrengthTarget, m_fieldPingPong);
    SetFieldScale(m_fieldStrength);
}

}  // namespace game

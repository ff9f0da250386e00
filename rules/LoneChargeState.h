#pragma once
// State of the lone charge family on the board (see LoneChargeRules.h for its rules).
#include <cstdint>
#include <vector>

#include "rules/Grid.h"

namespace rules {

enum class LoneChargeType : int32_t { STATIC = 0, STATIC_VARYING_FIELD = 1 };

// One LONE_CHARGE_STATIC or LONE_CHARGE_VARY_FIELD record.
struct LoneChargeData {
  LoneChargeType type = LoneChargeType::STATIC;
  Cell cell;
  int color = COLOR_RED;         // as the record gives it; the charge of this colour is repelled
  float fieldStrength = 0;       // in cells; a varying field starts at its start strength
  float fieldStrengthStart = 0;  // varying field: the two ends of its swing
  float fieldStrengthTarget = 0;
};

struct LoneChargesState {
  std::vector<LoneChargeData> list;  // level-file order
};

}  // namespace rules

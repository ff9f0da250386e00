#include "rules/Tap.h"

#include "rules/TapPlan.h"

namespace rules {

TapResult ApplyTap(BoardState& state, int batteryIndex) {
  return PlanTap(state, batteryIndex, PlanOptions{}).result;
}

}  // namespace rules

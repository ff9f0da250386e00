#include "rules/Tap.h"

#include "rules/TapPlan.h"

namespace rules {

TapResult ApplyTap(BoardState& state, int batteryIndex) {
  // The solver applies millions of taps: the plan's storage is the thread's, reused.
  thread_local TapPlan plan;
  PlanTapInto(state, batteryIndex, PlanOptions{}, plan);
  return plan.result;
}

TapResult ApplyTap(BoardState& state, int batteryIndex, const PlanOptions& options) {
  thread_local TapPlan plan;
  PlanTapInto(state, batteryIndex, options, plan);
  return plan.result;
}

}  // namespace rules

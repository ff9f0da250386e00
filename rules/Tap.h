#pragma once
// A whole battery tap applied at once: the summary of the tap's plan (TapPlan.h) made without a
// clock. The solver and the level tools use it; the timed board plays the same plan.

#include <array>
#include <optional>

#include "rules/BatteryRules.h"
#include "rules/Board.h"
#include "rules/Outcome.h"
#include "rules/PushRule.h"
#include "rules/StringRules.h"

namespace rules {

enum class ChargeMoveKind {
  NotActed,           // outside the region (or inside a semiconductor of the other axis)
  SemiconductorStep,  // a half-cell step inside a semiconductor
  Bumped,             // the step was refused: a bump in place
  TakenByElement,     // a conductor or a semiconductor took the step over
  Stepped,            // the plain one-cell move
};

struct ChargeMove {
  ChargeMoveKind kind = ChargeMoveKind::NotActed;
  PushDecision decision;
  Cell from;
  Cell to;                // where the charge ends (from, unless it moved)
  bool landed = false;    // a movement ended on `to`: pick-up, cage button and win checks ran
  int releasedNode = -1;  // bead released by the step
  PickUp pickUp;          // bead picked up where it landed
};

struct TapResult {
  bool accepted = false;     // false: no such battery, or a prop battery
  bool batteryDead = false;  // a dead battery: the tap changed nothing
  VoltSpend volts;
  std::array<ChargeMove, 2> charges;  // RED_CHARGE, BLUE_CHARGE
  bool snapshotTaken = false;         // the tap's snapshot, taken before its first change
  ChainSnapshot snapshot;
  bool won = false;
  int stars = 0;             // stars taken on the way
  std::optional<Loss> loss;  // the first loss the tap causes
};

// Applies one tap on battery `batteryIndex` (place order). The gates the timed board applies before
// the push rule (tutorial panel, animation transitions, a battery appearing or recharging, hint
// mode's expected battery, the editor's recording) are its own and are not modelled here.
TapResult ApplyTap(BoardState& state, int batteryIndex);
struct PlanOptions;
// The same with plan options (hint mode, say).
TapResult ApplyTap(BoardState& state, int batteryIndex, const PlanOptions& options);

}  // namespace rules

#pragma once
// The push rule of a battery tap, for one charge and one battery (`OnClickBattery`).
//
// The timed board, for an accepted tap on a battery that is not dead and after spending its volt,
// handles the red charge (index 0) and then the blue one (index 1) within the same frame:
//   1. d = DecidePush(state, i, battery); nothing more for this charge if !d.acts;
//   2. SetChargePushDirection(state, i, battery.dir, d.push)  (the charge's push vector);
//   3. d.semiconducting: HandleSemiconductorChargeMovement(state, i, d.push) and done;
//   4. d.refusal != None: the bump sequence (0.3 s tilt, no cell change, no checks after it);
//   5. otherwise the possible step, in this order: release (FindNodeToDisconnect, snapshot,
//      DisconnectNode), CheckMoveToConductor, CheckMoveToSemiconductor, done if the charge is now
//      inside a semiconductor, else the snapshot if none was taken and the plain 0.3 s movement.
// The blue charge is evaluated on the board as the red charge's release left it, but from cells as
// they were before the tap: cells change only when movements end. ApplyTap (Tap.h) is this same
// order applied at once.

#include "rules/Board.h"

namespace rules {

enum class PushRefusal {
  None,
  OffBoard,    // the target leaves the grid along the push axis
  Blocked,     // a blocker covers the target
  LoneCharge,  // a lone charge of the charge's colour stands on the target
  Cage,        // the locked cage refuses the step
};

struct PushDecision {
  bool acts = false;            // false: the charge is outside the region, or inside a
                                // semiconductor of the other axis
  int push = 0;                 // +1 or -1 along the battery's axis
  PushVector vector;            // the push vector to store (step 2)
  bool semiconducting = false;  // inside a semiconductor of the battery's axis: step 3
  Cell target;                  // the cell one push away
  PushRefusal refusal = PushRefusal::None;

  bool Possible() const { return acts && !semiconducting && refusal == PushRefusal::None; }
};

// The region test: left <= col <= right and top <= row <= bottom.
bool IsInRegion(const BatteryState& battery, Cell cell);

// +1 or -1: the battery's own colour is pushed one cell away from it, the other colour pulled one
// cell toward it (a prop battery matches neither charge).
int PushSign(const BoardState& state, const BatteryState& battery, const ChargeState& charge);

// (push, 0) for a horizontal push, (0, push) for a vertical one.
PushVector PushVectorFor(int dir, int push);
void SetChargePushDirection(BoardState& state, int chargeIndex, int dir, int push);

// (row, col + push) for a horizontal battery, (row + push, col) for a vertical one.
Cell PushTarget(Cell from, int dir, int push);

// The cell in the last push direction of a charge (`GetAdjacentCellFromPush`), read by conductors
// and semiconductors.
Cell GetAdjacentCellFromPush(const BoardState& state, int chargeIndex, Cell from);

// Whether the step onto `target` is possible, tested in this order, a failed test skipping the rest:
// on the board along the push axis, IsChargeBlocked, IsLoneChargePresent, IsChargeCageMoveAllowed.
PushRefusal CheckStepAllowed(const BoardState& state, int chargeIndex, Cell target, int dir);

// Steps 1 to 7 of the push rule for one charge; writes nothing.
PushDecision DecidePush(const BoardState& state, int chargeIndex, const BatteryState& battery);

}  // namespace rules

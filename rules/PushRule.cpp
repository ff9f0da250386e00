/*
 * Works out what a battery does to one charge as a signed step of one along the battery's axis,
 * where +1 leads to a higher column or row. DecidePush runs its tests in turn and returns a
 * decision without touching the board. SetChargePushDirection is the one function here that
 * writes, and GetAdjacentCellFromPush later reads the stored vector back.
 */
#include "rules/PushRule.h"

#include "rules/ElementHooks.h"

namespace rules {

bool IsInRegion(const BatteryState& battery, Cell cell) {
  return battery.left <= cell.col && cell.col <= battery.right && battery.top <= cell.row && cell.row <= battery.bottom;
}

int PushSign(const BoardState& state, const BatteryState& battery, const ChargeState& charge) {
  const bool sameColor = charge.color == battery.color;
  if (battery.dir == DIR_HORIZONTAL) {
    // The comparison is strict, so a battery centred on the charge's own column counts as being on
    // its right and sends its own colour toward lower columns.
    const bool batteryLeft = battery.x < CellCentreX(charge.cell.col);
    if (batteryLeft) return sameColor ? +1 : -1;
    return sameColor ? -1 : +1;
  }
  // World y runs against the row numbers: a battery with the larger y is above, and pushing its
  // own colour away means a higher row, such as 3 to 4.
  const bool batteryAbove = battery.y > CellCentreY(state.gridType, charge.cell.row);
  if (batteryAbove) return sameColor ? +1 : -1;
  return sameColor ? -1 : +1;
}

PushVector PushVectorFor(int dir, int push) {
  if (dir == DIR_HORIZONTAL) return PushVector{push, 0};
  return PushVector{0, push};
}

void SetChargePushDirection(BoardState& state, int chargeIndex, int dir, int push) {
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return;
  state.charges[static_cast<std::size_t>(chargeIndex)].pushDir = PushVectorFor(dir, push);
}

Cell PushTarget(Cell from, int dir, int push) {
  if (dir == DIR_HORIZONTAL) return Cell{from.row, from.col + push};
  return Cell{from.row + push, from.col};
}

Cell GetAdjacentCellFromPush(const BoardState& state, int chargeIndex, Cell from) {
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return from;
  const PushVector& push = state.charges[static_cast<std::size_t>(chargeIndex)].pushDir;
  return Cell{from.row + push.y, from.col + push.x};
}

PushRefusal CheckStepAllowed(const BoardState& state, int chargeIndex, Cell target, int dir) {
  // Cells count from 1. Only the coordinate along the push is tested, because the step leaves the
  // other one unchanged.
  const bool onBoard = dir == DIR_HORIZONTAL ? 1 <= target.col && target.col <= state.maxColumns
                                             : 1 <= target.row && target.row <= state.maxRows;
  if (!onBoard) return PushRefusal::OffBoard;
  if (IsChargeBlocked(state, target)) return PushRefusal::Blocked;
  if (IsLoneChargePresent(state, chargeIndex, target)) return PushRefusal::LoneCharge;
  if (!IsChargeCageMoveAllowed(state, chargeIndex, target)) return PushRefusal::Cage;
  return PushRefusal::None;
}

PushDecision DecidePush(const BoardState& state, int chargeIndex, const BatteryState& battery) {
  PushDecision decision;
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return decision;
  const ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];

  // 1. Inside a semiconductor only batteries of the crossing's axis act.
  if (charge.inSemiconduction && charge.semiconductionDir != battery.dir) return decision;
  // 2. Region.
  if (!IsInRegion(battery, charge.cell)) return decision;
  // Set before the step is checked, so a refused push still acts and its vector still gets stored.
  decision.acts = true;
  // 3. Sign, 4. push vector.
  decision.push = PushSign(state, battery, charge);
  decision.vector = PushVectorFor(battery.dir, decision.push);
  // 5. A charge inside a semiconductor is stepped by the semiconductor.
  if (charge.inSemiconduction) {
    decision.semiconducting = true;
    // The target and refusal keep their defaults on this path, so a refusal of None does not mean
    // a plain step is allowed; Possible() tests semiconducting as well.
    return decision;
  }
  // 6. Target, 7. checks in order.
  decision.target = PushTarget(charge.cell, battery.dir, decision.push);
  decision.refusal = CheckStepAllowed(state, chargeIndex, decision.target, battery.dir);
  return decision;
}

}  // namespace rules

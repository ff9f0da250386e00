/*
 * Moves charges through semiconductors by counting signed half steps against a total fixed on
 * entry. DecideSemiconductorEntry finds the exit without writing, EnterSemiconductor stores the
 * crossing on the charge and makes the first half step, and later taps add theirs through
 * StepInSemiconductor. The charge's push vector must be set before these calls, since both the
 * total and the size of a step come from it. A count back at zero ends the crossing at the entry
 * cell, and a count equal to the total ends it at the exit.
 */
#include "rules/SemiconductorRules.h"

#include <cstdlib>

#include "rules/PushRule.h"

namespace rules {

namespace {

Cell RecordCell(const LevelRecord& record, const char* row, const char* col) {
  return Cell{record.Int(row), record.Int(col)};
}

bool ValidCharge(int chargeIndex) { return chargeIndex == RED_CHARGE || chargeIndex == BLUE_CHARGE; }

}  // namespace

void BuildSemiconductors(BoardState& state) {
  SemiconductorsState& semis = state.elements.semiconductors;
  // Starting from an empty state lets a repeated build replace the list instead of adding every
  // semiconductor twice.
  semis = SemiconductorsState{};
  for (const LevelRecord& record : state.elements.records) {
    SemiconductorState s;
    switch (record.keyword) {
      case RecordKeyword::SEMICONDUCTOR_SINGLE:
        s.type = SemiconductorType::SINGLE;
        break;
      case RecordKeyword::SEMICONDUCTOR_BLOCKER:
        s.type = SemiconductorType::BLOCKER;
        break;
      case RecordKeyword::SEMICONDUCTOR_TRANSLATOR:
        s.type = SemiconductorType::TRANSLATOR;
        s.target = RecordCell(record, "targetRow", "targetCol");
        s.dir = record.Int("dir");
        break;
      default:
        // This continues the record loop, not the switch, so records of other families add nothing
        // to the list.
        continue;
    }
    s.cell = RecordCell(record, "row", "col");
    semis.semiconductors.push_back(s);
  }
}

int FindSemiconductor(const BoardState& state, Cell cell) {
  const auto& list = state.elements.semiconductors.semiconductors;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].cell == cell) return static_cast<int>(i);
  return -1;
}

int StepsToCover(const BoardState& state, int chargeIndex, Cell exit, int* axis) {
  if (axis) *axis = 0;
  if (!ValidCharge(chargeIndex)) return 0;
  const ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];
  if (charge.pushDir.x != 0) {
    if (axis) *axis = DIR_HORIZONTAL;
    // A charge in column 3 with its exit in column 5 has 2 * (5 - 3) = 4 half steps to cover; with
    // the exit in column 1 it has -4.
    return 2 * (exit.col - charge.cell.col);
  }
  if (charge.pushDir.y != 0) {
    if (axis) *axis = DIR_VERTICAL;
    return 2 * (exit.row - charge.cell.row);
  }
  return 0;
}

SemiconductorEntry DecideSemiconductorEntry(const BoardState& state, int chargeIndex, Cell target, int dir) {
  SemiconductorEntry e;
  if (!ValidCharge(chargeIndex)) return e;
  e.semiconductor = FindSemiconductor(state, target);
  if (e.semiconductor < 0) return e;
  const SemiconductorState& s = state.elements.semiconductors.semiconductors[static_cast<std::size_t>(e.semiconductor)];
  e.type = s.type;
  switch (s.type) {
    case SemiconductorType::BLOCKER:
      // The index is already set, so Taken() is true although the charge does not enter. That is
      // how a refusal differs from a cell with no semiconductor.
      return e;
    case SemiconductorType::TRANSLATOR:
      if (s.dir != dir) return e;
      e.exit = s.target;
      break;
    case SemiconductorType::SINGLE:
      // The vector is applied to the semiconductor's cell, not the charge's: pushed +1 from column
      // 3 onto a semiconductor in column 4, the charge will leave at column 5.
      e.exit = GetAdjacentCellFromPush(state, chargeIndex, target);
      break;
  }
  // A crossing that would end off the grid is refused like a blocker, as a conductor refuses such
  // a passage: the charge bumps and stays where it is.
  e.enters = IsOnGrid(state, e.exit) && StepsToCover(state, chargeIndex, e.exit) != 0;
  return e;
}

void SetDeltasToCover(BoardState& state, int chargeIndex, Cell exit) {
  if (!ValidCharge(chargeIndex)) return;
  ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];
  charge.deltasCovered = 0;
  int axis = 0;
  const int steps = StepsToCover(state, chargeIndex, exit, &axis);
  if (axis == 0) return;  // no push: nothing to cover
  charge.semiconductionDir = axis;
  charge.deltasToCover = steps;
  charge.semiconductionTarget = exit;
}

Crossing UpdateDeltasCovered(BoardState& state, int chargeIndex) {
  if (!ValidCharge(chargeIndex)) return Crossing::Inside;
  ChargeState& charge = state.charges[static_cast<std::size_t>(chargeIndex)];
  // The horizontal part goes first, as in StepsToCover, so the count and the total are measured on
  // the same axis.
  charge.deltasCovered += charge.pushDir.x != 0 ? charge.pushDir.x : charge.pushDir.y;
  // One push in and one push back give 1 and then 0. The cell was not changed on the way in, so
  // clearing the flag is enough.
  if (charge.deltasCovered == 0) {
    charge.inSemiconduction = false;
    return Crossing::BackOut;
  }
  if (charge.deltasCovered == charge.deltasToCover) {
    charge.inSemiconduction = false;
    charge.cell = charge.semiconductionTarget;
    return Crossing::Through;
  }
  return Crossing::Inside;
}

void EnterSemiconductor(BoardState& state, int chargeIndex, const SemiconductorEntry& entry) {
  if (!entry.enters || !ValidCharge(chargeIndex)) return;
  SetDeltasToCover(state, chargeIndex, entry.exit);
  // With a unit push the first half step brings the count to 1 or -1, which is neither zero nor an
  // even total, so the charge is still inside after the entering tap.
  state.charges[static_cast<std::size_t>(chargeIndex)].inSemiconduction = true;
  UpdateDeltasCovered(state, chargeIndex);
}

Crossing StepInSemiconductor(BoardState& state, int chargeIndex) {
  if (!ValidCharge(chargeIndex)) return Crossing::Inside;
  return UpdateDeltasCovered(state, chargeIndex);
}

ElementMove CheckMoveToSemiconductor(BoardState& state, int chargeIndex, Cell target, int dir) {
  const SemiconductorEntry entry = DecideSemiconductorEntry(state, chargeIndex, target, dir);
  if (!entry.Taken()) return {};
  EnterSemiconductor(state, chargeIndex, entry);
  ElementMove move;
  // Reported as taken even when the semiconductor refused the charge, so the caller does not go on
  // to make a plain step. No landing is given, because the cell has not changed.
  move.taken = true;
  return move;
}

ElementMove HandleSemiconductorChargeMovement(BoardState& state, int chargeIndex, int /*push*/) {
  // The push vector of this tap is already set and says which way the step goes.
  ElementMove move;
  if (!ValidCharge(chargeIndex) || !state.charges[static_cast<std::size_t>(chargeIndex)].inSemiconduction) return move;
  move.taken = true;
  // Both ways out report a landing: the entry cell after BackOut, and after Through the exit cell
  // that UpdateDeltasCovered has just stored.
  if (StepInSemiconductor(state, chargeIndex) != Crossing::Inside)
    move.landing = state.charges[static_cast<std::size_t>(chargeIndex)].cell;
  return move;
}

}  // namespace rules

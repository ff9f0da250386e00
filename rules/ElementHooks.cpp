#include "rules/ElementHooks.h"

namespace rules {

// EXTENSION POINT: blockers (BLOCKER_2, BLOCKER_4).
bool IsChargeBlocked(const BoardState&, Cell) { return false; }

// EXTENSION POINT: lone charges (LONE_CHARGE_STATIC, LONE_CHARGE_VARY_FIELD).
bool IsLoneChargePresent(const BoardState&, int, Cell) { return false; }

// EXTENSION POINT: the button cage and its cage-only cells (BUTTON_CAGE, CAGE_ONLY).
bool IsChargeCageMoveAllowed(const BoardState&, int, Cell) { return true; }

// EXTENSION POINT: conductors (CONDUCTOR_SINGLE, _TRANSLATOR, _BENDER, _BLOCKER).
ElementMove CheckMoveToConductor(BoardState&, int, Cell) { return {}; }

// EXTENSION POINT: semiconductors (SEMICONDUCTOR_SINGLE, _TRANSLATOR, _BLOCKER).
ElementMove CheckMoveToSemiconductor(BoardState&, int, Cell, int) { return {}; }

// EXTENSION POINT: half-cell steps inside a semiconductor.
ElementMove HandleSemiconductorChargeMovement(BoardState&, int, int) { return {}; }

// EXTENSION POINT: the cage button.
void CheckButtonCagePress(BoardState&, int) {}

bool IsAnyChargeSemiConducting(const BoardState& state) {
  return state.charges[RED_CHARGE].inSemiconduction || state.charges[BLUE_CHARGE].inSemiconduction;
}

}  // namespace rules

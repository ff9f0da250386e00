#pragma once
// Where the board elements join the push rule and the end of a movement.
//
// EXTENSION POINTS: the element rules (blockers, lone charges, cages, conductors, semiconductors)
// are written here later, from the element state in BoardState::elements. Until then every hook
// refuses nothing and takes nothing over, so the push rule runs as on a board without elements.
// The push rule calls them in this order (PushRule.h, Tap.h):
//   target on the board -> IsChargeBlocked -> IsLoneChargePresent -> IsChargeCageMoveAllowed
//   -> (string release) -> CheckMoveToConductor -> CheckMoveToSemiconductor -> plain step,
// and HandleSemiconductorChargeMovement instead of all of that for a charge inside a semiconductor.

#include <optional>

#include "rules/Board.h"

namespace rules {

// Turns the element records of state.elements.records into each family's typed state; called
// once by BuildBoard after the string is linked. Each family builds its part in its own file.
void BuildElements(BoardState& state);
void BuildConductors(BoardState& state);
void BuildSemiconductors(BoardState& state);
void BuildInsulators(BoardState& state);
void BuildLoneCharges(BoardState& state);
void BuildCollectables(BoardState& state);
void BuildBlockers(BoardState& state);

// A move an element took over from the push rule.
struct ElementMove {
  bool taken = false;           // the element handled the step; the push rule does nothing more
  std::optional<Cell> landing;  // the cell the charge ends on when the element moves it there
};

// A blocker covers the cell: a battery push onto it is refused.
bool IsChargeBlocked(const BoardState& state, Cell target);
// A lone charge of the charge's own colour stands on the cell: the push is refused.
bool IsLoneChargePresent(const BoardState& state, int chargeIndex, Cell cell);
// The locked cage lets the caged charge move only between cage cells and keeps the other out.
bool IsChargeCageMoveAllowed(const BoardState& state, int chargeIndex, Cell cell);

// A conductor on the target cell carries the charge on (single, translator, bender) or refuses
// the move like a wall (conductor blocker).
ElementMove CheckMoveToConductor(BoardState& state, int chargeIndex, Cell target);
// A semiconductor on the target cell takes the charge in (single, matching translator) or stops it
// (blocker, translator of the other axis). `dir` is the tapped battery's axis.
ElementMove CheckMoveToSemiconductor(BoardState& state, int chargeIndex, Cell target, int dir);
// One half-cell step of a charge already inside a semiconductor; `push` is +1 or -1.
ElementMove HandleSemiconductorChargeMovement(BoardState& state, int chargeIndex, int push);

// A charge ended a move: the button cage unlocks when its cell is the button cell.
void CheckButtonCagePress(BoardState& state, int chargeIndex);

// The red or the blue charge is inside a semiconductor (no snapshot is taken meanwhile).
bool IsAnyChargeSemiConducting(const BoardState& state);

}  // namespace rules

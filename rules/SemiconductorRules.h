#pragma once
// Semiconductors: a charge pushed into one creeps through in half-cell steps, one per tap along the
// crossing's axis, and can be pushed back out the way it came.
//   SINGLE      the exit cell is one cell beyond the semiconductor in the push direction, so the
//               crossing takes 4 half steps: the entering tap and three more pushes the same way;
//   TRANSLATOR  the exit cell is its target; only pushes along its own axis take the charge in;
//   BLOCKER     stops the step with no movement and no feedback.
// While a charge is inside, its cell stays the entry cell: it becomes the exit cell only on the
// step that completes the crossing. Only batteries of the crossing's axis act on it (DecidePush),
// and the edges, blockers, lone charges and cages are not consulted for its steps.
//
// The timed board calls DecideSemiconductorEntry, then EnterSemiconductor, and for each later tap
// StepInSemiconductor; each step is the charge's 0.2 s relative move. The hooks in ElementHooks.h
// (CheckMoveToSemiconductor, HandleSemiconductorChargeMovement) are the same calls at once.
#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {

// Fills state.elements.semiconductors from the semiconductor records.
void BuildSemiconductors(BoardState& state);

// The first semiconductor on the cell, in level order, or -1.
int FindSemiconductor(const BoardState& state, Cell cell);

struct SemiconductorEntry {
  int semiconductor = -1;  // index in state.elements.semiconductors.semiconductors; -1: none there
  SemiconductorType type = SemiconductorType::SINGLE;
  bool enters = false;  // false: a blocker, a translator of the other axis, a crossing of no steps or off the grid
  Cell exit;            // the cell the crossing ends on

  bool Taken() const { return semiconductor >= 0; }
};

// What a semiconductor on `target` does with the charge's step; `dir` is the tapped battery's axis
// and the charge's push vector is already the push of this step. Writes nothing.
//
// A translator whose target lies level with the entry cell on the push axis (its own entry cell, or
// a cell straight across the push) would give a crossing of zero steps that can never end: such a
// translator refuses the charge like a blocker.
SemiconductorEntry DecideSemiconductorEntry(const BoardState& state, int chargeIndex, Cell target, int dir);

// The signed half steps from the charge's cell to `exit` along its push axis (2 x the cell
// difference), and the axis (DIR_HORIZONTAL or DIR_VERTICAL; 0 with no push).
int StepsToCover(const BoardState& state, int chargeIndex, Cell exit, int* axis = nullptr);

// `SetDeltasToCover`: covered steps to 0, the crossing's axis and steps to cover toward `exit`.
void SetDeltasToCover(BoardState& state, int chargeIndex, Cell exit);

enum class Crossing {
  Inside,   // still inside
  BackOut,  // pushed back out onto the entry cell (still its cell)
  Through,  // the crossing completed: the charge's cell is now the exit cell
};

// `UpdateDeltasCovered`: one more half step by the push vector's step on the crossing's axis.
Crossing UpdateDeltasCovered(BoardState& state, int chargeIndex);

// Takes the charge in: SetDeltasToCover, inside, and the first half step (UpdateDeltasCovered).
// Does nothing unless `entry.enters`.
void EnterSemiconductor(BoardState& state, int chargeIndex, const SemiconductorEntry& entry);

// One half step of a charge already inside (the caller makes sure it is), by the push vector set
// for this tap.
Crossing StepInSemiconductor(BoardState& state, int chargeIndex);

}  // namespace rules

#pragma once
// Conductors: a conductor on the cell a battery push would put a charge on takes the step over.
//   SINGLE      carries the charge straight on, one cell beyond the conductor, in one move;
//   TRANSLATOR  carries it to its target cell, whatever the push (turning cell = its own cell);
//   BENDER      carries it through its bend cell to its target cell (turning cell = the bend cell);
//   BLOCKER     a filler between conductors: refuses the step like a wall (a bump).
// A passage whose landing (or a bender's bend) lies off the grid is refused like a wall; the cells
// a conductor carries a charge to are not checked against blockers, lone charges or cages.
//
// The timed board asks DecideConductorMove and plays the passage: the single conductor as the plain
// movement over two cells, the others as the charge's conductor travel, which at the turning cell
// sets the charge's cell there and runs the string's pick-up and release toward the final cell (and
// the translator, before it starts, the same from the charge's own cell). CheckMoveToConductor
// (ElementHooks.h) applies the same passage at once.
#include <array>

#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {

// Fills state.elements.conductors from the conductor records.
void BuildConductors(BoardState& state);

// The first conductor on the cell, in level order, or -1.
int FindConductor(const BoardState& state, Cell cell);

struct ConductorPassage {
  int conductor = -1;  // index in state.elements.conductors.conductors; -1: no conductor on the cell
  ConductorType type = ConductorType::SINGLE;
  Cell landing;  // where the charge ends (a blocker: the charge's own cell)
  Cell turn;     // translator: the conductor's cell; bender: the bend cell (the sequences' `mid` cell)
  // The cells whose centres the conductor travel passes, in order: translator (conductor, target),
  // bender (conductor, bend, target); none for the single conductor and the blocker.
  std::array<Cell, 3> path{};
  int pathLength = 0;

  bool Taken() const { return conductor >= 0; }
  bool Moves() const { return Taken() && type != ConductorType::BLOCKER; }
};

// What a conductor on `target` does with the charge's step; the charge's push vector is already the
// push of this step. Writes nothing.
ConductorPassage DecideConductorMove(const BoardState& state, int chargeIndex, Cell target);

// The cell one step from the turning cell toward the final cell: where the string's release is
// looked for when the charge leaves the turning cell.
Cell TurnExitCell(const ConductorPassage& passage);

}  // namespace rules

#pragma once
// Blockers, cages and the cage button.
//
// Only battery pushes consult these (through CheckStepAllowed: blockers first, then lone charges,
// then the cage); conductors, semiconductors and lone charges move a charge without asking them.
#include <array>
#include <vector>

#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {

// The four cells of a BLOCKER_4 whose top-left cell is `topLeft`:
// (r, c), (r, c + 1), (r + 1, c), (r + 1, c + 1).
std::array<Cell, 4> Blocker4Cells(Cell topLeft);
BlockerCells MakeBlocker2(Cell first, Cell second);
BlockerCells MakeBlocker4(Cell topLeft);
// The blocker covers the cell.
bool BlockerCovers(const BlockerCells& blocker, Cell cell);

// The cell belongs to the enclosure: the button cage's cage cell or a cage-only cell. With no
// button cage there is no enclosure.
bool IsCageCell(const BlockersState& blockers, Cell cell);
// The button cage exists and is still locked.
bool IsCageLocked(const BlockersState& blockers);

// A charge ended a move: when the cage is locked and the charge stands on the button, the cage
// unlocks. True only for the press that unlocked it (either charge can press).
bool PressCageButton(BoardState& state, int chargeIndex);

// ---- Wall merging (`SetCageBorders`) -----------------------------------------------------------

// The walls a cage picture keeps.
struct CageWalls {
  bool top = true;
  bool right = true;
  bool bottom = true;
  bool left = true;
  friend bool operator==(const CageWalls&, const CageWalls&) = default;
};

struct CageWallPlan {
  CageWalls cage;                   // the button cage's cage cell
  std::vector<CageWalls> cageOnly;  // one per cage-only cell, in BlockersState::cageOnly order
};

// Which walls stay once adjacent cage cells are merged into one enclosure. Walls are merged only
// in location 4 and only when the level has a button cage; elsewhere every wall stays. Facing walls
// of two adjacent cage-only cells go, and so do the facing walls of a cage-only cell and the cage
// cell; a cage-only cell is never merged with another on the same cell.
CageWallPlan PlanCageWalls(const BlockersState& blockers, int location);

}  // namespace rules

/*
 * Turns a level's records into blockers and cages, then answers from that state whether a charge
 * may step onto a cell. BuildBlockers must run first, because the queries read only the state it
 * fills. PressCageButton is the one place that unlocks the cage, and from then on the cage rule
 * lets every move through. PlanCageWalls is separate from the move rules: it only works out which
 * walls remain in the picture.
 */
#include "rules/BlockerRules.h"

#include <algorithm>

namespace rules {

namespace {

Cell RecordCell(const LevelRecord& record, const char* row, const char* col) {
  return Cell{record.Int(row), record.Int(col)};
}

bool IsCageOnlyCell(const BlockersState& blockers, Cell cell) {
  return std::any_of(blockers.cageOnly.begin(), blockers.cageOnly.end(),
                     [&](const CageOnlyState& c) { return c.cell == cell; });
}

// Removes the facing walls of `a` and `b` when they are side by side; `b` may be null when only
// `a`'s wall is to go (the other side removes its own wall when the pair is visited the other way).
void MergeFacing(Cell a, CageWalls& aWalls, Cell b, CageWalls* bWalls) {
  // Rows grow downward and columns to the right. With a at (2,1) and b at (1,1), a loses its top
  // and b its bottom. Diagonal, distant or identical cells match no branch and keep their walls.
  if (a.col == b.col && a.row == b.row + 1) {  // a directly below b
    aWalls.top = false;
    if (bWalls) bWalls->bottom = false;
  } else if (a.col == b.col && a.row == b.row - 1) {  // a directly above b
    aWalls.bottom = false;
    if (bWalls) bWalls->top = false;
  } else if (a.row == b.row && a.col == b.col + 1) {  // a directly right of b
    aWalls.left = false;
    if (bWalls) bWalls->right = false;
  } else if (a.row == b.row && a.col == b.col - 1) {  // a directly left of b
    aWalls.right = false;
    if (bWalls) bWalls->left = false;
  }
}

}  // namespace

void BuildBlockers(BoardState& state) {
  BlockersState& blockers = state.elements.blockers;
  // Starts from an empty state, since the loop appends: a second build would otherwise double the
  // blockers and could keep an old cage.
  blockers = BlockersState{};
  for (const LevelRecord& record : state.elements.records) {
    switch (record.keyword) {
      case RecordKeyword::BLOCKER_2:
        blockers.blockers.push_back(MakeBlocker2(RecordCell(record, "row", "col"), RecordCell(record, "row2", "col2")));
        break;
      case RecordKeyword::BLOCKER_4:
        blockers.blockers.push_back(MakeBlocker4(RecordCell(record, "row", "col")));
        break;
      case RecordKeyword::BUTTON_CAGE:
        // A second button cage replaces the first.
        blockers.buttonCage =
            ButtonCageState{RecordCell(record, "buttonRow", "buttonCol"), RecordCell(record, "cageRow", "cageCol"),
                            record.Int("chargeColor"), false};
        break;
      case RecordKeyword::CAGE_ONLY:
        // The move rule does not read this colour; it compares charges with the button cage's
        // chargeColor.
        blockers.cageOnly.push_back(CageOnlyState{RecordCell(record, "row", "col"), record.Int("color")});
        break;
      default:
        break;
    }
  }
}

std::array<Cell, 4> Blocker4Cells(Cell topLeft) {
  return {Cell{topLeft.row, topLeft.col}, Cell{topLeft.row, topLeft.col + 1}, Cell{topLeft.row + 1, topLeft.col},
          Cell{topLeft.row + 1, topLeft.col + 1}};
}

BlockerCells MakeBlocker2(Cell first, Cell second) {
  BlockerCells blocker;
  blocker.type = BlockerType::BLOCKER_2;
  blocker.cells[0] = first;
  blocker.cells[1] = second;
  blocker.count = 2;
  return blocker;
}

BlockerCells MakeBlocker4(Cell topLeft) {
  BlockerCells blocker;
  blocker.type = BlockerType::BLOCKER_4;
  blocker.cells = Blocker4Cells(topLeft);
  blocker.count = 4;
  return blocker;
}

bool BlockerCovers(const BlockerCells& blocker, Cell cell) {
  // Keeps the search end inside the array even if count is negative or too large.
  const int count = std::clamp(blocker.count, 0, static_cast<int>(blocker.cells.size()));
  // Only the first count cells are searched, so the two spare cells of a BLOCKER_2 can't match by
  // accident.
  return std::find(blocker.cells.begin(), blocker.cells.begin() + count, cell) != blocker.cells.begin() + count;
}

bool IsChargeBlocked(const BoardState& state, Cell target) {
  const std::vector<BlockerCells>& blockers = state.elements.blockers.blockers;
  return std::any_of(blockers.begin(), blockers.end(), [&](const BlockerCells& b) { return BlockerCovers(b, target); });
}

bool IsCageCell(const BlockersState& blockers, Cell cell) {
  // Cage-only cells count for nothing without a button cage, so a level with them alone restricts
  // no charge.
  if (!blockers.buttonCage) return false;
  return blockers.buttonCage->cage == cell || IsCageOnlyCell(blockers, cell);
}

bool IsCageLocked(const BlockersState& blockers) { return blockers.buttonCage && !blockers.buttonCage->unlocked; }

// Both early exits allow the move: an open or absent cage, and an index that is neither the red
// nor the blue charge. The second also guards the array access below.
bool IsChargeCageMoveAllowed(const BoardState& state, int chargeIndex, Cell cell) {
  const BlockersState& blockers = state.elements.blockers;
  if (!IsCageLocked(blockers)) return true;
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return true;
  // The caged charge is recognised by its colour, not by its index.
  const bool caged = state.charges[static_cast<std::size_t>(chargeIndex)].color == blockers.buttonCage->chargeColor;
  const bool inside = IsCageCell(blockers, cell);
  // The caged charge may move only between cage cells; the free charge may not enter them.
  return caged ? inside : !inside;
}

bool PressCageButton(BoardState& state, int chargeIndex) {
  BlockersState& blockers = state.elements.blockers;
  if (!IsCageLocked(blockers)) return false;
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return false;
  // Reads the charge's stored cell, so the move must already be written to the state when this is
  // called.
  if (state.charges[static_cast<std::size_t>(chargeIndex)].cell != blockers.buttonCage->button) return false;
  blockers.buttonCage->unlocked = true;
  return true;
}

// Same press, for a caller that has no use for the result.
void CheckButtonCagePress(BoardState& state, int chargeIndex) { PressCageButton(state, chargeIndex); }

CageWallPlan PlanCageWalls(const BlockersState& blockers, int location) {
  CageWallPlan plan;
  // Sized before the early return, so the plan has one entry per cage-only cell, with all walls
  // standing, even when nothing is merged.
  plan.cageOnly.resize(blockers.cageOnly.size());
  if (location != 4 || !blockers.buttonCage) return plan;
  const std::size_t n = blockers.cageOnly.size();
  // Visits each pair in both orders, and each visit clears only a's wall, hence the null. Cells
  // (1,2) and (1,3) lose their right and left wall in two separate visits.
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      if (a != b) MergeFacing(blockers.cageOnly[a].cell, plan.cageOnly[a], blockers.cageOnly[b].cell, nullptr);
  // The cage cell is never a here, so its own wall must go in the same call. With the cage at
  // (1,1) and a cage-only cell at (1,2), the cell loses its left wall and the cage its right.
  for (std::size_t a = 0; a < n; ++a)
    MergeFacing(blockers.cageOnly[a].cell, plan.cageOnly[a], blockers.buttonCage->cage, &plan.cage);
  return plan;
}

}  // namespace rules

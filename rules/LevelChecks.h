#pragma once
// Layout checks of a level file that reads: what the reader accepts but no shipped level may have.
//   - exactly two charges, the red one first;
//   - a bead on the bulb's cell (without it the level cannot be won);
//   - every battery place coloured (1 red, 2 blue, 3 prop) with a volt count;
//   - every cell a record places something on lies on the grid (bulb, beads, loose beads, element
//     cells and the cells elements send a charge to);
//   - no element hidden by another: two conductors, semiconductors, blockers, lone charges,
//     insulators or cage-only cells of one family on one cell (the first listed acts), a
//     semiconductor under a conductor (the conductor takes the step first), or anything a charge
//     must reach standing under a blocker (no push enters a blocked cell).
#include <string>
#include <vector>

#include "rules/LevelFile.h"

namespace rules {

struct LayoutProblem {
  int line = 0;  // 1-based line of the record at fault; 0 for the level as a whole
  std::string message;
};

std::vector<LayoutProblem> CheckLayout(const LevelData& level);

}  // namespace rules

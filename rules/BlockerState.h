#pragma once
// State of the blocker family on the board (see BlockerRules.h for its rules): the blockers of two
// and four cells, the button cage and the cage-only cells that widen its enclosure.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Grid.h"

namespace rules {

enum class BlockerType : int32_t { BLOCKER_2 = 0, BLOCKER_4 = 1 };

// The cells one blocker covers: two for BLOCKER_2 (as the level gives them), four for BLOCKER_4
// (the 2 x 2 square below and right of its first cell).
struct BlockerCells {
  BlockerType type = BlockerType::BLOCKER_2;
  std::array<Cell, 4> cells{};
  int count = 0;
};

// The level's one button cage (the last BUTTON_CAGE record read).
struct ButtonCageState {
  Cell button;
  Cell cage;
  int chargeColor = COLOR_RED;  // colour of the caged charge
  bool unlocked = false;        // set for good by a charge ending a move on the button
};

struct CageOnlyState {
  Cell cell;
  int color = 0;  // kept from the level; the cage rule reads the button cage's colour only
};

struct BlockersState {
  std::vector<BlockerCells> blockers;  // BLOCKER_2 and BLOCKER_4 records in file order
  std::optional<ButtonCageState> buttonCage;
  std::vector<CageOnlyState> cageOnly;  // CAGE_ONLY records in file order
};

}  // namespace rules

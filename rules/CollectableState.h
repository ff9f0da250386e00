#pragma once
// State of the collectable family on the board (see CollectableRules.h for its rules).
#include <cstdint>
#include <vector>

#include "rules/Grid.h"

namespace rules {

enum class CollectableType : int32_t { COLLECTABLE_COLORED = 0 };

// Kind codes of a COLLECTABLE_COLORED record (its `color` field).
inline constexpr int COLLECTABLE_RED_STAR = 1;     // taken by the red charge only
inline constexpr int COLLECTABLE_BLUE_STAR = 2;    // taken by the blue charge only
inline constexpr int COLLECTABLE_GOLD_STAR = 3;    // taken by either charge
inline constexpr int COLLECTABLE_SPIN_TOKEN = 4;   // hidden spin token: one spin of the wheel
inline constexpr int COLLECTABLE_VOLTS = 5;        // two battery charges
inline constexpr int COLLECTABLE_PHOTO_FIRST = 6;  // photographs 1 to 10 are codes 6 to 15
inline constexpr int COLLECTABLE_PHOTO_LAST = 15;

struct CollectableItem {
  Cell cell;
  int color = 0;        // kind code
  int points = 0;       // from the level file; no effect on play
  int id = 0;           // 1 for the first collectable of the level file, 2 for the second, ...
  bool picked = false;  // taken in this play, or removed because it was taken in an earlier play
};

struct CollectablesState {
  std::vector<CollectableItem> items;  // COLLECTABLE_COLORED records in file order
  int starsCollected = 0;              // stars taken in this play
};

}  // namespace rules

#pragma once
// State of the insulator family on the board (see InsulatorRules.h for its rules).
#include <cstdint>
#include <vector>

#include "rules/Grid.h"

namespace rules {

enum class InsulatorType : int32_t { STATIC = 0, TWO_POINT = 1 };

// One INSULATOR_STATIC or INSULATOR_TWO_POINT record.
struct InsulatorData {
  InsulatorType type = InsulatorType::STATIC;
  Cell cell;           // where it stands, or where its shuttle starts
  Cell target;         // two-point: the other end of its shuttle; static: its own cell
  float speed = 0;     // two-point: leg progress per second (a leg takes 1 / speed seconds)
  float waitTime = 0;  // two-point: pause at each end, seconds
};

struct InsulatorsState {
  std::vector<InsulatorData> list;  // level-file order
};

}  // namespace rules

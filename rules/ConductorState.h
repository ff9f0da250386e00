#pragma once
// State of the conductor family on the board (see ConductorRules.h for its rules).
#include <cstdint>
#include <vector>

#include "rules/Grid.h"

namespace rules {

enum class ConductorType : int32_t { SINGLE = 0, TRANSLATOR = 1, BLOCKER = 2, BENDER = 3 };

// A conductor as the level placed it (CONDUCTOR_SINGLE, _TRANSLATOR, _BLOCKER, _BENDER records).
// Conductor faces are pictures only and have no state here.
struct ConductorState {
  ConductorType type = ConductorType::SINGLE;
  Cell cell;
  Cell bend;           // benders: the cell the charge turns on
  Cell target;         // translators and benders: the cell the charge ends on
  int angle = 0;       // degrees the picture is turned (translators, benders, straight fillers)
  int fillerType = 0;  // conductor blockers: 0 an angle piece, 1 a straight piece
};

struct ConductorsState {
  std::vector<ConductorState> conductors;  // level-file order: the first one on a cell acts
};

}  // namespace rules

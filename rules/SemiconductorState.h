#pragma once
// State of the semiconductor family on the board (see SemiconductorRules.h for its rules). The
// passage of a charge through a semiconductor is the charge's own state (ChargeState in Board.h).
#include <cstdint>
#include <vector>

#include "rules/Grid.h"

namespace rules {

enum class SemiconductorType : int32_t { SINGLE = 0, TRANSLATOR = 1, BLOCKER = 2 };

// A semiconductor as the level placed it (SEMICONDUCTOR_SINGLE, _BLOCKER, _TRANSLATOR records).
// Semiconductor bodies are pictures only and have no state here.
struct SemiconductorState {
  SemiconductorType type = SemiconductorType::SINGLE;
  Cell cell;
  Cell target;  // translators: the cell the charge ends on
  int dir = 0;  // translators: the only axis they accept, DIR_HORIZONTAL or DIR_VERTICAL
};

struct SemiconductorsState {
  std::vector<SemiconductorState> semiconductors;  // level-file order: the first one on a cell acts
};

}  // namespace rules

#pragma once
// State of the insulator family on the board (see InsulatorRules.h for its rules).
#include <vector>

#include "rules/Grid.h"

namespace rules {

struct InsulatorsState {};

}  // namespace rules

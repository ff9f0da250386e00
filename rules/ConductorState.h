#pragma once
// State of the conductor family on the board (see ConductorRules.h for its rules).
#include <vector>

#include "rules/Grid.h"

namespace rules {

struct ConductorsState {};

}  // namespace rules

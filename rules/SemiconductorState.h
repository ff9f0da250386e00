#pragma once
// State of the semiconductor family on the board (see SemiconductorRules.h for its rules).
#include <vector>

#include "rules/Grid.h"

namespace rules {

struct SemiconductorsState {};

}  // namespace rules

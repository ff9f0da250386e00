#pragma once
// State of the blocker family on the board (see BlockerRules.h for its rules).
#include <vector>

#include "rules/Grid.h"

namespace rules {

struct BlockersState {};

}  // namespace rules

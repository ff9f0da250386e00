#pragma once
// State of the collectable family on the board (see CollectableRules.h for its rules).
#include <vector>

#include "rules/Grid.h"

namespace rules {

struct CollectablesState {};

}  // namespace rules

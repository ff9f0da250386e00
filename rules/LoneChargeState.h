#pragma once
// State of the lonecharge family on the board (see LoneChargeRules.h for its rules).
#include <vector>

#include "rules/Grid.h"

namespace rules {

struct LoneChargesState {};

}  // namespace rules

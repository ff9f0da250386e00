#pragma once
// Blockers, cages and the cage button.
#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {}  // namespace rules

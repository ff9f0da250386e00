#pragma once
// Conductors.
#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {}  // namespace rules

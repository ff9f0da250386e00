#pragma once
// Semiconductors.
#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {}  // namespace rules

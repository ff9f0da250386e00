#pragma once
// Lone charges.
#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {}  // namespace rules

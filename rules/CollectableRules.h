#pragma once
// Collectables and stars.
#include "rules/Board.h"
#include "rules/ElementHooks.h"

namespace rules {}  // namespace rules

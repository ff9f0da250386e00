#pragma once
// The board elements' own state, one part per family, kept inside BoardState so that a copy of
// the board copies everything the rules read. Each family's part and its rules live in its own
// files (ConductorRules.h, SemiconductorRules.h, InsulatorRules.h, LoneChargeRules.h,
// CollectableRules.h, BlockerRules.h).
#include <vector>

#include "rules/BlockerState.h"
#include "rules/CollectableState.h"
#include "rules/ConductorState.h"
#include "rules/InsulatorState.h"
#include "rules/LevelFile.h"
#include "rules/LoneChargeState.h"
#include "rules/SemiconductorState.h"

namespace rules {

struct ElementState {
  std::vector<LevelRecord> records;  // the element records as read, in file order
  ConductorsState conductors;
  SemiconductorsState semiconductors;
  InsulatorsState insulators;
  LoneChargesState loneCharges;
  CollectablesState collectables;
  BlockersState blockers;
};

}  // namespace rules

#include "rules/ElementHooks.h"

// Each hook is written with its element family: BlockerRules.cpp (blockers and cages),
// LoneChargeRules.cpp, ConductorRules.cpp, SemiconductorRules.cpp, InsulatorRules.cpp,
// CollectableRules.cpp.

namespace rules {

void BuildElements(BoardState& state) {
  BuildConductors(state);
  BuildSemiconductors(state);
  BuildInsulators(state);
  BuildLoneCharges(state);
  BuildCollectables(state);
  BuildBlockers(state);
}

bool IsAnyChargeSemiConducting(const BoardState& state) {
  return state.charges[RED_CHARGE].inSemiconduction || state.charges[BLUE_CHARGE].inSemiconduction;
}

}  // namespace rules

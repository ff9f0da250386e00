#include "rules/LoneChargeRules.h"

namespace rules {

void BuildLoneCharges(BoardState&) {}
bool IsLoneChargePresent(const BoardState&, int, Cell) { return false; }

}  // namespace rules

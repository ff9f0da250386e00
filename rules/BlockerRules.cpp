#include "rules/BlockerRules.h"

namespace rules {

void BuildBlockers(BoardState&) {}
bool IsChargeBlocked(const BoardState&, Cell) { return false; }
bool IsChargeCageMoveAllowed(const BoardState&, int, Cell) { return true; }
void CheckButtonCagePress(BoardState&, int) {}

}  // namespace rules

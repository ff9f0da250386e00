#include "rules/SemiconductorRules.h"

namespace rules {

void BuildSemiconductors(BoardState&) {}
ElementMove CheckMoveToSemiconductor(BoardState&, int, Cell, int) { return {}; }
ElementMove HandleSemiconductorChargeMovement(BoardState&, int, int) { return {}; }

}  // namespace rules

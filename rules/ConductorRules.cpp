#include "rules/ConductorRules.h"

namespace rules {

void BuildConductors(BoardState&) {}
ElementMove CheckMoveToConductor(BoardState&, int, Cell) { return {}; }

}  // namespace rules

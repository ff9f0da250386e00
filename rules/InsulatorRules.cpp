#include "rules/InsulatorRules.h"

namespace rules {

void BuildInsulators(BoardState&) {}

}  // namespace rules

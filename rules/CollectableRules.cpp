#include "rules/CollectableRules.h"

namespace rules {

void BuildCollectables(BoardState&) {}

}  // namespace rules

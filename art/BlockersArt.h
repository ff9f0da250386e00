#pragma once
// The blockers of locations 1 to 4 in their two sizes ("Blocker/L/2", "Blocker/L/4") and the cage
// pieces ("Cage/Floor", "Cage/Wall", "Cage/Bar", "Cage/Button").
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterBlockersArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art

#pragma once
// The semiconductor family's sprites: the single semiconductor, the piece the translator and the
// blocker share, the glowing core that shows where a charge sits, and the three bodies.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterSemiconductorArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art

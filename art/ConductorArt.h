#pragma once
// The conductor family's sprites: the single, translator and bender conductors, the two filler
// pieces (angle and straight), the conductor face and the flash behind them. Every piece has its
// energy overlay under its path + "/Shine", which the animations brighten and fade.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterConductorArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art

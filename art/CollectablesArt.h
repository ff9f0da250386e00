#pragma once
// The collectables' sprites: the three stars, the hidden spin token, the volts pick-up, the
// photograph frame and the pick effects ("Collectable/..."). The photographs shown in the frame
// are the photographs screen's own ("Memento/M1" .. "Memento/M10").
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterCollectablesArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art

#pragma once
// The lone charges: a glowing charged orb of each colour and the ring of its field.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterLoneChargeArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art

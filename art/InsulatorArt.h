#pragma once
// The insulators: the glass bell that stands still, the rubber ball that shuttles, their shared
// face parts, the shuttle's dotted track, and the lettered expression bubbles of each language folder.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterInsulatorArt(const std::function<void(const std::string&, eng::SpriteDef)>& add);

}  // namespace art

#pragma once
// Every sprite of the game's board art, registered under its resource path ("Charges/Red/Body",
// "Battery/Pip", "Grid/3", ...). Sprites are drawings in world units; the engine rasterises them at
// the pixel density the screen needs.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterAll(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

}  // namespace art

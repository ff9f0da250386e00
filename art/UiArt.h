#pragma once
// The art of the menus and the HUD (buttons, icons, panels, the logo emblem), the guiding arrow and the
// game's backdrop, registered under their resource paths ("UI/Button/Green", "UI/Icon/Star", "BG/Game").
//
// UI sprites are measured at 1 unit = 100 pixels of the 1080 x 1920 reference screen (a 420 x 150
// button is 4.2 x 1.5 units); the UI stretches each one to its element's rectangle. "FX/Arrow" and
// "BG/Game" are in world units.
#include <functional>
#include <string>

#include "engine/canvas/SpriteDef.h"

namespace art {

void RegisterUiArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

// The backdrops alone ("BG/Game"); RegisterUiArt calls it.
void RegisterBackgrounds(const std::function<void(const std::string& path, eng::SpriteDef)>& add);

}  // namespace art

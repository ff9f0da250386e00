#pragma once
// How a sprite is made: a drawing function in world units, rasterised by the engine at whatever
// pixel density the screen needs, so art stays crisp at any window size.
#include <functional>
#include <string>

namespace eng {

class Canvas;

struct SpriteDef {
    float width = 1.f;  // size of the sprite's box in world units
    float height = 1.f;
    float pivotX = 0.5f;  // pivot inside the box, 0..1 from the left
    float pivotY = 0.5f;  // 0..1 from the top
    // Draws into a canvas whose user space is the box: x from 0 to width, y from 0 (top) to height.
    std::function<void(Canvas&)> draw;
};

}  // namespace eng

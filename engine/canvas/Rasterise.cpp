/*
 * Sizes an image from a sprite's box, then lets the sprite's own function draw into it through a
 * temporary canvas.
 */
#include "engine/canvas/Rasterise.h"

#include <cmath>

#include "engine/canvas/Canvas.h"

namespace eng {

namespace {

constexpr float kMaxSide = 8192.f;  // pixels; anything larger is a mistake, not a sprite

int PixelSide(float units, float pixelsPerUnit) {
    // The slack absorbs rounding noise: 64.0002 pixels gives 64, while 64.5 still gives 65.
    const float px = std::ceil(units * pixelsPerUnit - 1e-3f);
    // The negated test also turns NaN into 0, which makes the caller return an empty image.
    if (!(px >= 1.f) || px > kMaxSide) return 0;
    return static_cast<int>(px);
}

}  // namespace

Image RasteriseSprite(const SpriteDef& sprite, float pixelsPerUnit) {
    const int w = PixelSide(sprite.width, pixelsPerUnit);
    const int h = PixelSide(sprite.height, pixelsPerUnit);
    if (w == 0 || h == 0 || !sprite.draw) return {};
    Image image(w, h);
    Canvas canvas(image, pixelsPerUnit);
    sprite.draw(canvas);
    return image;
}

}  // namespace eng

#pragma once
// Draws a sprite's vector art into a fresh image at a given pixel density.
#include "engine/canvas/Image.h"
#include "engine/canvas/SpriteDef.h"

namespace eng {

// The image is ceil(width * pixelsPerUnit) x ceil(height * pixelsPerUnit) pixels, transparent where the
// drawing leaves it untouched; the box maps onto it with no padding. A sprite without a drawing, or
// with a size that is not positive and finite, gives an empty image.
Image RasteriseSprite(const SpriteDef& sprite, float pixelsPerUnit);

}  // namespace eng

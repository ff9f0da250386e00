#pragma once
// What a fill or a stroke is painted with: a solid colour, a linear gradient or a radial gradient.
// Gradient coordinates are in the canvas's user space at the moment of Fill() or Stroke().
#include <vector>

#include "engine/core/Color.h"

namespace eng {

struct ColorStop {
    float offset = 0.f;  // 0..1 along the gradient
    Color color;
};

struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color color = Color::Black();
    // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0), radius r, focal point (x1, y1).
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
    std::vector<ColorStop> stops;  // any order; sorted when painted

    Paint() = default;
    Paint(const Color& c) : color(c) {}  // NOLINT: a colour is a paint

    static Paint Linear(float fromX, float fromY, float toX, float toY, std::vector<ColorStop> stops = {}) {
        Paint p;
        p.kind = Kind::Linear;
        p.x0 = fromX, p.y0 = fromY, p.x1 = toX, p.y1 = toY;
        p.stops = std::move(stops);
        return p;
    }
    // A circle gradient: offset 0 at the centre, 1 on the rim.
    static Paint Radial(float cx, float cy, float radius, std::vector<ColorStop> stops = {}) {
        return Radial(cx, cy, radius, cx, cy, std::move(stops));
    }
    // Offset 0 at the focal point, 1 on the rim; a focal point outside the circle is pulled just inside it.
    static Paint Radial(float cx, float cy, float radius, float fx, float fy, std::vector<ColorStop> stops = {}) {
        Paint p;
        p.kind = Kind::Radial;
        p.x0 = cx, p.y0 = cy, p.r = radius, p.x1 = fx, p.y1 = fy;
        p.stops = std::move(stops);
        return p;
    }
};

}  // namespace eng

/*
 * Holds a colour as four floats and offers packed-RGB construction, tinting and blending, none of
 * which clamps the channels.
 */
#pragma once
// A colour with float channels 0..1 in straight alpha.
#include <cstdint>

namespace eng {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.f) {
        // 0xFF8000 gives r 255/255 = 1, g 128/255 = about 0.5 and b 0; bits above the low 24 are
        // ignored.
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color Grey(float v, float alpha = 1.f) { return {v, v, v, alpha}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied as well, so tinting with White changes nothing.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A t outside 0..1 extrapolates past the two colours.
inline Color LerpColor(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace eng

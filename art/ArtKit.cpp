/*
 * Helpers that build colours, gradients, sprite definitions and shapes for the art files. The Fill
 * functions, SoftEllipse and Gloss begin their own path and paint it, replacing the caller's
 * current path. The Path functions only append outlines, so the caller begins the path first and
 * fills or strokes it afterwards, and several shapes can share one fill. Coordinates have y
 * pointing down.
 */
#include "art/ArtKit.h"

#include <cmath>

namespace art {

// t is not clamped: values outside 0 to 1 run past the two colours. From 0.2 to 0.6 with t 0.25 a
// channel becomes 0.3.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The target takes the alpha of c, so only the colour changes and not the opacity.
Color Lighter(const Color& c, float t) { return Mix(c, Color(1, 1, 1, c.a), t); }
Color Darker(const Color& c, float t) { return Mix(c, Color(0, 0, 0, c.a), t); }

eng::SpriteDef MakeSprite(float width, float height, std::function<void(Canvas&)> draw, float pivotX, float pivotY) {
    eng::SpriteDef def;
    def.width = width;
    def.height = height;
    def.pivotX = pivotX;
    def.pivotY = pivotY;
    // The drawing is stored, not run, so anything it captures by reference must still exist when
    // it is called.
    def.draw = std::move(draw);
    return def;
}

Paint BallPaint(float cx, float cy, float r, float fx, float fy, const Color& light, const Color& mid,
                const Color& dark) {
    return Paint::Radial(cx, cy, r, fx, fy, {{0.f, light}, {0.55f, mid}, {1.f, dark}});
}

Paint VerticalPaint(float top, float bottom, std::initializer_list<ColorStop> stops) {
    return Paint::Linear(0, top, 0, bottom, stops);
}

Paint HorizontalPaint(float left, float right, std::initializer_list<ColorStop> stops) {
    return Paint::Linear(left, 0, right, 0, stops);
}

void FillCircle(Canvas& c, float cx, float cy, float r, const Paint& paint) {
    c.SetFill(paint);
    c.BeginPath();
    c.Circle(cx, cy, r);
    c.Fill();
}

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Paint& paint) {
    c.SetFill(paint);
    c.BeginPath();
    c.Ellipse(cx, cy, rx, ry);
    c.Fill();
}

void SoftEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Color& color, float core) {
    // A zero or negative radius draws nothing and never reaches the scale.
    if (rx <= 0.f || ry <= 0.f) return;
    c.Save();
    c.Translate(cx, cy);
    // Scaling a unit circle turns the round gradient into an elliptic one. The core is a fraction
    // of the radius: with rx 2 and core 0.7 the full colour reaches 1.4 from the centre.
    c.Scale(rx, ry);
    c.SetFill(Paint::Radial(0, 0, 1, {{0.f, color}, {core, color}, {1.f, color.WithAlpha(0.f)}}));
    c.BeginPath();
    c.Circle(0, 0, 1);
    c.Fill();
    c.Restore();
}

void Gloss(Canvas& c, float cx, float cy, float rx, float ry, float angle, float alpha) {
    c.Save();
    c.Translate(cx, cy);
    c.Rotate(angle);
    // The gradient is set after the rotation, so the fade tilts with the ellipse.
    c.SetFill(Paint::Linear(0, -ry, 0, ry, {{0.f, White(alpha)}, {1.f, White(0.f)}}));
    c.BeginPath();
    c.Ellipse(0, 0, rx, ry);
    c.Fill();
    c.Restore();
}

void StarPath(Canvas& c, float cx, float cy, float outer, float inner, int points, float rotation) {
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate, half a tip spacing apart; 5 points give 10 corners at
        // 36 degrees. Subtracting a quarter turn puts the first tip at the top.
        const float a = rotation - kPi / 2 + kPi * i / points;
        const float r = (i % 2 == 0) ? outer : inner;
        const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) c.MoveTo(x, y);
        else c.LineTo(x, y);
    }
    c.ClosePath();
}

void TwinklePath(Canvas& c, float cx, float cy, float r, float waist) {
    // The waist sets how far the curves' control points lie from the centre. At 0.5 the sides are
    // straight, and smaller values pinch them inwards.
    const float w = r * waist;
    c.MoveTo(cx, cy - r);
    c.QuadTo(cx + w, cy - w, cx + r, cy);
    c.QuadTo(cx + w, cy + w, cx, cy + r);
    c.QuadTo(cx - w, cy + w, cx - r, cy);
    c.QuadTo(cx - w, cy - w, cx, cy - r);
    c.ClosePath();
}

void HeartPath(Canvas& c, float cx, float cy, float s) {
    // Starts at the bottom tip, goes up the left side to the notch and down the right. The right
    // half mirrors the left offsets, so change them in pairs.
    c.MoveTo(cx, cy + 0.42f * s);
    c.CubicTo(cx - 0.12f * s, cy + 0.3f * s, cx - 0.55f * s, cy + 0.02f * s, cx - 0.5f * s, cy - 0.22f * s);
    c.CubicTo(cx - 0.46f * s, cy - 0.5f * s, cx - 0.1f * s, cy - 0.52f * s, cx, cy - 0.28f * s);
    c.CubicTo(cx + 0.1f * s, cy - 0.52f * s, cx + 0.46f * s, cy - 0.5f * s, cx + 0.5f * s, cy - 0.22f * s);
    c.CubicTo(cx + 0.55f * s, cy + 0.02f * s, cx + 0.12f * s, cy + 0.3f * s, cx, cy + 0.42f * s);
    c.ClosePath();
}

void PlusPath(Canvas& c, float cx, float cy, float size, float t) {
    const float h = size * 0.5f, k = t * 0.5f;
    // The bars overlap in the middle, so an even-odd fill would leave a hole there.
    c.RoundRect(cx - h, cy - k, size, t, k);
    c.RoundRect(cx - k, cy - h, t, size, k);
}

void MinusPath(Canvas& c, float cx, float cy, float size, float t) {
    c.RoundRect(cx - size * 0.5f, cy - t * 0.5f, size, t, t * 0.5f);
}

void FillAndOutline(Canvas& c, const Paint& fill, const Color& outline, float width) {
    c.SetFill(fill);
    c.Fill();
    // The stroke is centred on the path and comes second, so its inner half covers the edge of the
    // fill.
    c.SetStroke(outline, width);
    c.Stroke();
}

float Dice::Next() {
    state_ = state_ * 747796405u + 2891336453u;
    // Unsigned wrap-around is part of the sequence. The top four bits choose a shift of 4 to 19.
    uint32_t word = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
    word = (word >> 22u) ^ word;
    // Keeping 24 bits makes the float exact and below 1, so Next() * 4 cast to int stays within 0
    // to 3.
    return static_cast<float>(word >> 8) / static_cast<float>(1u << 24);
}

}  // namespace art

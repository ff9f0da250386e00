#pragma once
// Shared brushes for the game's vector art: colour mixing, soft shadows and glows, glossy
// highlights, stars and sparkles. Every sprite is drawn in world units inside its own box.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/SpriteDef.h"

namespace art {

using eng::Canvas;
using eng::Color;
using eng::ColorStop;
using eng::Paint;

using AddSprite = std::function<void(const std::string& path, eng::SpriteDef)>;

constexpr float kPi = 3.14159265358979f;

// ---------------------------------------------------------------------------------------- colours

Color Mix(const Color& a, const Color& b, float t);
Color Lighter(const Color& c, float t);  // t of the way to white
Color Darker(const Color& c, float t);   // t of the way to black
inline Color Alpha(const Color& c, float a) { return c.WithAlpha(a); }
inline Color White(float a = 1.f) { return Color(1, 1, 1, a); }
inline Color Black(float a = 1.f) { return Color(0, 0, 0, a); }

// ----------------------------------------------------------------------------------------- sprites

eng::SpriteDef MakeSprite(float width, float height, std::function<void(Canvas&)> draw, float pivotX = 0.5f,
                          float pivotY = 0.5f);

// --------------------------------------------------------------------------------------- paints

// A radial gradient with its highlight pulled towards (fx, fy), as light falling on a ball.
Paint BallPaint(float cx, float cy, float r, float fx, float fy, const Color& light, const Color& mid,
                const Color& dark);
Paint VerticalPaint(float top, float bottom, std::initializer_list<ColorStop> stops);
Paint HorizontalPaint(float left, float right, std::initializer_list<ColorStop> stops);

// ---------------------------------------------------------------------------------------- shapes

void FillCircle(Canvas& c, float cx, float cy, float r, const Paint& paint);
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Paint& paint);
// A soft-edged ellipse: `color` in the middle fading to nothing at the rim (an elliptic radial gradient).
void SoftEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Color& color, float core = 0.f);
// A glossy highlight: an ellipse fading from `alpha` white at its top to clear at its bottom.
void Gloss(Canvas& c, float cx, float cy, float rx, float ry, float angle, float alpha);
// Star outline with `points` tips; rotation 0 puts a tip straight up.
void StarPath(Canvas& c, float cx, float cy, float outer, float inner, int points, float rotation = 0.f);
// A four-pointed twinkle with curved sides.
void TwinklePath(Canvas& c, float cx, float cy, float r, float waist = 0.18f);
void HeartPath(Canvas& c, float cx, float cy, float size);
// Plus and minus signs as filled rounded bars.
void PlusPath(Canvas& c, float cx, float cy, float size, float thickness);
void MinusPath(Canvas& c, float cx, float cy, float size, float thickness);
// Fills the current path with `fill`, then strokes it with `outline`.
void FillAndOutline(Canvas& c, const Paint& fill, const Color& outline, float width);

// A tiny deterministic random source, so art looks the same on every run.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float Next();  // 0..1
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state_;
};

}  // namespace art

#pragma once
// What the menus' art and the in-game screen's art share: the candy colours of the buttons, the
// navy of the panels, gold, and the soft shadows and silhouettes they are drawn with; the white
// icons, the header cards, the glass bars and inset pills of both, and the parts of their light bulbs.
// The larger brushes are in UiKit.cpp.
#include <algorithm>
#include <initializer_list>

#include "art/ArtKit.h"

namespace art::uikit {

struct Candy {
    Color light, mid, dark, lip, edge;
};

inline const Candy kGreen{Color::Hex(0xc2f98a), Color::Hex(0x62d63f), Color::Hex(0x34a92c), Color::Hex(0x22782a),
                          Color::Hex(0x14501c)};
inline const Candy kRed{Color::Hex(0xffaaa6), Color::Hex(0xf8545e), Color::Hex(0xd92c46), Color::Hex(0x9a1a36),
                        Color::Hex(0x661026)};
inline const Candy kBlue{Color::Hex(0xa6e4ff), Color::Hex(0x42a6f8), Color::Hex(0x2472de), Color::Hex(0x184ea4),
                         Color::Hex(0x0f316c)};
inline const Candy kYellow{Color::Hex(0xfff4a8), Color::Hex(0xffd234), Color::Hex(0xffa914), Color::Hex(0xc8700a),
                           Color::Hex(0x844406)};
inline const Candy kViolet{Color::Hex(0xcdbcff), Color::Hex(0x8d70f6), Color::Hex(0x6347d8), Color::Hex(0x42309c),
                           Color::Hex(0x2a1f68)};

inline const Color kNavy = Color::Hex(0x1b2250);
inline const Color kNavyDeep = Color::Hex(0x10153a);
inline const Color kNavyLine = Color::Hex(0x7f8cf0);
inline const Color kGoldLight = Color::Hex(0xfff5b0);
inline const Color kGold = Color::Hex(0xffc928);
inline const Color kGoldDeep = Color::Hex(0xf0950c);
inline const Color kGoldEdge = Color::Hex(0xb8620a);

// A shadow with a soft rim: the rectangle grown in a few steps, each step adding a little darkness.
inline void SoftShadowRect(Canvas& c, float x, float y, float w, float h, float r, float spread, float alpha) {
    constexpr int kLayers = 5;
    c.SetFill(Black(alpha / kLayers));
    for (int i = kLayers; i >= 1; --i) {
        const float g = spread * static_cast<float>(i) / kLayers - spread * 0.5f;
        c.BeginPath();
        c.RoundRect(x - g, y - g, w + 2 * g, h + 2 * g, std::max(r + g, 0.f));
        c.Fill();
    }
}

inline void SoftShadowCircle(Canvas& c, float cx, float cy, float r, float spread, float alpha) {
    constexpr int kLayers = 5;
    c.SetFill(Black(alpha / kLayers));
    for (int i = kLayers; i >= 1; --i) {
        c.BeginPath();
        c.Circle(cx, cy, r + spread * static_cast<float>(i) / kLayers - spread * 0.5f);
        c.Fill();
    }
}

// The outline of a circle resting on a copy of itself `drop` lower: a round button with its lip.
inline void DroppedCirclePath(Canvas& c, float cx, float cy, float r, float drop) {
    c.MoveTo(cx - r, cy);
    c.Arc(cx, cy, r, kPi, 2 * kPi);
    c.LineTo(cx + r, cy + drop);
    c.Arc(cx, cy + drop, r, 0.f, kPi);
    c.ClosePath();
}

// A round candy button over its lip; returns the centre of the face for the icon drawn on it.
inline float DrawRoundButton(Canvas& c, float size, const Candy& k) {
    const float cx = size * 0.5f, R = size * 0.435f, drop = size * 0.055f;
    const float cy = size * 0.5f - drop * 0.5f - size * 0.015f;

    SoftShadowCircle(c, cx, cy + drop + size * 0.03f, R, size * 0.06f, 0.32f);

    c.BeginPath();
    DroppedCirclePath(c, cx, cy, R, drop);
    c.SetFill(VerticalPaint(cy, cy + R + drop, {{0.f, k.dark}, {1.f, k.lip}}));
    c.Fill();

    c.BeginPath();
    c.Circle(cx, cy, R);
    c.SetFill(Paint::Radial(cx, cy, R, cx - R * 0.25f, cy - R * 0.45f,
                            {{0.f, k.light}, {0.5f, k.mid}, {0.9f, k.dark}, {1.f, Darker(k.dark, 0.1f)}}));
    c.Fill();
    c.BeginPath();
    c.Circle(cx, cy, R - size * 0.025f);
    c.SetStroke(Paint::Linear(0, cy - R, 0, cy + R, {{0.f, White(0.5f)}, {0.55f, White(0.f)}}), size * 0.022f);
    c.Stroke();

    Gloss(c, cx, cy - R * 0.5f, R * 0.62f, R * 0.34f, 0.f, 0.6f);
    FillEllipse(c, cx - R * 0.42f, cy - R * 0.5f, R * 0.12f, R * 0.08f, White(0.8f));

    c.BeginPath();
    DroppedCirclePath(c, cx, cy, R, drop);
    c.SetStroke(Alpha(k.edge, 0.6f), size * 0.028f);
    c.Stroke();
    return cy;
}

// The box the white icons are drawn in, 1.1 units a side.
inline constexpr float kIcon = 1.1f;

// A white glyph with a faint shadow below it, so it reads on light and dark buttons alike. `glyph`
// paints the shape in the colour it is given.
void WhiteIcon(Canvas& c, void (*glyph)(Canvas&, const Color&));

// A light card with a violet header band `band` high, filling a W x H box, with `sparkles` faint
// sparkles in the band.
void DrawHeaderCard(Canvas& c, float W, float H, float band, int sparkles);

// A dark glass bar: a navy fill from `top` to `bottom` edged by `rim`, under a glassy highlight
// `glossDrop` below its top edge, `glossAlpha` white at its brightest.
struct GlassLook {
    Color top, bottom, rim;
    float glossDrop, glossAlpha;
};
void DrawGlassBar(Canvas& c, float x, float y, float w, float h, float r, const GlassLook& k);

// A dark pill sunk into the screen, for numbers to sit in: a navy fill from `top` to `bottom`, a light
// rim `rimWidth` wide, and `inset` inside the rim a lip shaded at the top and lit at the bottom (white
// from `lightFrom` down the pill, `light` white at the bottom edge).
struct InsetPillLook {
    Color top, bottom;
    float rimWidth, inset, lightFrom, light, lipWidth;
};
void DrawInsetPill(Canvas& c, float x, float y, float w, float h, const InsetPillLook& k);

// A small round seal on a soft shadow: a white ring `rim` wide around a glossy face lit from its upper left.
void DrawSeal(Canvas& c, float cx, float cy, float r, float rim, const Color& light, const Color& mid,
              const Color& deep);

// The glass of a light bulb: a round top of radius r on (cx, cy) narrowing to a neck of half-width
// `neck` * r at 1.3 r below the centre, the sides pulled through (`waistX`, `waistY`) * r and
// (1.02, `shoulderY`) * r; stroked in `edge`, then filled.
struct BulbShape {
    float neck, waistX, waistY, shoulderY;
};
void DrawBulbGlass(Canvas& c, float cx, float cy, float r, const BulbShape& shape, const Color& edge, float edgeWidth,
                   const Paint& fill);

// The screw base under a bulb's glass, `w` wide with its top edge at `top`: a metal collar raised
// `raise` above it, grooves across the collar at the `grooves` depths, and a dark cap `capDrop` down.
struct ScrewBaseLook {
    float raise, height, radius;
    float grooveHeight;
    Color groove;
    float capDrop, capWidth, capHeight;  // capWidth as a share of w
    Color cap;
};
void DrawScrewBase(Canvas& c, float cx, float top, float w, std::initializer_list<ColorStop> metal,
                   std::initializer_list<float> grooves, const ScrewBaseLook& k);

}  // namespace art::uikit

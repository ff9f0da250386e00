#pragma once
// What the menus' art and the in-game screen's art share: the candy colours of the buttons, the
// navy of the panels, gold, and the soft shadows and silhouettes they are drawn with.
#include <algorithm>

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

// A lightning bolt in a box of half-size 0.5 around the origin, slanting up to the right.
}  // namespace art::uikit

// Lone charge pictures: a faceless charged orb in a spinning orbit, so it never reads as one of the
// player's charges, and a soft ring the field's particles are made of.
#include "art/LoneChargeArt.h"

#include <cmath>

#include "art/ArtKit.h"

namespace art {
namespace {

// `light`, `mid` and `dark` shade the ball, `rim` draws the outlines, and `glow` tints the halo,
// the orbit and the field's ring, so an orb and its field share one hue.
struct OrbColours {
    Color light, mid, dark, rim, glow;
};

const OrbColours kRed{Color::Hex(0xffc0b0), Color::Hex(0xf0364e), Color::Hex(0x7a0f2b), Color::Hex(0x4a0818),
                      Color::Hex(0xff7a8a)};
const OrbColours kBlue{Color::Hex(0xc0ecff), Color::Hex(0x2f86e8), Color::Hex(0x12307a), Color::Hex(0x0a1a48),
                       Color::Hex(0x7ac4ff)};

void DrawOrb(Canvas& c, const OrbColours& k, bool positive) {
    const float x = 0.9f, y = 0.9f, r = 0.56f;
    SoftEllipse(c, x, y, 0.89f, 0.89f, Alpha(k.glow, 0.45f), 0.35f);
    // The orbit behind the orb.
    auto orbit = [&](float from, float to) {
        // The squash to 0.82 by 0.28 is undone before the stroke, so it shapes the ellipse while
        // the line keeps its 0.045 width all the way round.
        c.Save();
        c.Translate(x, y);
        c.Rotate(-0.45f);
        c.SetStroke(Alpha(Lighter(k.glow, 0.5f), 0.85f), 0.045f);
        c.BeginPath();
        c.Save();
        c.Scale(0.82f, 0.28f);
        c.Arc(0, 0, 1.f, from, to);
        c.Restore();
        c.Stroke();
        c.Restore();
    };
    // With y pointing down, pi to 2 pi is the upper half of the orbit. The ball drawn next covers
    // it; the lower half comes after the ball and passes in front.
    orbit(kPi, 2 * kPi);
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(c, BallPaint(x, y, r * 1.1f, x - 0.17f, y - 0.2f, k.light, k.mid, k.dark), k.rim, 0.045f);
    // The sign, large and glowing.
    SoftEllipse(c, x, y, 0.36f, 0.36f, White(0.35f), 0.2f);
    c.BeginPath();
    if (positive) PlusPath(c, x, y + 0.01f, 0.56f, 0.15f);
    else MinusPath(c, x, y + 0.01f, 0.56f, 0.15f);
    FillAndOutline(c, VerticalPaint(y - 0.28f, y + 0.28f, {{0, White()}, {1, Color::Hex(0xfff0f4)}}), k.rim, 0.035f);
    Gloss(c, x - 0.18f, y - 0.32f, 0.24f, 0.11f, -0.5f, 0.8f);
    orbit(0, kPi);
    // Two electrons riding the orbit.
    for (float a : {0.6f, 3.9f}) {
        // The orbit's tilt is applied by hand. At a = 0.6 the point (0.68, 0.16) on the flat
        // ellipse turns by -0.45 and lands near (1.58, 0.75).
        const float ex = 0.82f * std::cos(a), ey = 0.28f * std::sin(a);
        const float px = x + ex * std::cos(-0.45f) - ey * std::sin(-0.45f);
        const float py = y + ex * std::sin(-0.45f) + ey * std::cos(-0.45f);
        SoftEllipse(c, px, py, 0.1f, 0.1f, Alpha(k.glow, 0.8f), 0.2f);
        FillCircle(c, px, py, 0.045f, White());
    }
}

// A ring with a faint glow inside it, filling its box.
void DrawField(Canvas& c, const OrbColours& k) {
    const float x = 1.f, y = 1.f;
    c.BeginPath();
    c.Circle(x, y, 0.99f);
    // The ring peaks at 94% of the radius and is clear at the edge, so the circle shows no hard
    // rim.
    c.SetFill(Paint::Radial(x, y, 0.99f,
                            {{0.f, Alpha(k.glow, 0.f)},
                             {0.5f, Alpha(k.glow, 0.06f)},
                             {0.82f, Alpha(k.glow, 0.25f)},
                             {0.9f, Alpha(k.glow, 0.75f)},
                             {0.94f, Alpha(Lighter(k.glow, 0.6f), 1.f)},
                             {0.97f, Alpha(k.glow, 0.6f)},
                             {1.f, Alpha(k.glow, 0.f)}}));
    c.Fill();
}

}  // namespace

void RegisterLoneChargeArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    // The box sizes are twice the centres written into the draw functions, 0.9 for an orb and 1
    // for a field, and have to change with them.
    add("LoneCharge/Red", MakeSprite(1.8f, 1.8f, [](Canvas& c) { DrawOrb(c, kRed, true); }));
    add("LoneCharge/Blue", MakeSprite(1.8f, 1.8f, [](Canvas& c) { DrawOrb(c, kBlue, false); }));
    add("LoneCharge/FieldRed", MakeSprite(2.f, 2.f, [](Canvas& c) { DrawField(c, kRed); }));
    add("LoneCharge/FieldBlue", MakeSprite(2.f, 2.f, [](Canvas& c) { DrawField(c, kBlue); }));
}

}  // namespace art

// Stars, spin token, volts, photograph frame and the pick effects.
//
// Boxes (world units, pivot at the centre): stars 1.2 x 1.2; spin token 1.1 x 1.1; volts 1.0 x 1.3;
// photograph frame 1.5 x 1.7, its window 1.26 x 1.1 centred 0.18 above the pivot (the board lays
// the photograph over it); pick ring 2 x 2 (white, tinted by the effect); spin and volts picks
// 1.2 x 1.2.
#include "art/CollectablesArt.h"

#include <cmath>

#include "art/ArtKit.h"

namespace art {
namespace {

// Paints the collectables and their pick effects as nine sprites, which RegisterCollectablesArt
// hands to the caller's add function by name. Each drawing places its shapes by fixed numbers
// measured from the top left of its own box, with y growing downwards, so a box size and the
// coordinates in its drawing have to change together. The stars differ only in the colour set
// passed in. The wheel and the bolt are each shared by a pick-up and its effect: the wheel helper
// paints itself completely, while the bolt helper only lays down an outline for its caller to
// paint.
struct StarColors {
    Color light, mid, dark, line;
};

// Values are in field order: light, mid, dark, line. The sets live at namespace scope, so the
// lambdas that register the stars can use them without a capture.
const StarColors kGold{Color::Hex(0xfff6b0), Color::Hex(0xffc93a), Color::Hex(0xe08a10), Color::Hex(0x8a4a06)};
const StarColors kRed{Color::Hex(0xffc0c4), Color::Hex(0xff5064), Color::Hex(0xc0182e), Color::Hex(0x6a0a1a)};
const StarColors kBlue{Color::Hex(0xc4e6ff), Color::Hex(0x4aa0ff), Color::Hex(0x1a56c8), Color::Hex(0x0c2a6a)};

// A plump five-pointed star with rounded tips, lit from the top left.
void DrawStar(Canvas& c, const StarColors& k) {
    // The star reaches 0.52 above its centre but only about 0.42 below (0.52 x cos 36 degrees).
    // Centred at y = 0.62 it spans roughly 0.10 to 1.04 in the 1.2 box.
    const float x = 0.6f, y = 0.62f, outer = 0.52f, inner = 0.25f;
    SoftEllipse(c, x + 0.03f, y + 0.06f, 0.5f, 0.46f, Black(0.25f), 0.35f);
    c.BeginPath();
    StarPath(c, x, y, outer, inner, 5);
    c.SetFill(BallPaint(x, y, outer, x - 0.16f, y - 0.2f, k.light, k.mid, k.dark));
    c.Fill();
    c.SetStroke(k.line, 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    // An inner bevel: a smaller star, lighter, that gives the faces a fold.
    c.BeginPath();
    // Both radii shrink by the same factor, to about 0.32 and 0.155, so the small star keeps the
    // proportions of the big one.
    StarPath(c, x, y + 0.01f, outer * 0.62f, inner * 0.62f, 5);
    c.SetFill(Alpha(k.light, 0.35f));
    c.Fill();
    // Fold lines from the centre to each inner corner.
    c.SetStroke(Alpha(k.dark, 0.35f), 0.018f);
    for (int i = 0; i < 5; ++i) {
        // The tips start at straight up, -pi/2, and the inner corners lie half a step, pi/5,
        // further round. The first fold runs at -54 degrees and the others follow every 72. The
        // count and the start angle must match StarPath, or the folds miss the corners.
        const float a = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
        c.BeginPath();
        c.MoveTo(x, y);
        c.LineTo(x + inner * std::cos(a), y + inner * std::sin(a));
        c.Stroke();
    }
    Gloss(c, x - 0.12f, y - 0.2f, 0.14f, 0.07f, -0.6f, 0.9f);
    c.BeginPath();
    TwinklePath(c, x + 0.3f, y - 0.36f, 0.09f);
    c.SetFill(White(0.95f));
    c.Fill();
}

// The spin wheel in small: eight coloured slices, a hub and a pointer.
void WheelPath(Canvas& c, float x, float y, float r) {
    const Color slices[] = {Color::Hex(0xff5a64), Color::Hex(0xffc93a), Color::Hex(0x5ad16a), Color::Hex(0x4aa0ff)};
    for (int i = 0; i < 8; ++i) {
        // Each slice covers 45 degrees. Four colours go round twice, so opposite slices match (0
        // and 4) and neighbours differ, even where slice 7 meets slice 0.
        const float a0 = i * kPi / 4, a1 = a0 + kPi / 4;
        c.BeginPath();
        // Starting at the centre makes the closed arc a wedge; without it only the sliver between
        // arc and chord would be filled.
        c.MoveTo(x, y);
        c.Arc(x, y, r, a0, a1);
        c.ClosePath();
        c.SetFill(slices[i % 4]);
        c.Fill();
    }
    // The rim and hub come after the slices, to cover their outer edges and the point where they
    // all meet.
    c.BeginPath();
    c.Circle(x, y, r);
    c.SetStroke(Color::Hex(0x6a4a10), 0.04f);
    c.Stroke();
    c.BeginPath();
    c.Circle(x, y, r * 0.22f);
    FillAndOutline(
        c, BallPaint(x, y, r * 0.22f, x - 0.02f, y - 0.03f, White(), Color::Hex(0xf2d98a), Color::Hex(0xb08a30)),
        Color::Hex(0x6a4a10), 0.025f);
}

void DrawSpinToken(Canvas& c) {
    const float x = 0.55f, y = 0.55f, r = 0.46f;
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(
        c, BallPaint(x, y, r, x - 0.14f, y - 0.16f, Color::Hex(0xfff6c8), Color::Hex(0xf2c040), Color::Hex(0xa87010)),
        Color::Hex(0x6a4a08), 0.04f);
    c.BeginPath();
    // Radii nest as shares of r = 0.46: this light ring at about 0.38, the wheel at about 0.29,
    // which leaves a band of gold between them.
    c.Circle(x, y, r * 0.82f);
    c.SetStroke(Alpha(Color::Hex(0xfff6c8), 0.8f), 0.03f);
    c.Stroke();
    WheelPath(c, x, y, r * 0.62f);
    Gloss(c, x - 0.14f, y - 0.24f, 0.16f, 0.07f, -0.5f, 0.7f);
}

// The offsets are fractions of s, so the bolt is s tall and 0.6 s wide around (x, y). It starts
// its own path, and the caller must fill it before beginning another.
void BoltPath(Canvas& c, float x, float y, float s) {
    c.BeginPath();
    c.MoveTo(x + 0.1f * s, y - 0.5f * s);
    c.LineTo(x - 0.3f * s, y + 0.08f * s);
    c.LineTo(x - 0.02f * s, y + 0.08f * s);
    c.LineTo(x - 0.12f * s, y + 0.5f * s);
    c.LineTo(x + 0.3f * s, y - 0.1f * s);
    c.LineTo(x + 0.02f * s, y - 0.1f * s);
    c.ClosePath();
}

// A stubby battery standing up with a bolt on its side.
void DrawVolts(Canvas& c) {
    const float x = 0.5f;
    SoftEllipse(c, x, 1.18f, 0.36f, 0.08f, Black(0.3f), 0.2f);
    c.BeginPath();
    // The cap is drawn first and runs down to y = 0.26, while the case starts at 0.22, so the case
    // hides its lower edge and no gap shows.
    c.RoundRect(x - 0.13f, 0.1f, 0.26f, 0.16f, 0.05f);
    FillAndOutline(
        c,
        Paint::Linear(x - 0.13f, 0, x + 0.13f, 0,
                      {{0.f, Color::Hex(0x7d8596)}, {0.4f, Color::Hex(0xf4f6fa)}, {1.f, Color::Hex(0x6a7282)}}),
        Color::Hex(0x343a46), 0.03f);
    c.BeginPath();
    c.RoundRect(x - 0.34f, 0.22f, 0.68f, 0.94f, 0.14f);
    // The gradient runs across the width, with the bright stop off centre at 0.3, which makes the
    // flat shape look like a cylinder.
    FillAndOutline(c,
                   Paint::Linear(x - 0.34f, 0, x + 0.34f, 0,
                                 {{0.f, Color::Hex(0x1f8a3a)},
                                  {0.3f, Color::Hex(0x9af07a)},
                                  {0.55f, Color::Hex(0x4cc94a)},
                                  {1.f, Color::Hex(0x17602a)}}),
                   Color::Hex(0x0e3a18), 0.04f);
    // With s = 0.72 the bolt spans y 0.33 to 1.05, inside the case, and the gradient below is set
    // to about that range.
    BoltPath(c, x, 0.69f, 0.72f);
    FillAndOutline(c, Paint::Linear(0, 0.3f, 0, 1.05f, {{0.f, Color::Hex(0xfffbd0)}, {1.f, Color::Hex(0xffd030)}}),
                   Color::Hex(0x7a5a06), 0.03f);
    Gloss(c, x - 0.16f, 0.36f, 0.06f, 0.16f, 0.f, 0.55f);
}

// A snapshot frame: white card, a window for the photograph, a strip of tape at the top.
void DrawPhotoFrame(Canvas& c) {
    const float w = 1.5f, h = 1.7f;
    SoftEllipse(c, w * 0.5f + 0.04f, h * 0.5f + 0.08f, w * 0.52f, h * 0.5f, Black(0.3f), 0.5f);
    c.BeginPath();
    c.RoundRect(0.04f, 0.04f, w - 0.08f, h - 0.08f, 0.06f);
    FillAndOutline(c, Paint::Linear(0, 0, 0, h, {{0.f, Color::Hex(0xffffff)}, {1.f, Color::Hex(0xe8e4dc)}}),
                   Color::Hex(0x8a8478), 0.03f);
    // The window shows a little landscape until the photograph covers it.
    const float wx = 0.12f, wy = 0.12f, ww = 1.26f, wh = 1.1f;
    c.Save();
    c.BeginPath();
    c.Rect(wx, wy, ww, wh);
    c.Clip();
    c.SetFill(Paint::Linear(0, wy, 0, wy + wh, {{0.f, Color::Hex(0x8fd0ff)}, {1.f, Color::Hex(0xe8f6ff)}}));
    c.BeginPath();
    c.Rect(wx, wy, ww, wh);
    c.Fill();
    FillCircle(c, wx + 0.95f, wy + 0.3f, 0.14f, Color::Hex(0xfff2a0));
    c.BeginPath();
    // The ridge runs from one side of the window to the other and closes through both bottom
    // corners, so no sky shows beneath the hills.
    c.MoveTo(wx, wy + wh);
    c.LineTo(wx + 0.35f, wy + 0.55f);
    c.LineTo(wx + 0.6f, wy + 0.8f);
    c.LineTo(wx + 0.9f, wy + 0.5f);
    c.LineTo(wx + ww, wy + 0.85f);
    c.LineTo(wx + ww, wy + wh);
    c.ClosePath();
    c.SetFill(Color::Hex(0x6ab86a));
    c.Fill();
    c.Restore();
    c.BeginPath();
    c.Rect(wx, wy, ww, wh);
    c.SetStroke(Alpha(Color::Hex(0x5a5448), 0.6f), 0.02f);
    c.Stroke();
    // Tape.
    c.Save();
    // Moving the origin to the tape before rotating tilts it about its own place at the top
    // centre, by about 4.6 degrees. The other way round it would also swing about the box's
    // corner.
    c.Translate(w * 0.5f, 0.06f);
    c.Rotate(-0.08f);
    c.BeginPath();
    c.Rect(-0.24f, -0.07f, 0.48f, 0.16f);
    c.SetFill(Alpha(Color::Hex(0xfff2c0), 0.75f));
    c.Fill();
    c.Restore();
    Gloss(c, 0.45f, 0.3f, 0.3f, 0.08f, -0.4f, 0.35f);
}

void DrawPickRing(Canvas& c) {
    c.BeginPath();
    c.Circle(1.f, 1.f, 0.8f);
    // The whole ring is white in varying opacity, so the effect's tint alone sets its hue.
    c.SetStroke(White(0.9f), 0.12f);
    c.Stroke();
    c.BeginPath();
    c.Circle(1.f, 1.f, 0.62f);
    c.SetStroke(White(0.45f), 0.05f);
    c.Stroke();
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3;
        c.BeginPath();
        // The twinkles sit 60 degrees apart and reach 0.88 + 0.1 = 0.98 from the centre, just
        // inside the box's half width of 1.
        TwinklePath(c, 1.f + 0.88f * std::cos(a), 1.f + 0.88f * std::sin(a), 0.1f);
        c.SetFill(White());
        c.Fill();
    }
}

void DrawSpinPick(Canvas& c) {
    // The glow's radii equal half the box, so it reaches the edges exactly; a larger glow needs a
    // larger box.
    SoftEllipse(c, 0.6f, 0.6f, 0.6f, 0.6f, Alpha(Color::Hex(0xfff2b0), 0.5f), 0.2f);
    WheelPath(c, 0.6f, 0.6f, 0.44f);
    Gloss(c, 0.48f, 0.36f, 0.14f, 0.06f, -0.5f, 0.6f);
}

void DrawVoltsPick(Canvas& c) {
    SoftEllipse(c, 0.6f, 0.6f, 0.6f, 0.6f, Alpha(Color::Hex(0xfff6a0), 0.55f), 0.2f);
    // Here s = 0.9 and the bolt is moved left to x = 0.5, so its right tip ends at 0.77 and leaves
    // room for the pluses.
    BoltPath(c, 0.5f, 0.62f, 0.9f);
    FillAndOutline(c, Paint::Linear(0, 0.15f, 0, 1.1f, {{0.f, Color::Hex(0xfffbd0)}, {1.f, Color::Hex(0xffc820)}}),
                   Color::Hex(0x7a5a06), 0.04f);
    // Two charges' worth: two small pluses.
    for (float dy : {0.f, 0.3f}) {
        c.BeginPath();
        PlusPath(c, 0.93f, 0.35f + dy, 0.2f, 0.06f);
        FillAndOutline(c, Color::Hex(0x7aff7a), Color::Hex(0x1a5a1a), 0.02f);
    }
}

}  // namespace

void RegisterCollectablesArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    // The stars need a lambda to pass their colours; the drawings that take only a canvas are
    // handed over directly.
    add("Collectable/StarGold", MakeSprite(1.2f, 1.2f, [](Canvas& c) { DrawStar(c, kGold); }));
    add("Collectable/StarRed", MakeSprite(1.2f, 1.2f, [](Canvas& c) { DrawStar(c, kRed); }));
    add("Collectable/StarBlue", MakeSprite(1.2f, 1.2f, [](Canvas& c) { DrawStar(c, kBlue); }));
    add("Collectable/SpinToken", MakeSprite(1.1f, 1.1f, DrawSpinToken));
    add("Collectable/Volts", MakeSprite(1.f, 1.3f, DrawVolts));
    add("Collectable/PhotoFrame", MakeSprite(1.5f, 1.7f, DrawPhotoFrame));
    add("Collectable/PickRing", MakeSprite(2.f, 2.f, DrawPickRing));
    add("Collectable/SpinPick", MakeSprite(1.2f, 1.2f, DrawSpinPick));
    add("Collectable/VoltsPick", MakeSprite(1.2f, 1.2f, DrawVoltsPick));
}

}  // namespace art

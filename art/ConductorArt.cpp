// Conductors: copper pieces with an energy channel, one 2 x 2 cell each, drawn for angle 0 (a tube
// leaves toward +x, to the right) and turned by the board. The single conductor is a round port with
// four outward arrows; the translator and the bender are a port with a tube leaving to the right
// (the bender's port carries a turning arrow); the straight filler is a tube across the cell, the
// angle filler a hub open on all four sides (it is never turned). The energy overlays ("/Shine")
// are drawn in light cyan over the channels only.
#include <cmath>
#include <string>

#include "art/ArtKit.h"
#include "art/ConductorArt.h"

namespace art {
namespace {

constexpr float kCell = 2.f;
constexpr float kC = 1.f;        // centre of the cell box
constexpr float kTubeR = 0.4f;   // half the tube's width
constexpr float kSlotR = 0.15f;  // half the channel's width
constexpr float kPortR = 0.72f;
constexpr float kHoleR = 0.46f;

const Color kCopperLight = Color::Hex(0xffdcaa);
const Color kCopperMid = Color::Hex(0xd98a3d);
const Color kCopperDark = Color::Hex(0x8c4b1d);
const Color kCopperLine = Color::Hex(0x4d2610);
const Color kSlot = Color::Hex(0x1b2236);
const Color kEnergy = Color::Hex(0x7ff4ff);
const Color kCream = Color::Hex(0xfff1d6);

// --------------------------------------------------------------------------------------- pieces

// A tube along x between x0 and x1, seen from above: light along its top third, dark at the edges.
void Tube(Canvas& c, float x0, float x1) {
    SoftEllipse(c, (x0 + x1) * 0.5f, kC + 0.12f, (x1 - x0) * 0.55f, kTubeR * 1.1f, Black(0.28f), 0.5f);
    c.BeginPath();
    c.Rect(x0, kC - kTubeR, x1 - x0, 2 * kTubeR);
    c.SetFill(Paint::Linear(0, kC - kTubeR, 0, kC + kTubeR,
                            {{0.f, kCopperDark},
                             {0.22f, kCopperLight},
                             {0.45f, kCopperMid},
                             {0.85f, kCopperDark},
                             {1.f, Darker(kCopperDark, 0.3f)}}));
    c.Fill();
    c.SetStroke(kCopperLine, 0.04f);
    c.BeginPath();
    c.MoveTo(x0, kC - kTubeR);
    c.LineTo(x1, kC - kTubeR);
    c.MoveTo(x0, kC + kTubeR);
    c.LineTo(x1, kC + kTubeR);
    c.Stroke();
    // The channel the energy runs in.
    c.BeginPath();
    c.Rect(x0, kC - kSlotR, x1 - x0, 2 * kSlotR);
    c.SetFill(Paint::Linear(0, kC - kSlotR, 0, kC + kSlotR,
                            {{0.f, Black(0.9f)}, {0.5f, kSlot}, {1.f, Lighter(kSlot, 0.15f)}}));
    c.Fill();
}

// A collar round the tube at x.
void Collar(Canvas& c, float x) {
    c.BeginPath();
    c.RoundRect(x - 0.08f, kC - kTubeR - 0.07f, 0.16f, 2 * (kTubeR + 0.07f), 0.05f);
    FillAndOutline(
        c, Paint::Linear(x - 0.08f, 0, x + 0.08f, 0, {{0.f, kCopperDark}, {0.4f, kCopperLight}, {1.f, kCopperDark}}),
        kCopperLine, 0.03f);
}

// A chevron pointing along `angle` (radians, 0 = +x), centred on (x, y).
void Chevron(Canvas& c, float x, float y, float angle, float size, const Color& color) {
    c.Save();
    c.Translate(x, y);
    c.Rotate(angle);
    c.SetStroke(color, size * 0.32f, eng::LineCap::Round, eng::LineJoin::Round);
    c.BeginPath();
    c.MoveTo(-size * 0.35f, -size * 0.5f);
    c.LineTo(size * 0.25f, 0);
    c.LineTo(-size * 0.35f, size * 0.5f);
    c.Stroke();
    c.Restore();
}

// The round port a charge drops into: a copper ring round a dark hole.
void Port(Canvas& c, float ringR) {
    SoftEllipse(c, kC + 0.04f, kC + 0.1f, ringR * 1.12f, ringR * 1.08f, Black(0.32f), 0.4f);
    c.BeginPath();
    c.Circle(kC, kC, ringR);
    FillAndOutline(c, BallPaint(kC, kC, ringR * 1.05f, kC - 0.25f, kC - 0.3f, kCopperLight, kCopperMid, kCopperDark),
                   kCopperLine, 0.045f);
    // Rivets round the ring.
    for (int i = 0; i < 8; ++i) {
        const float a = (i + 0.5f) * kPi / 4;
        const float r = (ringR + kHoleR) * 0.5f;
        FillCircle(c, kC + r * std::cos(a), kC + r * std::sin(a), 0.035f, Darker(kCopperMid, 0.35f));
        FillCircle(c, kC + r * std::cos(a) - 0.01f, kC + r * std::sin(a) - 0.012f, 0.015f, Alpha(kCream, 0.8f));
    }
    c.BeginPath();
    c.Circle(kC, kC, kHoleR);
    c.SetFill(
        Paint::Radial(kC, kC - 0.06f, kHoleR, {{0.f, Lighter(kSlot, 0.2f)}, {0.75f, kSlot}, {1.f, Black(0.95f)}}));
    c.Fill();
    c.SetStroke(Darker(kCopperLine, 0.3f), 0.04f);
    c.Stroke();
    Gloss(c, kC - 0.28f, kC - 0.42f, 0.26f, 0.09f, -0.6f, 0.75f);
}

void DrawSingle(Canvas& c) {
    // Four short stubs: the charge may come through from any side.
    for (int i = 0; i < 4; ++i) {
        c.Save();
        c.Translate(kC, kC);
        c.Rotate(i * kPi / 2);
        c.Translate(-kC, -kC);
        c.BeginPath();
        c.RoundRect(kC + kPortR - 0.1f, kC - 0.2f, 0.3f, 0.4f, 0.06f);
        FillAndOutline(c, Paint::Linear(0, kC - 0.2f, 0, kC + 0.2f, {{0.f, kCopperLight}, {1.f, kCopperDark}}),
                       kCopperLine, 0.035f);
        c.Restore();
    }
    Port(c, kPortR + 0.04f);
    for (int i = 0; i < 4; ++i) {
        const float a = i * kPi / 2;
        Chevron(c, kC + 0.6f * std::cos(a), kC + 0.6f * std::sin(a), a, 0.16f, Alpha(kCream, 0.9f));
    }
}

void DrawSingleShine(Canvas& c) {
    SoftEllipse(c, kC, kC, kHoleR * 1.05f, kHoleR * 1.05f, Alpha(kEnergy, 0.9f), 0.15f);
    // A spark swirl in the hole.
    c.SetStroke(White(0.95f), 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.BeginPath();
    c.MoveTo(kC - 0.22f, kC + 0.05f);
    c.LineTo(kC - 0.04f, kC - 0.16f);
    c.LineTo(kC + 0.02f, kC + 0.02f);
    c.LineTo(kC + 0.22f, kC - 0.12f);
    c.Stroke();
    c.BeginPath();
    TwinklePath(c, kC, kC, 0.12f);
    c.SetFill(White());
    c.Fill();
}

void DrawTranslator(Canvas& c, bool bender) {
    Tube(c, kC, kCell);
    Collar(c, kCell - 0.12f);
    Chevron(c, kC + 0.86f, kC, 0, 0.18f, Alpha(kCream, 0.85f));
    Port(c, kPortR);
    if (bender) {
        // A quarter-turn arrow in the ring: this one turns the charge.
        c.SetStroke(Alpha(kCream, 0.95f), 0.07f, eng::LineCap::Round);
        c.BeginPath();
        c.Arc(kC, kC, 0.6f, 0.75f * kPi, 1.35f * kPi);
        c.Stroke();
        const float a = 1.35f * kPi;
        const float hx = kC + 0.6f * std::cos(a), hy = kC + 0.6f * std::sin(a);
        Chevron(c, hx, hy, a + kPi / 2, 0.17f, Alpha(kCream, 0.95f));
    }
}

void DrawTubeShine(Canvas& c, float x0, float x1) {
    c.BeginPath();
    c.Rect(x0, kC - kSlotR * 0.8f, x1 - x0, 2 * kSlotR * 0.8f);
    c.SetFill(Paint::Linear(0, kC - kSlotR, 0, kC + kSlotR,
                            {{0.f, Alpha(kEnergy, 0.f)},
                             {0.35f, Alpha(kEnergy, 0.9f)},
                             {0.5f, White()},
                             {0.65f, Alpha(kEnergy, 0.9f)},
                             {1.f, Alpha(kEnergy, 0.f)}}));
    c.Fill();
}

void DrawTranslatorShine(Canvas& c) {
    DrawTubeShine(c, kC + kHoleR * 0.7f, kCell);
    SoftEllipse(c, kC, kC, kHoleR, kHoleR, Alpha(kEnergy, 0.85f), 0.2f);
    c.BeginPath();
    TwinklePath(c, kC, kC, 0.14f);
    c.SetFill(White());
    c.Fill();
}

void DrawFillerLine(Canvas& c) {
    Tube(c, 0, kCell);
    Collar(c, 0.12f);
    Collar(c, kCell - 0.12f);
}

void DrawFillerLineShine(Canvas& c) { DrawTubeShine(c, 0, kCell); }

// The angle piece joins every side, so it fits every turn without being turned.
void DrawFillerAngle(Canvas& c) {
    for (int i = 0; i < 2; ++i) {
        c.Save();
        c.Translate(kC, kC);
        c.Rotate(i * kPi / 2);
        c.Translate(-kC, -kC);
        Tube(c, 0, kCell);
        Collar(c, 0.12f);
        Collar(c, kCell - 0.12f);
        c.Restore();
    }
    SoftEllipse(c, kC + 0.03f, kC + 0.08f, 0.66f, 0.62f, Black(0.3f), 0.4f);
    c.BeginPath();
    c.RoundRect(kC - 0.56f, kC - 0.56f, 1.12f, 1.12f, 0.3f);
    FillAndOutline(c, BallPaint(kC, kC, 0.8f, kC - 0.25f, kC - 0.3f, kCopperLight, kCopperMid, kCopperDark),
                   kCopperLine, 0.045f);
    c.BeginPath();
    c.Circle(kC, kC, 0.3f);
    c.SetFill(Paint::Radial(kC, kC - 0.04f, 0.3f, {{0.f, Lighter(kSlot, 0.2f)}, {1.f, Black(0.95f)}}));
    c.Fill();
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 4 + i * kPi / 2;
        FillCircle(c, kC + 0.56f * std::cos(a), kC + 0.56f * std::sin(a), 0.04f, Darker(kCopperMid, 0.35f));
    }
    Gloss(c, kC - 0.2f, kC - 0.36f, 0.22f, 0.07f, -0.4f, 0.7f);
}

void DrawFillerAngleShine(Canvas& c) {
    DrawTubeShine(c, 0, kC - 0.5f);
    DrawTubeShine(c, kC + 0.5f, kCell);
    c.Save();
    c.Translate(kC, kC);
    c.Rotate(kPi / 2);
    c.Translate(-kC, -kC);
    DrawTubeShine(c, 0, kC - 0.5f);
    DrawTubeShine(c, kC + 0.5f, kCell);
    c.Restore();
    SoftEllipse(c, kC, kC, 0.3f, 0.3f, Alpha(kEnergy, 0.9f), 0.25f);
}

// ------------------------------------------------------------------------------------------ face

void DrawFace(Canvas& c) {
    const float x = 0.65f, y = 0.65f, r = 0.5f;
    SoftEllipse(c, x + 0.03f, y + 0.07f, r * 1.15f, r * 1.1f, Black(0.3f), 0.4f);
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(c, BallPaint(x, y, r * 1.05f, x - 0.17f, y - 0.22f, kCopperLight, kCopperMid, kCopperDark),
                   kCopperLine, 0.04f);
    // Eyes with a sparkle, cheeks and a small grin.
    for (float s : {-1.f, 1.f}) {
        FillEllipse(c, x + s * 0.17f, y - 0.05f, 0.085f, 0.11f, White());
        FillCircle(c, x + s * 0.17f + 0.015f, y - 0.03f, 0.055f, Color::Hex(0x1c1410));
        FillCircle(c, x + s * 0.17f - 0.01f, y - 0.07f, 0.02f, White());
        SoftEllipse(c, x + s * 0.3f, y + 0.12f, 0.08f, 0.05f, Alpha(Color::Hex(0xff7b6b), 0.6f));
    }
    c.SetStroke(Color::Hex(0x3a1a0a), 0.045f, eng::LineCap::Round);
    c.BeginPath();
    c.Arc(x, y + 0.1f, 0.13f, 0.15f * kPi, 0.85f * kPi);
    c.Stroke();
    Gloss(c, x - 0.15f, y - 0.3f, 0.2f, 0.07f, -0.5f, 0.75f);
}

void DrawGlow(Canvas& c) {
    SoftEllipse(c, 1.3f, 1.3f, 1.3f, 1.3f, Alpha(kEnergy, 0.6f), 0.f);
    SoftEllipse(c, 1.3f, 1.3f, 0.7f, 0.7f, White(0.5f), 0.2f);
}

}  // namespace

void RegisterConductorArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    add("Conductors/Single", MakeSprite(kCell, kCell, DrawSingle));
    add("Conductors/Single/Shine", MakeSprite(kCell, kCell, DrawSingleShine));
    add("Conductors/Translator", MakeSprite(kCell, kCell, [](Canvas& c) { DrawTranslator(c, false); }));
    add("Conductors/Translator/Shine", MakeSprite(kCell, kCell, DrawTranslatorShine));
    add("Conductors/Bender", MakeSprite(kCell, kCell, [](Canvas& c) { DrawTranslator(c, true); }));
    add("Conductors/Bender/Shine", MakeSprite(kCell, kCell, DrawTranslatorShine));
    add("Conductors/FillerAngle", MakeSprite(kCell, kCell, DrawFillerAngle));
    add("Conductors/FillerAngle/Shine", MakeSprite(kCell, kCell, DrawFillerAngleShine));
    add("Conductors/FillerLine", MakeSprite(kCell, kCell, DrawFillerLine));
    add("Conductors/FillerLine/Shine", MakeSprite(kCell, kCell, DrawFillerLineShine));
    add("Conductors/Face", MakeSprite(1.3f, 1.3f, DrawFace));
    add("Conductors/Glow", MakeSprite(2.6f, 2.6f, DrawGlow));
}

}  // namespace art

// Pieces that stand on the grid: the string's beads and its tiled segment texture, the release
// effect and tick, the bulb in four layers, and the cell highlight.
//
// The bulb's four sprites share one 1.8 x 2.3 box with the pivot at its centre, so they line up when
// placed at one point; the glass globe's centre is 0.3 above the pivot. Bulb/Glow is larger, with its
// pivot set so that its centre also falls on the globe's centre.
#include <cmath>
#include <string>

#include "art/ArtFamilies.h"

namespace art {
namespace {

// ----------------------------------------------------------------------------------------- beads

void DrawBead(Canvas& c) {
    const float x = 0.35f, y = 0.35f, r = 0.26f;
    SoftEllipse(c, x + 0.02f, y + 0.05f, r * 1.15f, r * 1.1f, Black(0.3f), 0.3f);
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(c,
                   BallPaint(x, y, r * 1.05f, x - 0.08f, y - 0.1f, White(), Color::Hex(0xdfe6f2), Color::Hex(0x8e9ab0)),
                   Color::Hex(0x4a5468), 0.035f);
    // The hole the string passes through.
    c.BeginPath();
    c.Circle(x, y, 0.08f);
    c.SetFill(Paint::Radial(x, y - 0.02f, 0.09f, {{0.f, Color::Hex(0x2a3040)}, {1.f, Color::Hex(0x6a7488)}}));
    c.Fill();
    c.SetStroke(Alpha(White(), 0.8f), 0.02f);
    c.BeginPath();
    c.Arc(x, y, 0.085f, 0.2f * kPi, 0.8f * kPi);
    c.Stroke();
    Gloss(c, x - 0.09f, y - 0.13f, 0.11f, 0.055f, -0.5f, 0.9f);
}

// A loose bead lies open: a hollow ring with a dashed rim, not threaded on anything.
void DrawBeadLoose(Canvas& c) {
    const float x = 0.35f, y = 0.35f;
    SoftEllipse(c, x, y, 0.3f, 0.3f, Alpha(Color::Hex(0xfff2b0), 0.35f), 0.4f);
    c.BeginPath();
    c.Circle(x, y, 0.22f);
    c.Circle(x, y, 0.12f);
    c.SetFill(
        BallPaint(x, y, 0.24f, x - 0.06f, y - 0.08f, Color::Hex(0xfffbe8), Color::Hex(0xf2d98a), Color::Hex(0xb08a30)));
    c.Fill(eng::FillRule::EvenOdd);
    c.SetStroke(Color::Hex(0x6a4e10), 0.03f);
    c.Stroke();
    // Dashes around the outside.
    c.SetStroke(Alpha(Color::Hex(0xfff2b0), 0.9f), 0.035f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        c.BeginPath();
        c.Arc(x, y, 0.3f, a, a + 0.4f);
        c.Stroke();
    }
    Gloss(c, x - 0.08f, y - 0.13f, 0.08f, 0.04f, -0.5f, 0.85f);
}

// One repeat of the string, 1 unit long: a twisted cord. Every stripe repeats four times per unit,
// so the strip tiles seamlessly along the line.
void DrawSegment(Canvas& c, const Color& tint) {
    const float h = 0.3f, top = 0.07f, bottom = 0.23f;
    (void)h;
    c.SetFill(Paint::Linear(
        0, top, 0, bottom,
        {{0.f, Darker(tint, 0.45f)}, {0.25f, Lighter(tint, 0.35f)}, {0.55f, tint}, {1.f, Darker(tint, 0.5f)}}));
    c.BeginPath();
    c.Rect(0, top, 1, bottom - top);
    c.Fill();
    c.Save();
    c.BeginPath();
    c.Rect(0, top, 1, bottom - top);
    c.Clip();
    c.SetStroke(Alpha(Darker(tint, 0.55f), 0.55f), 0.03f, eng::LineCap::Butt);
    for (int i = -1; i <= 4; ++i) {
        const float x = i * 0.25f;
        c.BeginPath();
        c.MoveTo(x, bottom);
        c.QuadTo(x + 0.1f, 0.15f, x + 0.2f, top);
        c.Stroke();
    }
    c.SetStroke(Alpha(Lighter(tint, 0.7f), 0.6f), 0.02f, eng::LineCap::Butt);
    for (int i = -1; i <= 4; ++i) {
        const float x = i * 0.25f + 0.06f;
        c.BeginPath();
        c.MoveTo(x, 0.19f);
        c.QuadTo(x + 0.05f, 0.14f, x + 0.1f, 0.1f);
        c.Stroke();
    }
    c.Restore();
    // Thin soft edges so the cord does not look cut out.
    c.SetFill(Paint::Linear(0, 0.03f, 0, top, {{0.f, Alpha(tint, 0.f)}, {1.f, Alpha(Darker(tint, 0.5f), 0.6f)}}));
    c.BeginPath();
    c.Rect(0, 0.03f, 1, top - 0.03f);
    c.Fill();
    c.SetFill(Paint::Linear(0, bottom, 0, 0.27f, {{0.f, Alpha(Darker(tint, 0.5f), 0.6f)}, {1.f, Alpha(tint, 0.f)}}));
    c.BeginPath();
    c.Rect(0, bottom, 1, 0.27f - bottom);
    c.Fill();
}

void DrawReleaseEffect(Canvas& c) {
    const float x = 0.8f, y = 0.8f;
    SoftEllipse(c, x, y, 0.75f, 0.75f, Alpha(Color::Hex(0xfff3b0), 0.45f), 0.1f);
    c.BeginPath();
    c.Circle(x, y, 0.52f);
    c.SetStroke(Alpha(White(), 0.95f), 0.07f);
    c.Stroke();
    c.BeginPath();
    c.Circle(x, y, 0.42f);
    c.SetStroke(Alpha(Color::Hex(0xfff08a), 0.6f), 0.03f);
    c.Stroke();
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4 + kPi / 8;
        const float r0 = 0.58f, r1 = 0.74f;
        c.SetStroke(Alpha(White(), 0.9f), 0.05f);
        c.BeginPath();
        c.MoveTo(x + r0 * std::cos(a), y + r0 * std::sin(a));
        c.LineTo(x + r1 * std::cos(a), y + r1 * std::sin(a));
        c.Stroke();
    }
    for (int i = 0; i < 4; ++i) {
        const float a = i * kPi / 2;
        c.BeginPath();
        TwinklePath(c, x + 0.62f * std::cos(a), y + 0.62f * std::sin(a), 0.1f);
        c.SetFill(White());
        c.Fill();
    }
}

void DrawTick(Canvas& c) {
    const float x = 0.45f, y = 0.45f, r = 0.36f;
    SoftEllipse(c, x, y + 0.04f, r * 1.15f, r * 1.1f, Black(0.3f), 0.3f);
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(
        c, BallPaint(x, y, r, x - 0.1f, y - 0.12f, Color::Hex(0xb8ff8a), Color::Hex(0x4cc92e), Color::Hex(0x23801c)),
        Color::Hex(0x14500f), 0.04f);
    c.SetStroke(White(), 0.1f, eng::LineCap::Round, eng::LineJoin::Round);
    c.BeginPath();
    c.MoveTo(x - 0.17f, y + 0.01f);
    c.LineTo(x - 0.05f, y + 0.13f);
    c.LineTo(x + 0.18f, y - 0.12f);
    c.Stroke();
    Gloss(c, x - 0.1f, y - 0.18f, 0.16f, 0.07f, -0.4f, 0.6f);
}

// ------------------------------------------------------------------------------------------- bulb

constexpr float kBulbW = 1.8f, kBulbH = 2.3f;
constexpr float kGlassX = 0.9f, kGlassY = 0.85f, kGlassR = 0.74f;  // globe centre is 0.3 above the pivot
constexpr float kNeckY = 1.52f;                                    // where the globe narrows into the base

void GlassPath(Canvas& c) {
    c.BeginPath();
    const float a = 0.28f * kPi;  // where the globe meets the neck
    c.MoveTo(kGlassX + kGlassR * std::cos(a), kGlassY + kGlassR * std::sin(a));
    c.Arc(kGlassX, kGlassY, kGlassR, a, kPi - a, true);
    c.QuadTo(kGlassX - 0.3f, kNeckY - 0.05f, kGlassX - 0.3f, kNeckY + 0.05f);
    c.LineTo(kGlassX + 0.3f, kNeckY + 0.05f);
    c.QuadTo(kGlassX + 0.3f, kNeckY - 0.05f, kGlassX + kGlassR * std::cos(a), kGlassY + kGlassR * std::sin(a));
    c.ClosePath();
}

void DrawGlass(Canvas& c) {
    GlassPath(c);
    c.SetFill(Paint::Radial(
        kGlassX, kGlassY, kGlassR, kGlassX - 0.2f, kGlassY - 0.25f,
        {{0.f, White(0.35f)}, {0.6f, Alpha(Color::Hex(0xdff4ff), 0.25f)}, {1.f, Alpha(Color::Hex(0xa8d8ff), 0.55f)}}));
    c.Fill();
    c.SetStroke(Alpha(Color::Hex(0x5d7a9a), 0.85f), 0.045f);
    c.Stroke();
    // Rim light and reflections.
    c.SetStroke(Alpha(White(), 0.7f), 0.05f);
    c.BeginPath();
    c.Arc(kGlassX, kGlassY, kGlassR - 0.1f, 1.05f * kPi, 1.4f * kPi);
    c.Stroke();
    c.SetStroke(Alpha(White(), 0.45f), 0.035f);
    c.BeginPath();
    c.Arc(kGlassX, kGlassY, kGlassR - 0.1f, 1.47f * kPi, 1.56f * kPi);
    c.Stroke();
    Gloss(c, kGlassX - 0.28f, kGlassY - 0.36f, 0.2f, 0.1f, -0.7f, 0.85f);
    FillEllipse(c, kGlassX + 0.38f, kGlassY + 0.3f, 0.05f, 0.08f, White(0.4f));
}

void DrawBase(Canvas& c) {
    const float top = kNeckY, w = 0.62f;
    const Paint metal = Paint::Linear(kGlassX - w * 0.5f, 0, kGlassX + w * 0.5f, 0,
                                      {{0.f, Color::Hex(0x7b6a4a)},
                                       {0.3f, Color::Hex(0xfff0c8)},
                                       {0.55f, Color::Hex(0xd8b870)},
                                       {1.f, Color::Hex(0x6a5530)}});
    // Collar, three threads and the contact tip.
    c.BeginPath();
    c.RoundRect(kGlassX - w * 0.5f - 0.04f, top - 0.04f, w + 0.08f, 0.16f, 0.05f);
    FillAndOutline(c, metal, Color::Hex(0x4a3a18), 0.035f);
    for (int i = 0; i < 3; ++i) {
        const float y = top + 0.14f + i * 0.13f;
        const float ww = w - 0.04f * i;
        c.BeginPath();
        c.RoundRect(kGlassX - ww * 0.5f, y, ww, 0.13f, 0.06f);
        FillAndOutline(c, metal, Color::Hex(0x4a3a18), 0.03f);
    }
    const float tipY = top + 0.53f;
    c.BeginPath();
    c.MoveTo(kGlassX - 0.2f, tipY);
    c.LineTo(kGlassX + 0.2f, tipY);
    c.QuadTo(kGlassX + 0.16f, tipY + 0.16f, kGlassX, tipY + 0.17f);
    c.QuadTo(kGlassX - 0.16f, tipY + 0.16f, kGlassX - 0.2f, tipY);
    c.ClosePath();
    FillAndOutline(c,
                   Paint::Linear(0, tipY, 0, tipY + 0.17f, {{0.f, Color::Hex(0x4a4e5a)}, {1.f, Color::Hex(0x1c1e26)}}),
                   Color::Hex(0x101218), 0.03f);
}

// The filament in white, so the board can tint and fade it.
void DrawFilament(Canvas& c) {
    const float y0 = kNeckY + 0.02f, yTop = kGlassY + 0.05f;
    c.SetStroke(White(0.9f), 0.045f, eng::LineCap::Round, eng::LineJoin::Round);
    for (float s : {-1.f, 1.f}) {  // the two support wires
        c.BeginPath();
        c.MoveTo(kGlassX + s * 0.1f, y0);
        c.LineTo(kGlassX + s * 0.28f, yTop);
        c.Stroke();
    }
    // The coil between the wires.
    c.SetStroke(White(), 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.BeginPath();
    c.MoveTo(kGlassX - 0.28f, yTop);
    const int loops = 5;
    for (int i = 0; i < loops; ++i) {
        const float x0 = kGlassX - 0.28f + 0.56f * i / loops, x1 = kGlassX - 0.28f + 0.56f * (i + 1) / loops;
        c.CubicTo(x0 + 0.02f, yTop - 0.2f, x1 + 0.06f, yTop - 0.2f, x1, yTop);
    }
    c.Stroke();
    SoftEllipse(c, kGlassX, yTop - 0.08f, 0.4f, 0.22f, White(0.35f));
}

void DrawGlow(Canvas& c) {
    SoftEllipse(c, 2.f, 2.f, 2.f, 2.f, White(0.55f), 0.f);
    SoftEllipse(c, 2.f, 2.f, 1.0f, 1.0f, White(0.6f), 0.2f);
}

// ------------------------------------------------------------------------------------------- cell

void DrawCellHighlight(Canvas& c) {
    for (int i = 5; i >= 1; --i) {
        c.SetGlobalAlpha(0.08f);
        c.BeginPath();
        const float g = 0.02f * i;
        c.RoundRect(0.12f - g, 0.12f - g, 1.76f + 2 * g, 1.76f + 2 * g, 0.32f + g);
        c.SetFill(White());
        c.Fill();
    }
    c.SetGlobalAlpha(1.f);
    c.BeginPath();
    c.RoundRect(0.12f, 0.12f, 1.76f, 1.76f, 0.32f);
    c.SetFill(Paint::Radial(1.f, 1.f, 1.2f, {{0.f, White(0.25f)}, {1.f, White(0.55f)}}));
    c.Fill();
    c.SetStroke(White(0.9f), 0.06f);
    c.Stroke();
}

}  // namespace

void RegisterBoardPieces(const AddSprite& add) {
    add("Node/Bead", MakeSprite(0.7f, 0.7f, DrawBead));
    add("Node/BeadLoose", MakeSprite(0.7f, 0.7f, DrawBeadLoose));
    // Left-centre pivot: the strip starts at the segment's first point and repeats along it.
    add("Node/Segment", MakeSprite(
                            1.f, 0.3f, [](Canvas& c) { DrawSegment(c, Color::Hex(0xf2f2f2)); }, 0.f, 0.5f));
    add("Node/SegmentRed", MakeSprite(
                               1.f, 0.3f, [](Canvas& c) { DrawSegment(c, Color::Hex(0xff5a64)); }, 0.f, 0.5f));
    add("Node/SegmentBlue", MakeSprite(
                                1.f, 0.3f, [](Canvas& c) { DrawSegment(c, Color::Hex(0x4f9cff)); }, 0.f, 0.5f));
    add("Node/ReleaseEffect", MakeSprite(1.6f, 1.6f, DrawReleaseEffect));
    add("Node/Tick", MakeSprite(0.9f, 0.9f, DrawTick));

    add("Bulb/Glass", MakeSprite(kBulbW, kBulbH, DrawGlass));
    add("Bulb/Base", MakeSprite(kBulbW, kBulbH, DrawBase));
    add("Bulb/Filament", MakeSprite(kBulbW, kBulbH, DrawFilament));
    // 4 x 4, centred on the globe: the globe's centre lies 0.3 above the shared pivot.
    add("Bulb/Glow", MakeSprite(4.f, 4.f, DrawGlow, 0.5f, 0.5f + 0.3f / 4.f));

    add("Cell/Highlight", MakeSprite(2.f, 2.f, DrawCellHighlight));
}

}  // namespace art

// The menus' and the HUD's art. Index:
//   [palette]   candy colours of the buttons, the navy of the panels, gold
//   [brushes]   soft shadows, silhouettes, the lightning bolt
//   [buttons]   candy buttons, round buttons, the charger button
//   [icons]     white glyphs for round buttons, full-colour counters and rewards
//   [panels]    top bar, timer pill, popup card, dimmer
//   [emblems]   the guiding arrow and the logo emblem
//   [register]
#include "art/UiArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArtKit.h"
#include "art/UiKit.h"

namespace art {

namespace {

// ---------------------------------------------------------------------------------------- [palette]

using namespace art::uikit;

// Adds a closed outline to the current path and leaves BeginPath, fill and stroke to the caller.
// The points run from -0.5 to 0.5 in y, so size is the bolt's full height and (cx, cy) is the
// middle of that height.
void BoltPath(Canvas& c, float cx, float cy, float size) {
    static constexpr float kBolt[][2] = {{0.2f, -0.5f},  {-0.33f, 0.08f}, {-0.03f, 0.08f},
                                         {-0.17f, 0.5f}, {0.34f, -0.12f}, {0.05f, -0.12f}};
    for (size_t i = 0; i < std::size(kBolt); ++i) {
        const float x = cx + kBolt[i][0] * size, y = cy + kBolt[i][1] * size;
        // The first point has to move the pen; a line there would tie the bolt to whatever the
        // path held before.
        if (i == 0) c.MoveTo(x, y);
        else c.LineTo(x, y);
    }
    c.ClosePath();
}

// A bolt with rounded corners: a fill from `top` to `bottom`, a darker edge and a drop of shadow below it.
void DrawBolt(Canvas& c, float cx, float cy, float size, const Color& edge, const Color& shadow,
              const Color& top = White(), const Color& bottom = Color::Hex(0xfff2c0)) {
    c.BeginPath();
    // The shadow is the same bolt set lower by 6% of its size. It is filled and also stroked as
    // wide as the edge, so its silhouette matches the edged bolt above it.
    BoltPath(c, cx, cy + size * 0.06f, size);
    c.SetFill(shadow);
    c.Fill();
    c.SetStroke(shadow, size * 0.1f);
    c.Stroke();
    c.BeginPath();
    BoltPath(c, cx, cy, size);
    // The edge is stroked before the fill, which then hides its inner half. At size 1.1 the stroke
    // is 0.11 wide and about 0.055 of it shows outside the bolt.
    c.SetStroke(edge, size * 0.1f);
    c.Stroke();
    c.SetFill(VerticalPaint(cy - size * 0.5f, cy + size * 0.5f, {{0.f, top}, {1.f, bottom}}));
    c.Fill();
}

// A star with softly rounded tips: the star filled, then stroked in its own edge colour.
void RoundStar(Canvas& c, float cx, float cy, float r, const Paint& fill, const Color& edge, float edgeWidth) {
    c.BeginPath();
    StarPath(c, cx, cy, r, r * 0.5f, 5);
    // The stroke comes first and the fill covers its inner half, so an opaque star with an edge of
    // 0.08 shows 0.04 of it. With a translucent fill, as in DrawStarEmptyIcon, the inner half
    // still shines through.
    c.SetStroke(edge, edgeWidth);
    c.Stroke();
    c.SetFill(fill);
    c.Fill();
}

// ---------------------------------------------------------------------------------------- [buttons]

// A wide candy button: a glossy face resting on a darker lip, with a soft shadow below.
void DrawCandyButton(Canvas& c, float w, float h, const Candy& k) {
    const float x = 0.07f, y = 0.04f;
    // The 0.13 left free below the body is room for the shadow. A button of 4.2 x 1.5 gets a body
    // of 4.06 x 1.33.
    const float bw = w - 2 * x, bh = h - y - 0.13f;
    // The corners grow with the height until the cap of 0.62, reached when the body is about 1.41
    // high. A body of 1.33 stays under it, with a radius of about 0.585.
    const float r = std::min(bh * 0.44f, 0.62f);
    // The face is the body less the lip: for a body of 1.33 the lip takes about 0.17 and the face
    // about 1.16.
    const float lip = bh * 0.13f, fh = bh - lip;

    SoftShadowRect(c, x + 0.03f, y + 0.1f, bw - 0.06f, bh, r, 0.1f, 0.3f);

    c.BeginPath();
    // The full body is painted first in the lip's colours. The shorter face then covers all but
    // its bottom strip, so the visible lip depends on this order.
    c.RoundRect(x, y, bw, bh, r);
    c.SetFill(VerticalPaint(y, y + bh, {{0.f, k.dark}, {1.f, k.lip}}));
    c.Fill();

    c.BeginPath();
    c.RoundRect(x, y, bw, fh, r);
    c.SetFill(
        VerticalPaint(y, y + fh, {{0.f, k.light}, {0.42f, k.mid}, {0.85f, k.dark}, {1.f, Darker(k.dark, 0.08f)}}));
    c.Fill();
    // A thin light rim along the inside of the face.
    c.BeginPath();
    // The radius shrinks by the same 0.04 as the side inset, which keeps the rim's corners running
    // parallel to the face's.
    c.RoundRect(x + 0.04f, y + 0.035f, bw - 0.08f, fh - 0.07f, r - 0.04f);
    c.SetStroke(Paint::Linear(0, y, 0, y + fh, {{0.f, White(0.55f)}, {0.5f, White(0.1f)}, {1.f, White(0.f)}}), 0.035f);
    c.Stroke();

    // The top highlight band and a glint at its left end.
    const float hx = x + r * 0.55f, hy = y + fh * 0.09f, hw = bw - r * 1.1f, hh = fh * 0.36f;
    c.BeginPath();
    // A radius of half the height gives the band fully round ends. Its sides are drawn in by 0.55
    // of the corner radius, so it stays clear of the face's corners.
    c.RoundRect(hx, hy, hw, hh, hh * 0.5f);
    c.SetFill(VerticalPaint(hy, hy + hh, {{0.f, White(0.62f)}, {1.f, White(0.06f)}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(hx + 0.08f, hy + hh * 0.22f, hh * 0.9f, hh * 0.34f, hh * 0.17f);
    c.SetFill(White(0.8f));
    c.Fill();
    // The dot continues the glint to its left: both have their middle 0.39 of the band's height
    // below its top, since 0.22 + 0.34 / 2 = 0.39.
    FillCircle(c, hx + 0.08f + hh * 1.15f, hy + hh * 0.39f, hh * 0.14f, White(0.75f));

    c.BeginPath();
    // The outline follows the whole body and comes last, so one line encloses face and lip and no
    // later fill covers it.
    c.RoundRect(x, y, bw, bh, r);
    c.SetStroke(Alpha(k.edge, 0.6f), 0.045f);
    c.Stroke();
}

void DrawChargerButton(Canvas& c) {
    // This has to equal the sprite's size in RegisterUiArt, because the horizontal centre is taken
    // from it.
    const float size = 1.9f;
    // The button is drawn first, both to lie beneath the bolt and because it returns the height on
    // which the glow, the bolt and the twinkles are placed.
    const float cy = DrawRoundButton(c, size, kYellow);
    const float cx = size * 0.5f;
    SoftEllipse(c, cx, cy, 0.62f, 0.62f, White(0.35f));
    DrawBolt(c, cx, cy, 1.1f, Color::Hex(0xd9650a), Alpha(Color::Hex(0xa84a05), 0.55f));
    c.BeginPath();
    TwinklePath(c, cx + 0.5f, cy - 0.42f, 0.14f);
    c.SetFill(White(0.95f));
    c.Fill();
    c.BeginPath();
    TwinklePath(c, cx - 0.46f, cy + 0.3f, 0.08f);
    // BeginPath clears the path but not the fill, so the second twinkle keeps the white set for
    // the first.
    c.Fill();
}

// ------------------------------------------------------------------------------------------ [icons]

void PauseGlyph(Canvas& c, const Color& col) {
    // Both bars go into one path and are filled once. They span 0.3 to 0.48 and 0.62 to 0.8,
    // evenly about x = 0.55.
    c.BeginPath();
    c.RoundRect(0.3f, 0.24f, 0.18f, 0.6f, 0.07f);
    c.RoundRect(0.62f, 0.24f, 0.18f, 0.6f, 0.07f);
    c.SetFill(col);
    c.Fill();
}

void MenuGlyph(Canvas& c, const Color& col) {
    c.BeginPath();
    // The bars start 0.22 apart and are 0.14 thick, so gaps of 0.08 remain; the tops are at 0.26,
    // 0.48 and 0.7.
    for (int i = 0; i < 3; ++i) c.RoundRect(0.22f, 0.26f + 0.22f * i, 0.66f, 0.14f, 0.07f);
    c.SetFill(col);
    c.Fill();
}

void ReplayGlyph(Canvas& c, const Color& col) {
    const float cx = 0.55f, cy = 0.57f, r = 0.27f;
    // The arc starts 0.35 radians past the top and leaves 1.25 radians of the circle open, running
    // from about -1.22 to 3.81. The arrowhead sits in that opening, so a larger head needs a
    // larger gap.
    const float a0 = -kPi * 0.5f + 0.35f, a1 = a0 + 2 * kPi - 1.25f;
    c.BeginPath();
    c.Arc(cx, cy, r, a0, a1);
    c.SetStroke(col, 0.13f, eng::LineCap::Round);
    c.Stroke();
    // The head points along the circle's clockwise tangent at the end of the arc.
    const float ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    const float tx = -std::sin(a1), ty = std::cos(a1);  // tangent
    const float nx = std::cos(a1), ny = std::sin(a1);   // outward
    const float s = 0.2f;
    c.BeginPath();
    // The tip lies 0.21 ahead of the arc's end, while the base is set back by 0.04. The overlap
    // hides the round end of the stroke under the head.
    c.MoveTo(ex + tx * s * 1.05f, ey + ty * s * 1.05f);
    c.LineTo(ex + nx * s - tx * s * 0.2f, ey + ny * s - ty * s * 0.2f);
    c.LineTo(ex - nx * s - tx * s * 0.2f, ey - ny * s - ty * s * 0.2f);
    c.ClosePath();
    c.SetFill(col);
    c.Fill();
    // The thin stroke in the same colour enlarges the head by 0.025 all round and softens its
    // look.
    c.SetStroke(col, 0.05f);
    c.Stroke();
}

// Adds the outline to the current path without starting or painting one, so SoundGlyph calls
// BeginPath first. The shape mirrors about y = 0.55, the height on which the sound waves are
// centred.
void SpeakerPath(Canvas& c) {
    c.MoveTo(0.16f, 0.42f);
    c.LineTo(0.32f, 0.42f);
    c.LineTo(0.55f, 0.24f);
    c.LineTo(0.55f, 0.86f);
    c.LineTo(0.32f, 0.68f);
    c.LineTo(0.16f, 0.68f);
    c.ClosePath();
}

void SoundGlyph(Canvas& c, const Color& col) {
    c.BeginPath();
    SpeakerPath(c);
    c.SetFill(col);
    c.Fill();
    c.SetStroke(col, 0.07f);
    c.Stroke();
    c.BeginPath();
    c.Arc(0.5f, 0.55f, 0.2f, -0.75f, 0.75f);
    // The pen is moved to the exact start of the second wave. Otherwise a line would join the end
    // of the first wave to it, as both are in one path.
    c.MoveTo(0.5f + 0.36f * std::cos(-0.8f), 0.55f + 0.36f * std::sin(-0.8f));
    c.Arc(0.5f, 0.55f, 0.36f, -0.8f, 0.8f);
    c.SetStroke(col, 0.09f, eng::LineCap::Round);
    c.Stroke();
}

void MusicGlyph(Canvas& c, const Color& col) {
    // Two beamed quavers: their tilted heads, stems and the beam.
    c.SetFill(col);
    const float heads[][2] = {{0.34f, 0.78f}, {0.76f, 0.7f}};
    for (const auto& h : heads) {
        // Each head is drawn at the origin of a shifted and turned frame. Restore drops that
        // frame, so the second head doesn't inherit the first one's shift and tilt and the stems
        // stay upright.
        c.Save();
        c.Translate(h[0], h[1]);
        c.Rotate(-0.4f);
        c.BeginPath();
        c.Ellipse(0.f, 0.f, 0.14f, 0.1f);
        c.Fill();
        c.Restore();
    }
    c.BeginPath();
    // A stem's right side meets its head's rightmost reach before the tilt: 0.405 + 0.075 = 0.34 +
    // 0.14 = 0.48. The second stem follows the same sum to 0.9, so heads and stems must move
    // together.
    c.Rect(0.405f, 0.3f, 0.075f, 0.46f);
    c.Rect(0.825f, 0.22f, 0.075f, 0.46f);
    c.Fill();
    c.BeginPath();
    // The beam spans the outer sides of the two stems, 0.405 to 0.9, and is deep enough to cover
    // both of their tops, at 0.3 and 0.22.
    c.MoveTo(0.405f, 0.26f);
    c.LineTo(0.9f, 0.16f);
    c.LineTo(0.9f, 0.3f);
    c.LineTo(0.405f, 0.4f);
    c.ClosePath();
    c.Fill();
    c.SetStroke(col, 0.04f);
    c.Stroke();
}

// A light bulb with a glow and a sparkle: the hint.
void DrawHintIcon(Canvas& c) {
    const float cx = 0.53f, cy = 0.44f, r = 0.3f;
    // The layers go from back to front: glow, glass, filament, gloss and then the screw base,
    // which is painted over the lower ends of the filament's wires.
    SoftEllipse(c, cx, cy, 0.5f, 0.5f, Alpha(Color::Hex(0xffe066), 0.55f));
    // Glass: a round top narrowing into the neck.
    DrawBulbGlass(
        c, cx, cy, r, {.neck = 0.55f, .waistX = 0.6f, .waistY = 0.9f, .shoulderY = 0.55f}, Color::Hex(0xd98a0a), 0.06f,
        Paint::Radial(cx, cy, r * 1.35f, cx - r * 0.3f, cy - r * 0.4f,
                      {{0.f, Color::Hex(0xfffbe0)}, {0.45f, Color::Hex(0xffe45a)}, {1.f, Color::Hex(0xffb21a)}}));
    // Filament: two wires and a coil between them.
    c.BeginPath();
    c.MoveTo(cx - 0.08f, cy + 0.34f);
    c.LineTo(cx - 0.08f, cy + 0.1f);
    // Four loops of 0.04 cover the 0.16 between the wires, so the last one ends at cx + 0.08,
    // exactly where the right wire goes down. A different count needs a different width.
    for (int i = 0; i < 4; ++i) {
        const float x0 = cx - 0.08f + 0.04f * i;
        c.QuadTo(x0 + 0.02f, cy - 0.02f, x0 + 0.04f, cy + 0.1f);
    }
    c.LineTo(cx + 0.08f, cy + 0.34f);
    c.SetStroke(Color::Hex(0xe6890c), 0.03f);
    c.Stroke();
    Gloss(c, cx - r * 0.35f, cy - r * 0.45f, r * 0.32f, r * 0.22f, -0.5f, 0.85f);
    // Screw base.
    DrawScrewBase(c, cx, cy + r * 1.3f, r * 1.2f,
                  {{0.f, Color::Hex(0x7d86a8)}, {0.35f, Color::Hex(0xe4e8f4)}, {1.f, Color::Hex(0x5d6688)}}, {0.06f},
                  {.raise = 0.01f,
                   .height = 0.2f,
                   .radius = 0.05f,
                   .grooveHeight = 0.03f,
                   .groove = Alpha(Color::Hex(0x3c4466), 0.6f),
                   .capDrop = 0.18f,
                   .capWidth = 0.6f,
                   .capHeight = 0.08f,
                   .cap = Color::Hex(0x4a5275)});
    // Sparkle.
    c.BeginPath();
    TwinklePath(c, 0.92f, 0.2f, 0.15f);
    c.SetFill(White());
    c.Fill();
    FillCircle(c, 0.2f, 0.16f, 0.035f, White(0.9f));
}

// A small battery with a bolt: a battery charge.
void DrawChargeIcon(Canvas& c) {
    const float x = 0.28f, y = 0.22f, w = 0.54f, h = 0.76f;
    SoftShadowRect(c, x, y + 0.05f, w, h, 0.12f, 0.05f, 0.3f);
    c.BeginPath();
    // The terminal reaches down to 0.27 while the body starts at 0.22. The body is painted later
    // and hides the overlap, so no seam shows.
    c.RoundRect(0.43f, 0.11f, 0.24f, 0.16f, 0.05f);
    c.SetFill(HorizontalPaint(
        0.43f, 0.67f, {{0.f, Color::Hex(0x8a92b2)}, {0.4f, Color::Hex(0xeef0f8)}, {1.f, Color::Hex(0x6a7292)}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(x, y, w, h, 0.12f);
    // As in DrawBolt, the edge is stroked first and the fill of the same path then covers its
    // inner half.
    c.SetStroke(kGreen.edge, 0.06f);
    c.Stroke();
    c.SetFill(
        HorizontalPaint(x, x + w, {{0.f, kGreen.dark}, {0.3f, kGreen.light}, {0.6f, kGreen.mid}, {1.f, kGreen.lip}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(x + 0.07f, y + 0.07f, 0.08f, h - 0.14f, 0.04f);
    c.SetFill(White(0.5f));
    c.Fill();
    DrawBolt(c, x + w * 0.5f, y + h * 0.52f, 0.5f, kGreen.edge, Alpha(kGreen.edge, 0.4f));
}

void DrawStarIcon(Canvas& c) {
    const float cx = 0.55f, cy = 0.58f, r = 0.46f;
    SoftEllipse(c, cx, cy + 0.05f, 0.5f, 0.46f, Black(0.22f), 0.3f);
    RoundStar(c, cx, cy, r,
              Paint::Radial(cx, cy, r, cx - 0.08f, cy - 0.16f, {{0.f, kGoldLight}, {0.45f, kGold}, {1.f, kGoldDeep}}),
              kGoldEdge, 0.08f);
    // An inner facet line and a glossy top.
    c.BeginPath();
    StarPath(c, cx, cy + 0.02f, r * 0.62f, r * 0.31f, 5);
    c.SetStroke(Alpha(Color::Hex(0xfff0a0), 0.55f), 0.03f);
    c.Stroke();
    Gloss(c, cx - 0.1f, cy - 0.15f, 0.16f, 0.09f, -0.6f, 0.8f);
}

void DrawStarEmptyIcon(Canvas& c) {
    // Centre and radius are those of DrawStarIcon, so a full star can take the place of an empty
    // one without a jump. Change them in both.
    const float cx = 0.55f, cy = 0.58f, r = 0.46f;
    RoundStar(c, cx, cy, r,
              VerticalPaint(cy - r, cy + r, {{0.f, Color::Hex(0x5b6285, 0.55f)}, {1.f, Color::Hex(0x3a4064, 0.55f)}}),
              Color::Hex(0xa4abc6), 0.08f);
    c.BeginPath();
    StarPath(c, cx, cy, r * 0.78f, r * 0.39f, 5);
    c.SetStroke(Color::Hex(0x2c3152, 0.5f), 0.03f);
    c.Stroke();
}

// A stopwatch: blue rim, white face, navy hands.
void DrawClockIcon(Canvas& c) {
    const float cx = 0.55f, cy = 0.6f, r = 0.4f;
    c.BeginPath();
    c.RoundRect(cx - 0.09f, 0.06f, 0.18f, 0.14f, 0.04f);
    // The stem runs down to 0.24, past the top of the case at 0.2. The case is painted afterwards
    // and covers the end.
    c.RoundRect(cx - 0.035f, 0.16f, 0.07f, 0.08f, 0.f);
    c.SetFill(Color::Hex(0x2d5fc8));
    c.Fill();
    c.Save();
    c.Translate(cx, cy);
    // The side button is built as if it stood at twelve o'clock and is then turned by about 45
    // degrees round the clock's centre. It begins 0.04 inside the rim, so the case hides its foot.
    // The blue fill set before Save still applies.
    c.Rotate(0.78f);
    c.BeginPath();
    c.RoundRect(-0.05f, -r - 0.1f, 0.1f, 0.14f, 0.03f);
    c.Fill();
    c.Restore();
    SoftShadowCircle(c, cx, cy + 0.04f, r, 0.06f, 0.3f);
    FillCircle(c, cx, cy, r,
               Paint::Radial(cx, cy, r, cx - 0.1f, cy - 0.15f,
                             {{0.f, Color::Hex(0x8fc4ff)}, {0.7f, Color::Hex(0x3f7fe8)}, {1.f, Color::Hex(0x2552b8)}}));
    FillCircle(c, cx, cy, r * 0.76f,
               Paint::Radial(cx, cy, r * 0.76f, cx - 0.06f, cy - 0.1f,
                             {{0.f, White()}, {0.8f, Color::Hex(0xf2f4fb)}, {1.f, Color::Hex(0xc9cfe3)}}));
    c.BeginPath();
    for (int i = 0; i < 12; ++i) {
        const float a = kPi * i / 6.f;
        // Every third mark, at the quarters, starts nearer the centre. All marks end at 0.68 of
        // the radius, so the quarter marks are about 0.052 long and the others 0.024.
        const float r0 = i % 3 == 0 ? r * 0.55f : r * 0.62f;
        c.MoveTo(cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        c.LineTo(cx + r * 0.68f * std::cos(a), cy + r * 0.68f * std::sin(a));
    }
    c.SetStroke(Color::Hex(0x7a84a8), 0.028f, eng::LineCap::Round);
    c.Stroke();
    c.BeginPath();
    // Both hands start at the centre in one path. One points straight up for 0.2, and the other
    // goes right and slightly down for about 0.14. The red pin is drawn later to cover their
    // joint.
    c.MoveTo(cx, cy);
    c.LineTo(cx, cy - r * 0.5f);
    c.MoveTo(cx, cy);
    c.LineTo(cx + r * 0.34f, cy + r * 0.12f);
    c.SetStroke(kNavy, 0.06f, eng::LineCap::Round);
    c.Stroke();
    FillCircle(c, cx, cy, 0.045f, Color::Hex(0xf0454f));
    Gloss(c, cx - 0.15f, cy - 0.26f, 0.14f, 0.06f, -0.6f, 0.7f);
}

// A gold cup with handles on a navy plinth.
void DrawTrophyIcon(Canvas& c) {
    const float cx = 0.55f;
    // The gradient is fixed to the icon's coordinates, not to a shape. The foot and the bowl use
    // the same paint, so their highlights line up.
    const Paint gold = HorizontalPaint(
        cx - 0.34f, cx + 0.34f, {{0.f, kGoldDeep}, {0.3f, kGoldLight}, {0.55f, kGold}, {1.f, Color::Hex(0xd9800a)}});
    // Handles.
    c.BeginPath();
    c.MoveTo(cx - 0.28f, 0.24f);
    c.CubicTo(cx - 0.52f, 0.22f, cx - 0.52f, 0.52f, cx - 0.2f, 0.56f);
    c.MoveTo(cx + 0.28f, 0.24f);
    c.CubicTo(cx + 0.52f, 0.22f, cx + 0.52f, 0.52f, cx + 0.2f, 0.56f);
    // The handles' path is stroked twice, wide in the edge colour and then narrower in gold. That
    // leaves a border of about 0.03 on both sides of the gold.
    c.SetStroke(kGoldEdge, 0.11f, eng::LineCap::Round);
    c.Stroke();
    c.SetStroke(kGold, 0.055f, eng::LineCap::Round);
    c.Stroke();
    // Plinth.
    c.BeginPath();
    c.RoundRect(cx - 0.27f, 0.84f, 0.54f, 0.16f, 0.05f);
    c.SetFill(VerticalPaint(0.84f, 1.f, {{0.f, Color::Hex(0x4a55a8)}, {1.f, Color::Hex(0x262d6a)}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(cx - 0.12f, 0.88f, 0.24f, 0.05f, 0.02f);
    c.SetFill(Alpha(kGoldLight, 0.8f));
    c.Fill();
    // Stem and foot.
    c.BeginPath();
    // The stem begins at 0.6, inside the bowl that is painted later and reaches down to 0.64. The
    // foot ends at 0.86, just over the plinth's top edge at 0.84, so the pieces join without gaps.
    c.MoveTo(cx - 0.06f, 0.6f);
    c.LineTo(cx + 0.06f, 0.6f);
    c.LineTo(cx + 0.09f, 0.76f);
    c.LineTo(cx + 0.2f, 0.8f);
    c.LineTo(cx + 0.2f, 0.86f);
    c.LineTo(cx - 0.2f, 0.86f);
    c.LineTo(cx - 0.2f, 0.8f);
    c.LineTo(cx - 0.09f, 0.76f);
    c.ClosePath();
    FillAndOutline(c, gold, kGoldEdge, 0.04f);
    // Bowl.
    c.BeginPath();
    c.MoveTo(cx - 0.32f, 0.14f);
    c.LineTo(cx + 0.32f, 0.14f);
    c.CubicTo(cx + 0.32f, 0.44f, cx + 0.22f, 0.62f, cx, 0.64f);
    c.CubicTo(cx - 0.22f, 0.62f, cx - 0.32f, 0.44f, cx - 0.32f, 0.14f);
    c.ClosePath();
    FillAndOutline(c, gold, kGoldEdge, 0.05f);
    c.BeginPath();
    c.Ellipse(cx, 0.15f, 0.3f, 0.05f);
    c.SetFill(Color::Hex(0xe08a10));
    c.Fill();
    // Fill and edge are the same white, so the stroke only makes the star slightly larger and
    // rounder.
    RoundStar(c, cx, 0.36f, 0.12f, White(0.95f), White(0.95f), 0.03f);
    c.BeginPath();
    c.RoundRect(cx - 0.24f, 0.22f, 0.06f, 0.26f, 0.03f);
    c.SetFill(White(0.45f));
    c.Fill();
    c.BeginPath();
    TwinklePath(c, 0.94f, 0.12f, 0.12f);
    c.SetFill(White());
    c.Fill();
}

// ----------------------------------------------------------------------------------------- [panels]

void DrawTopBar(Canvas& c) {
    // A margin of 0.05 on each side makes up the 10.4 x 1.5 sprite, so the size in RegisterUiArt
    // has to follow these numbers.
    const float x = 0.05f, y = 0.05f, w = 10.3f, h = 1.4f, r = 0.56f;
    DrawGlassBar(c, x, y, w, h, r,
                 {.top = Alpha(Color::Hex(0x28307a), 0.82f),
                  .bottom = Alpha(kNavyDeep, 0.9f),
                  .rim = Alpha(kNavyLine, 0.45f),
                  .glossDrop = 0.08f,
                  .glossAlpha = 0.14f});
    // A thin light edge just inside the rim.
    c.BeginPath();
    c.RoundRect(x + 0.05f, y + 0.05f, w - 0.1f, h - 0.1f, r - 0.05f);
    // The light has faded out at 40% of the height, so the edge catches light along the top alone.
    c.SetStroke(Paint::Linear(0, y, 0, y + h, {{0.f, White(0.2f)}, {0.4f, White(0.f)}}), 0.025f);
    c.Stroke();
}

void DrawTimerPill(Canvas& c) {
    // The pill is 2.9 x 1 with a margin of 0.05 all round, which gives the 3 x 1.1 of its sprite.
    DrawInsetPill(c, 0.05f, 0.05f, 2.9f, 1.f,
                  {.top = Alpha(kNavyDeep, 0.92f),
                   .bottom = Alpha(Color::Hex(0x232a6e), 0.92f),
                   .rimWidth = 0.05f,
                   .inset = 0.08f,
                   .lightFrom = 0.8f,
                   .light = 0.18f,
                   .lipWidth = 0.04f});
}

// A light popup card with a coloured header band and a soft shadow; its band stays plain.
void DrawCard(Canvas& c) { DrawHeaderCard(c, 9.f, 6.4f, 1.3f, 0); }

void DrawDim(Canvas& c) {
    c.BeginPath();
    // The square fills its sprite right to the edges in one flat tone, so it has no border or
    // corner that scaling could distort.
    c.Rect(0, 0, 1, 1);
    c.SetFill(Black(0.62f));
    c.Fill();
}

// ---------------------------------------------------------------------------------------- [emblems]

// A glowing chevron pointing to +x, for the code to turn along the string.
void DrawArrow(Canvas& c) {
    const float cx = 0.4f, cy = 0.4f;
    SoftEllipse(c, cx, cy, 0.4f, 0.36f, Alpha(Color::Hex(0xfff2a0), 0.55f));
    // Each call starts a fresh path and leaves it open at the back, so a stroke draws two arms and
    // no third side. The caller sets the stroke and paints it.
    auto chevron = [&](float dx) {
        c.BeginPath();
        c.MoveTo(cx - 0.15f + dx, cy - 0.22f);
        c.LineTo(cx + 0.13f + dx, cy);
        c.LineTo(cx - 0.15f + dx, cy + 0.22f);
    };
    chevron(0.f);
    // The strokes lie on top of one another from wide to narrow, 0.2, 0.12 and 0.05. The reverse
    // order would bury the bright core under the glow.
    c.SetStroke(Alpha(Color::Hex(0xffc83a), 0.55f), 0.2f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.SetStroke(Color::Hex(0xfffbe6), 0.12f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    chevron(0.f);
    c.SetStroke(White(), 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
}

// A little charge for the logo: a glossy ball with its sign.
void LogoCharge(Canvas& c, float cx, float cy, float r, const Color& light, const Color& mid, const Color& dark,
                bool plus) {
    // The glow, shadow, outline, sign and gloss are all sized from r, so a charge can be scaled by
    // that number alone.
    SoftEllipse(c, cx, cy, r * 1.7f, r * 1.7f, Alpha(mid, 0.45f));
    SoftShadowCircle(c, cx, cy + r * 0.1f, r, r * 0.12f, 0.35f);
    FillCircle(c, cx, cy, r, BallPaint(cx, cy, r, cx - r * 0.3f, cy - r * 0.4f, light, mid, dark));
    c.BeginPath();
    c.Circle(cx, cy, r);
    c.SetStroke(Darker(dark, 0.3f), r * 0.07f);
    c.Stroke();
    c.BeginPath();
    // The sign is drawn twice: first dark and lower by 5% of the radius as a shadow, then white in
    // its place. Both passes must use the same sizes.
    if (plus) PlusPath(c, cx, cy + r * 0.05f, r * 0.85f, r * 0.26f);
    else MinusPath(c, cx, cy + r * 0.05f, r * 0.85f, r * 0.26f);
    c.SetFill(Black(0.2f));
    c.Fill();
    c.BeginPath();
    if (plus) PlusPath(c, cx, cy, r * 0.85f, r * 0.26f);
    else MinusPath(c, cx, cy, r * 0.85f, r * 0.26f);
    c.SetFill(White());
    c.Fill();
    Gloss(c, cx - r * 0.32f, cy - r * 0.5f, r * 0.4f, r * 0.24f, -0.5f, 0.75f);
}

// A jagged spark from (x0, y0) to (x1, y1), in `steps` kinks offset alternately by `amp`.
void SparkLine(Canvas& c, float x0, float y0, float x1, float y1, int steps, float amp) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // The unit normal along which the kinks are pushed. The two ends must differ, since their
    // distance is the divisor here.
    const float nx = -dy / len, ny = dx / len;
    c.MoveTo(x0, y0);
    // Only the inner points are offset, so the spark starts and ends exactly on its given points.
    // Five steps give four kinks at 0.2, 0.4, 0.6 and 0.8 of the way, pushed by +amp, -amp, +amp
    // and -amp. One step gives a straight line.
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float o = (i % 2 == 0 ? -amp : amp);
        c.LineTo(x0 + dx * t + nx * o, y0 + dy * t + ny * o);
    }
    c.LineTo(x1, y1);
}

// The logo emblem behind the title: a glowing bulb holding a bolt, flanked by a red and a blue charge
// joined to it by sparks. No lettering; the title is laid over it.
void DrawLogo(Canvas& c) {
    const float cx = 4.f, cy = 1.3f, r = 0.82f;
    SoftEllipse(c, cx, 1.5f, 3.9f, 1.5f, Alpha(Color::Hex(0x7d6cff), 0.35f));
    SoftEllipse(c, cx, cy, 1.9f, 1.45f, Alpha(Color::Hex(0xffd84a), 0.5f));

    // Rays around the bulb.
    c.BeginPath();
    for (int i = 0; i < 9; ++i) {
        // The half step centres the nine rays on the upper half circle: they stand 20 degrees
        // apart from 190 to 350 degrees, and the fifth points straight up at 270.
        const float a = kPi + kPi * (i + 0.5f) / 9.f;
        c.MoveTo(cx + (r + 0.17f) * std::cos(a), cy + (r + 0.17f) * std::sin(a));
        c.LineTo(cx + (r + 0.36f) * std::cos(a), cy + (r + 0.36f) * std::sin(a));
    }
    c.SetStroke(Alpha(Color::Hex(0xffe27a), 0.9f), 0.1f, eng::LineCap::Round);
    c.Stroke();

    // Sparks from the charges to the bulb.
    c.BeginPath();
    // Both sparks start inside the charges, which are drawn later and cover these ends. The right
    // one runs from right to left, so its normal is flipped and its first kink goes up where the
    // left one's goes down.
    SparkLine(c, 1.75f, 1.85f, cx - r * 0.95f, cy + 0.32f, 5, 0.11f);
    SparkLine(c, 6.25f, 1.85f, cx + r * 0.95f, cy + 0.32f, 5, 0.11f);
    // One path is stroked twice, first as a wide translucent glow and then as a thin bright core.
    c.SetStroke(Alpha(Color::Hex(0xffd23a), 0.6f), 0.14f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.SetStroke(Color::Hex(0xfffbe0), 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();

    // Glass.
    DrawBulbGlass(c, cx, cy, r, {.neck = 0.5f, .waistX = 0.55f, .waistY = 0.95f, .shoulderY = 0.6f},
                  Color::Hex(0xe08410), 0.09f,
                  Paint::Radial(cx, cy, r * 1.4f, cx - r * 0.25f, cy - r * 0.35f,
                                {{0.f, Color::Hex(0xfffdf0)},
                                 {0.35f, Color::Hex(0xfff08a)},
                                 {0.8f, Color::Hex(0xffc22a)},
                                 {1.f, Color::Hex(0xffa21a)}}));
    // This glow lies over the glass but under the bolt, so it brightens the bulb without washing
    // out the bolt's colours.
    SoftEllipse(c, cx, cy + 0.05f, r * 0.75f, r * 0.75f, White(0.6f));
    // The last two colours replace DrawBolt's pale default fill with orange, which stands out
    // against the yellow glass.
    DrawBolt(c, cx + 0.02f, cy + 0.1f, 1.15f, Color::Hex(0xfffbe8), Alpha(Color::Hex(0xc06008), 0.4f),
             Color::Hex(0xffa21c), Color::Hex(0xf26a0a));
    Gloss(c, cx - r * 0.42f, cy - r * 0.5f, r * 0.32f, r * 0.2f, -0.6f, 0.9f);
    FillCircle(c, cx + r * 0.5f, cy - r * 0.55f, r * 0.07f, White(0.8f));

    // Screw base.
    DrawScrewBase(c, cx, cy + r * 1.3f, r * 1.05f,
                  {{0.f, Color::Hex(0x6c76a0)},
                   {0.35f, Color::Hex(0xf0f2fa)},
                   {0.6f, Color::Hex(0xb8bfd8)},
                   {1.f, Color::Hex(0x4e5780)}},
                  {0.1f, 0.21f},
                  {.raise = 0.02f,
                   .height = 0.36f,
                   .radius = 0.08f,
                   .grooveHeight = 0.04f,
                   .groove = Alpha(Color::Hex(0x343c66), 0.55f),
                   .capDrop = 0.32f,
                   .capWidth = 0.56f,
                   .capHeight = 0.14f,
                   .cap = Color::Hex(0x3a4270)});

    // The charges mirror each other about x = 4, the middle of the 8-wide logo, since 1.35 + 6.65
    // = 8. They come after the sparks in order to hide where those begin.
    LogoCharge(c, 1.35f, 1.95f, 0.55f, Color::Hex(0xffb0a8), Color::Hex(0xf5475a), Color::Hex(0xa8163a), true);
    LogoCharge(c, 6.65f, 1.95f, 0.55f, Color::Hex(0xb0e6ff), Color::Hex(0x3c92f5), Color::Hex(0x1a3ea0), false);

    // One fill serves all the twinkles, as starting a new path doesn't reset it.
    c.SetFill(White());
    const float twinkles[][3] = {
        {2.55f, 0.45f, 0.16f}, {5.55f, 0.35f, 0.2f}, {0.45f, 1.0f, 0.1f}, {7.55f, 1.05f, 0.12f}, {5.3f, 2.6f, 0.1f}};
    for (const auto& t : twinkles) {
        c.BeginPath();
        TwinklePath(c, t[0], t[1], t[2]);
        c.Fill();
    }
}

}  // namespace

// --------------------------------------------------------------------------------------- [register]

void RegisterUiArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    const struct {
        const char* path;
        const Candy* candy;
    } buttons[] = {{"UI/Button/Green", &kGreen},
                   {"UI/Button/Red", &kRed},
                   {"UI/Button/Blue", &kBlue},
                   {"UI/Button/Yellow", &kYellow}};
    for (const auto& b : buttons) {
        // The lambda copies the palette pointer and not the table row, because the table is local
        // and is gone once this function returns.
        const Candy* k = b.candy;
        // The button's size is given twice, to the sprite and to the drawing. The two must agree,
        // or the button is cut off or leaves part of its sprite empty.
        add(b.path, MakeSprite(4.2f, 1.5f, [k](Canvas& c) { DrawCandyButton(c, 4.2f, 1.5f, *k); }));
    }
    add("UI/Button/Charger", MakeSprite(1.9f, 1.9f, DrawChargerButton));
    add("UI/Button/Round", MakeSprite(1.5f, 1.5f, [](Canvas& c) { DrawRoundButton(c, 1.5f, kViolet); }));

    // The glyphs share one signature, which lets a single loop pass each of them to WhiteIcon. A
    // new white icon needs just a row here and a function of that form.
    const struct {
        const char* path;
        void (*glyph)(Canvas&, const Color&);
    } glyphs[] = {{"UI/Icon/Pause", PauseGlyph},
                  {"UI/Icon/Replay", ReplayGlyph},
                  {"UI/Icon/Menu", MenuGlyph},
                  {"UI/Icon/Sound", SoundGlyph},
                  {"UI/Icon/Music", MusicGlyph}};
    for (const auto& g : glyphs) {
        // Copied out of the row for the same reason as the palette pointer above: the lambda must
        // not refer to the local table.
        auto* glyph = g.glyph;
        add(g.path, MakeSprite(kIcon, kIcon, [glyph](Canvas& c) { WhiteIcon(c, glyph); }));
    }
    add("UI/Icon/Hint", MakeSprite(kIcon, kIcon, DrawHintIcon));
    add("UI/Icon/Charge", MakeSprite(kIcon, kIcon, DrawChargeIcon));
    add("UI/Icon/Star", MakeSprite(kIcon, kIcon, DrawStarIcon));
    add("UI/Icon/StarEmpty", MakeSprite(kIcon, kIcon, DrawStarEmptyIcon));
    add("UI/Icon/Clock", MakeSprite(kIcon, kIcon, DrawClockIcon));
    add("UI/Icon/Trophy", MakeSprite(kIcon, kIcon, DrawTrophyIcon));

    add("UI/Panel/Bar", MakeSprite(10.4f, 1.5f, DrawTopBar));
    add("UI/Panel/Timer", MakeSprite(3.f, 1.1f, DrawTimerPill));
    // DrawCard passes the same 9 x 6.4 to DrawHeaderCard, so a new size has to be set in both
    // places.
    add("UI/Panel/Card", MakeSprite(9.f, 6.4f, DrawCard));
    add("UI/Panel/Dim", MakeSprite(1.f, 1.f, DrawDim));

    add("FX/Arrow", MakeSprite(0.8f, 0.8f, DrawArrow));
    add("UI/Logo", MakeSprite(8.f, 3.f, DrawLogo));

    // The backgrounds are registered through the same callback, so a caller gets them with this
    // one call.
    RegisterBackgrounds(add);
}

}  // namespace art

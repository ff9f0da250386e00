// Insulator pictures. Bodies are drawn with the pivot at the box centre; the face parts are placed
// on them by the board (eyes 0.14 above the face point, mouth 0.26 below it), so the same face
// parts serve both bodies.
#include "art/InsulatorArt.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "art/ArtKit.h"
#include "art/LetteredArt.h"

namespace art {
namespace {

// Eyes, brows and mouths share this ink, while each body has its own rim colour, so the face looks
// the same on both.
const Color kInk = Color::Hex(0x1b1228);

// ------------------------------------------------------------------------------------------ bodies

// A teal glass pin insulator: a domed head over two flared skirts.
void DrawStaticBody(Canvas& c) {
    // Half the 1.9 wide box given at registration; the two must change together. Painting runs
    // from the bottom skirt up, so each higher part covers the one below.
    const float cx = 0.95f;
    const Color light = Color::Hex(0xb8fff0), mid = Color::Hex(0x2fb8a0), dark = Color::Hex(0x0d5656);
    const Color rim = Color::Hex(0x083a3e);
    auto skirt = [&](float y, float rx, float ry) {
        // Underside first, darker, then the top face of the skirt.
        c.BeginPath();
        // The underside is the same ellipse moved down by 0.45 ry, so only a crescent shows once
        // the top face covers it. For the lower skirt that is 0.09, which puts its lowest point at
        // 1.66 + 0.09 + 0.2 = 1.95 in a box 2.0 tall.
        c.Ellipse(cx, y + ry * 0.45f, rx, ry);
        c.SetFill(Darker(mid, 0.45f));
        c.Fill();
        c.BeginPath();
        c.Ellipse(cx, y, rx, ry);
        FillAndOutline(
            c,
            Paint::Linear(cx - rx, y - ry, cx + rx * 0.6f, y + ry, {{0, Lighter(mid, 0.35f)}, {0.6f, mid}, {1, dark}}),
            rim, 0.05f);
        Gloss(c, cx - rx * 0.45f, y - ry * 0.35f, rx * 0.35f, ry * 0.3f, -0.1f, 0.6f);
    };
    skirt(1.66f, 0.9f, 0.2f);
    skirt(1.36f, 0.78f, 0.18f);
    // The dome with the face.
    auto dome = [&] {
        c.BeginPath();
        c.MoveTo(cx - 0.64f, 1.32f);
        c.CubicTo(cx - 0.7f, 0.62f, cx - 0.5f, 0.12f, cx, 0.12f);
        c.CubicTo(cx + 0.5f, 0.12f, cx + 0.7f, 0.62f, cx + 0.64f, 1.32f);
        // The control point at 1.46 makes the lower edge sag to 1.39 in the middle, in keeping
        // with the curve of the skirts.
        c.QuadTo(cx, 1.46f, cx - 0.64f, 1.32f);
        c.ClosePath();
    };
    // The outline is laid again for the fill, the clip and the rim, because the streaks drawn in
    // between start paths of their own.
    dome();
    c.SetFill(BallPaint(cx, 0.75f, 0.85f, cx - 0.28f, 0.38f, light, mid, dark));
    c.Fill();
    c.Save();
    dome();
    c.Clip();
    // Glass shows a bright edge on the shadow side and a few refraction streaks.
    c.SetStroke(Alpha(light, 0.45f), 0.07f);
    c.BeginPath();
    // With y down, these angles run from 18 degrees above the right-hand side to 63 below it,
    // opposite the highlight at the upper left.
    c.Arc(cx, 0.8f, 0.6f, -0.1f * kPi, 0.35f * kPi);
    c.Stroke();
    c.SetStroke(Alpha(White(), 0.18f), 0.05f);
    for (float x : {-0.38f, 0.3f}) {
        c.BeginPath();
        c.MoveTo(cx + x, 0.35f);
        // The factors 1.15 and 1.05 bend each streak outward with the glass: the left one goes
        // from -0.38 towards -0.437 and ends at -0.399.
        c.QuadTo(cx + x * 1.15f, 0.85f, cx + x * 1.05f, 1.3f);
        c.Stroke();
    }
    // The clip has to go before the rim is stroked: a stroke is centred on its path, so the outer
    // 0.03 of the 0.06 line would be cut off.
    c.Restore();
    dome();
    c.SetStroke(rim, 0.06f);
    c.Stroke();
    // The groove on top that would hold a line wire, with a twist of copper.
    c.SetStroke(Color::Hex(0xc9793a), 0.07f);
    c.BeginPath();
    c.MoveTo(cx - 0.3f, 0.26f);
    c.QuadTo(cx, 0.36f, cx + 0.3f, 0.26f);
    c.Stroke();
    c.SetStroke(Color::Hex(0xffc08a), 0.025f);
    c.BeginPath();
    c.MoveTo(cx - 0.26f, 0.25f);
    c.QuadTo(cx, 0.33f, cx + 0.26f, 0.25f);
    c.Stroke();
    Gloss(c, cx - 0.3f, 0.42f, 0.2f, 0.12f, -0.6f, 0.8f);
    FillEllipse(c, cx + 0.3f, 0.34f, 0.06f, 0.035f, White(0.7f));
}

// A plum rubber ball with a hazard band, bouncing on little rubber nubs.
void DrawMovingBody(Canvas& c) {
    // The ball's centre is 0.03 below the box's. The nubs reach up to 0.18 and the ball down to
    // 1.72, so ball and nubs together are centred on 0.95.
    const float cx = 0.95f, cy = 0.98f, rx = 0.8f, ry = 0.74f;
    const Color light = Color::Hex(0xc6a6e6), mid = Color::Hex(0x6a4592), dark = Color::Hex(0x2a1645);
    const Color rim = Color::Hex(0x1c0d30);
    // Nubs on top.
    for (float s : {-1.f, 1.f}) {
        // The nubs come before the ball, which hides their lower part. At this distance from the
        // middle its surface is at about y = 0.35, and the nub's top is at 0.18.
        c.BeginPath();
        c.Ellipse(cx + s * 0.42f, cy - ry + 0.06f, 0.14f, 0.12f);
        FillAndOutline(c, BallPaint(cx + s * 0.42f, cy - ry + 0.06f, 0.16f, cx + s * 0.38f, cy - ry, light, mid, dark),
                       rim, 0.045f);
    }
    auto body = [&] {
        c.BeginPath();
        c.Ellipse(cx, cy, rx, ry);
    };
    body();
    c.SetFill(BallPaint(cx, cy, rx * 1.12f, cx - 0.3f, cy - 0.38f, light, mid, dark));
    c.Fill();
    c.Save();
    body();
    c.Clip();
    // The hazard band: yellow with slanted black stripes.
    const float top = cy + 0.36f, bottom = cy + 0.6f;
    // The band spans the ball's full width, and the ball's clip trims its ends. Its edges bow down
    // by 0.05 in the middle, half the control point's 0.1, to suggest a round surface.
    c.BeginPath();
    c.MoveTo(cx - rx, top);
    c.QuadTo(cx, top + 0.1f, cx + rx, top);
    c.LineTo(cx + rx, bottom);
    c.QuadTo(cx, bottom + 0.1f, cx - rx, bottom);
    c.ClosePath();
    c.SetFill(VerticalPaint(top, bottom + 0.1f, {{0, Color::Hex(0xffd84a)}, {1, Color::Hex(0xe09a12)}}));
    c.Fill();
    // The band is still the current path after its fill, so this second clip confines the stripes
    // to the band. The inner restore drops only that clip; the ball's own still holds for the
    // bounce light.
    c.Save();
    c.Clip();
    c.SetFill(Color::Hex(0x241a1a));
    // Stripes are 0.13 wide at a pitch of 0.3, leaving 0.17 of yellow. They lean 0.2 to the right,
    // so the first starts 0.2 outside the ball and its top meets the ball's left edge: x runs
    // -0.05, 0.25 and so on to 1.75, seven stripes.
    for (float x = cx - rx - 0.2f; x < cx + rx + 0.2f; x += 0.3f) {
        c.BeginPath();
        c.MoveTo(x, bottom + 0.12f);
        c.LineTo(x + 0.13f, bottom + 0.12f);
        c.LineTo(x + 0.33f, top - 0.02f);
        c.LineTo(x + 0.2f, top - 0.02f);
        c.ClosePath();
        c.Fill();
    }
    c.Restore();
    // Bounce light at the bottom.
    c.SetStroke(Alpha(light, 0.4f), 0.08f);
    c.BeginPath();
    // The arc is centred on 0.5 pi, straight down. Its stroke reaches y = 1.73, a little past the
    // ball's edge at 1.72, and the clip trims it flush.
    c.Arc(cx, cy - 0.04f, rx - 0.05f, 0.3f * kPi, 0.7f * kPi);
    c.Stroke();
    c.Restore();
    body();
    c.SetStroke(rim, 0.06f);
    c.Stroke();
    Gloss(c, cx - 0.3f, cy - 0.44f, 0.3f, 0.15f, -0.45f, 0.7f);
    FillEllipse(c, cx + 0.2f, cy - 0.58f, 0.06f, 0.035f, White(0.6f));
}

void DrawShadow(Canvas& c) { SoftEllipse(c, 0.8f, 0.25f, 0.78f, 0.2f, Black(0.38f), 0.25f); }

// ------------------------------------------------------------------------------------------- faces

// Eye sprites: 1.2 x 0.7 boxes, the eyes 0.25 either side of the centre.
constexpr float kEyeBoxW = 1.2f, kEyeBoxH = 0.7f, kEyeCx = 0.6f, kEyeCy = 0.38f, kEyeDx = 0.25f;

void EyeWhite(Canvas& c, float x, float y, float rx, float ry) {
    c.BeginPath();
    c.Ellipse(x, y, rx, ry);
    FillAndOutline(c, Paint::Linear(0, y - ry, 0, y + ry, {{0, White()}, {1, Color::Hex(0xd8dce8)}}), kInk, 0.04f);
}

// The parts scale with `r` and must be painted in this order: iris, black pupil, glint. The glint
// sits up and to the left in both eyes rather than mirrored, as if from one light.
void Pupil(Canvas& c, float x, float y, float r, const Color& iris) {
    FillCircle(c, x, y, r,
               Paint::Radial(x, y + r * 0.3f, r, {{0, Lighter(iris, 0.3f)}, {0.6f, iris}, {1, Darker(iris, 0.5f)}}));
    FillCircle(c, x, y, r * 0.55f, Color::Hex(0x08060c));
    FillCircle(c, x - r * 0.35f, y - r * 0.4f, r * 0.3f, White());
}

void Brow(Canvas& c, float x0, float y0, float x1, float y1, float width = 0.075f) {
    c.SetStroke(kInk, width);
    c.BeginPath();
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Stroke();
}

// Calm but grumpy: heavy level brows, pupils low.
void DrawEyesIdle(Canvas& c) {
    // `s` is -1 for the left eye and 1 for the right, so an offset of -s * d moves towards the
    // nose and s * d away from it. Here the eyes are at 0.35 and 0.85 and the pupils at 0.37 and
    // 0.83. The other eye sprites use the same scheme.
    for (float s : {-1.f, 1.f}) {
        const float x = kEyeCx + s * kEyeDx, y = kEyeCy;
        EyeWhite(c, x, y, 0.16f, 0.19f);
        Pupil(c, x - s * 0.02f, y + 0.05f, 0.085f, Color::Hex(0x6a5a3a));
        Brow(c, x - s * 0.19f, y - 0.23f, x + s * 0.15f, y - 0.2f);
    }
}

// Bored, glancing aside under half-closed lids.
void DrawEyesIdle2(Canvas& c) {
    for (float s : {-1.f, 1.f}) {
        const float x = kEyeCx + s * kEyeDx, y = kEyeCy;
        EyeWhite(c, x, y, 0.16f, 0.19f);
        // No `s` in the offset, so both pupils shift to the same side; a mirrored offset would
        // make the eyes diverge.
        Pupil(c, x + 0.07f, y + 0.04f, 0.08f, Color::Hex(0x6a5a3a));
        // The lid covers the top half.
        c.Save();
        c.BeginPath();
        c.Ellipse(x, y, 0.16f, 0.19f);
        c.Clip();
        c.BeginPath();
        // The rectangle starts above the eye and ends 0.03 above its centre; the clip to the eye's
        // ellipse gives the lid its rounded top. The ink line below marks its edge.
        c.Rect(x - 0.2f, y - 0.25f, 0.4f, 0.22f);
        c.SetFill(Color::Hex(0x3b2f4c));
        c.Fill();
        c.Restore();
        c.SetStroke(kInk, 0.05f);
        c.BeginPath();
        c.MoveTo(x - 0.16f, y - 0.03f);
        c.LineTo(x + 0.16f, y - 0.03f);
        c.Stroke();
        // The right brow is raised by up to 0.08 over the left for a sceptical look. Its upper
        // edge is then about 0.04 from the top of the box, so there is little room to lift it
        // further.
        Brow(c, x - s * 0.18f, y - (s > 0 ? 0.3f : 0.22f), x + s * 0.14f, y - (s > 0 ? 0.28f : 0.22f));
    }
}

void DrawEyesClosed(Canvas& c) {
    for (float s : {-1.f, 1.f}) {
        const float x = kEyeCx + s * kEyeDx, y = kEyeCy + 0.04f;
        c.SetStroke(kInk, 0.055f);
        c.BeginPath();
        c.MoveTo(x - 0.15f, y);
        // With y down, a control point below the ends makes the lid sag, here by 0.04. The happy
        // eyes put it above the ends and arch instead.
        c.QuadTo(x, y + 0.08f, x + 0.15f, y);
        c.Stroke();
        Brow(c, x - s * 0.19f, y - 0.25f, x + s * 0.15f, y - 0.22f);
    }
}

// Glaring: the tops cut by steep brows, red irises.
void DrawEyesAngry(Canvas& c) {
    for (float s : {-1.f, 1.f}) {
        const float x = kEyeCx + s * kEyeDx, y = kEyeCy + 0.02f;
        c.Save();
        c.BeginPath();
        c.MoveTo(x - 0.25f, y - 0.3f + (s > 0 ? 0.f : 0.16f));
        c.LineTo(x + 0.25f, y - 0.3f + (s > 0 ? 0.16f : 0.f));
        c.LineTo(x + 0.25f, y + 0.3f);
        c.LineTo(x - 0.25f, y + 0.3f);
        c.ClosePath();
        c.Clip();
        EyeWhite(c, x, y, 0.16f, 0.17f);
        Pupil(c, x - s * 0.03f, y + 0.04f, 0.08f, Color::Hex(0xe0282a));
        // The clip ends here so that the brow is drawn whole. Its inner end is only 0.08 above the
        // eye's centre, so it crosses the white.
        c.Restore();
        // Brow slanting down toward the nose.
        Brow(c, x + s * 0.2f, y - 0.26f, x - s * 0.16f, y - 0.08f, 0.09f);
    }
}

// Gloating: eyes squeezed into arcs, brows high.
void DrawEyesHappy(Canvas& c) {
    for (float s : {-1.f, 1.f}) {
        const float x = kEyeCx + s * kEyeDx, y = kEyeCy + 0.05f;
        c.SetStroke(kInk, 0.065f);
        c.BeginPath();
        c.MoveTo(x - 0.15f, y + 0.04f);
        c.QuadTo(x, y - 0.14f, x + 0.15f, y + 0.04f);
        c.Stroke();
        Brow(c, x - s * 0.16f, y - 0.2f, x + s * 0.14f, y - 0.28f, 0.065f);
    }
}

// Mouth sprites: 0.9 x 0.5 boxes, centred.
constexpr float kMouthBoxW = 0.9f, kMouthBoxH = 0.5f, kMx = 0.45f, kMy = 0.25f;

void DrawMouthIdle(Canvas& c) {
    c.SetStroke(kInk, 0.06f);
    c.BeginPath();
    c.MoveTo(kMx - 0.17f, kMy + 0.05f);
    // The control point is above the ends, so the corners droop. The curve's middle falls halfway
    // between 0.30 and 0.20, on the box centre.
    c.QuadTo(kMx, kMy - 0.05f, kMx + 0.17f, kMy + 0.05f);
    c.Stroke();
}

void DrawMouthIdle2(Canvas& c) {
    c.SetStroke(kInk, 0.055f);
    c.BeginPath();
    c.MoveTo(kMx - 0.16f, kMy + 0.01f);
    // The two control points lie opposite each other about the joint in the middle, so the halves
    // meet without a kink and form one wave.
    c.QuadTo(kMx - 0.08f, kMy - 0.06f, kMx, kMy + 0.01f);
    c.QuadTo(kMx + 0.08f, kMy + 0.08f, kMx + 0.16f, kMy + 0.01f);
    c.Stroke();
}

// `w` is half the width but `h` the full height, so the mouth is 0.48 by 0.17.
void DrawMouthAngry(Canvas& c) {
    const float w = 0.24f, h = 0.17f;
    c.BeginPath();
    c.RoundRect(kMx - w, kMy - h * 0.5f, 2 * w, h, 0.07f);
    c.SetFill(Color::Hex(0x3a0c18));
    c.Fill();
    c.Save();
    c.BeginPath();
    c.RoundRect(kMx - w, kMy - h * 0.5f, 2 * w, h, 0.07f);
    c.Clip();
    // Clenched teeth.
    c.BeginPath();
    c.Rect(kMx - w, kMy - h * 0.5f + 0.02f, 2 * w, h - 0.04f);
    c.SetFill(White());
    c.Fill();
    c.SetStroke(Color::Hex(0x9aa0b0), 0.02f);
    c.BeginPath();
    c.MoveTo(kMx - w, kMy);
    c.LineTo(kMx + w, kMy);
    // Five lines from 0.29 to 0.61 part each row into six teeth. Should float rounding admit one
    // more at 0.69, it falls on the right edge, where the outline covers it.
    for (float x = kMx - w + 0.08f; x < kMx + w; x += 0.08f) {
        c.MoveTo(x, kMy - h * 0.5f);
        c.LineTo(x, kMy + h * 0.5f);
    }
    c.Stroke();
    c.Restore();
    c.BeginPath();
    c.RoundRect(kMx - w, kMy - h * 0.5f, 2 * w, h, 0.07f);
    c.SetStroke(kInk, 0.045f);
    c.Stroke();
}

void DrawMouthHappy(Canvas& c) {
    const float w = 0.26f, top = kMy - 0.12f;
    auto mouth = [&] {
        c.BeginPath();
        c.MoveTo(kMx - w, top);
        c.QuadTo(kMx, top + 0.04f, kMx + w, top);
        c.CubicTo(kMx + w, top + 0.2f, kMx + 0.1f, top + 0.28f, kMx, top + 0.28f);
        c.CubicTo(kMx - 0.1f, top + 0.28f, kMx - w, top + 0.2f, kMx - w, top);
        c.ClosePath();
    };
    mouth();
    c.SetFill(Color::Hex(0x3a0c18));
    c.Fill();
    c.Save();
    mouth();
    c.Clip();
    // The tongue is centred on the mouth's lowest point, and the clip leaves only its upper half.
    FillEllipse(c, kMx, top + 0.28f, 0.13f, 0.1f, Color::Hex(0xff6f86));
    c.BeginPath();
    // The teeth start above the lip and are trimmed by the clip. The lip sags 0.02 in the middle,
    // so they show 0.05 at the corners and 0.03 there.
    c.Rect(kMx - w, top - 0.02f, 2 * w, 0.07f);
    c.SetFill(White());
    c.Fill();
    c.Restore();
    mouth();
    c.SetStroke(kInk, 0.045f);
    c.Stroke();
}

// The shuttle's track: one soft dot per repeat.
void DrawTrack(Canvas& c) { SoftEllipse(c, 0.25f, 0.15f, 0.09f, 0.09f, White(0.9f), 0.55f); }

// ------------------------------------------------------------------------------------- lettering

// Capital letters and marks as strokes in a 0.6 x 1 cell (y down); a dot is a filled circle.
void GlyphPath(Canvas& c, char g, float x, float y, float h, std::vector<std::pair<float, float>>& dots) {
    // Both axes scale with `h`, so a letter 0.42 high is 0.252 wide. The function only adds to the
    // caller's current path and never begins one, which lets a whole word be stroked at once.
    auto P = [&](float u, float v) { return std::pair<float, float>{x + u * h, y + v * h}; };
    auto M = [&](float u, float v) {
        auto [px, py] = P(u, v);
        c.MoveTo(px, py);
    };
    auto L = [&](float u, float v) {
        auto [px, py] = P(u, v);
        c.LineTo(px, py);
    };
    auto C = [&](float u1, float v1, float u2, float v2, float u, float v) {
        auto [ax, ay] = P(u1, v1);
        auto [bx, by] = P(u2, v2);
        auto [px, py] = P(u, v);
        c.CubicTo(ax, ay, bx, by, px, py);
    };
    // Characters without a case, the space among them, draw nothing but still take their advance.
    // A new English word needs a case here for each new letter, or it will show gaps.
    switch (g) {
        case 'H': M(0, 0), L(0, 1), M(0.6f, 0), L(0.6f, 1), M(0, 0.5f), L(0.6f, 0.5f); break;
        case 'U': M(0, 0), L(0, 0.66f), C(0, 1.04f, 0.6f, 1.04f, 0.6f, 0.66f), L(0.6f, 0); break;
        case 'A': M(0, 1), L(0.3f, 0), L(0.6f, 1), M(0.11f, 0.64f), L(0.49f, 0.64f); break;
        case 'G':
            M(0.58f, 0.2f), C(0.48f, -0.04f, 0, -0.06f, 0, 0.5f), C(0, 1.05f, 0.62f, 1.05f, 0.6f, 0.58f),
                L(0.34f, 0.58f);
            break;
        case 'R':
            M(0, 1), L(0, 0), L(0.28f, 0), C(0.66f, 0, 0.66f, 0.52f, 0.28f, 0.52f), L(0, 0.52f), M(0.26f, 0.52f),
                L(0.6f, 1);
            break;
        case '?':
            M(0.02f, 0.24f), C(0.04f, -0.06f, 0.6f, -0.06f, 0.58f, 0.26f), C(0.56f, 0.46f, 0.3f, 0.46f, 0.3f, 0.68f);
            // Dots are handed back instead of joining the path, because they are filled circles
            // and the path is stroked.
            dots.push_back(P(0.3f, 0.95f));
            break;
        case '!':
            M(0.15f, 0), L(0.15f, 0.64f);
            dots.push_back(P(0.15f, 0.95f));
            break;
        default: break;
    }
}

float GlyphAdvance(char g) {
    if (g == ' ') return 0.35f;
    if (g == '!') return 0.45f;
    // The 0.6 cell plus a gap of 0.22, which WordWidth takes off again after the last letter.
    return 0.82f;
}

float WordWidth(std::string_view word) {
    float w = 0;
    for (char g : word) w += GlyphAdvance(g);
    // "GRR!" gives 3 * 0.82 + 0.45 - 0.22 = 2.69, or about 1.18 units at a height of 0.44. The
    // loop goes by bytes, so it suits plain ASCII words only.
    return w - 0.22f;
}

// A word centred on (cx, cy), letters `h` high: a dark outline stroke under a coloured one.
void DrawWord(Canvas& c, std::string_view word, float cx, float cy, float h, const Color& fill, const Color& outline) {
    std::vector<std::pair<float, float>> dots;
    float x = cx - WordWidth(word) * h * 0.5f;
    const float y = cy - h * 0.5f;
    // All letters form one path, so every outline lies under every coloured stroke. Drawn letter
    // by letter, an outline could cover part of the letter before it.
    c.BeginPath();
    for (char g : word) {
        GlyphPath(c, g, x, y, h, dots);
        x += GlyphAdvance(g) * h;
    }
    c.SetStroke(outline, h * 0.36f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.SetStroke(fill, h * 0.18f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    // The radii are half the stroke widths, 0.36 h and 0.18 h, so the dots look as thick as the
    // strokes and have the same rim.
    for (auto [dx, dy] : dots) FillCircle(c, dx, dy, h * 0.18f, outline);
    for (auto [dx, dy] : dots) FillCircle(c, dx, dy, h * 0.09f, fill);
}

// ------------------------------------------------------------------------------------ expressions

constexpr float kBubbleW = 2.2f, kBubbleH = 1.5f;

// A round speech bubble with its tail pointing down to the left, toward the insulator.
void RoundBubble(Canvas& c, const Color& top, const Color& bottom, const Color& rim) {
    auto shape = [&] {
        c.BeginPath();
        c.Ellipse(1.12f, 0.66f, 0.98f, 0.56f);
        // The tail is a second closed shape in the same path. Its upper corners lie just inside
        // the oval, whose edge at x = 0.42 is at y = 1.05 against the corner's 1.02, so the tail
        // joins without a gap.
        c.MoveTo(0.42f, 1.02f);
        c.LineTo(0.12f, 1.42f);
        c.LineTo(0.78f, 1.14f);
        c.ClosePath();
    };
    SoftEllipse(c, 1.16f, 0.74f, 1.05f, 0.62f, Black(0.25f), 0.6f);
    shape();
    c.SetFill(VerticalPaint(0.1f, 1.3f, {{0, top}, {1, bottom}}));
    c.Fill();
    c.SetStroke(rim, 0.07f);
    c.Stroke();
    Gloss(c, 0.72f, 0.32f, 0.42f, 0.12f, -0.15f, 0.7f);
}

// The word of expression 1..3 in language 1..6 (French players read the English bubbles).
const char* const kExpressionWords[3][7] = {
    {"HUH?!", "HÄ?!", "", "¿¡QUÉ!?", "ЧТО?!", "えっ？！", "啥？！"},
    {"GRR!", "GRR!", "", "¡GRR!", "РРР!", "ムカッ！", "哼！"},
    {"HA HA!", "HA HA!", "", "¡JA, JA!", "ХА-ХА!", "あはは！", "哈哈！"},
};

// The expression's word: the stroke lettering in English, the language's font elsewhere.
void ExpressionWord(Canvas& c, int number, int language, float cy, float h, const Color& fill, const Color& outline) {
    // `number` must be 1 to 3 and `language` 0 to 6, in the order of kLanguageFolders. The rows
    // match the digit in the registered sprite name.
    const char* word = kExpressionWords[number - 1][language];
    if (language == 0) {
        DrawWord(c, word, 1.12f, cy, h, fill, outline);
        return;
    }
    // FontLettering derives its scale from the sprite width, so kBubbleW must be the width the
    // bubble is registered with. Text wider than 1.6 is shrunk, and a shadow of zero alpha skips
    // the shadow pass.
    FontLettering(c, kBubbleW, word, language, 1.12f, cy, h * 1.1f, 1.6f,
                  {.face = fill, .edge = outline, .edgeWidth = 0.05f, .shadow = Black(0.f)});
}

void DrawSurprised(Canvas& c, int language) {
    RoundBubble(c, White(), Color::Hex(0xd6ecff), Color::Hex(0x24407a));
    ExpressionWord(c, 1, language, 0.66f, 0.42f, Color::Hex(0x2f8cff), Color::Hex(0x10204a));
}

// A jagged burst for the angry outburst.
void DrawAngry(Canvas& c, int language) {
    auto burst = [&](float grow) {
        c.BeginPath();
        const int points = 13;
        // Even steps are points at radius 1, odd ones notches at 0.78. Step 26 wraps to k = 0, so
        // the outline ends exactly where it began. For k = 1 and grow = -0.02, the radius is 0.76
        // * 1.045 = 0.794, which lands at about (1.89, 0.79).
        for (int i = 0; i <= points * 2; ++i) {
            const int k = i % (points * 2);
            const float a = kPi * k / points;
            const float r = (k % 2 == 0 ? 1.f : 0.78f) + grow;
            // A sine of the index, not a random number, makes the points uneven, so the shadow and
            // the burst have the same shape on every draw.
            const float jitter = 1.f + 0.06f * std::sin(k * 2.3f);
            const float px = 1.12f + 1.0f * r * jitter * std::cos(a), py = 0.68f + 0.6f * r * jitter * std::sin(a);
            if (i == 0) c.MoveTo(px, py);
            else c.LineTo(px, py);
        }
        c.ClosePath();
    };
    // The shadow is the same burst with a radius 0.05 larger, so it shows as a dark fringe all
    // round.
    burst(0.03f);
    c.SetFill(Black(0.3f));
    c.Fill();
    burst(-0.02f);
    c.SetFill(Paint::Radial(1.12f, 0.68f, 1.f,
                            {{0, Color::Hex(0xffe14a)}, {0.55f, Color::Hex(0xff8a1a)}, {1, Color::Hex(0xe8321e)}}));
    c.Fill();
    c.SetStroke(Color::Hex(0x6a0e0e), 0.06f, eng::LineCap::Round, eng::LineJoin::Miter);
    c.Stroke();
    ExpressionWord(c, 2, language, 0.68f, 0.44f, White(), Color::Hex(0x6a0e0e));
}

void DrawLaughing(Canvas& c, int language) {
    RoundBubble(c, Color::Hex(0xfff6b0), Color::Hex(0xffc93a), Color::Hex(0x7a4a08));
    // At 0.38 this longer word comes out about 1.47 wide, the same as "HUH?!" at 0.42.
    ExpressionWord(c, 3, language, 0.66f, 0.38f, Color::Hex(0xff5a3a), Color::Hex(0x5a2a04));
}

}  // namespace

// Each box size belongs to the coordinates written into its draw function, so changing one means
// changing the other.
void RegisterInsulatorArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    add("Insulator/Static/Body", MakeSprite(1.9f, 2.0f, DrawStaticBody));
    add("Insulator/Moving/Body", MakeSprite(1.9f, 1.9f, DrawMovingBody));
    add("Insulator/Shadow", MakeSprite(1.6f, 0.5f, DrawShadow));
    add("Insulator/Eyes/Idle", MakeSprite(kEyeBoxW, kEyeBoxH, DrawEyesIdle));
    add("Insulator/Eyes/Idle_2", MakeSprite(kEyeBoxW, kEyeBoxH, DrawEyesIdle2));
    add("Insulator/Eyes/Closed", MakeSprite(kEyeBoxW, kEyeBoxH, DrawEyesClosed));
    add("Insulator/Eyes/Angry", MakeSprite(kEyeBoxW, kEyeBoxH, DrawEyesAngry));
    add("Insulator/Eyes/Happy", MakeSprite(kEyeBoxW, kEyeBoxH, DrawEyesHappy));
    add("Insulator/Mouth/Idle", MakeSprite(kMouthBoxW, kMouthBoxH, DrawMouthIdle));
    add("Insulator/Mouth/Idle_2", MakeSprite(kMouthBoxW, kMouthBoxH, DrawMouthIdle2));
    add("Insulator/Mouth/Angry", MakeSprite(kMouthBoxW, kMouthBoxH, DrawMouthAngry));
    add("Insulator/Mouth/Happy", MakeSprite(kMouthBoxW, kMouthBoxH, DrawMouthHappy));
    add("Insulator/Track", MakeSprite(0.5f, 0.3f, DrawTrack));
    // Lettered: one set per language folder but French, whose players read the English bubbles.
    for (int l = 0; l < 7; ++l) {
        if (l == 2) continue;
        const std::string folder = std::string(kLanguageFolders[l]) + "/Game/InsulatorExpression0";
        // `l` is captured by value because the sprite keeps the function after the loop variable
        // is gone. The digit in the name equals the expression number: "German" with "2Fx" shows
        // row 2, "GRR!".
        add(folder + "1Fx", MakeSprite(kBubbleW, kBubbleH, [l](Canvas& c) { DrawSurprised(c, l); }));
        add(folder + "2Fx", MakeSprite(kBubbleW, kBubbleH, [l](Canvas& c) { DrawAngry(c, l); }));
        add(folder + "3Fx", MakeSprite(kBubbleW, kBubbleH, [l](Canvas& c) { DrawLaughing(c, l); }));
    }
}

}  // namespace art

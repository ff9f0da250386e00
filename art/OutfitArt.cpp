// Customisation pieces of the two charges: hairstyles 0 to 7, eyewear 1 to 6 and neck pieces 1 to 6
// ("Charges/Red/Hair/2", "Charges/Blue/Specs/4", ...). The same item number dresses both charges with
// a matching idea: 3 is a heart-shaped frame for her and a star-shaped one for him, 7 a crown, ...
//
// Sections: [hair helpers] [red hair] [blue hair] [eyewear] [neck pieces] [registration]
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art/ArtFamilies.h"
#include "art/ChargeLook.h"

namespace art::charge {
namespace {

// Paints the wearable pieces as vector paths in the body's own coordinates, y growing downward,
// and hands them to the caller as named sprites. RegisterOutfits is the entry point: it takes a
// drawing function from a table by item number and wraps it in a sprite. The drawing functions
// keep nothing between calls; what they share is the canvas, whose current path and styles carry
// over from one step to the next, so call order is also layer order. Each hairstyle goes through
// FramePath, directly, by FrameHair or by building on another style, and may then add locks or
// ornaments of its own.
constexpr float kHairBox = 2.8f;  // hair can reach past the body on every side
constexpr float kNeckBox = 2.2f;

// ------------------------------------------------------------------------------- [hair helpers]

struct HairColors {
    // The one stored colour. The highlight, shadow and outline are derived from it on demand, so a
    // new hair colour needs a single value and its shades stay in step.
    Color base;
    Color Light() const { return Lighter(base, 0.35f); }
    Color Dark() const { return Darker(base, 0.35f); }
    Color Line() const { return Darker(base, 0.6f); }
};

// Palettes are shared between styles, so changing one recolours more than one item: kChestnut, for
// instance, dresses RedPigtails, RedCurly and BluePlain, and through BluePlain also the cap and
// the crown.
const HairColors kBrown{Color::Hex(0x8a4f2a)};
const HairColors kChestnut{Color::Hex(0x6b3a22)};
const HairColors kBlonde{Color::Hex(0xf2c14e)};
const HairColors kBlack{Color::Hex(0x3a3550)};
const HairColors kGinger{Color::Hex(0xe0702a)};
const HairColors kPink{Color::Hex(0xf58ac8)};
const HairColors kTeal{Color::Hex(0x2ec4b6)};

// A point on an ellipse around the body centre, angle measured clockwise on screen from +x.
struct Pt {
    float x, y;
};
// The centre is a quarter turn before the right edge: kPi is the left side, 1.5 kPi the top of the
// head and 2 kPi the right side. A negative grow gives a point inside the outline, which the
// mohawk's stubble uses.
Pt OnHead(float angle, float grow = 0.f) {
    return {kCx + (kRx + grow) * std::cos(angle), kCy + (kRy + grow) * std::sin(angle)};
}

// Fills the current path as hair: lit from the top, darker below, with a dark outline.
void PaintHair(Canvas& c, const HairColors& h, float top, float bottom) {
    // The gradient is placed by absolute y, not by the path's bounds, so callers pass the rough
    // top and bottom of the shape they have just built. Values far from the real extent would
    // leave the lock in nearly one shade.
    c.SetFill(Paint::Linear(0, top, 0, bottom, {{0.f, h.Light()}, {0.45f, h.base}, {1.f, h.Dark()}}));
    c.Fill();
    // Strokes the same path that was just filled. The line is centred on the edge, so about half
    // of its 0.045 width lies outside the shape.
    c.SetStroke(h.Line(), 0.045f);
    c.Stroke();
}

// Soft shine strands along the hair.
void Strand(Canvas& c, const HairColors& h, float x0, float y0, float cx, float cy, float x1, float y1,
            float width = 0.05f) {
    c.SetStroke(Alpha(Lighter(h.base, 0.7f), 0.7f), width);
    // Starting a new path here discards the caller's current one, so a strand has to come after
    // the PaintHair call for the lock it decorates.
    c.BeginPath();
    c.MoveTo(x0, y0);
    c.QuadTo(cx, cy, x1, y1);
    c.Stroke();
}

// Hair hugging the head: an outer edge over the crown and an inner edge framing the face, with side
// locks down to `sideBottom` and a fringe of `tips` points hanging to `fringeY` + `depth`.
struct Frame {
    float puff = 0.07f;        // how far the hair stands off the head
    float sideBottom = 0.95f;  // where the side locks end
    float lock = 0.2f;         // thickness of the side locks
    float fringeY = 0.46f;     // top of the fringe's scallops
    float depth = 0.18f;       // how far the fringe's tips hang below fringeY
    // FramePath divides the fringe's width by this count, so it must be at least 1.
    int tips = 4;
    float sweep = 0.f;  // leans the tips sideways (positive: to the right)
};

// Half the width, at height y, of an ellipse centred on kCy. With y at 0.6 of ry from the centre,
// 1 - 0.36 = 0.64 and the result is 0.8 rx. Above or below the ellipse the max keeps the square
// root from going negative and the width is 0.
float HalfWidthAt(float y, float rx, float ry) {
    const float t = (y - kCy) / ry;
    return rx * std::sqrt(std::max(0.f, 1.f - t * t));
}

// Builds one closed outline: up the left side and over the crown to the right, down to the right
// lock's tip, up the face, along the fringe from right to left, then down to the left lock's tip
// and back to the start. It only builds the path; FrameHair paints it as hair, while BlueMohawk
// gives it a thin tint. The fringe must lie above the ends of the locks, that is fringeY less than
// sideBottom - lock * 0.5, or the inner edge would run backwards.
void FramePath(Canvas& c, const Frame& f) {
    const float rxo = kRx + f.puff, ryo = kRy + f.puff;
    // The inner ellipse is narrowed by the full lock thickness at the sides but by only 0.4 of it
    // in height.
    const float rxi = kRx - f.lock, ryi = kRy - f.lock * 0.4f;
    const float yb = f.sideBottom;
    const float yStart = yb - f.lock * 0.3f;
    // Finds the angles where the outer ellipse crosses yStart on the left and on the right. If the
    // sine there is 0.5, asin gives kPi / 6, so the arc runs from 5/6 kPi to 13/6 kPi, over the
    // top. The clamp covers locks that end below the ellipse: asin stays defined and the arc
    // becomes a full turn.
    const float aL = kPi - std::asin(std::clamp((yStart - kCy) / ryo, -1.f, 1.f));
    const float aR = 2 * kPi + std::asin(std::clamp((yStart - kCy) / ryo, -1.f, 1.f));
    c.BeginPath();
    const int n = 40;
    // Forty straight segments, so 41 points with both ends included; the first one opens the path.
    for (int i = 0; i <= n; ++i) {
        const float a = aL + (aR - aL) * i / n;
        const float x = kCx + rxo * std::cos(a), y = kCy + ryo * std::sin(a);
        if (i == 0) c.MoveTo(x, y);
        else c.LineTo(x, y);
    }
    const float xoR = kCx + rxo * std::cos(aR);
    // Half the face opening at the height where the inner edge of a lock begins. The left lock
    // reuses it with the sign flipped, which keeps the two locks symmetrical.
    const float xiB = HalfWidthAt(yb - f.lock * 0.5f, rxi, ryi);
    // Right lock tapers to a point, then the edge runs up the face.
    c.QuadTo(xoR, yb - 0.02f, xoR - f.lock * 0.45f, yb + 0.06f);
    c.QuadTo(kCx + xiB + f.lock * 0.05f, yb - 0.02f, kCx + xiB, yb - f.lock * 0.5f);
    const int m = 12;
    const float y0 = yb - f.lock * 0.5f;
    // Starts at 1 because the curve above has already reached the point for 0. The last step lands
    // on the fringe's right end.
    for (int i = 1; i <= m; ++i) {
        const float y = y0 + (f.fringeY - y0) * i / m;
        c.LineTo(kCx + HalfWidthAt(y, rxi, ryi), y);
    }
    // The fringe, right to left: locks with rounded sides, pointed tips and sharp notches between.
    const float right = kCx + HalfWidthAt(f.fringeY, rxi, ryi), left = kCx - HalfWidthAt(f.fringeY, rxi, ryi);
    // Each tip gets an equal share of the face opening at fringeY.
    const float step = (right - left) / f.tips;
    float vx = right;
    for (int k = 0; k < f.tips; ++k) {
        const float tipX = right - step * (k + 0.5f) + f.sweep;
        // Odd tips hang to 0.8 of the depth so that the fringe looks uneven. With the default
        // fringeY 0.46 and depth 0.18, the tips alternate between 0.64 and 0.604.
        const float tipY = f.fringeY + f.depth * (k % 2 ? 0.8f : 1.f);
        // The notch after this tip. Sweep moves the tips and the curves but not the notches, so
        // the last notch still falls on the left end of the face opening, where the inner edge
        // continues.
        const float nx = right - step * (k + 1);
        c.QuadTo(vx + f.sweep * 0.2f, f.fringeY + f.depth * 0.75f, tipX, tipY);
        c.QuadTo(nx + f.sweep * 0.6f, f.fringeY + f.depth * 0.6f, nx, f.fringeY);
        vx = nx;
    }
    // Mirrors the right inner edge, this time going down from fringeY to y0.
    for (int i = 1; i <= m; ++i) {
        const float y = f.fringeY + (y0 - f.fringeY) * i / m;
        c.LineTo(kCx - HalfWidthAt(y, rxi, ryi), y);
    }
    const float xoL = kCx + rxo * std::cos(aL);
    c.QuadTo(kCx - xiB - f.lock * 0.05f, yb - 0.02f, xoL + f.lock * 0.45f, yb + 0.06f);
    // Ends at yStart on the outer ellipse, which is where the path began, so closing it adds no
    // visible edge.
    c.QuadTo(xoL, yb - 0.02f, xoL, yStart);
    c.ClosePath();
}

// Paints the frame, then lays two highlights over it. Because the frame covers what is already
// there, callers draw tails, buns and curl clouds before this call and clips, ties or front locks
// after it.
void FrameHair(Canvas& c, const HairColors& h, const Frame& f) {
    FramePath(c, f);
    PaintHair(c, h, kTop - f.puff, f.sideBottom);
    // Shine across the crown and down one side.
    c.SetStroke(Alpha(Lighter(h.base, 0.7f), 0.6f), 0.06f);
    c.BeginPath();
    // Runs over the upper left of the head, between the left side at kPi and the top at 1.5 kPi.
    // The shorter, fainter arc below continues it across the top after a small gap.
    c.Arc(kCx, kCy + 0.05f, kRx - 0.02f, kPi * 1.22f, kPi * 1.42f);
    c.Stroke();
    c.SetStroke(Alpha(Lighter(h.base, 0.7f), 0.45f), 0.035f);
    c.BeginPath();
    c.Arc(kCx, kCy + 0.05f, kRx - 0.02f, kPi * 1.47f, kPi * 1.55f);
    c.Stroke();
}

void HairTie(Canvas& c, float x, float y, float r, const Color& col) {
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(c, BallPaint(x, y, r, x - r * 0.3f, y - r * 0.4f, Lighter(col, 0.5f), col, Darker(col, 0.3f)),
                   Darker(col, 0.5f), 0.03f);
}

// Five petals, 72 degrees apart with the first one pointing up. Their centres sit at 0.55 r and
// their radius is 0.45 r, so the flower reaches exactly r. Neighbouring petals overlap, and the
// yellow centre goes on last to hide where they meet.
void Flower(Canvas& c, float x, float y, float r, const Color& petal) {
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        c.BeginPath();
        c.Circle(x + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f, r * 0.45f);
        FillAndOutline(c, Lighter(petal, 0.15f), Darker(petal, 0.45f), 0.025f);
    }
    c.BeginPath();
    c.Circle(x, y, r * 0.32f);
    FillAndOutline(c, Color::Hex(0xffd54a), Color::Hex(0xb07a10), 0.02f);
}

// Builds a zigzag with its peaks at even steps and valleys at odd ones. The points argument counts
// the valleys, so there is one more peak: 4 gives nine zigzag corners, five of them peaks, with
// one at each end.
void CrownPath(Canvas& c, float cx, float base, float w, float h, int points) {
    c.BeginPath();
    c.MoveTo(cx - w * 0.5f, base);
    for (int i = 0; i <= points * 2; ++i) {
        const float x = cx - w * 0.5f + w * i / (points * 2);
        const float y = (i % 2 == 0) ? base - h : base - h * 0.45f;
        c.LineTo(x, y);
    }
    c.LineTo(cx + w * 0.5f, base);
    // The control point lies 0.06 below the base, so the lower edge bulges down by half of that,
    // 0.03, at the middle.
    c.QuadTo(cx, base + 0.06f, cx - w * 0.5f, base);
    c.ClosePath();
}

void Gem(Canvas& c, float x, float y, float r, const Color& col) {
    c.BeginPath();
    c.MoveTo(x, y - r);
    c.LineTo(x + r * 0.8f, y);
    c.LineTo(x, y + r);
    c.LineTo(x - r * 0.8f, y);
    c.ClosePath();
    FillAndOutline(c, BallPaint(x, y, r, x - r * 0.3f, y - r * 0.4f, Lighter(col, 0.6f), col, Darker(col, 0.4f)),
                   Darker(col, 0.6f), 0.02f);
}

// The base is the crown's lower edge and h its height upwards. The beads, gem and gloss are placed
// from the same measures as the path, so they follow when the crown is resized.
void GoldCrown(Canvas& c, float cx, float base, float w, float h, int points, const Color& gem) {
    const Color gold = Color::Hex(0xffc83a);
    CrownPath(c, cx, base, w, h, points);
    c.SetFill(
        Paint::Linear(0, base - h, 0, base, {{0, Color::Hex(0xfff0a0)}, {0.5f, gold}, {1, Color::Hex(0xd08a10)}}));
    c.Fill();
    c.SetStroke(Color::Hex(0x8a5200), 0.04f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    // Runs to points inclusive to match the peaks in CrownPath. With w 0.9 and points 4, the beads
    // stand 0.225 apart, one just above each peak.
    for (int i = 0; i <= points; ++i) {
        const float x = cx - w * 0.5f + w * i / points;
        FillCircle(c, x, base - h - 0.02f, 0.04f, Color::Hex(0xfff4c0));
    }
    Gem(c, cx, base - h * 0.3f, 0.07f, gem);
    Gloss(c, cx - w * 0.25f, base - h * 0.45f, w * 0.12f, h * 0.15f, -0.3f, 0.6f);
}

// ---------------------------------------------------------------------------------- [red hair]

void RedPlain(Canvas& c) {  // 0: a soft bob with a side-swept fringe
    Frame f;
    f.sideBottom = 1.02f;
    f.sweep = -0.06f;
    FrameHair(c, kBrown, f);
}

// Tails first, then the frame over their roots, then the ties over the joins. The factor s mirrors
// one set of offsets to both sides.
void RedPigtails(Canvas& c) {  // 1
    const HairColors& h = kChestnut;
    for (float s : {-1.f, 1.f}) {
        const float x = kCx + s * 0.9f, y = 0.5f;
        c.BeginPath();
        c.MoveTo(x - s * 0.05f, y - 0.12f);
        c.CubicTo(x + s * 0.3f, y - 0.1f, x + s * 0.32f, y + 0.42f, x + s * 0.12f, y + 0.62f);
        c.CubicTo(x + s * 0.02f, y + 0.45f, x - s * 0.2f, y + 0.3f, x - s * 0.12f, y + 0.05f);
        c.ClosePath();
        PaintHair(c, h, y - 0.12f, y + 0.6f);
        Strand(c, h, x + s * 0.02f, y, x + s * 0.2f, y + 0.15f, x + s * 0.13f, y + 0.4f, 0.04f);
    }
    Frame f;
    // Short side locks leave the tails in view instead of merging with them.
    f.sideBottom = 0.72f;
    f.lock = 0.16f;
    f.tips = 5;
    f.depth = 0.1f;
    FrameHair(c, h, f);
    for (float s : {-1.f, 1.f}) HairTie(c, kCx + s * 0.84f, 0.42f, 0.08f, Color::Hex(0xff5fa2));
}

// The waves are painted before the frame, so its side locks, which end near 1.05, overlap the tops
// of the waves that start at 0.6. RedTiara draws this whole style first, so changes here show in
// item 7 too.
void RedLongWavy(Canvas& c) {  // 2
    const HairColors& h = kBlonde;
    for (float s : {-1.f, 1.f}) {  // long waves down the sides
        const float x = kCx + s * 0.74f;
        c.BeginPath();
        c.MoveTo(x - s * 0.1f, 0.6f);
        c.CubicTo(x + s * 0.28f, 0.75f, x + s * 0.06f, 1.05f, x + s * 0.22f, 1.3f);
        c.CubicTo(x + s * 0.32f, 1.5f, x + s * 0.12f, 1.7f, x - s * 0.04f, 1.74f);
        c.CubicTo(x + s * 0.02f, 1.55f, x - s * 0.12f, 1.42f, x - s * 0.1f, 1.2f);
        c.CubicTo(x - s * 0.08f, 1.0f, x - s * 0.16f, 0.85f, x - s * 0.14f, 0.7f);
        c.ClosePath();
        PaintHair(c, h, 0.6f, 1.75f);
        Strand(c, h, x + s * 0.05f, 0.8f, x + s * 0.14f, 1.05f, x + s * 0.1f, 1.3f, 0.04f);
    }
    Frame f;
    f.puff = 0.09f;
    f.sideBottom = 1.05f;
    f.lock = 0.22f;
    f.tips = 3;
    f.depth = 0.14f;
    f.sweep = 0.05f;
    FrameHair(c, h, f);
}

void RedBun(Canvas& c) {  // 3
    const HairColors& h = kBlack;
    c.BeginPath();
    c.Circle(kCx, 0.06f, 0.3f);
    // These are the exact limits of the circle: centre 0.06 less and plus radius 0.3. Move them
    // along with the bun.
    PaintHair(c, h, -0.24f, 0.36f);
    Strand(c, h, kCx - 0.18f, 0.0f, kCx - 0.05f, -0.17f, kCx + 0.15f, -0.14f, 0.045f);
    Frame f;
    f.sideBottom = 0.8f;
    f.lock = 0.14f;
    f.tips = 6;
    f.depth = 0.08f;
    f.fringeY = 0.44f;
    FrameHair(c, h, f);
    Flower(c, kCx + 0.3f, 0.12f, 0.17f, Color::Hex(0xff8fb8));
}

// A single tail on the right, in fixed coordinates instead of offsets from kCx. The frame covers
// its root, and the tie at (1.55, 0.3) then marks the join.
void RedPonytail(Canvas& c) {  // 4
    const HairColors& h = kGinger;
    c.BeginPath();
    c.MoveTo(1.45f, 0.2f);
    c.CubicTo(1.95f, 0.0f, 2.15f, 0.55f, 1.95f, 0.95f);
    c.CubicTo(1.9f, 1.1f, 2.0f, 1.25f, 2.1f, 1.3f);
    c.CubicTo(1.85f, 1.35f, 1.7f, 1.1f, 1.78f, 0.85f);
    c.CubicTo(1.86f, 0.6f, 1.75f, 0.45f, 1.55f, 0.45f);
    c.ClosePath();
    PaintHair(c, h, 0.1f, 1.3f);
    Strand(c, h, 1.65f, 0.2f, 1.95f, 0.35f, 1.92f, 0.75f, 0.04f);
    Frame f;
    f.sideBottom = 0.78f;
    f.lock = 0.15f;
    f.sweep = 0.07f;
    FrameHair(c, h, f);
    HairTie(c, 1.55f, 0.3f, 0.09f, Color::Hex(0x7bd86a));
}

void RedCurly(Canvas& c) {  // 5: a big cloud of curls
    const HairColors& h = kChestnut;
    Dice dice(5);
    c.BeginPath();
    const int n = 13;
    // The curls collect in one path, so they share one gradient from top to bottom, and the stroke
    // that follows the fill draws the rims inside the cloud as well.
    for (int i = 0; i < n; ++i) {
        // Spreads 13 curls from 0.88 kPi to 2.12 kPi, equally far on both sides of the top at 1.5
        // kPi. Both ends lie a little below the body centre.
        const float a = kPi * (0.88f + 1.24f * i / (n - 1));
        const Pt p = OnHead(a, 0.12f);
        c.Circle(p.x, p.y, 0.2f + 0.04f * dice.Next());
    }
    PaintHair(c, h, -0.15f, 1.0f);
    Frame f;
    f.puff = 0.1f;
    f.sideBottom = 1.0f;
    f.lock = 0.18f;
    f.tips = 7;
    f.depth = 0.08f;
    FrameHair(c, h, f);
    // Set after FrameHair, which leaves its own stroke style behind. The small arches that follow
    // sit on the head's outline and cover the upper part of a circle.
    c.SetStroke(Alpha(Lighter(h.base, 0.6f), 0.6f), 0.035f);
    for (int i = 0; i < 6; ++i) {
        const Pt p = OnHead(kPi * (1.15f + 0.14f * i), 0.0f);
        c.BeginPath();
        c.Arc(p.x, p.y + 0.02f, 0.07f, kPi * 1.1f, kPi * 1.9f);
        c.Stroke();
    }
}

void RedBob(Canvas& c) {  // 6: a pink bob with blunt bangs and a star clip
    const HairColors& h = kPink;
    Frame f;
    f.puff = 0.1f;
    f.sideBottom = 1.1f;
    // Many tips with almost no depth make the bangs look cut straight: they end at 0.54 and 0.532,
    // just below the fringe line at 0.5.
    f.lock = 0.24f;
    f.tips = 8;
    f.depth = 0.04f;
    f.fringeY = 0.5f;
    FrameHair(c, h, f);
    c.BeginPath();
    StarPath(c, 1.5f, 0.38f, 0.14f, 0.065f, 5, 0.2f);
    FillAndOutline(c, Paint::Radial(1.48f, 0.34f, 0.15f, {{0, Color::Hex(0xfff6b0)}, {1, Color::Hex(0xffc21a)}}),
                   Color::Hex(0xa86a00), 0.025f);
}

void RedTiara(Canvas& c) {  // 7: a princess's tiara on flowing hair
    RedLongWavy(c);
    const Color silver = Color::Hex(0xe8ecf6);
    // The fixed x values form mirrored pairs around 0.95, such as 0.45 with 1.45 and 0.78 with
    // 1.12, while the peak and the gem use kCx. The tiara is symmetrical only while the two agree.
    c.BeginPath();
    c.MoveTo(0.45f, 0.3f);
    c.QuadTo(0.6f, 0.12f, 0.78f, 0.14f);
    c.LineTo(kCx, -0.12f);
    c.LineTo(1.12f, 0.14f);
    c.QuadTo(1.3f, 0.12f, 1.45f, 0.3f);
    c.QuadTo(kCx, 0.12f, 0.45f, 0.3f);
    c.ClosePath();
    FillAndOutline(c, Paint::Linear(0, -0.1f, 0, 0.3f, {{0, White()}, {1, silver}}), Color::Hex(0x6a7090), 0.035f);
    Gem(c, kCx, 0.08f, 0.09f, Color::Hex(0xff4f9a));
    FillCircle(c, 0.66f, 0.2f, 0.035f, Color::Hex(0x8fe3ff));
    FillCircle(c, 1.24f, 0.2f, 0.035f, Color::Hex(0x8fe3ff));
}

// --------------------------------------------------------------------------------- [blue hair]

void BluePlain(Canvas& c) {  // 0: short hair with a little quiff
    const HairColors& h = kChestnut;
    Frame f;
    f.puff = 0.05f;
    f.sideBottom = 0.6f;
    f.lock = 0.1f;
    f.tips = 5;
    f.depth = 0.07f;
    f.fringeY = 0.38f;
    FrameHair(c, h, f);
    // The quiff comes after the frame so that its outline stands out against the hair behind it.
    c.BeginPath();
    c.MoveTo(0.8f, 0.22f);
    c.CubicTo(0.8f, -0.02f, 1.1f, -0.07f, 1.24f, 0.0f);
    c.CubicTo(1.08f, 0.02f, 1.05f, 0.12f, 1.12f, 0.22f);
    c.ClosePath();
    PaintHair(c, h, -0.02f, 0.25f);
}

void BlueSpiky(Canvas& c) {  // 1: spikes standing up from the crown
    const HairColors& h = kBlonde;
    c.BeginPath();
    const int spikes = 6;
    const float a0 = kPi * 1.12f, a1 = kPi * 1.88f;
    const Pt start = OnHead(a0, 0.02f);
    c.MoveTo(start.x, start.y + 0.05f);
    for (int i = 0; i < spikes; ++i) {
        // Each spike takes a sixth of the arc: am is its middle and ab its end, where the next one
        // begins.
        const float am = a0 + (a1 - a0) * (i + 0.5f) / spikes;
        const float ab = a0 + (a1 - a0) * (i + 1.f) / spikes;
        // Spikes are tallest near the middle of the crown: the outer ones rise about 0.281 above
        // the head outline, the two central ones about 0.337.
        const float lift = 0.26f + 0.08f * std::sin(kPi * (i + 0.5f) / spikes);
        // Taking 0.06 off the angle leans the tips anticlockwise, towards the left of the screen.
        const Pt tip = OnHead(am - 0.06f, lift);
        const Pt base = OnHead(ab, 0.04f);
        c.QuadTo(OnHead(am - 0.12f, lift * 0.4f).x, OnHead(am - 0.12f, lift * 0.4f).y, tip.x, tip.y);
        c.QuadTo(OnHead(am + 0.04f, lift * 0.35f).x, OnHead(am + 0.04f, lift * 0.35f).y, base.x, base.y);
    }
    c.ClosePath();
    PaintHair(c, h, -0.15f, 0.4f);
    Frame f;
    f.puff = 0.05f;
    f.sideBottom = 0.6f;
    f.lock = 0.1f;
    f.tips = 4;
    f.depth = 0.16f;
    f.fringeY = 0.36f;
    f.sweep = 0.05f;
    FrameHair(c, h, f);
}

void BlueSidePart(Canvas& c) {  // 2: a neat side parting with a swept fringe
    const HairColors& h = kBlack;
    Frame f;
    f.puff = 0.06f;
    f.sideBottom = 0.62f;
    f.lock = 0.1f;
    f.tips = 3;
    f.depth = 0.1f;
    f.fringeY = 0.36f;
    f.sweep = 0.12f;
    FrameHair(c, h, f);
    // Uses the same colours as the frame; its own outline is what separates it from the hair below
    // and draws the parting.
    c.BeginPath();  // the swept front lock
    c.MoveTo(0.52f, 0.3f);
    c.CubicTo(0.7f, 0.08f, 1.2f, 0.06f, 1.58f, 0.36f);
    c.CubicTo(1.3f, 0.26f, 1.0f, 0.28f, 0.76f, 0.44f);
    c.CubicTo(0.68f, 0.4f, 0.58f, 0.36f, 0.52f, 0.3f);
    c.ClosePath();
    PaintHair(c, h, 0.06f, 0.44f);
    Strand(c, h, 0.85f, 0.16f, 1.15f, 0.12f, 1.4f, 0.24f, 0.035f);
}

void BlueMohawk(Canvas& c) {  // 3: a tall fin over shaved sides
    const HairColors& h = kTeal;
    Frame f;
    f.puff = 0.02f;
    f.sideBottom = 0.58f;
    f.lock = 0.08f;
    f.tips = 6;
    f.depth = 0.04f;
    f.fringeY = 0.38f;
    // Uses the path without FrameHair on purpose: a translucent tint with no outline and no shine
    // reads as shaved skin, not as a mass of hair.
    FramePath(c, f);
    c.SetFill(Alpha(Darker(h.base, 0.3f), 0.4f));
    c.Fill();
    Dice dice(3);
    for (int i = 0; i < 40; ++i) {  // stubble
        const float a = kPi * dice.Range(1.1f, 1.9f);
        // The negative growth puts the dots 0.02 to 0.14 inside the head's outline. The angle is
        // drawn before the depth; swapping the two draws would change the pattern.
        const Pt p = OnHead(a, -dice.Range(0.02f, 0.14f));
        FillCircle(c, p.x, p.y, 0.012f, Alpha(Darker(h.base, 0.5f), 0.6f));
    }
    c.BeginPath();
    c.MoveTo(0.74f, 0.36f);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        const float t = (i + 0.5f) / n;
        const float x = 0.74f + 0.42f * t - 0.1f;
        // The fin is highest near its middle: the tips lie at -0.23 for the first, -0.29 for the
        // third and -0.21 for the last. The 0.1 taken off x above leans them to the left.
        const float y = -0.3f + 0.1f * std::fabs(t - 0.45f) * 2.f;
        c.QuadTo(x - 0.04f, y + 0.2f, x - 0.06f, y);
        // The notches step down from left to right, from 0.1 to 0.26, so the back of the fin looks
        // more deeply cut than the front.
        c.QuadTo(x + 0.06f, y + 0.14f, 0.74f + 0.42f * (i + 1.f) / n, 0.1f + 0.04f * i);
    }
    c.LineTo(1.18f, 0.36f);
    c.QuadTo(kCx, 0.3f, 0.74f, 0.36f);
    c.ClosePath();
    PaintHair(c, h, -0.3f, 0.36f);
    Strand(c, h, 0.8f, 0.2f, 0.82f, 0.0f, 0.9f, -0.12f, 0.035f);
}

void BlueCurls(Canvas& c) {  // 4: short curls
    const HairColors& h = kGinger;
    c.BeginPath();
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Nine curls from 1.06 kPi to 1.94 kPi, centred on the top of the head. With growth 0.04
        // and radius 0.14 they reach 0.18 past the outline.
        const float a = kPi * (1.06f + 0.88f * i / (n - 1));
        const Pt p = OnHead(a, 0.04f);
        c.Circle(p.x, p.y, 0.14f);
    }
    PaintHair(c, h, 0.0f, 0.6f);
    Frame f;
    f.puff = 0.05f;
    f.sideBottom = 0.62f;
    f.lock = 0.12f;
    f.tips = 6;
    f.depth = 0.08f;
    f.fringeY = 0.38f;
    FrameHair(c, h, f);
    c.SetStroke(Alpha(Darker(h.base, 0.45f), 0.7f), 0.03f);
    for (int i = 0; i < 5; ++i) {
        c.BeginPath();
        // Five small upturned arcs that rise towards the middle one: the outer pair is centred at
        // 0.3, the third at 0.24.
        c.Arc(0.58f + 0.19f * i, 0.3f - 0.03f * (2.f - std::fabs(i - 2.f)), 0.06f, kPi * 0.1f, kPi * 0.9f);
        c.Stroke();
    }
}

// The hair is painted first so that it shows below the cap's edge. The seams, the tab and the
// button then go over the cloth.
void BlueCap(Canvas& c) {  // 5: a cap worn backwards
    const Color cap = Color::Hex(0xe8453c);
    BluePlain(c);
    c.BeginPath();
    c.MoveTo(0.25f, 0.5f);
    // The controls at -0.1 only pull the curve up: its highest point is 0.125 * 0.5 * 2 - 0.75 *
    // 0.1 = 0.05. The seams meet just above that, under the button.
    c.CubicTo(0.25f, -0.1f, 1.65f, -0.1f, 1.65f, 0.5f);
    c.QuadTo(kCx, 0.36f, 0.25f, 0.5f);
    c.ClosePath();
    FillAndOutline(c, BallPaint(kCx, 0.3f, 0.8f, 0.7f, 0.0f, Lighter(cap, 0.45f), cap, Darker(cap, 0.35f)),
                   Darker(cap, 0.6f), 0.045f);
    c.SetStroke(Alpha(Darker(cap, 0.4f), 0.6f), 0.025f);
    for (float x : {0.7f, kCx, 1.2f}) {
        c.BeginPath();
        c.MoveTo(x, 0.42f);
        // Pulling the control point to 0.3 of the seam's offset makes the side seams curve inwards
        // to the button; the middle one stays straight.
        c.QuadTo(kCx + (x - kCx) * 0.3f, 0.1f, kCx, 0.02f);
        c.Stroke();
    }
    // Strap and band at the back show in front as a small tab.
    c.BeginPath();
    c.RoundRect(kCx - 0.22f, 0.4f, 0.44f, 0.1f, 0.04f);
    FillAndOutline(c, Color::Hex(0xf6f0e8), Darker(cap, 0.6f), 0.03f);
    FillCircle(c, kCx, 0.02f, 0.05f, Darker(cap, 0.2f));
    Gloss(c, 0.65f, 0.15f, 0.22f, 0.08f, -0.5f, 0.55f);
}

void BluePompadour(Canvas& c) {  // 6: a tall glossy quiff
    // A colour used by this style alone, still wrapped in HairColors so that the shared painting
    // helpers accept it.
    const HairColors h{Color::Hex(0x4a3a6a)};
    Frame f;
    f.puff = 0.04f;
    f.sideBottom = 0.64f;
    f.lock = 0.1f;
    f.tips = 3;
    f.depth = 0.06f;
    f.fringeY = 0.34f;
    FrameHair(c, h, f);
    c.BeginPath();
    c.MoveTo(0.4f, 0.38f);
    c.CubicTo(0.28f, 0.02f, 0.7f, -0.38f, 1.28f, -0.3f);
    c.CubicTo(1.62f, -0.25f, 1.8f, -0.02f, 1.62f, 0.14f);
    c.CubicTo(1.55f, 0.04f, 1.42f, 0.0f, 1.3f, 0.04f);
    c.CubicTo(1.42f, 0.12f, 1.52f, 0.24f, 1.56f, 0.4f);
    c.CubicTo(1.3f, 0.26f, 0.98f, 0.22f, 0.78f, 0.34f);
    c.CubicTo(0.64f, 0.42f, 0.5f, 0.44f, 0.4f, 0.38f);
    c.ClosePath();
    PaintHair(c, h, -0.32f, 0.42f);
    c.SetStroke(Alpha(h.Line(), 0.8f), 0.025f);
    // Both grooves meet the same x at the right but start 0.12 apart, so they fan out towards the
    // front of the quiff.
    for (float k : {0.f, 1.f}) {  // combed grooves
        c.BeginPath();
        c.MoveTo(0.55f + 0.12f * k, 0.3f);
        c.CubicTo(0.5f + 0.12f * k, 0.0f, 0.85f + 0.1f * k, -0.2f + 0.08f * k, 1.3f, -0.15f + 0.08f * k);
        c.Stroke();
    }
    Strand(c, h, 0.48f, 0.12f, 0.62f, -0.2f, 1.15f, -0.24f, 0.06f);
    Strand(c, h, 1.35f, -0.2f, 1.6f, -0.15f, 1.62f, 0.0f, 0.04f);
}

void BlueCrown(Canvas& c) {  // 7: a king's crown
    BluePlain(c);
    // Base 0.3 and height 0.42 put the peaks at -0.12, above the hair drawn before it.
    GoldCrown(c, kCx, 0.3f, 0.9f, 0.42f, 4, Color::Hex(0x3f8ff0));
}

// ---------------------------------------------------------------------------------- [eyewear]

constexpr float kLx = kCx - kEyeDx, kRxEye = kCx + kEyeDx;

// The ends lie 0.16 inwards from the eye centres, which is within the lenses' half width of about
// 0.2, so no gap opens next to the rims. The middle arches up by 0.03, half the control point's
// offset.
void Bridge(Canvas& c, const Color& col, float width, float y) {
    c.SetStroke(col, width);
    c.BeginPath();
    c.MoveTo(kLx + 0.16f, y);
    c.QuadTo(kCx, y - 0.06f, kRxEye - 0.16f, y);
    c.Stroke();
}

// Here reach is about half the width of a lens, so the arm starts at the outer rim. Callers draw
// the arms first and let the lens and rim cover the inner ends.
void Arms(Canvas& c, const Color& col, float width, float reach) {
    c.SetStroke(col, width);
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(kCx + s * (kEyeDx + reach), kEyeY - 0.04f);
        c.LineTo(kCx + s * 0.76f, kEyeY - 0.1f);
        c.Stroke();
    }
}

// A lens tint over the eye: clear glass with a shine.
void LensShine(Canvas& c, float x, float y, float r) {
    // The clip trims the slanted band to the round lens. Without the matching restore, the rim and
    // whatever follows would be cut to that circle too.
    c.Save();
    c.BeginPath();
    c.Circle(x, y, r);
    c.Clip();
    c.SetFill(White(0.35f));
    c.BeginPath();
    c.MoveTo(x - r, y - r * 0.1f);
    c.LineTo(x - r * 0.1f, y - r);
    c.LineTo(x + r * 0.25f, y - r);
    c.LineTo(x - r, y + r * 0.25f);
    c.ClosePath();
    c.Fill();
    c.Restore();
}

// The second parameter is unused but keeps the signature that the eyewear table needs. Tint and
// shine come before the rim, so the rim covers their edges.
void RoundGlasses(Canvas& c, Who) {  // 1
    const Color frame = Color::Hex(0xc8902a);
    Arms(c, frame, 0.04f, 0.2f);
    for (float x : {kLx, kRxEye}) {
        FillCircle(c, x, kEyeY, 0.21f, Alpha(Color::Hex(0xcfefff), 0.18f));
        LensShine(c, x, kEyeY, 0.21f);
        c.BeginPath();
        c.Circle(x, kEyeY, 0.21f);
        c.SetStroke(frame, 0.05f);
        c.Stroke();
        c.BeginPath();
        c.Arc(x, kEyeY, 0.21f, kPi * 1.1f, kPi * 1.45f);
        c.SetStroke(Color::Hex(0xffe3a0), 0.02f);
        c.Stroke();
    }
    Bridge(c, frame, 0.04f, kEyeY - 0.05f);
}

// The lens is symmetrical in itself, so only its position changes with s; the glints stay on the
// same side of both lenses, as from one light.
void Sunglasses(Canvas& c, Who who) {  // 2: bold wayfarers
    const Color frame = who == Who::Red ? Color::Hex(0x2a1a24) : Color::Hex(0x141a2a);
    Arms(c, frame, 0.05f, 0.22f);
    for (float s : {-1.f, 1.f}) {
        const float x = kCx + s * kEyeDx;
        c.BeginPath();
        c.MoveTo(x - 0.22f, kEyeY - 0.14f);
        c.LineTo(x + 0.22f, kEyeY - 0.14f);
        c.QuadTo(x + 0.22f, kEyeY + 0.17f, x, kEyeY + 0.17f);
        c.QuadTo(x - 0.22f, kEyeY + 0.17f, x - 0.22f, kEyeY - 0.14f);
        c.ClosePath();
        c.SetFill(
            Paint::Linear(0, kEyeY - 0.14f, 0, kEyeY + 0.17f, {{0, Color::Hex(0x3a3f58)}, {1, Color::Hex(0x0c0e18)}}));
        c.Fill();
        c.SetStroke(frame, 0.06f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        c.SetStroke(White(0.55f), 0.035f);
        c.BeginPath();
        c.MoveTo(x - 0.12f, kEyeY - 0.06f);
        c.LineTo(x - 0.02f, kEyeY - 0.1f);
        c.Stroke();
        FillCircle(c, x + 0.1f, kEyeY + 0.06f, 0.025f, White(0.4f));
    }
    Bridge(c, frame, 0.06f, kEyeY - 0.1f);
}

void ShapedGlasses(Canvas& c, Who who) {  // 3: hearts for her, stars for him
    const Color frame = who == Who::Red ? Color::Hex(0xff3d7f) : Color::Hex(0xffb300);
    const Color lens = who == Who::Red ? Color::Hex(0xff9ec4) : Color::Hex(0xffe38a);
    Arms(c, frame, 0.045f, 0.22f);
    for (float x : {kLx, kRxEye}) {
        c.BeginPath();
        // The shape helpers add to a path that the caller has begun, so either shape can then
        // share the same fill and stroke.
        if (who == Who::Red) HeartPath(c, x, kEyeY + 0.01f, 0.5f);
        else StarPath(c, x, kEyeY + 0.02f, 0.27f, 0.14f, 5);
        c.SetFill(Alpha(lens, 0.55f));
        c.Fill();
        c.SetStroke(frame, 0.055f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        FillEllipse(c, x - 0.08f, kEyeY - 0.07f, 0.05f, 0.03f, White(0.7f));
    }
    Bridge(c, frame, 0.045f, kEyeY - 0.06f);
}

// Sits on the right-hand eye only, so it needs no arms or bridge.
void Monocle(Canvas& c, Who) {  // 4
    const Color gold = Color::Hex(0xd9a531);
    const float x = kRxEye, y = kEyeY;
    FillCircle(c, x, y, 0.22f, Alpha(Color::Hex(0xdff4ff), 0.2f));
    LensShine(c, x, y, 0.22f);
    c.BeginPath();
    c.Circle(x, y, 0.22f);
    c.SetStroke(gold, 0.055f);
    c.Stroke();
    c.BeginPath();
    c.Arc(x, y, 0.22f, kPi * 1.1f, kPi * 1.5f);
    c.SetStroke(Color::Hex(0xfff0b0), 0.02f);
    c.Stroke();
    // The chain drops to the body.
    c.SetStroke(gold, 0.022f);
    c.BeginPath();
    c.MoveTo(x + 0.12f, y + 0.19f);
    c.CubicTo(x + 0.2f, y + 0.4f, x + 0.35f, y + 0.5f, x + 0.42f, y + 0.72f);
    c.Stroke();
    // Places six beads along the chain by evaluating the same cubic curve at the middle of six
    // equal steps of t. For i = 1, t is 0.25 and the bead lands near (x + 0.191, y + 0.330). The
    // control points are repeated here, so move them together with the curve above.
    for (int i = 0; i < 6; ++i) {
        const float t = (i + 0.5f) / 6;
        const float u = 1 - t;
        const float px = u * u * u * (x + 0.12f) + 3 * u * u * t * (x + 0.2f) + 3 * u * t * t * (x + 0.35f) +
                         t * t * t * (x + 0.42f);
        const float py =
            u * u * u * (y + 0.19f) + 3 * u * u * t * (y + 0.4f) + 3 * u * t * t * (y + 0.5f) + t * t * t * (y + 0.72f);
        FillCircle(c, px, py, 0.018f, Color::Hex(0xffe08a));
    }
}

void Aviators(Canvas& c, Who who) {  // 5: teardrop lenses with a gradient tint
    const Color frame = Color::Hex(0xd8dde8);
    const Color top = who == Who::Red ? Color::Hex(0xff7eb6) : Color::Hex(0x3ec6ff);
    const Color bottom = who == Who::Red ? Color::Hex(0xffd27a) : Color::Hex(0x7a5cff);
    Arms(c, frame, 0.035f, 0.22f);
    for (float s : {-1.f, 1.f}) {
        const float x = kCx + s * kEyeDx;
        c.BeginPath();
        // Offsets are multiplied by s so that the teardrops mirror each other, with the wide side
        // facing outwards. The Sunglasses shape needs no such mirroring.
        c.MoveTo(x - s * 0.2f, kEyeY - 0.13f);
        c.LineTo(x + s * 0.22f, kEyeY - 0.12f);
        c.CubicTo(x + s * 0.24f, kEyeY + 0.1f, x + s * 0.1f, kEyeY + 0.2f, x - s * 0.02f, kEyeY + 0.2f);
        c.CubicTo(x - s * 0.18f, kEyeY + 0.2f, x - s * 0.24f, kEyeY + 0.02f, x - s * 0.2f, kEyeY - 0.13f);
        c.ClosePath();
        c.SetFill(
            Paint::Linear(0, kEyeY - 0.13f, 0, kEyeY + 0.2f, {{0, Alpha(top, 0.85f)}, {1, Alpha(bottom, 0.85f)}}));
        c.Fill();
        c.SetStroke(frame, 0.035f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        c.SetStroke(White(0.6f), 0.03f);
        c.BeginPath();
        c.MoveTo(x - s * 0.1f, kEyeY - 0.05f);
        c.LineTo(x + s * 0.0f, kEyeY - 0.09f);
        c.Stroke();
    }
    Bridge(c, frame, 0.035f, kEyeY - 0.11f);
    Bridge(c, frame, 0.025f, kEyeY - 0.02f);
}

void Glasses3D(Canvas& c, Who) {  // 6: cinema glasses, red and cyan
    const Color frame = Color::Hex(0xf4f4f0);
    c.BeginPath();
    // One wide bar serves as both rims and the bridge, which is why Bridge is not called. The bar
    // is filled before the lenses, so their translucent red and cyan mix with its off-white and
    // not with the eyes.
    c.RoundRect(kCx - 0.58f, kEyeY - 0.19f, 1.16f, 0.36f, 0.09f);
    c.SetFill(frame);
    c.Fill();
    c.SetStroke(Color::Hex(0x6a6a78), 0.035f);
    c.Stroke();
    c.BeginPath();
    c.RoundRect(kLx - 0.19f, kEyeY - 0.12f, 0.38f, 0.24f, 0.05f);
    c.SetFill(Alpha(Color::Hex(0xff3b3b), 0.75f));
    c.Fill();
    c.BeginPath();
    c.RoundRect(kRxEye - 0.19f, kEyeY - 0.12f, 0.38f, 0.24f, 0.05f);
    c.SetFill(Alpha(Color::Hex(0x2ee6ff), 0.75f));
    c.Fill();
    for (float x : {kLx, kRxEye}) {
        c.SetStroke(White(0.55f), 0.03f);
        c.BeginPath();
        c.MoveTo(x - 0.13f, kEyeY + 0.02f);
        c.LineTo(x - 0.03f, kEyeY - 0.08f);
        c.Stroke();
    }
}

// ------------------------------------------------------------------------------ [neck pieces]

constexpr float kNeckY = 1.42f;

void BowTie(Canvas& c, Who who) {  // 1: a polka-dot bow for her, a black bow tie for him
    const Color col = who == Who::Red ? Color::Hex(0xff5fa2) : Color::Hex(0x2a2d3e);
    const float y = kNeckY;
    // Kept as a lambda because the same outline is needed twice: once to paint the wing and, for
    // the dotted bow, again as a clip.
    auto wing = [&](float s) {
        c.BeginPath();
        c.MoveTo(kCx, y);
        c.CubicTo(kCx + s * 0.12f, y - 0.2f, kCx + s * 0.32f, y - 0.2f, kCx + s * 0.32f, y - 0.02f);
        c.CubicTo(kCx + s * 0.32f, y + 0.18f, kCx + s * 0.12f, y + 0.18f, kCx, y);
        c.ClosePath();
    };
    for (float s : {-1.f, 1.f}) {
        wing(s);
        FillAndOutline(c, Paint::Linear(0, y - 0.2f, 0, y + 0.18f, {{0, Lighter(col, 0.3f)}, {1, Darker(col, 0.25f)}}),
                       Darker(col, 0.6f), 0.04f);
        if (who == Who::Red) {
            c.Save();
            wing(s);
            c.Clip();
            for (float dx : {0.12f, 0.25f})
                for (float dy : {-0.08f, 0.07f})
                    FillCircle(c, kCx + s * dx, y + dy + (dx > 0.2f ? 0.03f : 0.f), 0.03f, White(0.85f));
            c.Restore();
        }
    }
    // The knot goes on after both wings to cover the point where they meet.
    c.BeginPath();
    c.RoundRect(kCx - 0.07f, y - 0.08f, 0.14f, 0.16f, 0.05f);
    FillAndOutline(c, Lighter(col, 0.15f), Darker(col, 0.6f), 0.035f);
    Gloss(c, kCx - 0.17f, y - 0.08f, 0.09f, 0.035f, -0.4f, 0.6f);
}

void NeckTie(Canvas& c, Who who) {  // 2: a striped tie
    const Color col = who == Who::Red ? Color::Hex(0x9b5cff) : Color::Hex(0xe8453c);
    const float y = kNeckY - 0.08f;
    auto blade = [&] {
        c.BeginPath();
        c.MoveTo(kCx - 0.06f, y + 0.08f);
        c.LineTo(kCx + 0.06f, y + 0.08f);
        c.LineTo(kCx + 0.12f, y + 0.36f);
        c.LineTo(kCx, y + 0.46f);
        c.LineTo(kCx - 0.12f, y + 0.36f);
        c.ClosePath();
    };
    blade();
    c.SetFill(col);
    c.Fill();
    c.Save();
    blade();
    c.Clip();
    c.SetStroke(Lighter(col, 0.55f), 0.04f);
    for (int i = 0; i < 5; ++i) {
        c.BeginPath();
        // The stripes reach 0.2 to each side, wider than the blade's 0.12, and rely on the clip to
        // end at its edge.
        c.MoveTo(kCx - 0.2f, y + 0.05f + 0.1f * i);
        c.LineTo(kCx + 0.2f, y + 0.15f + 0.1f * i);
        c.Stroke();
    }
    c.Restore();
    // The outline waits until the clip is gone; inside it, the outer half of the line would be cut
    // away.
    blade();
    c.SetStroke(Darker(col, 0.6f), 0.035f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(kCx - 0.1f, y - 0.04f);
    c.LineTo(kCx + 0.1f, y - 0.04f);
    c.LineTo(kCx + 0.06f, y + 0.1f);
    c.LineTo(kCx - 0.06f, y + 0.1f);
    c.ClosePath();
    FillAndOutline(c, Lighter(col, 0.1f), Darker(col, 0.6f), 0.035f);
    // Collar points.
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(kCx + s * 0.08f, y - 0.07f);
        c.LineTo(kCx + s * 0.3f, y - 0.1f);
        c.LineTo(kCx + s * 0.2f, y + 0.08f);
        c.ClosePath();
        FillAndOutline(c, White(), Color::Hex(0x8890a8), 0.03f);
    }
}

void Scarf(Canvas& c, Who who) {  // 3: a knitted striped scarf
    const Color a = who == Who::Red ? Color::Hex(0xffd23f) : Color::Hex(0x4ecb71);
    const Color b = who == Who::Red ? Color::Hex(0xff6b6b) : Color::Hex(0x3a7bd5);
    const float y = kNeckY - 0.06f;
    auto band = [&] {
        c.BeginPath();
        c.MoveTo(0.42f, y - 0.06f);
        c.QuadTo(kCx, y + 0.1f, 1.42f, y - 0.06f);
        c.LineTo(1.38f, y + 0.14f);
        c.QuadTo(kCx, y + 0.3f, 0.46f, y + 0.14f);
        c.ClosePath();
    };
    auto tail = [&] {
        c.BeginPath();
        c.MoveTo(0.62f, y + 0.1f);
        c.LineTo(0.82f, y + 0.12f);
        c.LineTo(0.78f, y + 0.48f);
        c.LineTo(0.56f, y + 0.44f);
        c.ClosePath();
    };
    // Two lambdas have different types, so std::function lets them share one array. The tail comes
    // first so that the band, painted second, covers its upper end.
    const std::function<void()> shapes[] = {tail, band};
    for (const auto& shape : shapes) {
        shape();
        c.SetFill(a);
        c.Fill();
        c.Save();
        shape();
        c.Clip();
        c.SetStroke(b, 0.07f, eng::LineCap::Butt);
        // Starts at -3 and ends at 7 because the stripes slant: their lower ends run from -0.21 to
        // 1.49, enough to cross the whole band from 0.42 to 1.42 as well as the tail.
        for (int i = -3; i < 8; ++i) {
            c.BeginPath();
            c.MoveTo(0.3f + 0.17f * i, y + 0.5f);
            c.LineTo(0.45f + 0.17f * i, y - 0.15f);
            c.Stroke();
        }
        c.Restore();
        shape();
        c.SetStroke(Darker(b, 0.55f), 0.035f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
    }
    // Fringe at the tail's end.
    c.SetStroke(Darker(a, 0.15f), 0.025f);
    for (int i = 0; i < 5; ++i) {
        const float x = 0.58f + 0.045f * i;
        c.BeginPath();
        // The start drops by 0.01 per thread to follow the slanted end of the tail.
        c.MoveTo(x, y + 0.45f + 0.01f * i);
        c.LineTo(x - 0.01f, y + 0.55f + 0.01f * i);
        c.Stroke();
    }
}

void Necklace(Canvas& c, Who who) {  // 4: pearls for her, a gold chain with a bolt for him
    const float y = kNeckY - 0.1f;
    const int beads = who == Who::Red ? 11 : 14;
    for (int i = 0; i < beads; ++i) {
        // The cast avoids integer division, and the last bead lands exactly on t = 1. This needs
        // at least two beads. The pearls stand 0.09 apart, the same as their diameter; the gold
        // links stand about 0.069 apart and are 0.08 wide, so they overlap like a chain.
        const float t = static_cast<float>(i) / (beads - 1);
        const float x = 0.5f + 0.9f * t;
        // A half sine wave: the ends stay at y and the middle hangs 0.2 lower. The pendant is
        // placed at y + 0.24, just under that lowest point.
        const float yy = y + 0.2f * std::sin(kPi * t);
        if (who == Who::Red) {
            FillCircle(
                c, x, yy, 0.045f,
                BallPaint(x, yy, 0.05f, x - 0.015f, yy - 0.02f, White(), Color::Hex(0xf3eee6), Color::Hex(0xc8bfb8)));
        } else {
            c.BeginPath();
            c.Ellipse(x, yy, 0.04f, 0.028f);
            c.SetStroke(Color::Hex(0xd9a531), 0.022f);
            c.Stroke();
        }
    }
    const float py = y + 0.24f;
    if (who == Who::Red) {
        c.BeginPath();
        HeartPath(c, kCx, py + 0.04f, 0.2f);
        FillAndOutline(c,
                       BallPaint(kCx, py, 0.1f, kCx - 0.03f, py - 0.03f, Color::Hex(0xffb3cf), Color::Hex(0xff3d7f),
                                 Color::Hex(0xb01a50)),
                       Color::Hex(0x7a0f35), 0.025f);
    } else {
        c.BeginPath();
        c.MoveTo(kCx + 0.04f, py - 0.1f);
        c.LineTo(kCx - 0.08f, py + 0.04f);
        c.LineTo(kCx - 0.005f, py + 0.04f);
        c.LineTo(kCx - 0.04f, py + 0.16f);
        c.LineTo(kCx + 0.09f, py - 0.01f);
        c.LineTo(kCx + 0.015f, py - 0.01f);
        c.ClosePath();
        FillAndOutline(
            c, Paint::Linear(0, py - 0.1f, 0, py + 0.16f, {{0, Color::Hex(0xfff3a0)}, {1, Color::Hex(0xf0a020)}}),
            Color::Hex(0x8a5200), 0.025f);
    }
}

void Medal(Canvas& c, Who who) {  // 5: a winner's medal on a ribbon
    const Color ribbon = who == Who::Red ? Color::Hex(0xff5fa2) : Color::Hex(0x3f8ff0);
    const float y = kNeckY - 0.12f;
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(kCx + s * 0.3f, y - 0.04f);
        c.LineTo(kCx + s * 0.16f, y - 0.06f);
        c.LineTo(kCx + s * 0.02f, y + 0.22f);
        c.LineTo(kCx + s * 0.12f, y + 0.24f);
        c.ClosePath();
        // The right strap is a little darker, which tells the two apart where they come together.
        FillAndOutline(c, s < 0 ? ribbon : Darker(ribbon, 0.15f), Darker(ribbon, 0.6f), 0.03f);
    }
    // The disc's top edge is at y + 0.18, so it covers the lower ends of the straps at y + 0.22
    // and y + 0.24. It must be drawn after them.
    const float my = y + 0.32f;
    c.BeginPath();
    c.Circle(kCx, my, 0.14f);
    FillAndOutline(c,
                   BallPaint(kCx, my, 0.15f, kCx - 0.05f, my - 0.06f, Color::Hex(0xfff3a0), Color::Hex(0xffc83a),
                             Color::Hex(0xc07a10)),
                   Color::Hex(0x8a5200), 0.03f);
    c.BeginPath();
    StarPath(c, kCx, my + 0.01f, 0.08f, 0.035f, 5);
    c.SetFill(Color::Hex(0xe09a18));
    c.Fill();
    Gloss(c, kCx - 0.05f, my - 0.07f, 0.06f, 0.03f, -0.4f, 0.7f);
}

void Bandana(Canvas& c, Who who) {  // 6: a folded neckerchief
    const Color col = who == Who::Red ? Color::Hex(0x7bd86a) : Color::Hex(0xff9f1c);
    const float y = kNeckY - 0.1f;
    auto cloth = [&] {
        c.BeginPath();
        c.MoveTo(0.48f, y);
        c.QuadTo(kCx, y + 0.1f, 1.42f, y);
        c.LineTo(1.3f, y + 0.1f);
        c.LineTo(kCx + 0.02f, y + 0.42f);
        c.LineTo(0.6f, y + 0.1f);
        c.ClosePath();
    };
    cloth();
    c.SetFill(Paint::Linear(0, y, 0, y + 0.42f, {{0, Lighter(col, 0.2f)}, {1, Darker(col, 0.2f)}}));
    c.Fill();
    c.Save();
    cloth();
    c.Clip();
    // A different seed for each charge gives each its own scatter of dots. The number and order of
    // draws also shape the pattern.
    Dice dice(who == Who::Red ? 11u : 12u);
    for (int i = 0; i < 18; ++i) {
        const float x = dice.Range(0.5f, 1.4f), yy = dice.Range(y, y + 0.4f);
        FillCircle(c, x, yy, 0.022f, White(0.85f));
    }
    c.Restore();
    // Filling, clipping and outlining each rebuild the path, since the dots replace the current
    // one. The outline comes after the restore so that it keeps its full width.
    cloth();
    c.SetStroke(Darker(col, 0.55f), 0.035f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.BeginPath();
    c.Circle(kCx, y + 0.06f, 0.07f);
    FillAndOutline(c, Darker(col, 0.1f), Darker(col, 0.55f), 0.03f);
}

}  // namespace
}  // namespace art::charge

// ------------------------------------------------------------------------------ [registration]

namespace art {

void RegisterOutfits(const AddSprite& add) {
    using namespace charge;
    using Draw = void (*)(Canvas&);
    // The position in the table is the item number that goes into the sprite's path, so reordering
    // entries would change which style a number shows. The loops below use fixed counts of 8 and
    // 6; a new entry needs its count raised too.
    const Draw redHair[] = {RedPlain, RedPigtails, RedLongWavy, RedBun, RedPonytail, RedCurly, RedBob, RedTiara};
    const Draw blueHair[] = {BluePlain, BlueSpiky, BlueSidePart,  BlueMohawk,
                             BlueCurls, BlueCap,   BluePompadour, BlueCrown};
    using DrawFor = void (*)(Canvas&, Who);
    const DrawFor eyewear[] = {RoundGlasses, Sunglasses, ShapedGlasses, Monocle, Aviators, Glasses3D};
    const DrawFor necks[] = {BowTie, NeckTie, Scarf, Necklace, Medal, Bandana};

    for (Who who : {Who::Red, Who::Blue}) {
        const std::string f = Folder(who);
        // Both tables hold eight entries, so one loop can serve either of them through this
        // pointer.
        const Draw* hair = who == Who::Red ? redHair : blueHair;
        for (int i = 0; i < 8; ++i) add(f + "Hair/" + std::to_string(i), PartSprite(kHairBox, kHairBox, hair[i]));
        for (int i = 0; i < 6; ++i) {
            // Copied into locals so that the lambdas can capture the function and the charge by
            // value and do not refer to the loop's variables or tables after this function
            // returns.
            const DrawFor s = eyewear[i], n = necks[i];
            // Specs and neck pieces are numbered from 1 while the tables start at 0, so index 0 is
            // registered as "Specs/1". No number 0 is added for either kind, unlike hair. Each
            // charge gets 8 + 6 + 6 = 20 sprites, 40 in total.
            add(f + "Specs/" + std::to_string(i + 1), PartSprite(kBox, kBox, [s, who](Canvas& c) { s(c, who); }));
            add(f + "Neck/" + std::to_string(i + 1),
                PartSprite(kNeckBox, kNeckBox, [n, who](Canvas& c) { n(c, who); }));
        }
    }
}

}  // namespace art

// Blockers and cages.
//
// A blocker is seen from above, lying on its cells: the two-cell picture is 4 x 2 units across two
// columns (the board turns it for a pair in one column), the four-cell picture 4 x 4. Each keeps a
// 0.15 margin so neighbouring pieces do not touch. The board tints blockers grey with the other
// background parts until a win, so the palettes are drawn light.
//   1 living room: tufted ottomans      2 kitchen: a cutting board, a laid table
//   3 garden: a box hedge, a flower bed 4 bathroom: a bath mat, a laundry hamper
// Cage pieces: the floor (2 x 2, white, tinted with the caged charge's colour by the board), a wall
// (2.1 x 0.36, lying along the top edge of a cell, its centre on the edge), a loose bar for the
// opening effect and the button (1.4 x 1.4).
#include "art/BlockersArt.h"

#include <cmath>

#include "art/ArtKit.h"

namespace art {
namespace {

// Draws each blocker and cage piece as layered vector shapes on a canvas, in board units with y
// growing downwards. RegisterBlockersArt at the end pairs each drawing function with a name and a
// box size and hands the result to the caller's callback. Most pictures are built back to front:
// shadow, body, pattern, then details, so the order of calls decides what covers what. Patterns
// that would run over a rounded edge are mostly drawn between Save, Clip and Restore. The canvas
// keeps its current path, fill and stroke between calls, so a helper may leave its own paint set
// for whatever follows.
constexpr float kMargin = 0.15f;

// Stacks three translucent rounded boxes, the widest first, to fake a blur without a blur filter.
// They grow by 0.12, 0.08 and 0.04, and where all three overlap the darkness is 1 - 0.93^3, about
// 0.2. The shift of 0.05 right and 0.1 down is the same for each layer. Must run before the body,
// which hides the middle.
void Shadow(Canvas& c, float x, float y, float w, float h, float r) {
    for (int i = 3; i >= 1; --i) {
        const float g = 0.04f * i;
        c.BeginPath();
        // The corner radius grows with the box, so each layer's corners stay concentric with the
        // shape's own.
        c.RoundRect(x - g + 0.05f, y - g + 0.1f, w + 2 * g, h + 2 * g, r + g);
        c.SetFill(Black(0.07f));
        c.Fill();
    }
}

// ---------------------------------------------------------------------------- 1: living room

void Ottoman(Canvas& c, float w, float h, int cols, int rows) {
    // The rest of the function works from this inset box: for a 4 x 2 picture it is 3.7 x 1.7.
    // With 6 columns and 2 rows the tuft grid below then steps 3.2 / 6 = 0.533 across and 1.2 / 2
    // = 0.6 down.
    const float x = kMargin, y = kMargin, iw = w - 2 * kMargin, ih = h - 2 * kMargin;
    const Color fabric = Color::Hex(0x8fd6cc), deep = Color::Hex(0x4a9a92), line = Color::Hex(0x2a5e58);
    Shadow(c, x, y, iw, ih, 0.45f);
    c.BeginPath();
    c.RoundRect(x, y, iw, ih, 0.45f);
    FillAndOutline(c,
                   Paint::Radial(x + iw * 0.4f, y + ih * 0.35f, std::max(iw, ih) * 0.75f,
                                 {{0.f, Lighter(fabric, 0.3f)}, {0.7f, fabric}, {1.f, deep}}),
                   line, 0.05f);
    // Piping just inside the rim.
    c.BeginPath();
    c.RoundRect(x + 0.12f, y + 0.12f, iw - 0.24f, ih - 0.24f, 0.34f);
    c.SetStroke(Alpha(Lighter(fabric, 0.5f), 0.8f), 0.05f);
    c.Stroke();
    // Tufts: buttons on a diamond grid with creases running between them.
    const float gx = (iw - 0.5f) / cols, gy = (ih - 0.5f) / rows;
    // The clip trims the creases, which start and end beyond the cushion's sides; Restore lifts it
    // before the buttons are drawn.
    c.Save();
    c.BeginPath();
    c.RoundRect(x + 0.14f, y + 0.14f, iw - 0.28f, ih - 0.28f, 0.32f);
    c.Clip();
    c.SetStroke(Alpha(deep, 0.55f), 0.03f);
    // Each i draws two diagonals from the top grid row, one leaning right and one left, each
    // crossing as many columns as there are rows. A grid point (k, r) lies on the right-leaning
    // line k - r and the left-leaning line k + r, so i has to run from -rows to cols + rows for
    // every point to get both.
    for (int i = -rows; i <= cols + rows; ++i) {
        c.BeginPath();
        c.MoveTo(x + 0.25f + i * gx, y + 0.25f);
        c.LineTo(x + 0.25f + (i + rows) * gx, y + 0.25f + rows * gy);
        c.Stroke();
        c.BeginPath();
        c.MoveTo(x + 0.25f + i * gx, y + 0.25f);
        c.LineTo(x + 0.25f + (i - rows) * gx, y + 0.25f + rows * gy);
        c.Stroke();
    }
    c.Restore();
    for (int r = 0; r <= rows; ++r)
        for (int k = 0; k <= cols; ++k) {
            // Keeping only points with an even r + k staggers the buttons from row to row, which
            // makes the diamond pattern.
            if ((r + k) % 2) continue;
            const float bx = x + 0.25f + k * gx, by = y + 0.25f + r * gy;
            // Drops the outermost grid points, which sit 0.25 from the edge and would collide with
            // the piping. A 6 x 2 grid keeps three buttons (row 1, columns 1, 3 and 5); a 6 x 6
            // grid keeps thirteen.
            if (bx < x + 0.3f || bx > x + iw - 0.3f || by < y + 0.3f || by > y + ih - 0.3f) continue;
            SoftEllipse(c, bx, by + 0.02f, 0.12f, 0.1f, Alpha(deep, 0.6f), 0.2f);
            c.BeginPath();
            c.Circle(bx, by, 0.065f);
            FillAndOutline(c, BallPaint(bx, by, 0.07f, bx - 0.02f, by - 0.02f, Lighter(fabric, 0.6f), fabric, deep),
                           line, 0.015f);
        }
    Gloss(c, x + iw * 0.3f, y + 0.3f, iw * 0.22f, 0.1f, 0.f, 0.35f);
}

void LivingRoom2(Canvas& c) { Ottoman(c, 4.f, 2.f, 6, 2); }

void LivingRoom4(Canvas& c) {
    Ottoman(c, 4.f, 4.f, 6, 6);
    // A folded throw over one corner.
    c.Save();
    // Moves the origin to the throw's centre before rotating, so the cloth turns about its own
    // middle and its shape and stripes can be given in coordinates symmetric around zero.
    c.Translate(2.95f, 2.95f);
    c.Rotate(-kPi / 4);
    c.BeginPath();
    c.RoundRect(-0.9f, -0.42f, 1.8f, 0.84f, 0.12f);
    FillAndOutline(c, Paint::Linear(0, -0.42f, 0, 0.42f, {{0.f, Color::Hex(0xffe2a8)}, {1.f, Color::Hex(0xf0b868)}}),
                   Color::Hex(0x8a5a1a), 0.04f);
    c.SetStroke(Alpha(Color::Hex(0xd07a3a), 0.7f), 0.06f);
    for (float yy : {-0.2f, 0.f, 0.2f}) {
        c.BeginPath();
        c.MoveTo(-0.85f, yy);
        c.LineTo(0.85f, yy);
        c.Stroke();
    }
    c.Restore();
}

// ---------------------------------------------------------------------------- 2: kitchen

void WoodGrain(Canvas& c, float x, float y, float w, float h, const Color& wood, uint32_t seed) {
    Dice d(seed);
    c.SetStroke(Alpha(Darker(wood, 0.3f), 0.35f), 0.02f);
    for (int i = 0; i < 9; ++i) {
        const float yy = y + h * (i + 0.5f) / 9 + d.Range(-0.04f, 0.04f);
        c.BeginPath();
        c.MoveTo(x, yy);
        c.CubicTo(x + w * 0.3f, yy + d.Range(-0.08f, 0.08f), x + w * 0.7f, yy + d.Range(-0.08f, 0.08f), x + w, yy);
        c.Stroke();
    }
}

// Everything scales with r: the flesh covers 82% of the radius and leaves the rest as rind, and
// five seeds sit 72 degrees apart at 0.45 r. For r = 0.34 the rind is about 0.06 wide and the
// seeds lie 0.153 from the centre.
void Slice(Canvas& c, float x, float y, float r, const Color& skin, const Color& flesh, const Color& seeds) {
    c.BeginPath();
    c.Circle(x, y, r);
    FillAndOutline(c, skin, Darker(skin, 0.4f), 0.025f);
    FillCircle(c, x, y, r * 0.82f, flesh);
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * kPi / 5;
        FillEllipse(c, x + r * 0.45f * std::cos(a), y + r * 0.45f * std::sin(a), r * 0.12f, r * 0.18f, seeds);
    }
}

void Kitchen2(Canvas& c) {
    const float x = kMargin, y = 0.3f, w = 4.f - 2 * kMargin, h = 1.4f;
    const Color wood = Color::Hex(0xf0c890);
    Shadow(c, x, y, w, h, 0.3f);
    c.BeginPath();
    // The board's body ends at x = 3.35 and the handle starts at 3.05. The 0.3 overlap closes the
    // gap that the rounded corners would leave, and sharing one path gives both parts the same
    // gradient.
    c.RoundRect(x, y, w - 0.5f, h, 0.3f);
    c.RoundRect(x + w - 0.8f, y + h * 0.5f - 0.32f, 0.8f, 0.64f, 0.3f);  // the handle
    FillAndOutline(c, Paint::Linear(0, y, 0, y + h, {{0.f, Lighter(wood, 0.2f)}, {1.f, Darker(wood, 0.1f)}}),
                   Color::Hex(0x8a5a2a), 0.05f);
    // The grain is inset by 0.1 and stops at x = 3.05, where the handle begins, so the handle
    // stays plain.
    WoodGrain(c, x + 0.1f, y + 0.1f, w - 0.9f, h - 0.2f, wood, 21);
    // The hanging hole is painted in the outline's brown rather than cut out, so nothing beneath
    // the sprite shows through it.
    FillCircle(c, x + w - 0.3f, y + h * 0.5f, 0.1f, Color::Hex(0x8a5a2a));
    Slice(c, 1.f, 1.f, 0.34f, Color::Hex(0xe83a3a), Color::Hex(0xff7a6a), Color::Hex(0xfff0a0));
    Slice(c, 1.75f, 0.85f, 0.3f, Color::Hex(0xe83a3a), Color::Hex(0xff7a6a), Color::Hex(0xfff0a0));
    Slice(c, 2.45f, 1.1f, 0.28f, Color::Hex(0x3a9a3a), Color::Hex(0xd8f5b0), Color::Hex(0xfdfde0));
    Slice(c, 2.95f, 0.8f, 0.26f, Color::Hex(0x3a9a3a), Color::Hex(0xd8f5b0), Color::Hex(0xfdfde0));
}

void Kitchen4(Canvas& c) {
    const float x = kMargin, y = kMargin, w = 4.f - 2 * kMargin;
    Shadow(c, x, y, w, w, 0.25f);
    c.BeginPath();
    c.RoundRect(x, y, w, w, 0.25f);
    c.SetFill(Color::Hex(0xfffaf0));
    c.Fill();
    // Gingham: translucent stripes both ways.
    c.Save();
    c.BeginPath();
    c.RoundRect(x, y, w, w, 0.25f);
    c.Clip();
    const int n = 8;
    // Stepping by two leaves every other band bare: four stripes each way, 3.7 / 8 = 0.4625 wide.
    // One stripe tints the cloth at 0.45, and where two cross the tint adds up to 1 - 0.55^2,
    // about 0.7, which gives the darker squares of the check.
    for (int i = 0; i < n; i += 2) {
        c.BeginPath();
        c.Rect(x + i * w / n, y, w / n, w);
        c.SetFill(Alpha(Color::Hex(0xff6a6a), 0.45f));
        c.Fill();
        c.BeginPath();
        c.Rect(x, y + i * w / n, w, w / n);
        // Uses the fill set for the upright stripe, since BeginPath clears the path but not the
        // paint.
        c.Fill();
    }
    c.Restore();
    // The border is stroked after the clip is lifted, because the clip would cut off the outer
    // half of the line, and after the stripes so they do not tint it.
    c.BeginPath();
    c.RoundRect(x, y, w, w, 0.25f);
    c.SetStroke(Color::Hex(0xa03a3a), 0.05f);
    c.Stroke();
    // A plate with a bun, and a cup.
    SoftEllipse(c, 2.05f, 2.1f, 0.95f, 0.9f, Black(0.2f), 0.4f);
    c.BeginPath();
    c.Circle(2.f, 2.f, 0.85f);
    FillAndOutline(
        c, Paint::Radial(2.f, 2.f, 0.85f, {{0.f, White()}, {0.7f, Color::Hex(0xf4f4f4)}, {1.f, Color::Hex(0xd0d4dc)}}),
        Color::Hex(0x8a90a0), 0.04f);
    c.BeginPath();
    c.Circle(2.f, 2.f, 0.6f);
    c.SetStroke(Alpha(Color::Hex(0x9ad8c8), 0.9f), 0.05f);
    c.Stroke();
    c.BeginPath();
    c.Circle(2.f, 2.f, 0.34f);
    FillAndOutline(
        c, BallPaint(2.f, 2.f, 0.36f, 1.9f, 1.88f, Color::Hex(0xffe0a0), Color::Hex(0xe8a050), Color::Hex(0xa0601a)),
        Color::Hex(0x6a3a0a), 0.03f);
    c.BeginPath();
    c.Circle(3.05f, 1.0f, 0.32f);
    FillAndOutline(c, Color::Hex(0x9ad8c8), Color::Hex(0x3a7a6a), 0.04f);
    FillCircle(c, 3.05f, 1.0f, 0.22f, Color::Hex(0x8a5a3a));
    Gloss(c, 2.98f, 0.93f, 0.08f, 0.04f, -0.5f, 0.6f);
}

// ---------------------------------------------------------------------------- 3: garden

void Foliage(Canvas& c, float x, float y, float w, float h, uint32_t seed) {
    Dice d(seed);
    Shadow(c, x, y, w, h, std::min(w, h) * 0.4f);
    c.BeginPath();
    c.RoundRect(x, y, w, h, std::min(w, h) * 0.4f);
    c.SetFill(Color::Hex(0x3f9a46));
    c.Fill();
    const int n = static_cast<int>(w * h * 9);
    for (int i = 0; i < n; ++i) {
        // Centres keep 0.25 from the sides while a puff's radius goes up to 0.3, so some puffs
        // reach slightly over the edge and break up the straight contour.
        const float px = d.Range(x + 0.25f, x + w - 0.25f), py = d.Range(y + 0.25f, y + h - 0.25f);
        const float r = d.Range(0.16f, 0.3f);
        c.BeginPath();
        c.Circle(px, py, r);
        c.SetFill(BallPaint(px, py, r, px - r * 0.3f, py - r * 0.4f, Color::Hex(0xb8f08a), Color::Hex(0x66c45a),
                            Color::Hex(0x2f7a36)));
        c.Fill();
    }
    for (int i = 0; i < n / 3; ++i) {
        const float px = d.Range(x + 0.2f, x + w - 0.2f), py = d.Range(y + 0.2f, y + h - 0.2f);
        FillEllipse(c, px, py, 0.05f, 0.03f, Alpha(Color::Hex(0xeaffc8), 0.8f));
    }
    c.BeginPath();
    c.RoundRect(x, y, w, h, std::min(w, h) * 0.4f);
    c.SetStroke(Color::Hex(0x1f5a26), 0.05f);
    c.Stroke();
}

void Garden2(Canvas& c) { Foliage(c, kMargin, kMargin, 4.f - 2 * kMargin, 2.f - 2 * kMargin, 31); }

void Garden4(Canvas& c) {
    const float x = kMargin, y = kMargin, w = 4.f - 2 * kMargin;
    const Color wood = Color::Hex(0xe0b080);
    Shadow(c, x, y, w, w, 0.12f);
    c.BeginPath();
    c.RoundRect(x, y, w, w, 0.12f);
    FillAndOutline(c, wood, Color::Hex(0x7a4a1a), 0.05f);
    // Only the top and bottom planks get grain, with a different seed each so that they do not
    // match. The soil is painted afterwards and hides any line that wanders inwards.
    WoodGrain(c, x, y, w, 0.35f, wood, 41);
    WoodGrain(c, x, y + w - 0.35f, w, 0.35f, wood, 42);
    // Soil, then rows of flowers.
    const float in = 0.35f;
    c.BeginPath();
    c.RoundRect(x + in, y + in, w - 2 * in, w - 2 * in, 0.08f);
    FillAndOutline(c, Paint::Radial(2.f, 2.f, 1.8f, {{0.f, Color::Hex(0xb07a50)}, {1.f, Color::Hex(0x7a4a2a)}}),
                   Color::Hex(0x5a3018), 0.04f);
    Dice d(43);
    const Color petals[] = {Color::Hex(0xff7aa0), Color::Hex(0xfff07a), Color::Hex(0xc08aff), Color::Hex(0xff9a5a)};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // Flowers stand near 1.0, 1.98 and 2.96 on both axes. Leaves reach 0.39 from a
            // flower's centre, so even with the 0.08 jitter the planting spans at most 0.53 to
            // 3.43 and stays on the soil, which runs from 0.5 to 3.5. Larger flowers or more
            // jitter would spill onto the frame.
            const float fx = x + in + 0.5f + k * 0.98f + d.Range(-0.08f, 0.08f);
            const float fy = y + in + 0.5f + r * 0.98f + d.Range(-0.08f, 0.08f);
            for (int l = 0; l < 3; ++l) {
                const float a = l * 2 * kPi / 3 + 0.4f;
                FillEllipse(c, fx + 0.25f * std::cos(a), fy + 0.25f * std::sin(a), 0.14f, 0.08f, Color::Hex(0x4cae4c));
            }
            // Three flowers per row against four colours shifts the sequence on each row: 0 1 2,
            // then 3 0 1, then 2 3 0. No flower matches its neighbour beside or below it.
            const Color pc = petals[(r * 3 + k) % 4];
            for (int p = 0; p < 5; ++p) {
                const float a = p * 2 * kPi / 5;
                c.BeginPath();
                c.Circle(fx + 0.13f * std::cos(a), fy + 0.13f * std::sin(a), 0.1f);
                FillAndOutline(c, pc, Darker(pc, 0.4f), 0.015f);
            }
            FillCircle(c, fx, fy, 0.08f, Color::Hex(0xffd040));
        }
}

// ---------------------------------------------------------------------------- 4: bathroom

void Bathroom2(Canvas& c) {
    // The mat is narrower than the usual inset box so that the fringes, 0.15 long on each side,
    // end exactly at the 0.15 margin.
    const float x = 0.3f, y = kMargin + 0.1f, w = 3.4f, h = 2.f - 2 * kMargin - 0.2f;
    const Color mat = Color::Hex(0xffb0a8);
    // Fringes at the short ends.
    c.SetStroke(Color::Hex(0xf0908a), 0.04f);
    // Ten threads have nine gaps, hence the division by 9: they run from 0.1 below the top edge to
    // 0.1 above the bottom one. They are drawn before the mat, which covers the 0.05 tucked under
    // it.
    for (int i = 0; i < 10; ++i) {
        const float yy = y + 0.1f + i * (h - 0.2f) / 9;
        c.BeginPath();
        c.MoveTo(x - 0.15f, yy);
        c.LineTo(x + 0.05f, yy);
        c.MoveTo(x + w - 0.05f, yy);
        c.LineTo(x + w + 0.15f, yy);
        c.Stroke();
    }
    Shadow(c, x, y, w, h, 0.3f);
    c.BeginPath();
    c.RoundRect(x, y, w, h, 0.3f);
    FillAndOutline(c, Paint::Radial(x + w * 0.4f, y + h * 0.3f, w * 0.7f, {{0.f, Lighter(mat, 0.35f)}, {1.f, mat}}),
                   Color::Hex(0xb05a5a), 0.05f);
    // Fluffy stripes.
    c.Save();
    c.BeginPath();
    c.RoundRect(x, y, w, h, 0.3f);
    c.Clip();
    for (int i = 0; i < 4; ++i) {
        c.BeginPath();
        c.Rect(x + 0.35f + i * 0.85f, y, 0.3f, h);
        c.SetFill(Alpha(White(), 0.55f));
        c.Fill();
    }
    Dice d(51);
    // Tuft centres may fall right on the mat's edge or in its cut-off corners, so this loop relies
    // on the clip still being active.
    for (int i = 0; i < 70; ++i)
        FillEllipse(c, d.Range(x, x + w), d.Range(y, y + h), 0.05f, 0.035f, Alpha(White(), 0.5f));
    c.Restore();
}

void Bathroom4(Canvas& c) {
    const float x = kMargin + 0.1f, y = kMargin + 0.1f, w = 4.f - 2 * kMargin - 0.2f;
    const Color wicker = Color::Hex(0xf2d8a8), dark = Color::Hex(0xb08850);
    Shadow(c, x, y, w, w, 0.5f);
    c.BeginPath();
    c.RoundRect(x, y, w, w, 0.5f);
    FillAndOutline(c, wicker, Color::Hex(0x6a4a20), 0.05f);
    // Basket weave: alternating short strokes in a checker of cells.
    c.Save();
    c.BeginPath();
    c.RoundRect(x, y, w, w, 0.5f);
    c.Clip();
    const int n = 10;
    const float s = w / n;
    c.SetStroke(Alpha(dark, 0.8f), 0.035f);
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k) {
            const float cx = x + k * s, cy = y + r * s;
            for (int l = 1; l <= 2; ++l) {
                c.BeginPath();
                // Cells with an odd r + k get two upright strokes and the others two level ones,
                // placed at one and two thirds of the 0.35 cell. The 0.05 left free at each end
                // keeps neighbouring strokes from joining, so the strands seem to pass under each
                // other.
                if ((r + k) % 2) {
                    c.MoveTo(cx + l * s / 3, cy + 0.05f);
                    c.LineTo(cx + l * s / 3, cy + s - 0.05f);
                } else {
                    c.MoveTo(cx + 0.05f, cy + l * s / 3);
                    c.LineTo(cx + s - 0.05f, cy + l * s / 3);
                }
                c.Stroke();
            }
        }
    c.Restore();
    // The lid's rim and its handle.
    c.BeginPath();
    c.RoundRect(x + 0.2f, y + 0.2f, w - 0.4f, w - 0.4f, 0.4f);
    c.SetStroke(Alpha(Color::Hex(0x8a6030), 0.8f), 0.08f);
    c.Stroke();
    c.BeginPath();
    // Handle and gradient use fixed coordinates centred on (2, 2), the middle of the 4 x 4
    // picture, so they do not follow changes to x or w.
    c.RoundRect(1.5f, 1.8f, 1.f, 0.4f, 0.2f);
    FillAndOutline(c, Paint::Linear(0, 1.8f, 0, 2.2f, {{0.f, Color::Hex(0xfff0d0)}, {1.f, Color::Hex(0xc09050)}}),
                   Color::Hex(0x6a4a20), 0.04f);
    // A towel corner peeking out.
    c.BeginPath();
    // The outline runs from the bottom edge up to the right edge along a bowed fold, then back
    // around the basket's rounded corner. Its outer sides stay 0.05 inside the basket. Drawn last,
    // it lies over the weave and the lid's rim.
    c.MoveTo(x + w - 0.9f, y + w - 0.05f);
    c.QuadTo(x + w - 0.5f, y + w - 0.45f, x + w - 0.05f, y + w - 0.9f);
    c.LineTo(x + w - 0.05f, y + w - 0.3f);
    c.QuadTo(x + w - 0.3f, y + w - 0.05f, x + w - 0.9f, y + w - 0.05f);
    c.ClosePath();
    FillAndOutline(c, Color::Hex(0x9ad0ff), Color::Hex(0x3a6a9a), 0.03f);
}

// ---------------------------------------------------------------------------- cage

void DrawCageFloor(Canvas& c) {
    c.BeginPath();
    c.RoundRect(0.1f, 0.1f, 1.8f, 1.8f, 0.2f);
    // White with varying opacity leaves the hue to the tint. Opacity rises from 0.12 in the centre
    // to about 0.3 at the middle of a side and nearly 0.38 in the corners, which keeps the middle
    // of the cell clearest.
    c.SetFill(Paint::Radial(1.f, 1.f, 1.3f, {{0.f, White(0.12f)}, {1.f, White(0.38f)}}));
    c.Fill();
    c.Save();
    c.BeginPath();
    c.RoundRect(0.1f, 0.1f, 1.8f, 1.8f, 0.2f);
    c.Clip();
    c.SetStroke(White(0.22f), 0.05f, eng::LineCap::Butt);
    // Each stripe runs at 45 degrees from (0.4 i, 0) to (0.4 i + 2, 2). Going from -4 to 4 covers
    // both far corners; one step more on either side would only touch a corner outside the clip.
    for (int i = -4; i <= 4; ++i) {
        c.BeginPath();
        c.MoveTo(1.f + i * 0.4f - 1.f, 0.f);
        c.LineTo(1.f + i * 0.4f + 1.f, 2.f);
        c.Stroke();
    }
    c.Restore();
}

Paint BarMetal(float top, float bottom) {
    return Paint::Linear(0, top, 0, bottom,
                         {{0.f, Color::Hex(0x6a7282)},
                          {0.35f, Color::Hex(0xf4f6fa)},
                          {0.6f, Color::Hex(0xb8c0cc)},
                          {1.f, Color::Hex(0x4a5262)}});
}

void DrawCageWall(Canvas& c) {
    // Half of the 0.36 sprite height, so the bar's axis runs through the middle of the box and the
    // wall can be centred on a cell edge.
    const float cy = 0.18f;
    c.BeginPath();
    c.RoundRect(0.12f, cy - 0.07f, 1.86f, 0.14f, 0.07f);
    FillAndOutline(c, BarMetal(cy - 0.07f, cy + 0.07f), Color::Hex(0x2a303a), 0.025f);
    for (float x : {0.6f, 1.05f, 1.5f}) {
        c.BeginPath();
        c.Circle(x, cy, 0.045f);
        FillAndOutline(c, Color::Hex(0xdfe4ec), Color::Hex(0x2a303a), 0.015f);
    }
    // The end knobs are drawn last to hide the bar's rounded ends. With radius 0.13 they span 0.01
    // to 2.09 and just fit the 2.1 wide box.
    for (float x : {0.14f, 1.96f}) {
        c.BeginPath();
        c.Circle(x, cy, 0.13f);
        FillAndOutline(
            c, BallPaint(x, cy, 0.13f, x - 0.04f, cy - 0.05f, White(), Color::Hex(0xb8c0cc), Color::Hex(0x4a5262)),
            Color::Hex(0x2a303a), 0.025f);
    }
}

// This bar stands upright, so its shading runs along x from edge to edge; BarMetal shades only
// along y and cannot serve here.
void DrawCageBar(Canvas& c) {
    c.BeginPath();
    c.RoundRect(0.04f, 0.04f, 0.12f, 0.92f, 0.06f);
    FillAndOutline(
        c,
        Paint::Linear(0.04f, 0, 0.16f, 0,
                      {{0.f, Color::Hex(0x6a7282)}, {0.4f, Color::Hex(0xf4f6fa)}, {1.f, Color::Hex(0x4a5262)}}),
        Color::Hex(0x2a303a), 0.02f);
}

void DrawCageButton(Canvas& c) {
    const float x = 0.7f, y = 0.7f;
    SoftEllipse(c, x + 0.03f, y + 0.08f, 0.62f, 0.58f, Black(0.3f), 0.4f);
    c.BeginPath();
    c.RoundRect(0.12f, 0.12f, 1.16f, 1.16f, 0.26f);
    FillAndOutline(c, Paint::Linear(0, 0.12f, 0, 1.28f, {{0.f, Color::Hex(0xe8ecf2)}, {1.f, Color::Hex(0x8a93a4)}}),
                   Color::Hex(0x343a46), 0.04f);
    // One slotted screw per corner of the plate. They sit about 0.57 from the centre, which clears
    // the round socket of radius 0.42.
    for (float sx : {0.3f, 1.1f})
        for (float sy : {0.3f, 1.1f}) {
            c.BeginPath();
            c.Circle(sx, sy, 0.05f);
            FillAndOutline(c, Color::Hex(0xc8ced8), Color::Hex(0x343a46), 0.015f);
            c.BeginPath();
            c.MoveTo(sx - 0.03f, sy);
            c.LineTo(sx + 0.03f, sy);
            c.SetStroke(Color::Hex(0x343a46), 0.015f);
            c.Stroke();
        }
    c.BeginPath();
    c.Circle(x, y, 0.42f);
    // The socket goes from dark at the top to light at the bottom, the reverse of the plate, which
    // makes it look sunk in.
    FillAndOutline(
        c, Paint::Linear(0, y - 0.42f, 0, y + 0.42f, {{0.f, Color::Hex(0x5a6272)}, {1.f, Color::Hex(0xc8ced8)}}),
        Color::Hex(0x2a303a), 0.03f);
    c.BeginPath();
    // The cap sits 0.03 above the socket's centre, so the visible ring is 0.05 wide at the top and
    // 0.11 at the bottom, as if the button stood proud of the plate.
    c.Circle(x, y - 0.03f, 0.34f);
    FillAndOutline(c,
                   BallPaint(x, y - 0.03f, 0.36f, x - 0.1f, y - 0.15f, Color::Hex(0xffd0a0), Color::Hex(0xff7a2a),
                             Color::Hex(0xb03a0a)),
                   Color::Hex(0x6a1a06), 0.03f);
    Gloss(c, x - 0.1f, y - 0.2f, 0.14f, 0.07f, -0.5f, 0.85f);
}

}  // namespace

// Calls add once per sprite before returning; an empty std::function would throw on the first
// call. The drawing functions hold fixed coordinates, so each size given here must match the box
// its function was laid out for: changing 2.1 x 0.36 for the wall, for example, would shift the
// bar off centre without rescaling it. The last part of a blocker's name is its number of cells.
void RegisterBlockersArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    add("Blocker/1/2", MakeSprite(4.f, 2.f, LivingRoom2));
    add("Blocker/1/4", MakeSprite(4.f, 4.f, LivingRoom4));
    add("Blocker/2/2", MakeSprite(4.f, 2.f, Kitchen2));
    add("Blocker/2/4", MakeSprite(4.f, 4.f, Kitchen4));
    add("Blocker/3/2", MakeSprite(4.f, 2.f, Garden2));
    add("Blocker/3/4", MakeSprite(4.f, 4.f, Garden4));
    add("Blocker/4/2", MakeSprite(4.f, 2.f, Bathroom2));
    add("Blocker/4/4", MakeSprite(4.f, 4.f, Bathroom4));
    add("Cage/Floor", MakeSprite(2.f, 2.f, DrawCageFloor));
    add("Cage/Wall", MakeSprite(2.1f, 0.36f, DrawCageWall));
    add("Cage/Bar", MakeSprite(0.2f, 1.f, DrawCageBar));
    add("Cage/Button", MakeSprite(1.4f, 1.4f, DrawCageButton));
}

}  // namespace art

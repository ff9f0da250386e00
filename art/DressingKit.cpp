/*
 * Gives the rooms and fillers their drawing spaces, brushes, floor patterns and shared plants and
 * rugs. BoxSprite turns a sprite's canvas so that drawing works around the pivot with y up, and
 * Place turns it back to y down for a single item. The floor patterns pick planks, tiles and
 * specks by world position, so neighbouring fillers agree where they overlap. FillRect, FillRound,
 * StrokeRound and Line start a new path, so a caller cannot keep its own path open across them.
 */
#include "art/DressingKit.h"

#include <cmath>
#include <vector>

namespace art::dressing {

// A sprite whose drawing works in pivot-relative units with y up, over the box left..right,
// bottom..top.
eng::SpriteDef BoxSprite(float left, float right, float bottom, float top, Draw draw) {
    const float w = right - left, h = top - bottom;
    // The pivot is passed as a fraction of the sprite, measured from its top left corner. For the
    // left side filler's box, -4.5..0.3 by -10..10, the size is 4.8 x 20 and the pivot 4.5 / 4.8 =
    // 0.9375 across and 10 / 20 = 0.5 down.
    return MakeSprite(
        w, h,
        [left, top, draw](Canvas& c) {
            // The move must come before the flip. A drawn point (x, y) then lands at (x - left,
            // top - y), so the box's top left corner falls on the canvas origin.
            c.Translate(-left, top);
            c.Scale(1.f, -1.f);
            draw(c);
        },
        -left / w, top / h);
}

// Draws `fn` with its origin at (x, y) of the y-up space, in a y-down space of its own scaled by s
// (so ArtKit's brushes keep their sense of top and bottom). Negative s mirrors left and right.
void Place(Canvas& c, float x, float y, float s, const Draw& fn, float angle) {
    c.Save();
    c.Translate(x, y);
    // The y factor stays negative for either sign of s, so a negative s mirrors sideways without
    // turning the item upside down. With s = 0.5, an item point (0, -2) lands one unit above (x,
    // y). Called from a space that is already y down, this flips to y up.
    c.Scale(s, -std::fabs(s));
    if (angle != 0.f) c.Rotate(angle);
    fn(c);
    c.Restore();
}

void FillRect(Canvas& c, float x, float y, float w, float h, const Paint& p) {
    c.BeginPath();
    c.Rect(x, y, w, h);
    c.SetFill(p);
    c.Fill();
}

void FillRound(Canvas& c, float x, float y, float w, float h, float r, const Paint& p) {
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetFill(p);
    c.Fill();
}

void StrokeRound(Canvas& c, float x, float y, float w, float h, float r, const Color& col, float width) {
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetStroke(col, width);
    c.Stroke();
}

void Line(Canvas& c, float x0, float y0, float x1, float y1, const Color& col, float width) {
    c.BeginPath();
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.SetStroke(col, width);
    c.Stroke();
}

// A soft shadow on the floor (y-up space or item space alike).
void Shade(Canvas& c, float cx, float cy, float rx, float ry, float alpha) {
    SoftEllipse(c, cx, cy, rx, ry, Black(alpha), 0.35f);
}

// Floors share a few strokes: planks along y, square tiles, specks.
void Planks(Canvas& c, float x0, float y0, float x1, float y1, float width, std::initializer_list<uint32_t> tones,
            const Color& seam) {
    const std::vector<uint32_t> t(tones);
    // Planks start at multiples of the width, not at x0, so two fillers cut the same plank alike.
    // For x -10.5..10.5 and width 1.15 the index runs from -10 to 10, and the end planks may stick
    // out of the rectangle.
    const int first = static_cast<int>(std::floor(x0 / width)), last = static_cast<int>(std::ceil(x1 / width));
    for (int i = first; i <= last; ++i) {
        const float x = i * width;
        // Adding 7 keeps the index from going negative left of x = 0. With five tones, plank -1
        // takes (6 * 3) % 5 = 3. The list of tones must not be empty.
        const Color base = Color::Hex(t[static_cast<size_t>((i % 7 + 7) * 3) % t.size()]);
        FillRect(c, x, y0, width, y1 - y0,
                 Paint::Linear(x, 0, x + width, 0, {{0.f, Lighter(base, 0.06f)}, {1.f, Darker(base, 0.05f)}}));
        // Grain: long wavy lines along the board.
        Dice grain(static_cast<uint32_t>(i * 7919 + 17));
        for (int k = 0; k < 3; ++k) {
            const float gx = x + grain.Range(0.15f, width - 0.15f);
            c.BeginPath();
            c.MoveTo(gx, y0);
            // One pass is a full wave 1.6 long, so the last one may run past y1 by less than that.
            for (float y = y0; y < y1; y += 1.6f)
                c.QuadTo(gx + 0.05f, y + 0.4f, gx, y + 0.8f), c.QuadTo(gx - 0.05f, y + 1.2f, gx, y + 1.6f);
            c.SetStroke(Alpha(Darker(base, 0.2f), 0.35f), 0.025f);
            c.Stroke();
        }
        Line(c, x, y0, x, y1, seam, 0.04f);
    }
}

void Specks(Canvas& c, float x0, float y0, float x1, float y1, float perUnit, const Color& col, float rMin, float rMax,
            uint32_t seed) {
    // Specks come from fixed world cells so overlapping fillers show the same ones.
    const int cx0 = static_cast<int>(std::floor(x0)), cx1 = static_cast<int>(std::ceil(x1));
    const int cy0 = static_cast<int>(std::floor(y0)), cy1 = static_cast<int>(std::ceil(y1));
    c.BeginPath();
    for (int gx = cx0; gx < cx1; ++gx)
        for (int gy = cy0; gy < cy1; ++gy) {
            Dice d(static_cast<uint32_t>((gx * 73856093) ^ (gy * 19349663)) + seed);
            // The fraction is rounded at random within the cell: a perUnit of 2.5 gives two specks
            // in some cells and three in others.
            const int n = static_cast<int>(perUnit + d.Next());
            for (int k = 0; k < n; ++k) c.Circle(gx + d.Next(), gy + d.Next(), d.Range(rMin, rMax));
        }
    // One fill for the whole path. Whole cells are used, so specks can fall outside the rectangle;
    // FlowerBed clips first for that reason.
    c.SetFill(col);
    c.Fill();
}

void Tiles(Canvas& c, float x0, float y0, float x1, float y1, float w, float h, const Color& grout,
           const std::function<Color(int i, int j)>& tone, float round, bool offsetRows) {
    c.Save();
    c.BeginPath();
    c.Rect(x0, y0, x1 - x0, y1 - y0);
    c.Clip();
    FillRect(c, x0, y0, x1 - x0, y1 - y0, grout);
    const int j0 = static_cast<int>(std::floor(y0 / h)) - 1, j1 = static_cast<int>(std::ceil(y1 / h));
    for (int j = j0; j <= j1; ++j) {
        // Testing against 0 rather than 1 also catches odd rows below zero, where the remainder is
        // -1.
        const float shift = offsetRows && (j % 2 != 0) ? w * 0.5f : 0.f;
        const int i0 = static_cast<int>(std::floor((x0 - shift) / w)) - 1,
                  i1 = static_cast<int>(std::ceil((x1 - shift) / w));
        for (int i = i0; i <= i1; ++i) {
            const Color col = tone(i, j);
            const float x = i * w + shift + 0.04f, y = j * h + 0.04f;
            FillRound(c, x, y, w - 0.08f, h - 0.08f, round,
                      Paint::Linear(x, y + h, x + w, y,
                                    {{0.f, Darker(col, 0.04f)}, {0.6f, col}, {1.f, Lighter(col, 0.12f)}}));
        }
    }
    c.Restore();
}

void PottedPlant(Canvas& c, float size, const Color& pot) {  // item space: pot foot at 0,0
    c.Save();
    c.Scale(size, size);
    Shade(c, 0, 0, 0.7f, 0.16f, 0.35f);
    const Color leaf = Color::Hex(0x5fae5a);
    for (int i = 0; i < 9; ++i) {
        const float a = -kPi / 2 + (i - 4) * 0.32f;
        const float len = 1.3f + 0.35f * std::cos(i * 1.7f);
        c.Save();
        c.Translate(0, -0.9f);
        // The nine leaves fan out from -1.28 to 1.28 radians around upright.
        c.Rotate(a + kPi / 2);
        c.BeginPath();
        c.MoveTo(0, 0);
        c.QuadTo(0.32f, -len * 0.5f, 0, -len);
        c.QuadTo(-0.32f, -len * 0.5f, 0, 0);
        c.SetFill(i % 2 ? leaf : Lighter(leaf, 0.15f));
        c.Fill();
        Line(c, 0, 0, 0, -len * 0.9f, Alpha(Darker(leaf, 0.35f), 0.6f), 0.03f);
        c.Restore();
    }
    c.BeginPath();
    c.MoveTo(-0.5f, -0.95f);
    c.LineTo(0.5f, -0.95f);
    c.LineTo(0.38f, 0);
    c.LineTo(-0.38f, 0);
    c.ClosePath();
    c.SetFill(Paint::Linear(-0.5f, 0, 0.5f, 0, {{0.f, Lighter(pot, 0.12f)}, {1.f, Darker(pot, 0.15f)}}));
    c.Fill();
    FillRound(c, -0.56f, -1.05f, 1.12f, 0.2f, 0.05f, Darker(pot, 0.05f));
    c.Restore();
}

// Seen from above.
void TopPlant(Canvas& c, float r, const Color& leaf, const Color& pot) {  // centred
    Shade(c, 0.25f, 0.3f, r * 1.15f, r * 1.05f, 0.35f);
    FillCircle(c, 0, 0, r * 0.45f,
               Paint::Radial(0, 0, r * 0.45f, {{0.f, Darker(pot, 0.35f)}, {0.8f, pot}, {1.f, Lighter(pot, 0.2f)}}));
    for (int i = 0; i < 11; ++i) {
        const float a = i * 2 * kPi / 11 + 0.3f * std::sin(i * 2.1f);
        const float len = r * (0.8f + 0.2f * std::cos(i * 1.3f));
        c.Save();
        c.Rotate(a);
        c.BeginPath();
        c.MoveTo(0.05f * r, 0);
        c.QuadTo(len * 0.5f, -len * 0.3f, len, 0);
        c.QuadTo(len * 0.5f, len * 0.3f, 0.05f * r, 0);
        const Color col = i % 2 ? leaf : Lighter(leaf, 0.18f);
        c.SetFill(Paint::Linear(0, 0, len, 0, {{0.f, Darker(col, 0.2f)}, {1.f, col}}));
        c.Fill();
        Line(c, 0.1f * r, 0, len * 0.9f, 0, Alpha(Darker(leaf, 0.3f), 0.5f), 0.025f);
        c.Restore();
    }
}

void Rug(Canvas& c, float rx, float ry, std::initializer_list<uint32_t> rings) {  // centred
    Shade(c, 0, 0.15f, rx * 1.03f, ry * 1.08f, 0.25f);
    float f = 1.f;
    for (uint32_t col : rings) {
        // Outermost ring first, since later ones cover it. Four colours give the factors 1, 0.8,
        // 0.6 and 0.4.
        FillEllipse(c, 0, 0, rx * f, ry * f, Color::Hex(col));
        f -= 0.8f / static_cast<float>(rings.size());
    }
    c.BeginPath();
    c.Ellipse(0, 0, rx * 0.94f, ry * 0.9f);
    c.SetStroke(Alpha(White(), 0.5f), 0.05f);
    c.Stroke();
}

}  // namespace art::dressing

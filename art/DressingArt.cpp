// The rooms around the board. Each location is a room seen from above the floor: the board lies on
// the floor, the top filler shows the floor strip behind the board and the room's back wall with
// its furniture seen from the front, the bottom filler shows the floor in front of the board with a
// few things lying on it seen from above, and the side fillers the floor beside the board.
//
// Boxes, pivot-relative and y up (world units):
//   top      x -10.5..10.5, y -4.5..11 (below 0 only the middle -6.3..6.3, which stands above a
//            lowered 6 x 6 board and hides behind a 9 x 6 one); the wall starts at y = 1
//   bottom   x -10.5..10.5, y -11..2.5 (above 0 only the middle)
//   sides    x -4.7..0.3 (left; mirrored on the right), y -10..10
// Floors are painted in world coordinates so the fillers meet without seams. Location 1 places its
// top and bottom fillers at +-6 or +-9 (by grid size), so its floor does not change along y; the
// other locations always place them at +-9.
//
// Fillers are background pieces: the board tints them grey (0.63 to 0.7) until a win brightens them,
// so they are drawn light. Props are not tinted and are drawn in the tinted fillers' tones.
#include "art/DressingArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "art/ArtKit.h"

namespace art {

namespace {

constexpr float kHalfW = 10.5f;
constexpr float kTopBelow = 4.5f, kTopAbove = 11.f;
constexpr float kBottomAbove = 2.5f, kBottomBelow = 11.f;
constexpr float kStemHalf = 6.3f;
constexpr float kSideOut = 4.7f, kSideIn = 0.3f, kSideHalfH = 10.f;
constexpr float kWallBase = 1.f;

using Draw = std::function<void(Canvas&)>;

// A sprite whose drawing works in pivot-relative units with y up, over the box left..right,
// bottom..top.
eng::SpriteDef BoxSprite(float left, float right, float bottom, float top, Draw draw) {
    const float w = right - left, h = top - bottom;
    return MakeSprite(
        w, h,
        [left, top, draw](Canvas& c) {
            c.Translate(-left, top);
            c.Scale(1.f, -1.f);
            draw(c);
        },
        -left / w, top / h);
}

// Draws `fn` with its origin at (x, y) of the y-up space, in a y-down space of its own scaled by s
// (so ArtKit's brushes keep their sense of top and bottom). Negative s mirrors left and right.
void Place(Canvas& c, float x, float y, float s, const Draw& fn, float angle = 0.f) {
    c.Save();
    c.Translate(x, y);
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

// ------------------------------------------------------------------------------------ a room

struct Room {
    // The floor over a world rectangle (y up).
    void (*floor)(Canvas&, float x0, float y0, float x1, float y1);
    // The back wall and what stands against it, in the top filler's units (y up, wall from kWallBase).
    void (*wall)(Canvas&, Dice&);
    // Things on the floor in front of the board, in the bottom filler's units (y up).
    void (*front)(Canvas&, Dice&);
    // Things on the floor beside the board, in the left filler's units (mirrored for the right).
    void (*side)(Canvas&, Dice&, bool left);
    float reach;  // the top filler's pivot height the floor is painted for
    uint32_t seed;
};

// The board's own shadow on the floor beside it (only the sides: it does not change along y).
void BoardSideShadow(Canvas& c, float edgeX, float dir) {
    c.BeginPath();
    c.Rect(std::min(edgeX, edgeX + dir * 0.9f), -30.f, 0.9f, 60.f);
    c.SetFill(Paint::Linear(edgeX, 0, edgeX + dir * 0.9f, 0, {{0.f, Black(0.28f)}, {1.f, Black(0.f)}}));
    c.Fill();
}

// The wall's foot: a contact shadow on the floor.
void WallFootShadow(Canvas& c) {
    FillRect(c, -kHalfW, kWallBase - 0.7f, 2 * kHalfW, 0.7f,
             Paint::Linear(0, kWallBase, 0, kWallBase - 0.7f, {{0.f, Black(0.3f)}, {1.f, Black(0.f)}}));
}

eng::SpriteDef TopFiller(const Room& room) {
    return BoxSprite(-kHalfW, kHalfW, -kTopBelow, kTopAbove, [room](Canvas& c) {
        c.Save();
        c.BeginPath();
        c.Rect(-kHalfW, 0, 2 * kHalfW, kTopAbove);
        c.Rect(-kStemHalf, -kTopBelow, 2 * kStemHalf, kTopBelow + 0.5f);
        c.Clip();
        c.Save();
        c.Translate(0, -room.reach);
        room.floor(c, -kHalfW, room.reach - kTopBelow, kHalfW, room.reach + kTopAbove);
        c.Restore();
        c.Restore();
        c.Save();
        c.BeginPath();
        c.Rect(-kHalfW, 0, 2 * kHalfW, kTopAbove);
        c.Clip();
        WallFootShadow(c);
        Dice dice(room.seed * 31u + 1u);
        room.wall(c, dice);
        c.Restore();
    });
}

eng::SpriteDef BottomFiller(const Room& room) {
    return BoxSprite(-kHalfW, kHalfW, -kBottomBelow, kBottomAbove, [room](Canvas& c) {
        c.Save();
        c.BeginPath();
        c.Rect(-kHalfW, -kBottomBelow, 2 * kHalfW, kBottomBelow);
        c.Rect(-kStemHalf, -0.5f, 2 * kStemHalf, kBottomAbove + 0.5f);
        c.Clip();
        c.Save();
        c.Translate(0, room.reach);
        room.floor(c, -kHalfW, -room.reach - kBottomBelow, kHalfW, -room.reach + kBottomAbove);
        c.Restore();
        Dice dice(room.seed * 31u + 2u);
        room.front(c, dice);
        c.Restore();
    });
}

eng::SpriteDef SideFiller(const Room& room, bool left) {
    const float l = left ? -kSideOut : -kSideIn, r = left ? kSideIn : kSideOut;
    return BoxSprite(l, r, -kSideHalfH, kSideHalfH, [room, left](Canvas& c) {
        const float toWorld = left ? -6.f : 6.f;
        c.Save();
        c.Translate(-toWorld, 0);
        room.floor(c, toWorld - kSideOut, -kSideHalfH, toWorld + kSideOut, kSideHalfH);
        c.Restore();
        BoardSideShadow(c, 0.f, left ? -1.f : 1.f);
        // The side items are drawn for the left side and mirrored.
        Dice dice(room.seed * 31u + 3u);
        c.Save();
        if (!left) c.Scale(-1.f, 1.f);
        room.side(c, dice, left);
        c.Restore();
    });
}

// Floors share a few strokes: planks along y, square tiles, specks.
void Planks(Canvas& c, float x0, float y0, float x1, float y1, float width, std::initializer_list<uint32_t> tones,
            const Color& seam) {
    const std::vector<uint32_t> t(tones);
    const int first = static_cast<int>(std::floor(x0 / width)), last = static_cast<int>(std::ceil(x1 / width));
    for (int i = first; i <= last; ++i) {
        const float x = i * width;
        const Color base = Color::Hex(t[static_cast<size_t>((i % 7 + 7) * 3) % t.size()]);
        FillRect(c, x, y0, width, y1 - y0, Paint::Linear(x, 0, x + width, 0, {{0.f, Lighter(base, 0.06f)}, {1.f, Darker(base, 0.05f)}}));
        // Grain: long wavy lines along the board.
        Dice grain(static_cast<uint32_t>(i * 7919 + 17));
        for (int k = 0; k < 3; ++k) {
            const float gx = x + grain.Range(0.15f, width - 0.15f);
            c.BeginPath();
            c.MoveTo(gx, y0);
            for (float y = y0; y < y1; y += 1.6f) c.QuadTo(gx + 0.05f, y + 0.4f, gx, y + 0.8f), c.QuadTo(gx - 0.05f, y + 1.2f, gx, y + 1.6f);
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
            const int n = static_cast<int>(perUnit + d.Next());
            for (int k = 0; k < n; ++k) c.Circle(gx + d.Next(), gy + d.Next(), d.Range(rMin, rMax));
        }
    c.SetFill(col);
    c.Fill();
}

// ================================================================================ 1 living room

void LivingFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    Planks(c, x0, y0, x1, y1, 1.15f, {0xc08a5c, 0xb57f52, 0xc99466, 0xba8658, 0xc48e60}, Alpha(Color::Hex(0x6e4424), 0.55f));
}

void Curtain(Canvas& c, float w, float h, bool left) {  // item space: top-left at 0,0, hanging down
    const Color cloth = Color::Hex(0xe0a0a0);
    c.BeginPath();
    c.MoveTo(0, 0);
    c.LineTo(w, 0);
    if (left) c.CubicTo(w * 0.9f, h * 0.4f, w * 0.35f, h * 0.55f, w * 0.55f, h);
    else c.CubicTo(w * 0.1f, h * 0.4f, w * 0.65f, h * 0.55f, w * 0.45f, h);
    c.LineTo(left ? 0 : w, h);
    c.ClosePath();
    c.SetFill(Paint::Linear(0, 0, w, 0, {{0.f, Darker(cloth, 0.08f)}, {0.3f, Lighter(cloth, 0.15f)}, {0.55f, cloth},
                                         {0.8f, Lighter(cloth, 0.12f)}, {1.f, Darker(cloth, 0.1f)}}));
    c.Fill();
    c.SetStroke(Alpha(Darker(cloth, 0.3f), 0.5f), 0.03f);
    c.Stroke();
    for (float f : {0.3f, 0.6f}) Line(c, w * f, 0.1f, w * (left ? f * 0.8f + 0.1f : f * 0.8f + 0.1f), h * 0.45f, Alpha(Darker(cloth, 0.25f), 0.35f), 0.04f);
    // The tie-back.
    FillRound(c, left ? w * 0.35f : w * 0.2f, h * 0.52f, w * 0.45f, 0.14f, 0.07f, Color::Hex(0xc9a24a));
}

void Window(Canvas& c) {  // item space: window centred on x, sill at y 0, 3.6 wide, 4.4 tall
    const float w = 3.4f, h = 4.2f;
    Shade(c, 0.1f, -h * 0.5f + 0.15f, w * 0.62f, h * 0.58f, 0.22f);
    FillRound(c, -w / 2 - 0.12f, -h - 0.12f, w + 0.24f, h + 0.24f, 0.12f, Color::Hex(0xfbf6ee));
    c.BeginPath();
    c.Rect(-w / 2, -h, w, h);
    c.SetFill(Paint::Linear(0, -h, 0, 0, {{0.f, Color::Hex(0x8fd3ff)}, {0.7f, Color::Hex(0xd4f0ff)}, {1.f, Color::Hex(0xf1fbff)}}));
    c.Fill();
    // A cloud and far hills.
    for (auto [x, y, r] : {std::tuple{-0.7f, -3.3f, 0.34f}, {-0.3f, -3.45f, 0.44f}, {0.15f, -3.3f, 0.32f}})
        FillCircle(c, x, y, r, White(0.9f));
    c.BeginPath();
    c.MoveTo(-w / 2, -0.9f);
    c.QuadTo(-0.6f, -1.7f, 0.3f, -1.0f);
    c.QuadTo(1.0f, -1.5f, w / 2, -1.1f);
    c.LineTo(w / 2, 0);
    c.LineTo(-w / 2, 0);
    c.ClosePath();
    c.SetFill(Color::Hex(0x9fd98a));
    c.Fill();
    // Glazing bars.
    FillRect(c, -0.06f, -h, 0.12f, h, Color::Hex(0xfbf6ee));
    FillRect(c, -w / 2, -h * 0.55f, w, 0.12f, Color::Hex(0xfbf6ee));
    Gloss(c, -0.9f, -3.2f, 0.5f, 0.9f, -0.5f, 0.35f);
    // Sill.
    FillRound(c, -w / 2 - 0.35f, -0.1f, w + 0.7f, 0.28f, 0.06f, Color::Hex(0xf1e6d6));
    FillRect(c, -w / 2 - 0.3f, 0.18f, w + 0.6f, 0.08f, Black(0.12f));
    // A rod and curtains.
    FillRound(c, -w / 2 - 0.9f, -h - 0.55f, w + 1.8f, 0.12f, 0.06f, Color::Hex(0x9a6a3a));
    FillCircle(c, -w / 2 - 0.95f, -h - 0.49f, 0.12f, Color::Hex(0xc9a24a));
    FillCircle(c, w / 2 + 0.95f, -h - 0.49f, 0.12f, Color::Hex(0xc9a24a));
    Place(c, 0, 0, 1, [&](Canvas& k) {
        k.Translate(-w / 2 - 0.75f, -h - 0.45f);
        Curtain(k, 1.1f, h + 0.35f, true);
    });
    Place(c, 0, 0, 1, [&](Canvas& k) {
        k.Translate(w / 2 - 0.35f, -h - 0.45f);
        Curtain(k, 1.1f, h + 0.35f, false);
    });
}

void Sofa(Canvas& c) {  // item space: base centre at 0,0; 6.6 wide, 2.9 tall
    const Color body = Color::Hex(0x6cb6ad), dark = Darker(body, 0.18f);
    Shade(c, 0, 0.05f, 3.6f, 0.35f, 0.35f);
    FillRound(c, -3.0f, -2.9f, 6.0f, 1.9f, 0.5f, Paint::Linear(0, -2.9f, 0, -1.0f, {{0.f, Lighter(body, 0.1f)}, {1.f, dark}}));
    FillRound(c, -3.3f, -1.45f, 6.6f, 1.2f, 0.35f, Paint::Linear(0, -1.45f, 0, -0.25f, {{0.f, Lighter(body, 0.15f)}, {1.f, body}}));
    for (float x : {-3.35f, 2.55f})
        FillRound(c, x, -2.0f, 0.8f, 1.8f, 0.4f, Paint::Linear(x, 0, x + 0.8f, 0, {{0.f, Lighter(body, 0.12f)}, {1.f, dark}}));
    Line(c, 0, -1.4f, 0, -0.35f, Alpha(Darker(body, 0.3f), 0.5f), 0.04f);
    // Cushions.
    const Color cushion[] = {Color::Hex(0xf2c14e), Color::Hex(0xf08a7a), Color::Hex(0xf6e7c8)};
    const float cx[] = {-1.8f, 0.2f, 1.75f};
    for (int i = 0; i < 3; ++i) {
        c.Save();
        c.Translate(cx[i], -1.85f);
        c.Rotate((i - 1) * 0.12f);
        FillRound(c, -0.55f, -0.5f, 1.1f, 1.0f, 0.3f, Paint::Linear(0, -0.5f, 0, 0.5f, {{0.f, Lighter(cushion[i], 0.2f)}, {1.f, Darker(cushion[i], 0.1f)}}));
        FillCircle(c, 0, 0, 0.05f, Darker(cushion[i], 0.3f));
        c.Restore();
    }
    for (float x : {-2.8f, 2.6f}) FillRect(c, x, -0.25f, 0.22f, 0.25f, Color::Hex(0x7a4a26));
}

void FloorLamp(Canvas& c) {  // item space: base at 0,0; about 7 tall
    SoftEllipse(c, 0, -6.2f, 2.2f, 2.0f, Alpha(Color::Hex(0xfff1c0), 0.55f), 0.2f);
    Shade(c, 0, 0, 0.8f, 0.2f, 0.35f);
    FillEllipse(c, 0, -0.08f, 0.6f, 0.14f, Color::Hex(0x4a3a30));
    FillRect(c, -0.05f, -5.6f, 0.1f, 5.5f, Color::Hex(0x5a463a));
    c.BeginPath();
    c.MoveTo(-0.55f, -7.0f);
    c.LineTo(0.55f, -7.0f);
    c.LineTo(0.95f, -5.5f);
    c.LineTo(-0.95f, -5.5f);
    c.ClosePath();
    c.SetFill(Paint::Linear(-0.95f, 0, 0.95f, 0, {{0.f, Color::Hex(0xf6e2b8)}, {0.5f, Color::Hex(0xfff6dc)}, {1.f, Color::Hex(0xe9cf9c)}}));
    c.Fill();
    FillRect(c, -0.95f, -5.58f, 1.9f, 0.08f, Color::Hex(0xd9b97c));
}

void Picture(Canvas& c) {  // item space: centred, 2.2 x 1.7
    Shade(c, 0.12f, 0.12f, 1.35f, 1.1f, 0.25f);
    FillRect(c, -1.1f, -0.85f, 2.2f, 1.7f, Color::Hex(0xb07b3e));
    FillRect(c, -0.92f, -0.67f, 1.84f, 1.34f, Paint::Linear(0, -0.67f, 0, 0.67f, {{0.f, Color::Hex(0xffd9a8)}, {1.f, Color::Hex(0xfff0d8)}}));
    FillCircle(c, 0.45f, -0.25f, 0.22f, Color::Hex(0xff9f5a));
    c.BeginPath();
    c.MoveTo(-0.92f, 0.67f);
    c.LineTo(-0.3f, -0.15f);
    c.LineTo(0.15f, 0.3f);
    c.LineTo(0.5f, 0.05f);
    c.LineTo(0.92f, 0.67f);
    c.ClosePath();
    c.SetFill(Color::Hex(0x7fb07a));
    c.Fill();
    StrokeRound(c, -1.1f, -0.85f, 2.2f, 1.7f, 0.02f, Darker(Color::Hex(0xb07b3e), 0.3f), 0.04f);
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

void LivingWall(Canvas& c, Dice&) {
    // Striped wallpaper with a small motif between the stripes.
    const Color paper = Color::Hex(0xf7e3cc), stripe = Color::Hex(0xefd3b8);
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove - kWallBase, paper);
    for (float x = -kHalfW; x < kHalfW; x += 1.2f) FillRect(c, x, kWallBase, 0.45f, kTopAbove, stripe);
    c.BeginPath();
    for (float x = -kHalfW + 0.85f; x < kHalfW; x += 1.2f)
        for (float y = kWallBase + 1.f; y < kTopAbove; y += 1.1f) c.Circle(x, y + (static_cast<int>((x + 20) / 1.2f) % 2) * 0.55f, 0.06f);
    c.SetFill(Alpha(Color::Hex(0xd9a98a), 0.7f));
    c.Fill();
    // A shadow near the ceiling keeps the eye on the board.
    FillRect(c, -kHalfW, 6.f, 2 * kHalfW, kTopAbove - 6.f, Paint::Linear(0, 6.f, 0, kTopAbove, {{0.f, Black(0.f)}, {1.f, Black(0.25f)}}));
    // Skirting board.
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, 0.42f, Paint::Linear(0, kWallBase, 0, kWallBase + 0.42f, {{0.f, Color::Hex(0xe8dccb)}, {1.f, Color::Hex(0xfffaf2)}}));
    FillRect(c, -kHalfW, kWallBase + 0.42f, 2 * kHalfW, 0.06f, Color::Hex(0xd8c6ae));

    Place(c, -2.3f, kWallBase + 2.3f, 1, Window);
    Place(c, 4.5f, kWallBase + 5.4f, 1, Picture);
    Place(c, -7.2f, kWallBase + 0.05f, 1, FloorLamp);
    Place(c, 4.4f, kWallBase + 0.1f, 1, Sofa);
    Place(c, -5.2f, kWallBase + 0.1f, 1, [](Canvas& k) { PottedPlant(k, 1.15f, Color::Hex(0xd9825a)); });
}

// Seen from above.
void TopPlant(Canvas& c, float r, const Color& leaf, const Color& pot) {  // centred
    Shade(c, 0.25f, 0.3f, r * 1.15f, r * 1.05f, 0.35f);
    FillCircle(c, 0, 0, r * 0.45f, Paint::Radial(0, 0, r * 0.45f, {{0.f, Darker(pot, 0.35f)}, {0.8f, pot}, {1.f, Lighter(pot, 0.2f)}}));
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

void BooksAndMug(Canvas& c) {  // centred, seen from above
    Shade(c, 0.2f, 0.25f, 1.3f, 1.0f, 0.3f);
    const Color covers[] = {Color::Hex(0x5b8fd6), Color::Hex(0xe8735a), Color::Hex(0x8fc46a)};
    for (int i = 0; i < 3; ++i) {
        c.Save();
        c.Rotate(-0.25f + i * 0.22f);
        FillRound(c, -0.95f + i * 0.05f, -0.7f + i * 0.04f, 1.9f - i * 0.12f, 1.4f - i * 0.1f, 0.06f, covers[i]);
        FillRect(c, -0.95f + i * 0.05f, -0.7f + i * 0.04f, 0.14f, 1.4f - i * 0.1f, Darker(covers[i], 0.25f));
        c.Restore();
    }
    FillCircle(c, 0.25f, -0.05f, 0.42f, Color::Hex(0xfdfbf6));
    FillCircle(c, 0.25f, -0.05f, 0.33f, Color::Hex(0x8a5a36));
    FillCircle(c, 0.17f, -0.12f, 0.1f, Alpha(White(), 0.35f));
    FillRound(c, 0.62f, -0.15f, 0.32f, 0.2f, 0.08f, Color::Hex(0xfdfbf6));
}

void Yarn(Canvas& c) {  // centred, seen from above
    Shade(c, 0.15f, 0.2f, 0.7f, 0.6f, 0.3f);
    const Color wool = Color::Hex(0xc89be0);
    FillCircle(c, 0, 0, 0.55f, BallPaint(0, 0, 0.55f, -0.2f, -0.2f, Lighter(wool, 0.3f), wool, Darker(wool, 0.25f)));
    c.SetStroke(Alpha(Darker(wool, 0.3f), 0.6f), 0.03f);
    for (int i = 0; i < 5; ++i) {
        c.BeginPath();
        c.Arc(0, 0, 0.5f - i * 0.02f, -1.2f + i * 0.6f, 1.0f + i * 0.6f);
        c.Stroke();
    }
    c.BeginPath();
    c.MoveTo(0.5f, 0.2f);
    c.CubicTo(1.2f, 0.5f, 0.9f, 1.2f, 1.7f, 1.0f);
    c.SetStroke(Darker(wool, 0.1f), 0.05f);
    c.Stroke();
}

void Rug(Canvas& c, float rx, float ry, std::initializer_list<uint32_t> rings) {  // centred
    Shade(c, 0, 0.15f, rx * 1.03f, ry * 1.08f, 0.25f);
    float f = 1.f;
    for (uint32_t col : rings) {
        FillEllipse(c, 0, 0, rx * f, ry * f, Color::Hex(col));
        f -= 0.8f / static_cast<float>(rings.size());
    }
    c.BeginPath();
    c.Ellipse(0, 0, rx * 0.94f, ry * 0.9f);
    c.SetStroke(Alpha(White(), 0.5f), 0.05f);
    c.Stroke();
}

void LivingFront(Canvas& c, Dice&) {
    Place(c, 0.f, -5.8f, 1, [](Canvas& k) { Rug(k, 6.2f, 3.0f, {0xe9a6a0, 0xf6d9c4, 0xe9a6a0, 0xf9e9da}); });
    Place(c, -7.1f, -3.0f, 1, [](Canvas& k) { TopPlant(k, 1.5f, Color::Hex(0x5aa85a), Color::Hex(0xd9825a)); });
    Place(c, 6.7f, -2.8f, 1, BooksAndMug, 0.3f);
    Place(c, 4.5f, -6.6f, 1, Yarn);
}

void LivingSide(Canvas&, Dice&, bool) {}

// ======================================================================= locations still to dress

void PlainFloor(Canvas& c, float x0, float y0, float x1, float y1) { FillRect(c, x0, y0, x1 - x0, y1 - y0, Color::Hex(0xcccccc)); }
void PlainWall(Canvas& c, Dice&) { FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove, Color::Hex(0xeeeeee)); }
void Nothing(Canvas&, Dice&) {}
void NothingSide(Canvas&, Dice&, bool) {}

const Room kRooms[7] = {
    {LivingFloor, LivingWall, LivingFront, LivingSide, 6.f, 1},
    {PlainFloor, PlainWall, Nothing, NothingSide, 9.f, 2},
    {PlainFloor, PlainWall, Nothing, NothingSide, 9.f, 3},
    {PlainFloor, PlainWall, Nothing, NothingSide, 9.f, 4},
    {PlainFloor, PlainWall, Nothing, NothingSide, 9.f, 5},
    {PlainFloor, PlainWall, Nothing, NothingSide, 9.f, 6},
    {PlainFloor, PlainWall, Nothing, NothingSide, 9.f, 7},
};

// ============================================================================ tall-screen fillers

// The room fades into the evening dark beyond a 16:9 screen: the top of the wall, the near floor.
eng::SpriteDef TallFiller(bool top) {
    const float lo = -4.f, hi = 4.f;
    return BoxSprite(-kHalfW, kHalfW, lo, hi, [top](Canvas& c) {
        const Color dark = Color::Hex(0x1e2446);
        // 14.9 (the top of a 16:9 view) is local -1.6; the room's fillers end 0.5 above local 0.
        const float clear = -1.6f, solid = 0.2f;
        c.Save();
        if (!top) c.Scale(1.f, -1.f);
        FillRect(c, -kHalfW, -4.f, 2 * kHalfW, 8.f,
                 Paint::Linear(0, clear, 0, solid, {{0.f, dark.WithAlpha(0.f)}, {0.6f, dark.WithAlpha(0.75f)}, {1.f, dark}}));
        c.Restore();
    });
}

// =================================================================================== props

eng::SpriteDef WindowLight() {
    // Sunbeams from the living-room window (its middle at x -2.3 on the wall) falling across the board.
    return BoxSprite(-10.f, 10.f, -13.f, 6.f, [](Canvas& c) {
        const Color sun = Color::Hex(0xfff2c6);
        for (auto [x0, w0, x1, w1, a] : {std::tuple{-3.7f, 1.2f, 1.5f, 3.4f, 0.16f}, {-2.2f, 1.1f, 4.8f, 3.6f, 0.13f}}) {
            c.BeginPath();
            c.MoveTo(x0, 5.0f);
            c.LineTo(x0 + w0, 5.0f);
            c.LineTo(x1 + w1, -12.f);
            c.LineTo(x1, -12.f);
            c.ClosePath();
            c.SetFill(Paint::Linear(0, 5.f, 0, -12.f, {{0.f, sun.WithAlpha(a * 1.6f)}, {0.6f, sun.WithAlpha(a)}, {1.f, sun.WithAlpha(0.f)}}));
            c.Fill();
        }
        // Motes of dust in the light.
        Dice d(5);
        for (int i = 0; i < 26; ++i) {
            const float t = d.Next(), y = 4.5f - t * 15.f;
            const float x = -2.5f + t * 5.6f + d.Range(-0.8f, 1.6f);
            FillCircle(c, x, y, d.Range(0.03f, 0.07f), White(d.Range(0.3f, 0.7f)));
        }
    });
}

eng::SpriteDef Fridge() {
    return BoxSprite(-1.6f, 1.6f, 0.6f, 8.f, [](Canvas& c) { FillRect(c, -1.5f, 1.f, 3.f, 6.6f, Color::Hex(0xb9c9c4)); });
}

eng::SpriteDef FridgeAtDark() {
    return BoxSprite(-3.6f, -1.4f, 0.6f, 8.f, [](Canvas& c) { FillRect(c, -3.5f, 1.f, 2.f, 6.6f, Color::Hex(0x3a4a46)); });
}

eng::SpriteDef BathroomLight() {
    return BoxSprite(-10.f, 10.f, -14.f, 6.f, [](Canvas& c) { SoftEllipse(c, -3.f, 0.f, 9.f, 9.f, Alpha(Color::Hex(0xeaf8ff), 0.3f)); });
}

eng::SpriteDef GuideTile() {
    return MakeSprite(2.f, 2.f, [](Canvas& c) {
        const Color gold = Color::Hex(0xfff1a8);
        SoftEllipse(c, 1.f, 1.f, 1.0f, 1.0f, Alpha(gold, 0.35f), 0.4f);
        FillRound(c, 0.16f, 0.16f, 1.68f, 1.68f, 0.3f, Alpha(gold, 0.28f));
        StrokeRound(c, 0.16f, 0.16f, 1.68f, 1.68f, 0.3f, Alpha(White(), 0.7f), 0.06f);
        // A chevron pointing right, to the bulb.
        c.BeginPath();
        c.MoveTo(0.72f, 0.58f);
        c.LineTo(1.2f, 1.f);
        c.LineTo(0.72f, 1.42f);
        c.SetStroke(Alpha(White(), 0.9f), 0.16f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
    });
}

// ================================================================================== insects
// Seen from above, heading right (+x). Wings are drawn for the left side (towards -y of the sprite's
// box, which is up on screen) with their root at the pivot; the insect mirrors them for the right.

eng::SpriteDef InsectShadow() {
    return MakeSprite(1.4f, 1.0f, [](Canvas& c) { SoftEllipse(c, 0.7f, 0.5f, 0.6f, 0.4f, Black(0.28f), 0.3f); });
}

eng::SpriteDef BeeBody() {
    return MakeSprite(1.2f, 0.8f, [](Canvas& c) {
        c.Translate(0.6f, 0.4f);
        const Color yellow = Color::Hex(0xffcf3a), black = Color::Hex(0x2a2320);
        // Sting.
        c.BeginPath();
        c.MoveTo(-0.42f, -0.04f);
        c.LineTo(-0.56f, 0);
        c.LineTo(-0.42f, 0.04f);
        c.SetFill(black);
        c.Fill();
        c.Save();
        c.BeginPath();
        c.Ellipse(-0.14f, 0, 0.3f, 0.21f);
        c.Clip();
        FillEllipse(c, -0.14f, 0, 0.3f, 0.21f, BallPaint(-0.14f, 0, 0.3f, -0.1f, -0.1f, Lighter(yellow, 0.4f), yellow, Darker(yellow, 0.2f)));
        for (float x : {-0.32f, -0.14f, 0.04f}) FillRect(c, x, -0.3f, 0.07f, 0.6f, black);
        c.Restore();
        FillCircle(c, 0.18f, 0, 0.14f, BallPaint(0.18f, 0, 0.14f, 0.14f, -0.05f, Color::Hex(0x8a6a3a), Color::Hex(0x4a3a2a), black));
        FillCircle(c, 0.36f, 0, 0.1f, black);
        FillCircle(c, 0.39f, -0.06f, 0.035f, White(0.8f));
        FillCircle(c, 0.39f, 0.06f, 0.035f, White(0.8f));
        c.SetStroke(black, 0.025f);
        for (float s : {-1.f, 1.f}) {
            c.BeginPath();
            c.MoveTo(0.42f, s * 0.04f);
            c.QuadTo(0.52f, s * 0.08f, 0.55f, s * 0.16f);
            c.Stroke();
        }
    });
}

eng::SpriteDef BeeWing() {
    // Root at the pivot (bottom middle); the wing sweeps up and back.
    return MakeSprite(0.7f, 0.5f, [](Canvas& c) {
        c.Translate(0.35f, 0.5f);
        for (auto [dx, rx, ry, rot] : {std::tuple{-0.12f, 0.2f, 0.1f, -0.9f}, {0.f, 0.26f, 0.13f, -1.25f}}) {
            c.Save();
            c.Rotate(rot);
            c.Translate(rx * 0.9f + dx * 0.2f, 0);
            FillEllipse(c, 0, 0, rx, ry, Alpha(Color::Hex(0xe8f6ff), 0.7f));
            c.BeginPath();
            c.Ellipse(0, 0, rx, ry);
            c.SetStroke(Alpha(Color::Hex(0x8aa8c0), 0.8f), 0.015f);
            c.Stroke();
            Line(c, -rx, 0, rx * 0.8f, 0, Alpha(Color::Hex(0x8aa8c0), 0.6f), 0.012f);
            c.Restore();
        }
    }, 0.5f, 1.f);
}

eng::SpriteDef LadybirdBody() {
    return MakeSprite(1.0f, 0.8f, [](Canvas& c) {
        c.Translate(0.45f, 0.4f);
        const Color red = Color::Hex(0xe8392e), black = Color::Hex(0x201a1a);
        c.SetStroke(black, 0.03f);
        for (float x : {-0.15f, 0.f, 0.15f})
            for (float s : {-1.f, 1.f}) {
                c.BeginPath();
                c.MoveTo(x, s * 0.2f);
                c.LineTo(x - 0.05f, s * 0.34f);
                c.Stroke();
            }
        FillCircle(c, 0.27f, 0, 0.12f, black);
        FillCircle(c, 0.33f, -0.07f, 0.035f, White());
        FillCircle(c, 0.33f, 0.07f, 0.035f, White());
        FillCircle(c, 0, 0, 0.28f, BallPaint(0, 0, 0.28f, -0.08f, -0.1f, Lighter(red, 0.35f), red, Darker(red, 0.3f)));
        Line(c, -0.28f, 0, 0.2f, 0, black, 0.03f);
        c.BeginPath();
        for (auto [x, y, r] : {std::tuple{-0.1f, -0.14f, 0.06f}, {0.08f, -0.16f, 0.05f}, {-0.1f, 0.14f, 0.06f}, {0.08f, 0.16f, 0.05f},
                               {-0.2f, 0.f, 0.f}})
            if (r > 0) c.Circle(x, y, r);
        c.SetFill(black);
        c.Fill();
        Gloss(c, -0.04f, -0.1f, 0.12f, 0.06f, -0.4f, 0.45f);
    });
}

eng::SpriteDef LadybirdWing() {
    return MakeSprite(0.8f, 0.5f, [](Canvas& c) {
        c.Translate(0.4f, 0.5f);
        c.Rotate(-2.3f);
        c.Translate(0.3f, 0);
        FillEllipse(c, 0, 0, 0.32f, 0.12f, Alpha(Color::Hex(0xf2f0e6), 0.65f));
        c.BeginPath();
        c.Ellipse(0, 0, 0.32f, 0.12f);
        c.SetStroke(Alpha(Color::Hex(0x9a8a70), 0.7f), 0.015f);
        c.Stroke();
    }, 0.5f, 1.f);
}

eng::SpriteDef ButterflyBody() {
    return MakeSprite(1.0f, 0.6f, [](Canvas& c) {
        c.Translate(0.5f, 0.3f);
        const Color body = Color::Hex(0x3a2a3a);
        FillEllipse(c, -0.06f, 0, 0.3f, 0.05f, body);
        FillCircle(c, 0.27f, 0, 0.06f, body);
        c.SetStroke(body, 0.02f);
        for (float s : {-1.f, 1.f}) {
            c.BeginPath();
            c.MoveTo(0.3f, s * 0.03f);
            c.QuadTo(0.4f, s * 0.06f, 0.46f, s * 0.16f);
            c.Stroke();
            FillCircle(c, 0.46f, s * 0.16f, 0.025f, body);
        }
    });
}

eng::SpriteDef ButterflyWing() {
    return MakeSprite(1.1f, 0.9f, [](Canvas& c) {
        c.Translate(0.55f, 0.9f);
        const Color wing = Color::Hex(0xff9a3a), edge = Color::Hex(0x3a2630);
        auto lobe = [&](float rot, float len, float wid, const Color& col) {
            c.Save();
            c.Rotate(rot);
            c.BeginPath();
            c.MoveTo(0, 0);
            c.CubicTo(len * 0.3f, -wid, len * 1.05f, -wid * 0.9f, len, 0);
            c.CubicTo(len * 0.9f, wid * 0.6f, len * 0.3f, wid * 0.5f, 0, 0);
            c.SetFill(Paint::Linear(0, 0, len, 0, {{0.f, Darker(col, 0.1f)}, {0.7f, col}, {1.f, Lighter(col, 0.2f)}}));
            c.Fill();
            c.SetStroke(edge, 0.04f);
            c.Stroke();
            c.SetStroke(Alpha(edge, 0.6f), 0.015f);
            for (float f : {0.35f, 0.65f}) {
                c.BeginPath();
                c.MoveTo(0.05f, 0);
                c.QuadTo(len * f, -wid * 0.5f, len * (f + 0.3f), -wid * 0.15f);
                c.Stroke();
            }
            for (int i = 0; i < 3; ++i) FillCircle(c, len * (0.75f + i * 0.08f), -wid * (0.35f - i * 0.12f), 0.025f, White(0.9f));
            c.Restore();
        };
        lobe(-1.95f, 0.62f, 0.34f, Color::Hex(0xffb34a));  // hind wing, swept back
        lobe(-1.2f, 0.82f, 0.4f, wing);                    // fore wing
    }, 0.5f, 1.f);
}

}  // namespace

std::string DressingFillerPath(int location, rules::FillerSide side) {
    switch (side) {
        case rules::FillerSide::TALL_TOP: return "Dressing/TallTop";
        case rules::FillerSide::TALL_BOTTOM: return "Dressing/TallBottom";
        default: break;
    }
    const char* name = side == rules::FillerSide::TOP      ? "Top"
                       : side == rules::FillerSide::BOTTOM ? "Bottom"
                       : side == rules::FillerSide::LEFT   ? "Left"
                                                           : "Right";
    return "Dressing/" + std::to_string(location) + "/" + name;
}

void RegisterDressingArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    for (int loc = 1; loc <= 7; ++loc) {
        const Room& room = kRooms[loc - 1];
        add(DressingFillerPath(loc, rules::FillerSide::TOP), TopFiller(room));
        add(DressingFillerPath(loc, rules::FillerSide::BOTTOM), BottomFiller(room));
        add(DressingFillerPath(loc, rules::FillerSide::LEFT), SideFiller(room, true));
        add(DressingFillerPath(loc, rules::FillerSide::RIGHT), SideFiller(room, false));
    }
    add(DressingFillerPath(1, rules::FillerSide::TALL_TOP), TallFiller(true));
    add(DressingFillerPath(1, rules::FillerSide::TALL_BOTTOM), TallFiller(false));
    add(PROP_WINDOW_LIGHT, WindowLight());
    add(PROP_FRIDGE, Fridge());
    add(PROP_FRIDGE_AT_DARK, FridgeAtDark());
    add(PROP_BATHROOM_LIGHT, BathroomLight());
    add(GUIDE_TILE, GuideTile());
    add("Insects/Shadow", InsectShadow());
    add("Insects/Bee/Body", BeeBody());
    add("Insects/Bee/Wing", BeeWing());
    add("Insects/Ladybird/Body", LadybirdBody());
    add("Insects/Ladybird/Wing", LadybirdWing());
    add("Insects/Butterfly/Body", ButterflyBody());
    add("Insects/Butterfly/Wing", ButterflyWing());
}

}  // namespace art

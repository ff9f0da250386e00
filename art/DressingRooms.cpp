// The seven rooms around the board: floors, back walls and the things standing or lying about.
//   1 living room   2 kitchen   3 garden   4 bathroom   5 workshop   6 playroom   7 power station at night
// Floors and palettes follow the board of each location (art/GridArt.cpp).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/DressingKit.h"

namespace art::dressing {

namespace {

// ================================================================================ 1 living room

void LivingFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    // This room's filler is painted for a height of 6 but can also stand at 9. Planks takes its
    // tones and seams from x alone, so they still meet the side fillers after such a move; tiles
    // or specks, which depend on y cells, would not.
    Planks(c, x0, y0, x1, y1, 1.15f, {0xc08a5c, 0xb57f52, 0xc99466, 0xba8658, 0xc48e60},
           Alpha(Color::Hex(0x6e4424), 0.55f));
}

void Curtain(Canvas& c, float w, float h, bool left) {  // item space: top-left at 0,0, hanging down
    const Color cloth = Color::Hex(0xe0a0a0);
    c.BeginPath();
    c.MoveTo(0, 0);
    c.LineTo(w, 0);
    // The left curtain is full width at the rod and gathered at the hem: its inner edge runs from
    // w in to 0.55 w while the outer edge stays at 0. With w = 1.1 the hem is about 0.6 wide.
    if (left) c.CubicTo(w * 0.9f, h * 0.4f, w * 0.35f, h * 0.55f, w * 0.55f, h);
    else c.CubicTo(w * 0.1f, h * 0.4f, w * 0.65f, h * 0.55f, w * 0.45f, h);
    c.LineTo(left ? 0 : w, h);
    c.ClosePath();
    c.SetFill(Paint::Linear(0, 0, w, 0,
                            {{0.f, Darker(cloth, 0.08f)},
                             {0.3f, Lighter(cloth, 0.15f)},
                             {0.55f, cloth},
                             {0.8f, Lighter(cloth, 0.12f)},
                             {1.f, Darker(cloth, 0.1f)}}));
    c.Fill();
    c.SetStroke(Alpha(Darker(cloth, 0.3f), 0.5f), 0.03f);
    c.Stroke();
    for (float f : {0.3f, 0.6f})
        Line(c, w * f, 0.1f, w * (left ? f * 0.8f + 0.1f : f * 0.8f + 0.1f), h * 0.45f,
             Alpha(Darker(cloth, 0.25f), 0.35f), 0.04f);
    // The tie-back.
    FillRound(c, left ? w * 0.35f : w * 0.2f, h * 0.52f, w * 0.45f, 0.14f, 0.07f, Color::Hex(0xc9a24a));
}

void Window(Canvas& c) {  // item space: window centred on x, sill at y 0, 3.6 wide, 4.4 tall
    // The size of the glass. The frame adds 0.12 on every side, which gives 3.64 x 4.44, and the
    // rod with its end knobs reaches 2.77 to either side of the middle.
    const float w = 3.4f, h = 4.2f;
    Shade(c, 0.1f, -h * 0.5f + 0.15f, w * 0.62f, h * 0.58f, 0.22f);
    FillRound(c, -w / 2 - 0.12f, -h - 0.12f, w + 0.24f, h + 0.24f, 0.12f, Color::Hex(0xfbf6ee));
    c.BeginPath();
    c.Rect(-w / 2, -h, w, h);
    c.SetFill(Paint::Linear(0, -h, 0, 0,
                            {{0.f, Color::Hex(0x8fd3ff)}, {0.7f, Color::Hex(0xd4f0ff)}, {1.f, Color::Hex(0xf1fbff)}}));
    c.Fill();
    // A cloud and far hills.
    for (auto [x, y, r] : {std::tuple{-0.7f, -3.3f, 0.34f}, {-0.3f, -3.45f, 0.44f}, {0.15f, -3.3f, 0.32f}})
        FillCircle(c, x, y, r, White(0.9f));
    // The hill line is closed down to the sill at y 0 and runs exactly from edge to edge of the
    // glass, so it needs no clipping. The glazing bars come later because they have to cross it.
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
    // Painted from back to front: the backrest, the seat over its lower part, then the arms over
    // the ends of both. The cushions follow, so they rest against the back and overlap the seat.
    FillRound(c, -3.0f, -2.9f, 6.0f, 1.9f, 0.5f,
              Paint::Linear(0, -2.9f, 0, -1.0f, {{0.f, Lighter(body, 0.1f)}, {1.f, dark}}));
    FillRound(c, -3.3f, -1.45f, 6.6f, 1.2f, 0.35f,
              Paint::Linear(0, -1.45f, 0, -0.25f, {{0.f, Lighter(body, 0.15f)}, {1.f, body}}));
    for (float x : {-3.35f, 2.55f})
        FillRound(c, x, -2.0f, 0.8f, 1.8f, 0.4f,
                  Paint::Linear(x, 0, x + 0.8f, 0, {{0.f, Lighter(body, 0.12f)}, {1.f, dark}}));
    Line(c, 0, -1.4f, 0, -0.35f, Alpha(Darker(body, 0.3f), 0.5f), 0.04f);
    // Cushions.
    const Color cushion[] = {Color::Hex(0xf2c14e), Color::Hex(0xf08a7a), Color::Hex(0xf6e7c8)};
    const float cx[] = {-1.8f, 0.2f, 1.75f};
    for (int i = 0; i < 3; ++i) {
        c.Save();
        c.Translate(cx[i], -1.85f);
        // The cushions lean by -0.12, 0 and 0.12 radians, so the outer two tilt in opposite
        // directions and the middle one stands straight.
        c.Rotate((i - 1) * 0.12f);
        FillRound(
            c, -0.55f, -0.5f, 1.1f, 1.0f, 0.3f,
            Paint::Linear(0, -0.5f, 0, 0.5f, {{0.f, Lighter(cushion[i], 0.2f)}, {1.f, Darker(cushion[i], 0.1f)}}));
        FillCircle(c, 0, 0, 0.05f, Darker(cushion[i], 0.3f));
        c.Restore();
    }
    // The feet start at -0.25, where the seat's box ends (-1.45 + 1.2), and reach the floor line
    // at 0. A change to the seat's height has to be carried over here.
    for (float x : {-2.8f, 2.6f}) FillRect(c, x, -0.25f, 0.22f, 0.25f, Color::Hex(0x7a4a26));
}

void FloorLamp(Canvas& c) {  // item space: base at 0,0; about 7 tall
    // The glow goes first so that it lies on the wall behind the lamp. The pole reaches up to
    // -5.6, and the shade, whose lower edge is at -5.5, is painted later and covers its end.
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
    c.SetFill(Paint::Linear(-0.95f, 0, 0.95f, 0,
                            {{0.f, Color::Hex(0xf6e2b8)}, {0.5f, Color::Hex(0xfff6dc)}, {1.f, Color::Hex(0xe9cf9c)}}));
    c.Fill();
    FillRect(c, -0.95f, -5.58f, 1.9f, 0.08f, Color::Hex(0xd9b97c));
}

void Picture(Canvas& c) {  // item space: centred, 2.2 x 1.7
    Shade(c, 0.12f, 0.12f, 1.35f, 1.1f, 0.25f);
    FillRect(c, -1.1f, -0.85f, 2.2f, 1.7f, Color::Hex(0xb07b3e));
    FillRect(c, -0.92f, -0.67f, 1.84f, 1.34f,
             Paint::Linear(0, -0.67f, 0, 0.67f, {{0.f, Color::Hex(0xffd9a8)}, {1.f, Color::Hex(0xfff0d8)}}));
    FillCircle(c, 0.45f, -0.25f, 0.22f, Color::Hex(0xff9f5a));
    // The mountains start and end on the corners of the inner picture (0.92 to either side, 0.67
    // down), so they fill its foot without a clip. The outline comes last and tidies the frame's
    // edge.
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

void LivingWall(Canvas& c, Dice&) {
    // Striped wallpaper with a small motif between the stripes.
    const Color paper = Color::Hex(0xf7e3cc), stripe = Color::Hex(0xefd3b8);
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove - kWallBase, paper);
    // The stripes start at the wall's foot and are a full kTopAbove tall, so they reach 12 while
    // the box ends at 11. TopFiller's clip cuts off the surplus.
    for (float x = -kHalfW; x < kHalfW; x += 1.2f) FillRect(c, x, kWallBase, 0.45f, kTopAbove, stripe);
    c.BeginPath();
    // The first motif column sits 0.85 in, near the middle of the gap between two stripes (0.45 to
    // 1.2), and the same step of 1.2 keeps it there. Odd columns move up by 0.55, half the
    // vertical step. Adding 20 to x keeps the column number positive: x = -9.65 gives 8 and the
    // next column 9.
    for (float x = -kHalfW + 0.85f; x < kHalfW; x += 1.2f)
        for (float y = kWallBase + 1.f; y < kTopAbove; y += 1.1f)
            c.Circle(x, y + (static_cast<int>((x + 20) / 1.2f) % 2) * 0.55f, 0.06f);
    c.SetFill(Alpha(Color::Hex(0xd9a98a), 0.7f));
    c.Fill();
    // A shadow near the ceiling keeps the eye on the board.
    FillRect(c, -kHalfW, 6.f, 2 * kHalfW, kTopAbove - 6.f,
             Paint::Linear(0, 6.f, 0, kTopAbove, {{0.f, Black(0.f)}, {1.f, Black(0.25f)}}));
    // Skirting board.
    FillRect(
        c, -kHalfW, kWallBase, 2 * kHalfW, 0.42f,
        Paint::Linear(0, kWallBase, 0, kWallBase + 0.42f, {{0.f, Color::Hex(0xe8dccb)}, {1.f, Color::Hex(0xfffaf2)}}));
    FillRect(c, -kHalfW, kWallBase + 0.42f, 2 * kHalfW, 0.06f, Color::Hex(0xd8c6ae));

    // The window's middle at x -2.3 is also what the WindowLight prop's sunbeams are drawn for, so
    // the two have to move together.
    Place(c, -2.3f, kWallBase + 2.3f, 1, Window);
    Place(c, 4.5f, kWallBase + 5.4f, 1, Picture);
    Place(c, -7.2f, kWallBase + 0.05f, 1, FloorLamp);
    // The sofa covers about 1.05 to 7.75 across and ends at y 4, which leaves the wall free for
    // the picture above it, whose frame starts at 5.55.
    Place(c, 4.4f, kWallBase + 0.1f, 1, Sofa);
    Place(c, -5.2f, kWallBase + 0.1f, 1, [](Canvas& k) { PottedPlant(k, 1.15f, Color::Hex(0xd9825a)); });
}

void BooksAndMug(Canvas& c) {  // centred, seen from above
    Shade(c, 0.2f, 0.25f, 1.3f, 1.0f, 0.3f);
    const Color covers[] = {Color::Hex(0x5b8fd6), Color::Hex(0xe8735a), Color::Hex(0x8fc46a)};
    // A stack from the bottom up: each book is smaller than the one below (1.9, 1.78 and 1.66
    // wide) and turned a little further, from -0.25 to 0.19 radians, so the edges of the lower
    // covers stay visible. The mug is painted after the loop to stand on top.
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
    // Each strand is an arc of 2.2 radians, started 0.6 further round and 0.02 closer in than the
    // one before. The stroke style set above the loop holds for all five, since BeginPath clears
    // the path and not the style.
    for (int i = 0; i < 5; ++i) {
        c.BeginPath();
        c.Arc(0, 0, 0.5f - i * 0.02f, -1.2f + i * 0.6f, 1.0f + i * 0.6f);
        c.Stroke();
    }
    // The loose end begins 0.54 from the middle, just inside the ball's radius of 0.55, so no gap
    // shows between them.
    c.BeginPath();
    c.MoveTo(0.5f, 0.2f);
    c.CubicTo(1.2f, 0.5f, 0.9f, 1.2f, 1.7f, 1.0f);
    c.SetStroke(Darker(wool, 0.1f), 0.05f);
    c.Stroke();
}

// Items lie below the pivot line, that is at negative y, to stay clear of the board. The rug has
// to come first because the yarn at x 4.3 lies on it: the rug reaches 6.2 to either side around
// the same height.
void LivingFront(Canvas& c, Dice&) {
    Place(c, 0.f, -4.9f, 1, [](Canvas& k) { Rug(k, 6.2f, 2.7f, {0xe9a6a0, 0xf6d9c4, 0xe9a6a0, 0xf9e9da}); });
    Place(c, -7.0f, -2.6f, 1, [](Canvas& k) { TopPlant(k, 1.5f, Color::Hex(0x5aa85a), Color::Hex(0xd9825a)); });
    Place(c, 6.6f, -2.4f, 1, BooksAndMug, 0.3f);
    Place(c, 4.3f, -4.9f, 1, Yarn);
}

// Stands in the table for rooms without side items. SideFiller calls the room's side function
// without testing it, so a row needs a real function there even when nothing is drawn.
void NoSide(Canvas&, Dice&, bool) {}

// ==================================================================================== 2 kitchen

void KitchenFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    // The chequer and the slight change of tone both come from the tile's own numbers, so a tile
    // split between two fillers looks the same in both. An odd sum below zero leaves a remainder
    // of -1, which still counts as odd, and the pattern runs on across the world's origin.
    Tiles(c, x0, y0, x1, y1, 1.5f, 1.5f, Color::Hex(0xd2b8a0), [](int i, int j) {
        Dice d(static_cast<uint32_t>(i * 92821 + j * 68917));
        const Color base = (i + j) % 2 ? Color::Hex(0xf7ead4) : Color::Hex(0xecc2a2);
        return Lighter(base, d.Range(0.f, 0.08f));
    });
}

void Kettle(Canvas& c) {  // foot at 0,0
    const Color red = Color::Hex(0xe85a4f);
    Shade(c, 0, 0, 0.75f, 0.12f, 0.3f);
    c.BeginPath();
    // The body is one closed outline from foot to foot with mirrored curves and its highest point
    // at -1.05. The handle's arc is centred on that point and runs from kPi to 2 * kPi, which is
    // the upper half where y points down.
    c.MoveTo(-0.6f, 0);
    c.CubicTo(-0.75f, -0.6f, -0.45f, -1.05f, 0, -1.05f);
    c.CubicTo(0.45f, -1.05f, 0.75f, -0.6f, 0.6f, 0);
    c.ClosePath();
    c.SetFill(BallPaint(0, -0.5f, 0.8f, -0.25f, -0.75f, Lighter(red, 0.4f), red, Darker(red, 0.25f)));
    c.Fill();
    c.BeginPath();
    c.MoveTo(0.55f, -0.4f);
    c.LineTo(0.95f, -0.75f);
    c.SetStroke(Darker(red, 0.1f), 0.14f);
    c.Stroke();
    c.BeginPath();
    c.Arc(0, -1.05f, 0.35f, kPi, 2 * kPi);
    c.SetStroke(Color::Hex(0x3a3a3a), 0.07f);
    c.Stroke();
    FillEllipse(c, 0, -1.08f, 0.14f, 0.06f, Color::Hex(0x3a3a3a));
}

// The height h is that of the glass; the lid adds 0.14 above it. The content starts at 0.7 h and
// is 0.66 h tall, so a jar of 0.9 is filled from about 0.04 to 0.63 above its foot. The workshop
// uses the same jar for its bench.
void Jar(Canvas& c, const Color& content, float h) {  // foot at 0,0
    Shade(c, 0, 0, 0.4f, 0.08f, 0.3f);
    FillRound(c, -0.3f, -h, 0.6f, h, 0.1f, Alpha(Color::Hex(0xe8f4f8), 0.9f));
    FillRound(c, -0.25f, -h * 0.7f, 0.5f, h * 0.66f, 0.08f, content);
    FillRound(c, -0.33f, -h - 0.14f, 0.66f, 0.16f, 0.04f, Color::Hex(0xb07b4e));
    Gloss(c, -0.15f, -h * 0.55f, 0.05f, h * 0.3f, 0.f, 0.5f);
}

void FruitBowl(Canvas& c) {  // foot at 0,0
    Shade(c, 0, 0, 1.0f, 0.12f, 0.3f);
    // The fruit is painted before the bowl, whose front then hides the lower halves. The first
    // entry fixes the tuple's types for the whole list, which is why the colours carry the u
    // suffix.
    for (auto [x, y, r, col] : {std::tuple{-0.45f, -0.55f, 0.3f, 0xf59a32u},
                                {0.1f, -0.65f, 0.32f, 0xe8473eu},
                                {0.55f, -0.5f, 0.28f, 0xa8d44au},
                                {-0.1f, -0.85f, 0.26f, 0xf5c232u}}) {
        const Color k = Color::Hex(col);
        FillCircle(c, x, y, r, BallPaint(x, y, r, x - r * 0.3f, y - r * 0.3f, Lighter(k, 0.4f), k, Darker(k, 0.2f)));
    }
    c.BeginPath();
    c.MoveTo(-0.95f, -0.5f);
    c.QuadTo(-0.85f, 0.f, 0, 0);
    c.QuadTo(0.85f, 0.f, 0.95f, -0.5f);
    c.ClosePath();
    c.SetFill(Paint::Linear(-0.95f, 0, 0.95f, 0,
                            {{0.f, Color::Hex(0x4d9ad6)}, {0.5f, Color::Hex(0x8cc8f0)}, {1.f, Color::Hex(0x3d84c0)}}));
    c.Fill();
}

void CuttingBoard(Canvas& c) {  // foot at 0,0, leaning on the wall
    Shade(c, 0, 0, 0.8f, 0.1f, 0.3f);
    FillRound(c, -0.65f, -1.6f, 1.3f, 1.6f, 0.35f,
              Paint::Linear(-0.65f, 0, 0.65f, 0, {{0.f, Color::Hex(0xe0b27a)}, {1.f, Color::Hex(0xc8925a)}}));
    FillCircle(c, 0, -1.9f, 0.18f, Color::Hex(0xc8925a));
    // The hole in the handle is not cut out. It is a dot in a pale tone close to the wall tiles'
    // 0xeef8f4, so a new tile colour needs a matching change here.
    FillCircle(c, 0, -1.9f, 0.08f, Color::Hex(0xeaf6f1));
    // A loaf in front.
    FillRound(c, -0.6f, -0.55f, 1.2f, 0.55f, 0.27f,
              Paint::Linear(0, -0.55f, 0, 0, {{0.f, Color::Hex(0xe6a85a)}, {1.f, Color::Hex(0xb9793a)}}));
    for (float x : {-0.3f, 0.f, 0.3f}) Line(c, x - 0.06f, -0.48f, x + 0.06f, -0.3f, Color::Hex(0xf5d29a), 0.05f);
}

void Utensils(Canvas& c) {  // rail at 0,0, tools hanging below
    FillRound(c, -1.6f, -0.06f, 3.2f, 0.12f, 0.06f, Color::Hex(0xb8c2c8));
    const Color steel = Color::Hex(0xd4dde2), wood = Color::Hex(0xb5834e);
    // Ladle.
    Line(c, -1.0f, 0.05f, -1.0f, 1.2f, steel, 0.08f);
    FillEllipse(c, -1.0f, 1.35f, 0.24f, 0.18f, steel);
    // Spatula.
    Line(c, 0.f, 0.05f, 0.f, 0.8f, wood, 0.1f);
    FillRound(c, -0.2f, 0.8f, 0.4f, 0.55f, 0.08f, Color::Hex(0x5aa88e));
    // Whisk.
    Line(c, 1.0f, 0.05f, 1.0f, 0.6f, wood, 0.1f);
    // The whisk's loop and the straight wire through its middle share one path and one stroke, so
    // they have the same width and colour. The loop starts and ends at 0.6, where the wooden
    // handle stops.
    c.BeginPath();
    c.MoveTo(1.0f, 0.6f);
    c.CubicTo(0.7f, 0.9f, 0.85f, 1.45f, 1.0f, 1.45f);
    c.CubicTo(1.15f, 1.45f, 1.3f, 0.9f, 1.0f, 0.6f);
    c.MoveTo(1.0f, 0.6f);
    c.LineTo(1.0f, 1.45f);
    c.SetStroke(steel, 0.035f);
    c.Stroke();
    // The hooks use the same x positions as the three tools and come last, so they cover the upper
    // ends that overlap the rail. Moving a tool means moving its hook too.
    for (float x : {-1.0f, 0.f, 1.0f}) FillCircle(c, x, 0.f, 0.07f, Color::Hex(0x8a949a));
}

void KitchenWindow(Canvas& c) {  // sill at 0,0; 2.6 wide
    const float w = 2.6f, h = 2.4f;
    FillRound(c, -w / 2 - 0.1f, -h - 0.1f, w + 0.2f, h + 0.2f, 0.1f, Color::Hex(0xfdfaf2));
    c.BeginPath();
    c.Rect(-w / 2, -h, w, h);
    c.SetFill(Paint::Linear(0, -h, 0, 0, {{0.f, Color::Hex(0x9ed8ff)}, {1.f, Color::Hex(0xe4f6ff)}}));
    c.Fill();
    FillCircle(c, 0.5f, -1.6f, 0.3f, White(0.85f));
    FillCircle(c, 0.85f, -1.55f, 0.24f, White(0.85f));
    FillRect(c, -0.05f, -h, 0.1f, h, Color::Hex(0xfdfaf2));
    // Cafe curtain on the lower half.
    c.BeginPath();
    // The curtain's upper edge is six shallow scallops, each a sixth of the width (0.43), drawn
    // from left to right. The path then closes along the sill, so one shape serves both for the
    // fill and for the clip below.
    c.MoveTo(-w / 2, -h * 0.5f);
    for (int i = 0; i < 6; ++i)
        c.QuadTo(-w / 2 + (i + 0.5f) * w / 6, -h * 0.5f + 0.12f, -w / 2 + (i + 1) * w / 6, -h * 0.5f);
    c.LineTo(w / 2, 0);
    c.LineTo(-w / 2, 0);
    c.ClosePath();
    c.SetFill(Color::Hex(0xf6d6d0));
    c.Fill();
    // Filling leaves the path in place, so the curtain's outline can be used as the clip at once.
    // This has to happen before the first FillRect, which starts a path of its own. The stripes
    // are drawn over the full window height and the clip cuts them to the curtain.
    c.Save();
    c.Clip();
    for (float x = -w / 2; x < w / 2; x += 0.32f) FillRect(c, x, -h, 0.14f, h, Alpha(Color::Hex(0xe88a80), 0.5f));
    c.Restore();
    FillRound(c, -w / 2 - 0.25f, -0.05f, w + 0.5f, 0.22f, 0.05f, Color::Hex(0xf0e8dc));
    // A herb pot on the sill.
    Place(c, -0.7f, -0.05f, 1, [](Canvas& k) { PottedPlant(k, 0.4f, Color::Hex(0xe08a5a)); });
}

// The handle sits near the upper edge when knobTop is set, as the cabinets below the worktop need,
// and 0.34 above the lower edge otherwise, for the ones hanging on the wall. It is 0.44 wide and
// centred at any cabinet width.
void Cabinet(Canvas& c, float w, float h, const Color& col, bool knobTop) {  // top-left at 0,0
    FillRound(c, 0, 0, w, h, 0.08f, Paint::Linear(0, 0, 0, h, {{0.f, Lighter(col, 0.1f)}, {1.f, Darker(col, 0.08f)}}));
    StrokeRound(c, 0.12f, 0.12f, w - 0.24f, h - 0.24f, 0.06f, Alpha(Darker(col, 0.25f), 0.6f), 0.04f);
    FillRound(c, w * 0.5f - 0.22f, knobTop ? 0.22f : h - 0.34f, 0.44f, 0.1f, 0.05f, Color::Hex(0xe8e0d0));
}

void StripedMat(Canvas& c, float w, float h, const Color& a, const Color& b) {  // from above, centred
    Shade(c, 0.1f, 0.15f, w * 0.55f, h * 0.6f, 0.25f);
    FillRound(c, -w / 2, -h / 2, w, h, 0.2f, a);
    // The stripes are plain rectangles, so they are clipped to the mat's rounded corners. The clip
    // must be lifted again before the fringe, which lies outside the mat and would otherwise
    // vanish.
    c.Save();
    c.BeginPath();
    c.RoundRect(-w / 2, -h / 2, w, h, 0.2f);
    c.Clip();
    for (float x = -w / 2 + 0.3f; x < w / 2; x += 0.7f) FillRect(c, x, -h / 2, 0.3f, h, b);
    c.Restore();
    StrokeRound(c, -w / 2 + 0.12f, -h / 2 + 0.12f, w - 0.24f, h - 0.24f, 0.12f, Alpha(White(), 0.6f), 0.04f);
    // The fringe adds 0.18 above and below, so a mat of height 2.8 covers 3.16 in all.
    for (float x = -w / 2 + 0.1f; x < w / 2; x += 0.16f) {
        Line(c, x, -h / 2, x, -h / 2 - 0.18f, Darker(a, 0.1f), 0.04f);
        Line(c, x, h / 2, x, h / 2 + 0.18f, Darker(a, 0.1f), 0.04f);
    }
}

// TopFiller moves this wall down by 1, because the room's wallBase is 0 while the drawing has its
// foot at kWallBase. The tiles are therefore laid up to kTopAbove + 1, which ends at the top of
// the box after the move. One tile in eleven along any row gets the greener tone.
void KitchenWall(Canvas& c, Dice&) {
    Tiles(
        c, -kHalfW, kWallBase, kHalfW, kTopAbove + 1.f, 1.0f, 0.5f, Color::Hex(0xc7ddd6),
        [](int i, int j) { return (i * 7 + j * 3) % 11 == 0 ? Color::Hex(0xbfe8da) : Color::Hex(0xeef8f4); }, 0.05f,
        true);
    FillRect(c, -kHalfW, 6.f, 2 * kHalfW, kTopAbove - 6.f,
             Paint::Linear(0, 6.f, 0, kTopAbove, {{0.f, Black(0.f)}, {1.f, Black(0.2f)}}));
    Place(c, 1.6f, kWallBase + 3.5f, 1, KitchenWindow);
    // Upper cabinets on the right.
    for (int i = 0; i < 3; ++i)
        Place(c, 4.3f + i * 1.45f, 9.8f, 1, [](Canvas& k) { Cabinet(k, 1.4f, 4.2f, Color::Hex(0x8fd3bd), false); });
    // The shadow lies right under the upper cabinets: they hang from 9.8 and are 4.2 tall, so they
    // end at 5.6, and this strip covers 5.45 to 5.6. It is 0.1 wider than the row at both ends.
    FillRect(c, 4.2f, 5.45f, 4.5f, 0.15f, Black(0.12f));
    Place(c, -3.0f, kWallBase + 3.9f, 1, Utensils);
    // Lower cabinets under a wooden worktop (the fridge stands left of them).
    const float top = kWallBase + 1.85f;
    // The plinth and the cabinet row match: ten cabinets at a step of 1.4 cover the same 14 units,
    // from -5.5 to 8.5. They hang from 2.85 and are 1.63 tall, which brings them down to 1.22, the
    // plinth's upper edge.
    FillRect(c, -5.5f, kWallBase, 14.f, 0.22f, Color::Hex(0x4f8f7c));
    for (int i = 0; i < 10; ++i)
        Place(c, -5.5f + i * 1.4f, top, 1, [](Canvas& k) { Cabinet(k, 1.38f, 1.63f, Color::Hex(0x86cdb6), true); });
    // The worktop begins at -5.7, which meets the fridge: that prop stands at FRIDGE_X = -7.1 and
    // is 1.45 wide to the right, so its side is at -5.65.
    FillRect(c, -5.7f, top - 0.05f, 16.f, 0.4f,
             Paint::Linear(0, top, 0, top + 0.4f, {{0.f, Color::Hex(0xc78f58)}, {1.f, Color::Hex(0xe6b47c)}}));
    FillRect(c, -5.7f, top - 0.08f, 16.f, 0.06f, Black(0.18f));
    // The worktop starts 0.05 below `top` and is 0.4 thick, so its surface is at top + 0.35 = 3.2.
    // The things on the counter all take this value as their foot line.
    const float on = top + 0.35f;
    Place(c, -4.4f, on, 1, Kettle);
    Place(c, -2.9f, on, 1, [](Canvas& k) { Jar(k, Color::Hex(0xf5e6b0), 0.9f); });
    Place(c, -2.2f, on, 1, [](Canvas& k) { Jar(k, Color::Hex(0xc9884a), 0.7f); });
    Place(c, 0.2f, on, 1, CuttingBoard);
    Place(c, 6.0f, on, 1, FruitBowl);
    Place(c, 7.7f, on, 1, [](Canvas& k) { Jar(k, Color::Hex(0xe86a4a), 0.6f); });
    // A runner along the counter (only seen above a small board).
    Place(c, 0.f, -1.2f, 1, [](Canvas& k) { StripedMat(k, 9.f, 1.5f, Color::Hex(0xe8736a), Color::Hex(0xfbe6dc)); });
}

void CatBowl(Canvas& c) {  // from above, centred
    Shade(c, 0.15f, 0.2f, 0.85f, 0.75f, 0.3f);
    FillCircle(
        c, 0, 0, 0.7f,
        Paint::Radial(0, 0, 0.7f,
                      {{0.f, Color::Hex(0xf06a6a)}, {0.75f, Color::Hex(0xf06a6a)}, {1.f, Color::Hex(0xc84848)}}));
    FillCircle(c, 0, 0, 0.5f, Color::Hex(0xfdf3e8));
    // The pieces of food are gathered into one path and filled together in a single colour.
    c.BeginPath();
    for (auto [x, y] : {std::pair{-0.15f, -0.1f}, {0.1f, 0.05f}, {0.f, -0.2f}, {0.18f, -0.15f}, {-0.08f, 0.14f}})
        c.Circle(x, y, 0.09f);
    c.SetFill(Color::Hex(0xb57a46));
    c.Fill();
}

// The stalk and leaf have fixed sizes and do not grow with r, so the fruits in use, 0.4 to 0.45 in
// radius, carry the same leaf. KitchenFront turns two of them so the leaves point in different
// directions.
void Fruit(Canvas& c, const Color& col, float r) {  // from above, centred
    Shade(c, 0.12f, 0.15f, r * 1.1f, r, 0.3f);
    FillCircle(c, 0, 0, r, BallPaint(0, 0, r, -r * 0.35f, -r * 0.35f, Lighter(col, 0.45f), col, Darker(col, 0.25f)));
    Line(c, 0, 0, 0.08f, -0.12f, Color::Hex(0x6a4a2a), 0.04f);
    c.BeginPath();
    c.MoveTo(0.06f, -0.1f);
    c.QuadTo(0.3f, -0.3f, 0.4f, -0.1f);
    c.QuadTo(0.25f, -0.02f, 0.06f, -0.1f);
    c.SetFill(Color::Hex(0x6abf4a));
    c.Fill();
}

void KitchenFront(Canvas& c, Dice&) {
    Place(c, 0.f, -4.8f, 1, [](Canvas& k) { StripedMat(k, 7.f, 2.8f, Color::Hex(0x5a9fd6), Color::Hex(0xeaf4fb)); });
    Place(c, -6.6f, -2.6f, 1, CatBowl);
    Place(c, 6.0f, -2.2f, 1, [](Canvas& k) { Fruit(k, Color::Hex(0xe8473e), 0.42f); });
    Place(
        c, 6.9f, -3.1f, 1, [](Canvas& k) { Fruit(k, Color::Hex(0xf59a32), 0.45f); }, 1.2f);
    Place(
        c, 5.0f, -4.9f, 1, [](Canvas& k) { Fruit(k, Color::Hex(0xa8d44a), 0.4f); }, -0.6f);
}

// ===================================================================================== 3 garden

void GardenFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    // The plain green comes first and covers the whole rectangle; the bands, specks, tufts and
    // flowers on top are partly transparent or sparse and rely on it.
    FillRect(c, x0, y0, x1 - x0, y1 - y0, Color::Hex(0x6cb84e));
    // Broad mown bands, then tufts and clover from fixed world cells.
    for (float x = std::floor(x0 / 3.f) * 3.f; x < x1; x += 3.f)
        if (static_cast<int>(std::floor(x / 3.f)) % 2 == 0)
            FillRect(c, x, y0, 1.5f, y1 - y0, Alpha(Color::Hex(0x82c963), 0.6f));
    // Darker specks break up the flat green, two to a world cell. The last argument is added to
    // the cell's own seed, so other floors that use Specks get a different scatter.
    Specks(c, x0, y0, x1, y1, 2.f, Alpha(Color::Hex(0x5fa844), 0.5f), 0.05f, 0.12f, 3);
    const int cx0 = static_cast<int>(std::floor(x0)), cx1 = static_cast<int>(std::ceil(x1));
    const int cy0 = static_cast<int>(std::floor(y0)), cy1 = static_cast<int>(std::ceil(y1));
    // The style can be set before the path because BeginPath leaves it alone. The tufts of the
    // whole rectangle go into one path and are stroked once after the loops, which is far less
    // work than a stroke for each tuft.
    c.SetStroke(Alpha(Color::Hex(0x4f9a3a), 0.7f), 0.04f);
    c.BeginPath();
    for (int gx = cx0; gx < cx1; ++gx)
        for (int gy = cy0; gy < cy1; ++gy) {
            // A generator for each cell, seeded from the cell's world position, gives the same
            // tuft whichever filler paints it. The unsigned factor makes that product wrap around
            // in a defined way, also for cells below zero.
            Dice d(static_cast<uint32_t>((gx * 83492791) ^ (gy * 2971215073u)) + 11u);
            // Bare cells are skipped, a little under half of them if the rolls are even. Since no
            // generator is shared between cells, leaving one early does not change its neighbours.
            if (d.Next() < 0.45f) continue;
            const float x = gx + d.Next(), y = gy + d.Next();
            // Three short blades from one foot, with the tips at a larger y because floors are
            // painted y up. The middle blade is the tallest at 0.24.
            c.MoveTo(x - 0.1f, y);
            c.LineTo(x - 0.14f, y + 0.18f);
            c.MoveTo(x, y);
            c.LineTo(x + 0.02f, y + 0.24f);
            c.MoveTo(x + 0.1f, y);
            c.LineTo(x + 0.16f, y + 0.17f);
        }
    c.Stroke();
    // The flowers get a second pass so that they lie on top of the stroked grass. The factors for
    // the seed are arranged differently from those of the tufts, so the flowers do not follow the
    // tuft pattern.
    for (int gx = cx0; gx < cx1; ++gx)
        for (int gy = cy0; gy < cy1; ++gy) {
            Dice d(static_cast<uint32_t>((gx * 19349663) ^ (gy * 83492791)) + 5u);
            // Keeps roughly six cells in a hundred. Raising this number adds flowers without
            // moving those already there, as the roll belongs to the cell and the position is
            // rolled after it.
            if (d.Next() > 0.06f) continue;
            const float x = gx + d.Next(), y = gy + d.Next();
            for (int i = 0; i < 5; ++i) {
                const float a = i * 2 * kPi / 5;
                FillCircle(c, x + 0.07f * std::cos(a), y + 0.07f * std::sin(a), 0.055f, White(0.95f));
            }
            FillCircle(c, x, y, 0.04f, Color::Hex(0xffd23a));
        }
}

// The height h is measured to the point; the shoulders lie 0.22 lower. A picket is 0.4 wide, and
// with the step of 0.62 in the fence that leaves gaps of 0.22 through which the hedge shows.
void Picket(Canvas& c, float h) {  // foot at 0,0
    c.BeginPath();
    c.MoveTo(-0.2f, 0);
    c.LineTo(-0.2f, -h + 0.22f);
    c.LineTo(0, -h);
    c.LineTo(0.2f, -h + 0.22f);
    c.LineTo(0.2f, 0);
    c.ClosePath();
    c.SetFill(Paint::Linear(-0.2f, 0, 0.2f, 0, {{0.f, Color::Hex(0xffffff)}, {1.f, Color::Hex(0xe2e6ea)}}));
    c.Fill();
    c.SetStroke(Alpha(Color::Hex(0x9aa4ae), 0.6f), 0.025f);
    c.Stroke();
}

void Bush(Canvas& c, float r, const Color& leaf, const Color& bloom, Dice& d) {  // foot at 0,0
    Shade(c, 0, 0, r * 1.1f, r * 0.18f, 0.35f);
    for (int i = 0; i < 7; ++i) {
        // The angles run from kPi to 2 * kPi, which in y-down item space is the upper half circle,
        // so seven balls of leaves form a dome. The larger ball after the loop fills its middle. A
        // bush reaches about 1.53 r above its foot, or 1.3 at r = 0.85.
        const float a = kPi + i * kPi / 6;
        const float x = std::cos(a) * r * 0.6f, y = -r * 0.55f + std::sin(a) * r * 0.5f;
        FillCircle(c, x, y, r * 0.48f, i % 2 ? leaf : Lighter(leaf, 0.12f));
    }
    FillCircle(c, 0, -r * 0.6f, r * 0.55f, Lighter(leaf, 0.06f));
    // Takes its rolls from the caller's generator, three for each blossom. The blossoms spread
    // over 0.8 r to either side and from 0.2 r to 1.05 r above the ground, each with a small light
    // spot towards the upper left.
    for (int i = 0; i < 9; ++i) {
        const float x = d.Range(-r * 0.8f, r * 0.8f), y = -d.Range(r * 0.2f, r * 1.05f);
        FillCircle(c, x, y, r * 0.16f, Lighter(bloom, d.Range(0.f, 0.3f)));
        FillCircle(c, x - r * 0.04f, y - r * 0.04f, r * 0.06f, White(0.6f));
    }
}

void Sunflower(Canvas& c, float h) {  // foot at 0,0
    Line(c, 0, 0, 0.1f, -h, Color::Hex(0x5a9a3a), 0.1f);
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(0.05f, -h * 0.45f);
        c.QuadTo(s * 0.5f, -h * 0.55f, s * 0.6f, -h * 0.4f);
        c.QuadTo(s * 0.3f, -h * 0.38f, 0.05f, -h * 0.45f);
        c.SetFill(Color::Hex(0x6aaa44));
        c.Fill();
    }
    // Fourteen petals turn around the head at (0.1, -h). Each reaches from 0.14 to 0.58 outwards,
    // and the dark disc of radius 0.22 is painted afterwards to hide their inner ends. The whole
    // flower is thus 0.58 taller than h.
    for (int i = 0; i < 14; ++i) {
        c.Save();
        c.Translate(0.1f, -h);
        c.Rotate(i * 2 * kPi / 14);
        FillEllipse(c, 0.36f, 0, 0.22f, 0.09f, i % 2 ? Color::Hex(0xffc928) : Color::Hex(0xffdb50));
        c.Restore();
    }
    FillCircle(c, 0.1f, -h, 0.22f, Color::Hex(0x7a4a22));
    for (int i = 0; i < 6; ++i)
        FillCircle(c, 0.1f + 0.12f * std::cos(i * 1.05f), -h + 0.12f * std::sin(i * 1.05f), 0.03f,
                   Color::Hex(0x4a2a12));
}

void Birdhouse(Canvas& c) {  // post foot at 0,0
    FillRect(c, -0.09f, -3.2f, 0.18f, 3.2f, Color::Hex(0x9a6a3a));
    FillRect(c, -0.55f, -4.1f, 1.1f, 0.95f,
             Paint::Linear(-0.55f, 0, 0.55f, 0, {{0.f, Color::Hex(0xf2a65a)}, {1.f, Color::Hex(0xd9843a)}}));
    // The roof comes after the box and overlaps its upper edge slightly (-4.05 against -4.1), so
    // no line of wall shows between them.
    c.BeginPath();
    c.MoveTo(-0.75f, -4.05f);
    c.LineTo(0, -4.75f);
    c.LineTo(0.75f, -4.05f);
    c.ClosePath();
    c.SetFill(Color::Hex(0xc84a3a));
    c.Fill();
    FillCircle(c, 0, -3.7f, 0.18f, Color::Hex(0x3a2418));
    Line(c, 0, -3.35f, 0, -3.25f, Color::Hex(0x5a3a22), 0.08f);
}

void GardenWall(Canvas& c, Dice& d) {
    // The sky over the hedge, a tree line, the fence and the flower bed along it.
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove,
             Paint::Linear(0, kWallBase, 0, kTopAbove,
                           {{0.f, Color::Hex(0xe4f6ff)}, {0.5f, Color::Hex(0xaadcfa)}, {1.f, Color::Hex(0x7cc4f0)}}));
    for (auto [x, y, s] : {std::tuple{-6.f, 5.2f, 1.f}, {3.5f, 6.3f, 0.8f}, {8.f, 4.9f, 0.7f}})
        for (auto [dx, dy, r] : {std::tuple{-0.6f, 0.f, 0.45f}, {0.f, 0.25f, 0.6f}, {0.65f, 0.f, 0.45f}})
            FillCircle(c, x + dx * s * 1.4f, y + dy * s, r * s, White(0.9f));
    // Fourteen round crowns with a step of 1.6 cover the width from -10.5 to 10.3, each moved a
    // little by the room's dice. They are centred near y 3.6, and the hedge painted next, up to
    // 3.4, hides their lower parts.
    for (int i = 0; i < 14; ++i) {
        const float x = -kHalfW + i * 1.6f + d.Range(-0.3f, 0.3f);
        FillCircle(c, x, 3.6f + d.Range(-0.2f, 0.3f), d.Range(0.9f, 1.3f),
                   i % 2 ? Color::Hex(0x5fae6a) : Color::Hex(0x6cbc74));
    }
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, 2.4f, Color::Hex(0x5fae6a));
    // Fence.
    FillRect(c, -kHalfW, kWallBase + 0.5f, 2 * kHalfW, 0.22f, Color::Hex(0xe6eaee));
    // The rails go up before the pickets so that they run behind them. The pickets stand at 1.1
    // and are 2.3 tall, which puts their points at 3.4, level with the top of the hedge behind.
    FillRect(c, -kHalfW, kWallBase + 1.5f, 2 * kHalfW, 0.22f, Color::Hex(0xe6eaee));
    for (float x = -kHalfW + 0.3f; x < kHalfW; x += 0.62f)
        Place(c, x, kWallBase + 0.1f, 1, [](Canvas& k) { Picket(k, 2.3f); });
    // The sunflowers stand in front of the fence and are taller than it: with the petals, 3.78 and
    // 3.18 above their foot against 2.3 for a picket.
    Place(c, -7.3f, kWallBase + 0.2f, 1, [](Canvas& k) { Sunflower(k, 3.2f); });
    Place(c, -6.4f, kWallBase + 0.2f, 1, [](Canvas& k) { Sunflower(k, 2.6f); });
    Place(c, 6.6f, kWallBase + 0.15f, 1, Birdhouse);
    const Color blooms[] = {Color::Hex(0x8fb4ff), Color::Hex(0xff9ec0), Color::Hex(0xfff0a0), Color::Hex(0xc9a0ff)};
    int k = 0;
    // The bushes are listed by position and not from left to right, since k, the running number,
    // picks the blossom colour. Six bushes share four colours, so the fifth and sixth repeat the
    // first two.
    for (float x : {-4.6f, -1.8f, 1.2f, 4.4f, 8.4f, -9.2f}) {
        // Each bush has its own generator with seeds 40 to 45, so changing one bush, or the trees
        // that use the room's dice, leaves the other bushes as they are.
        Dice bd(static_cast<uint32_t>(k + 40));
        Place(c, x, kWallBase + 0.05f, 1,
              [&](Canvas& kk) { Bush(kk, 0.85f, Color::Hex(0x4f9e4a), blooms[k % 4], bd); });
        ++k;
    }
    // A few tulips on the lawn in front (only seen above a small board).
    const Color tulip[] = {Color::Hex(0xff5a6a), Color::Hex(0xffb43a), Color::Hex(0xff7ab8)};
    // Five tulips, 0.6 apart and centred on x 0, alternate between two rows 0.3 apart. Place runs
    // the drawing at once, so capturing the colours by reference is fine here.
    for (int i = 0; i < 5; ++i) {
        const float x = -1.2f + i * 0.6f, y = -1.6f + (i % 2) * 0.3f;
        Place(c, x, y, 1, [&, i](Canvas& kk) {
            Line(kk, 0, 0, 0, -0.6f, Color::Hex(0x4f9a3a), 0.06f);
            FillEllipse(kk, 0.14f, -0.25f, 0.14f, 0.05f, Color::Hex(0x5fae4a));
            kk.BeginPath();
            kk.MoveTo(-0.15f, -0.6f);
            kk.LineTo(-0.15f, -0.85f);
            kk.LineTo(-0.05f, -0.75f);
            kk.LineTo(0, -0.88f);
            kk.LineTo(0.05f, -0.75f);
            kk.LineTo(0.15f, -0.85f);
            kk.LineTo(0.15f, -0.6f);
            kk.QuadTo(0, -0.48f, -0.15f, -0.6f);
            kk.SetFill(tulip[i % 3]);
            kk.Fill();
        });
    }
}

void FlowerBed(Canvas& c, Dice& d) {  // from above, centred
    Shade(c, 0.15f, 0.2f, 1.7f, 1.2f, 0.3f);
    FillEllipse(c, 0, 0, 1.6f, 1.1f, Color::Hex(0x9a6a44));
    // Specks fills whole unit cells and would spill over the round edge, so the earth is clipped
    // to an ellipse slightly smaller than the bed. The cells are counted from the bed's own middle
    // here, not from the world's.
    c.Save();
    c.BeginPath();
    c.Ellipse(0, 0, 1.55f, 1.05f);
    c.Clip();
    Specks(c, -1.6f, -1.1f, 1.6f, 1.1f, 3.f, Alpha(Color::Hex(0x6a4428), 0.6f), 0.03f, 0.07f, 9);
    c.Restore();
    const Color petals[] = {Color::Hex(0xff6a8a), Color::Hex(0xffd23a), Color::Hex(0xffffff), Color::Hex(0xb08aff)};
    for (int i = 0; i < 9; ++i) {
        // An even roll for the radius crowds the flowers towards the middle of the bed. At most
        // they lie 1.2 across and 0.8 down from it, and with petals reaching 0.19 further the
        // blossoms stay inside the 1.6 x 1.1 ellipse.
        const float a = d.Range(0, 2 * kPi), r = d.Range(0.f, 0.8f);
        const float x = std::cos(a) * r * 1.5f, y = std::sin(a) * r;
        for (int p = 0; p < 3; ++p)
            FillCircle(c, x + std::cos(p * 2.1f) * 0.16f, y + std::sin(p * 2.1f) * 0.16f, 0.16f, Color::Hex(0x5fae4a));
        const Color pc = petals[i % 4];
        // The step of 1.2566 is a fifth of a full turn. The yellow centre is painted after the
        // petals so that it covers the point where they meet.
        for (int p = 0; p < 5; ++p)
            FillCircle(c, x + 0.1f * std::cos(p * 1.2566f), y + 0.1f * std::sin(p * 1.2566f), 0.09f, pc);
        FillCircle(c, x, y, 0.06f, Color::Hex(0xffa23a));
    }
}

void WateringCan(Canvas& c) {  // from above, centred, spout to the right
    Shade(c, 0.2f, 0.25f, 1.2f, 0.7f, 0.3f);
    const Color green = Color::Hex(0x4fb0a0);
    // The spout starts at 0.3, inside the can's radius of 0.6, and is painted first, so the body
    // covers its root.
    c.BeginPath();
    c.MoveTo(0.3f, -0.1f);
    c.LineTo(1.3f, -0.25f);
    c.LineTo(1.3f, 0.05f);
    c.LineTo(0.3f, 0.1f);
    c.SetFill(Darker(green, 0.1f));
    c.Fill();
    FillEllipse(c, 1.35f, -0.1f, 0.12f, 0.2f, Darker(green, 0.2f));
    FillCircle(c, 0, 0, 0.6f, BallPaint(0, 0, 0.6f, -0.2f, -0.2f, Lighter(green, 0.35f), green, Darker(green, 0.2f)));
    FillCircle(c, 0, 0, 0.32f, Darker(green, 0.35f));
    c.BeginPath();
    // The handle is an arc on the left, opposite the spout. Its radius of 0.75 around x -0.1
    // carries it out to -0.85, clear of the body.
    c.Arc(-0.1f, 0, 0.75f, 2.2f, 4.1f);
    c.SetStroke(Darker(green, 0.15f), 0.12f);
    c.Stroke();
}

void Mushrooms(Canvas& c) {  // from above
    for (auto [x, y, r] : {std::tuple{0.f, 0.f, 0.42f}, {0.55f, 0.3f, 0.28f}, {-0.4f, 0.35f, 0.22f}}) {
        // The shadow is painted with its own cap inside the loop, so the shadows of the two
        // smaller mushrooms fall on whatever was painted before them.
        Shade(c, x + 0.12f, y + 0.14f, r * 1.1f, r, 0.3f);
        FillCircle(c, x, y, r,
                   BallPaint(x, y, r, x - r * 0.3f, y - r * 0.3f, Color::Hex(0xff8a7a), Color::Hex(0xe8473e),
                             Color::Hex(0xb83028)));
        for (int i = 0; i < 4; ++i)
            FillCircle(c, x + r * 0.5f * std::cos(i * 1.6f + 0.4f), y + r * 0.5f * std::sin(i * 1.6f + 0.4f), r * 0.13f,
                       White(0.95f));
    }
}

void Snail(Canvas& c) {  // from above, heading right
    Shade(c, 0.1f, 0.15f, 0.7f, 0.35f, 0.3f);
    FillRound(c, -0.55f, -0.14f, 1.2f, 0.28f, 0.14f, Color::Hex(0xe8d2a0));
    Line(c, 0.6f, -0.05f, 0.8f, -0.16f, Color::Hex(0xb89a6a), 0.03f);
    Line(c, 0.6f, 0.05f, 0.8f, 0.16f, Color::Hex(0xb89a6a), 0.03f);
    FillCircle(
        c, -0.05f, 0, 0.36f,
        BallPaint(-0.05f, 0, 0.36f, -0.15f, -0.15f, Color::Hex(0xe8a86a), Color::Hex(0xc47a3a), Color::Hex(0x8a4a22)));
    c.BeginPath();
    // The shell's spiral is a chain of short lines. The angle grows in steps of 0.2 up to 3.5 kPi,
    // one and three quarter turns, while the radius grows evenly from 0 to 0.3, so the line stays
    // inside the shell of radius 0.36. The comparison with 0 is exact, because t starts at that
    // value.
    for (float t = 0; t < 3.5f * kPi; t += 0.2f) {
        const float r = 0.3f * t / (3.5f * kPi);
        if (t == 0) c.MoveTo(-0.05f, 0);
        else c.LineTo(-0.05f + r * std::cos(t), r * std::sin(t));
    }
    c.SetStroke(Color::Hex(0x7a4220), 0.035f);
    c.Stroke();
}

// The light centre of the gradient is moved up and left, in line with the lighting of the round
// things drawn with BallPaint.
void SteppingStone(Canvas& c, float rx, float ry) {
    Shade(c, 0.1f, 0.12f, rx * 1.1f, ry * 1.15f, 0.3f);
    FillEllipse(c, 0, 0, rx, ry,
                Paint::Radial(-rx * 0.2f, -ry * 0.3f, rx, {{0.f, Color::Hex(0xe4e2dc)}, {1.f, Color::Hex(0xb4b0a8)}}));
}

void GardenFront(Canvas& c, Dice& d) {
    // The flower bed takes its rolls from the room's dice. It is the one thing here that does, so
    // the other items stay put when the bed changes.
    Place(c, -6.4f, -2.7f, 1, [&](Canvas& k) { FlowerBed(k, d); });
    Place(c, 6.4f, -2.4f, 1, WateringCan, -0.4f);
    Place(c, -4.0f, -4.9f, 1, Mushrooms);
    Place(c, 4.4f, -4.8f, 1, Snail, 0.3f);
    // The sizes are copied into sx and sy because, before C++20, a lambda may not capture a
    // structured binding by name.
    for (auto [x, y, rx, ry] :
         {std::tuple{-7.4f, -5.1f, 0.6f, 0.42f}, {7.4f, -4.9f, 0.55f, 0.4f}, {2.5f, -5.4f, 0.5f, 0.36f}})
        Place(c, x, y, 1, [sx = rx, sy = ry](Canvas& k) { SteppingStone(k, sx, sy); });
}

// The clover stands at x -3.6, close to the outer edge of the side filler at -4.5. SideFiller
// mirrors the whole drawing for the right side, so the flag that tells the sides apart is not
// needed. Three leaves 2.1 radians apart make about a third of a turn each.
void GardenSide(Canvas& c, Dice&, bool) {
    // Clover by the far edge, seen on wide screens.
    for (float y : {-6.5f, -1.5f, 3.5f, 8.f})
        Place(c, -3.6f, y, 1, [](Canvas& k) {
            for (int i = 0; i < 3; ++i)
                FillCircle(k, 0.12f * std::cos(i * 2.1f), 0.12f * std::sin(i * 2.1f), 0.12f, Color::Hex(0x4f9a3a));
        });
}

// =================================================================================== 4 bathroom

void BathFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    // Large square tiles in one colour, lightened by up to 0.3 at random. The seed is made from
    // the tile's numbers, which keeps a tile's tone the same in the fillers that share it; turning
    // a negative sum into an unsigned seed is well defined.
    Tiles(
        c, x0, y0, x1, y1, 2.f, 2.f, Color::Hex(0xcfc4b4),
        [](int i, int j) {
            Dice d(static_cast<uint32_t>(i * 7349 + j * 9241));
            return Lighter(Color::Hex(0xeee4d6), d.Range(0.f, 0.3f));
        },
        0.12f);
}

void Bathtub(Canvas& c) {  // foot line at 0,0; 6.4 wide
    Shade(c, 0, 0, 3.6f, 0.3f, 0.35f);
    const Color gold = Color::Hex(0xe6c25a);
    for (float x : {-2.7f, 2.7f}) {
        c.BeginPath();
        c.MoveTo(x - 0.25f, -0.45f);
        c.QuadTo(x - 0.3f, -0.05f, x - 0.05f, 0);
        c.LineTo(x + 0.15f, 0);
        c.QuadTo(x + 0.05f, -0.25f, x + 0.25f, -0.45f);
        c.ClosePath();
        c.SetFill(gold);
        c.Fill();
    }
    // Foam over the rim.
    for (int i = 0; i < 12; ++i) {
        // The foam is painted before the tub, so the tub's body and rim cut off its lower half.
        // Its uneven outline comes from sines of the index instead of dice, so it is fixed and
        // uses up no rolls. The twelve bubbles run from -2.8 to 2.7, within the rim.
        const float x = -2.8f + i * 0.5f;
        FillCircle(c, x, -2.45f - 0.12f * std::sin(i * 1.7f), 0.38f + 0.1f * std::cos(i * 2.3f), White(0.95f));
    }
    c.BeginPath();
    c.MoveTo(-3.2f, -2.3f);
    c.LineTo(3.2f, -2.3f);
    c.CubicTo(3.2f, -1.0f, 2.6f, -0.4f, 1.8f, -0.4f);
    c.LineTo(-1.8f, -0.4f);
    c.CubicTo(-2.6f, -0.4f, -3.2f, -1.0f, -3.2f, -2.3f);
    c.ClosePath();
    c.SetFill(Paint::Linear(0, -2.3f, 0, -0.4f, {{0.f, Color::Hex(0xffffff)}, {1.f, Color::Hex(0xd9e6ee)}}));
    c.Fill();
    // The rim is wider than the tub, 6.7 against 6.4, and covers the join between foam and body.
    // The duck is painted after it and so appears to sit on it.
    FillRound(c, -3.35f, -2.5f, 6.7f, 0.3f, 0.15f, Color::Hex(0xf8fbfd));
    Gloss(c, -1.6f, -1.6f, 1.2f, 0.3f, 0.f, 0.4f);
    // Tap and a duck on the rim.
    FillRound(c, 2.6f, -3.2f, 0.18f, 0.75f, 0.08f, Color::Hex(0xc8d2d8));
    FillRound(c, 2.2f, -3.3f, 0.6f, 0.16f, 0.08f, Color::Hex(0xc8d2d8));
    FillEllipse(c, -1.9f, -2.72f, 0.32f, 0.22f, Color::Hex(0xffd23a));
    FillCircle(c, -1.68f, -3.0f, 0.17f, Color::Hex(0xffd23a));
    FillEllipse(c, -1.48f, -2.97f, 0.1f, 0.05f, Color::Hex(0xff8a2a));
    FillCircle(c, -1.66f, -3.05f, 0.03f, Color::Hex(0x2a2a2a));
}

void Sink(Canvas& c) {  // foot at 0,0
    Shade(c, 0, 0, 0.9f, 0.15f, 0.35f);
    // The pedestal rises to -1.6 and the basin's lowest point is at -1.45, so the basin, painted
    // second, overlaps it and hides its upper end.
    c.BeginPath();
    c.MoveTo(-0.3f, 0);
    c.LineTo(-0.22f, -1.6f);
    c.LineTo(0.22f, -1.6f);
    c.LineTo(0.3f, 0);
    c.ClosePath();
    c.SetFill(Paint::Linear(-0.3f, 0, 0.3f, 0, {{0.f, Color::Hex(0xffffff)}, {1.f, Color::Hex(0xd6e2ea)}}));
    c.Fill();
    c.BeginPath();
    c.MoveTo(-1.2f, -2.2f);
    c.LineTo(1.2f, -2.2f);
    c.QuadTo(1.1f, -1.5f, 0, -1.45f);
    c.QuadTo(-1.1f, -1.5f, -1.2f, -2.2f);
    c.SetFill(Paint::Linear(0, -2.2f, 0, -1.45f, {{0.f, Color::Hex(0xffffff)}, {1.f, Color::Hex(0xd6e2ea)}}));
    c.Fill();
    FillRound(c, -1.3f, -2.35f, 2.6f, 0.2f, 0.1f, Color::Hex(0xf8fbfd));
    FillRound(c, -0.08f, -2.85f, 0.16f, 0.5f, 0.06f, Color::Hex(0xc8d2d8));
    FillRound(c, -0.08f, -2.85f, 0.5f, 0.14f, 0.06f, Color::Hex(0xc8d2d8));
    // A cup with toothbrushes.
    FillRound(c, 0.7f, -2.75f, 0.34f, 0.42f, 0.06f, Color::Hex(0x8fd0f0));
    Line(c, 0.8f, -2.7f, 0.72f, -3.15f, Color::Hex(0xff7a8a), 0.06f);
    Line(c, 0.94f, -2.7f, 1.02f, -3.1f, Color::Hex(0x6ac48a), 0.06f);
}

void Mirror(Canvas& c) {  // centred
    Shade(c, 0.1f, 0.12f, 1.35f, 1.6f, 0.22f);
    FillEllipse(c, 0, 0, 1.25f, 1.5f, Color::Hex(0xd9b35a));
    FillEllipse(
        c, 0, 0, 1.1f, 1.35f,
        Paint::Linear(-1.f, -1.3f, 1.f, 1.3f,
                      {{0.f, Color::Hex(0xf4fbff)}, {0.5f, Color::Hex(0xc4e4f2)}, {1.f, Color::Hex(0xe4f4fa)}}));
    // The light streaks are slanted bands from below the glass to above it, so they need the clip
    // to keep them off the golden frame. It is removed before the bulbs, which sit outside the
    // frame.
    c.Save();
    c.BeginPath();
    c.Ellipse(0, 0, 1.1f, 1.35f);
    c.Clip();
    for (float x : {-0.6f, -0.2f}) {
        c.BeginPath();
        c.MoveTo(x, 1.4f);
        c.LineTo(x + 0.9f, -1.4f);
        c.LineTo(x + 1.15f, -1.4f);
        c.LineTo(x + 0.25f, 1.4f);
        c.ClosePath();
        c.SetFill(White(0.45f));
        c.Fill();
    }
    c.Restore();
    // Vanity bulbs round the top.
    for (int i = 0; i < 5; ++i) {
        // The five bulbs run from 1.15 kPi to 1.85 kPi, the upper arc where y points down; the
        // third one, at 1.5 kPi, is exactly at the top. They sit on an ellipse of 1.38 x 1.62,
        // just outside the frame's 1.25 x 1.5.
        const float a = kPi * (1.15f + i * 0.175f);
        const float x = 1.38f * std::cos(a), y = 1.62f * std::sin(a);
        SoftEllipse(c, x, y, 0.3f, 0.3f, Alpha(Color::Hex(0xfff3c8), 0.8f), 0.2f);
        FillCircle(c, x, y, 0.1f, Color::Hex(0xfffbe8));
    }
}

void Towel(Canvas& c) {  // rail at 0,0, towel hanging
    FillRound(c, -0.9f, -0.07f, 1.8f, 0.14f, 0.07f, Color::Hex(0xc8d2d8));
    for (float x : {-0.9f, 0.9f}) FillCircle(c, x, 0, 0.11f, Color::Hex(0xa8b2b8));
    const Color towel = Color::Hex(0xff9aa8);
    FillRound(c, -0.7f, 0, 1.4f, 2.0f, 0.12f,
              Paint::Linear(-0.7f, 0, 0.7f, 0,
                            {{0.f, Darker(towel, 0.08f)}, {0.5f, Lighter(towel, 0.1f)}, {1.f, Darker(towel, 0.1f)}}));
    for (float y : {1.35f, 1.6f}) FillRect(c, -0.7f, y, 1.4f, 0.12f, White(0.85f));
    // A darker strip right under the rail makes the towel look folded over it. It goes over the
    // towel's own shading and therefore comes last.
    FillRect(c, -0.7f, 0.05f, 1.4f, 0.2f, Darker(towel, 0.12f));
}

void Basket(Canvas& c) {  // foot at 0,0
    Shade(c, 0, 0, 0.8f, 0.12f, 0.35f);
    c.BeginPath();
    c.MoveTo(-0.7f, -1.3f);
    c.LineTo(0.7f, -1.3f);
    c.LineTo(0.55f, 0);
    c.LineTo(-0.55f, 0);
    c.ClosePath();
    c.SetFill(Color::Hex(0xd9b27a));
    c.Fill();
    // The basket's outline is still the current path after the fill and becomes the clip for the
    // weave. The lines can then run past the slanted sides without any care for where they end.
    c.Save();
    c.Clip();
    for (float y = -1.25f; y < 0; y += 0.2f) Line(c, -0.8f, y, 0.8f, y, Alpha(Color::Hex(0xa8804a), 0.7f), 0.04f);
    for (float x = -0.7f; x < 0.8f; x += 0.22f)
        Line(c, x, -1.3f, x * 0.8f, 0, Alpha(Color::Hex(0xb89058), 0.6f), 0.03f);
    c.Restore();
    // The laundry and the rim come after the clip is lifted, as both reach above the basket's
    // upper edge at -1.3.
    FillEllipse(c, 0.1f, -1.35f, 0.5f, 0.16f, Color::Hex(0x9fd2ee));
    FillRound(c, -0.75f, -1.4f, 1.5f, 0.14f, 0.07f, Color::Hex(0xc09a62));
}

void BathWall(Canvas& c, Dice&) {
    // The tone changes from row to row and not along a row. As in the kitchen, the tiles go one
    // unit beyond kTopAbove to make up for the move down by 1 in TopFiller.
    Tiles(
        c, -kHalfW, kWallBase, kHalfW, kTopAbove + 1.f, 1.5f, 1.2f, Color::Hex(0xa8cfe0),
        [](int, int j) { return j % 2 ? Color::Hex(0xd2eef9) : Color::Hex(0xc6e8f6); }, 0.08f);
    // A mosaic band at sink height.
    for (float x = -kHalfW; x < kHalfW; x += 0.35f) {
        // A running number for the mosaic stones, which cycle through three colours. Adding 20
        // keeps it positive, so the cast rounds down throughout: x = -10.5 gives 27.14 and so 27,
        // which is the dark blue. The 0.14 left over also keeps small rounding errors in x from
        // skipping a stone.
        const int k = static_cast<int>((x + 20.f) / 0.35f);
        FillRound(c, x + 0.03f, 3.9f, 0.29f, 0.29f, 0.05f,
                  k % 3 == 0   ? Color::Hex(0x3a8ac4)
                  : k % 3 == 1 ? Color::Hex(0x6cb8e6)
                               : Color::Hex(0xf4fbff));
    }
    FillRect(c, -kHalfW, 6.f, 2 * kHalfW, kTopAbove - 6.f,
             Paint::Linear(0, 6.f, 0, kTopAbove, {{0.f, Black(0.f)}, {1.f, Black(0.2f)}}));
    Place(c, -7.2f, kWallBase + 2.9f, 1, Towel);
    // After the move down by 1 the mirror's middle is 4.6 above the pivot, at x -3.4. The
    // BathroomLight prop draws its glow around that very point, so the mirror, the sink below it
    // and the prop belong together.
    Place(c, -3.4f, kWallBase + 4.6f, 1, Mirror);
    Place(c, -3.4f, kWallBase + 0.05f, 1, Sink);
    Place(c, -0.4f, kWallBase + 0.05f, 1, Basket);
    Place(c, 4.9f, kWallBase + 0.1f, 1, Bathtub);
    // Shower rail.
    FillRound(c, 1.6f, 6.4f, 7.f, 0.1f, 0.05f, Color::Hex(0xc8d2d8));
    // The six curtain rings are pushed together at the right end of the rail, 7.4 to 8.5, while
    // the rail itself runs from 1.6 to 8.6.
    for (int i = 0; i < 6; ++i) FillCircle(c, 7.4f + i * 0.22f, 6.42f, 0.08f, Color::Hex(0xa8b2b8));
    // A small round rug in front (only seen above a small board).
    Place(c, 0.f, -1.3f, 1, [](Canvas& k) { Rug(k, 1.8f, 0.8f, {0xff9aa8, 0xffd4da, 0xff9aa8}); });
}

// A named function with just a canvas as argument, which is the form Place expects, so it can be
// passed without a lambda.
void BathMat(Canvas& c) { StripedMat(c, 3.6f, 2.2f, Color::Hex(0x6cb8e6), Color::Hex(0xeef8fd)); }

void RubberDuck(Canvas& c) {  // from above, heading right
    Shade(c, 0.15f, 0.2f, 0.8f, 0.6f, 0.3f);
    // Here y is the duck's yellow and not a coordinate. The parts are layered from body to head to
    // beak, and the eyes lie on both sides of the middle line because the duck is seen from above.
    const Color y = Color::Hex(0xffd23a);
    FillEllipse(c, -0.1f, 0, 0.6f, 0.45f,
                BallPaint(-0.1f, 0, 0.6f, -0.3f, -0.2f, Lighter(y, 0.5f), y, Darker(y, 0.15f)));
    c.BeginPath();
    c.MoveTo(-0.65f, -0.1f);
    c.LineTo(-0.85f, 0);
    c.LineTo(-0.65f, 0.1f);
    c.SetFill(Darker(y, 0.1f));
    c.Fill();
    FillCircle(c, 0.38f, 0, 0.3f, BallPaint(0.38f, 0, 0.3f, 0.3f, -0.1f, Lighter(y, 0.5f), y, Darker(y, 0.12f)));
    FillEllipse(c, 0.72f, 0, 0.16f, 0.12f, Color::Hex(0xff8a2a));
    FillCircle(c, 0.48f, -0.15f, 0.05f, Color::Hex(0x2a2a2a));
    FillCircle(c, 0.48f, 0.15f, 0.05f, Color::Hex(0x2a2a2a));
}

void Slippers(Canvas& c, const Color& col) {  // from above, toes up
    // One slipper drawn twice. The sign moves it to its side and turns it, by 0.12 radians in
    // opposite directions, so the pair is symmetrical without mirroring the canvas.
    for (float s : {-1.f, 1.f}) {
        c.Save();
        c.Translate(s * 0.38f, 0);
        c.Rotate(s * 0.12f);
        Shade(c, 0.1f, 0.12f, 0.38f, 0.75f, 0.3f);
        FillEllipse(c, 0, 0, 0.3f, 0.7f, col);
        FillEllipse(c, 0, -0.3f, 0.28f, 0.34f, Lighter(col, 0.25f));
        FillCircle(c, 0, -0.45f, 0.12f, White(0.9f));
        c.Restore();
    }
}

void Soap(Canvas& c) {  // from above
    Shade(c, 0.1f, 0.15f, 0.7f, 0.5f, 0.3f);
    FillRound(c, -0.55f, -0.35f, 1.1f, 0.7f, 0.3f, Color::Hex(0xd8f0e4));
    FillRound(c, -0.42f, -0.24f, 0.84f, 0.48f, 0.22f, Color::Hex(0xb8e6ce));
    // Soap bubbles beside the bar: a faint fill with a brighter thin ring round it, which makes
    // them look hollow.
    for (auto [x, y, r] :
         {std::tuple{0.6f, -0.4f, 0.16f}, {0.85f, -0.15f, 0.1f}, {0.4f, -0.65f, 0.08f}, {-0.7f, 0.35f, 0.12f}}) {
        FillCircle(c, x, y, r, White(0.35f));
        c.BeginPath();
        c.Circle(x, y, r);
        c.SetStroke(White(0.8f), 0.02f);
        c.Stroke();
    }
}

void BathFront(Canvas& c, Dice&) {
    Place(c, -5.6f, -3.2f, 1, BathMat, 0.08f);
    Place(c, 6.2f, -2.4f, 1, RubberDuck, -0.5f);
    Place(
        c, 4.6f, -4.8f, 1, [](Canvas& k) { Slippers(k, Color::Hex(0xff9aa8)); }, 0.2f);
    Place(c, 7.3f, -4.9f, 1, Soap, 0.3f);
}

// =================================================================================== 5 workshop

void HazardBand(Canvas& c, float x, float y0, float w, float y1) {
    c.Save();
    c.BeginPath();
    c.Rect(x, y0, w, y1 - y0);
    c.Clip();
    FillRect(c, x, y0, w, y1 - y0, Color::Hex(0xffd23a));
    c.BeginPath();
    // The stripes sit on a fixed step of 0.8 whatever y0 is, so bands painted by different fillers
    // join up. Each climbs by w across the band and is 0.4 thick. Starting one unit lower is
    // enough for bands up to 1.4 wide: the first stripe left out begins at least 1.8 below y0 and
    // climbs no more than w + 0.4.
    for (float y = std::floor(y0 / 0.8f) * 0.8f - 1.f; y < y1 + 1.f; y += 0.8f) {
        c.MoveTo(x, y);
        c.LineTo(x + w, y + w);
        c.LineTo(x + w, y + w + 0.4f);
        c.LineTo(x, y + 0.4f);
        c.ClosePath();
    }
    c.SetFill(Color::Hex(0x3a3a40));
    c.Fill();
    c.Restore();
}

// The layers go from the widest to the finest: plain grey, soft blotches, specks, then the cut
// lines and the marked bands. The blotches and specks are seeded by world cell and the lines stand
// at fixed world positions, so the parts of the floor painted by different fillers fit together.
void ShopFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    FillRect(c, x0, y0, x1 - x0, y1 - y0, Color::Hex(0xd2ccc2));
    // Mottled concrete from fixed world cells.
    for (int gx = static_cast<int>(std::floor(x0 / 2)); gx <= static_cast<int>(std::ceil(x1 / 2)); ++gx)
        for (int gy = static_cast<int>(std::floor(y0 / 2)); gy <= static_cast<int>(std::ceil(y1 / 2)); ++gy) {
            Dice d(static_cast<uint32_t>((gx * 73856093) ^ (gy * 19349663)) + 21u);
            SoftEllipse(c, gx * 2 + d.Next() * 2, gy * 2 + d.Next() * 2, d.Range(0.8f, 1.6f), d.Range(0.6f, 1.2f),
                        d.Next() < 0.5f ? Alpha(Color::Hex(0xb0a89c), 0.35f) : Alpha(White(), 0.3f));
        }
    // Finer and denser than the garden's specks, three to a cell and no larger than 0.05, to look
    // like grit.
    Specks(c, x0, y0, x1, y1, 3.f, Alpha(Color::Hex(0x8a9098), 0.5f), 0.02f, 0.05f, 7);
    // Saw cuts of the slab.
    for (float x = std::floor(x0 / 4.f) * 4.f + 2.f; x < x1; x += 4.f)
        Line(c, x, y0, x, y1, Alpha(Color::Hex(0x8a9098), 0.6f), 0.05f);
    // The cuts across lie at multiples of 4, and the ones along y at 2, 6, 10 and so on, so the
    // slabs are 4 units square.
    for (float y = std::floor(y0 / 4.f) * 4.f; y < y1; y += 4.f)
        Line(c, x0, y, x1, y, Alpha(Color::Hex(0x8a9098), 0.6f), 0.05f);
    // The work zone is marked beside the board.
    HazardBand(c, -6.95f, y0, 0.45f, y1);
    HazardBand(c, 6.5f, y0, 0.45f, y1);
}

void Hammer(Canvas& c) {  // hanging from 0,0
    FillRound(c, -0.09f, 0.2f, 0.18f, 1.5f, 0.08f, Color::Hex(0xc8874a));
    FillRound(c, -0.45f, 0.05f, 0.9f, 0.3f, 0.06f, Color::Hex(0x6a7480));
    c.BeginPath();
    c.MoveTo(0.45f, 0.05f);
    c.QuadTo(0.7f, 0.1f, 0.75f, 0.35f);
    c.LineTo(0.45f, 0.35f);
    c.SetFill(Color::Hex(0x6a7480));
    c.Fill();
}

void Wrench(Canvas& c) {  // hanging from 0,0
    FillRound(c, -0.08f, 0.25f, 0.16f, 1.3f, 0.08f, Color::Hex(0x9aa4b0));
    for (float y : {0.2f, 1.6f}) {
        FillCircle(c, 0, y, 0.24f, Color::Hex(0x9aa4b0));
        // The jaws are not cut out but painted in the pegboard's tone. The upper notch covers -0.1
        // to 0.18 and the lower one 1.62 to 1.9, so both open outwards. On a background of another
        // colour they would show up as patches.
        FillRect(c, -0.08f, y - (y < 1 ? 0.3f : -0.02f), 0.16f, 0.28f, Color::Hex(0xd8b88a));
    }
}

void Screwdriver(Canvas& c) {  // hanging from 0,0
    FillRound(c, -0.14f, 0.05f, 0.28f, 0.6f, 0.12f, Color::Hex(0xe84a3a));
    FillRect(c, -0.035f, 0.65f, 0.07f, 0.8f, Color::Hex(0xb8c2cc));
}

void Saw(Canvas& c) {  // hanging from 0,0
    FillRound(c, -0.25f, 0.f, 0.5f, 0.55f, 0.15f, Color::Hex(0xc8874a));
    FillCircle(c, 0, 0.22f, 0.1f, Color::Hex(0xd8b88a));
    c.BeginPath();
    c.MoveTo(-0.2f, 0.5f);
    c.LineTo(0.25f, 0.5f);
    c.LineTo(0.45f, 2.1f);
    // The toothed edge is walked from the tip back to the handle in eight steps of 0.2. Each odd
    // point is pushed out by another 0.06, which makes the teeth, while the steady 0.04 gives the
    // blade its slant. Closing the path joins the last point at 0.7 to the start at 0.5.
    for (int i = 0; i < 8; ++i) c.LineTo(0.05f - i * 0.04f - (i % 2) * 0.06f, 2.1f - i * 0.2f);
    c.ClosePath();
    c.SetFill(Color::Hex(0xc8d0d8));
    c.Fill();
}

void PaintCan(Canvas& c, const Color& col) {  // foot at 0,0
    FillRound(c, -0.35f, -0.75f, 0.7f, 0.75f, 0.06f,
              Paint::Linear(-0.35f, 0, 0.35f, 0,
                            {{0.f, Color::Hex(0xd8dde2)}, {0.5f, Color::Hex(0xf4f6f8)}, {1.f, Color::Hex(0xa8b0b8)}}));
    // The label is a plain band over the shaded metal, and it is the only part that takes the
    // caller's colour.
    FillRect(c, -0.35f, -0.55f, 0.7f, 0.35f, col);
    FillRect(c, -0.35f, -0.8f, 0.7f, 0.08f, Color::Hex(0x8a929a));
    c.BeginPath();
    c.MoveTo(-0.36f, -0.8f);
    c.QuadTo(0, -1.15f, 0.36f, -0.8f);
    c.SetStroke(Color::Hex(0x6a727a), 0.03f);
    c.Stroke();
}

void Vice(Canvas& c) {  // on the bench at 0,0
    const Color blue = Color::Hex(0x4a7ac4);
    FillRound(c, -0.6f, -0.3f, 1.2f, 0.3f, 0.05f, Darker(blue, 0.15f));
    FillRound(c, -0.5f, -0.9f, 0.35f, 0.6f, 0.05f, blue);
    FillRound(c, 0.15f, -0.9f, 0.35f, 0.6f, 0.05f, blue);
    // The screw and its knob stick out to the right as far as 1.21, so the vice is not symmetrical
    // about its foot point.
    FillRound(c, 0.5f, -0.68f, 0.6f, 0.1f, 0.05f, Color::Hex(0xa8b2bc));
    FillCircle(c, 1.12f, -0.63f, 0.09f, Color::Hex(0xa8b2bc));
}

void DeskLamp(Canvas& c) {  // on the bench at 0,0
    SoftEllipse(c, 0.7f, -0.2f, 1.2f, 0.5f, Alpha(Color::Hex(0xfff0b0), 0.5f), 0.2f);
    FillEllipse(c, 0, -0.06f, 0.4f, 0.1f, Color::Hex(0x3a4250));
    Line(c, 0, -0.1f, -0.3f, -1.2f, Color::Hex(0x3a4250), 0.08f);
    Line(c, -0.3f, -1.2f, 0.35f, -1.7f, Color::Hex(0x3a4250), 0.08f);
    // The lamp's head has a space of its own at the end of the upper arm, turned by 0.5 radians.
    // Shade and bulb are drawn upright in it and tilt together.
    c.Save();
    c.Translate(0.4f, -1.7f);
    c.Rotate(0.5f);
    c.BeginPath();
    c.MoveTo(-0.15f, -0.2f);
    c.LineTo(0.15f, -0.2f);
    c.LineTo(0.4f, 0.3f);
    c.LineTo(-0.4f, 0.3f);
    c.ClosePath();
    c.SetFill(Color::Hex(0xe8473e));
    c.Fill();
    FillEllipse(c, 0, 0.3f, 0.3f, 0.07f, Color::Hex(0xfff6c8));
    c.Restore();
}

void ShopWall(Canvas& c, Dice&) {
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove, Color::Hex(0xb8c2cc));
    // Pegboard panel with its holes, and the tools on it.
    FillRect(c, -8.8f, 3.2f, 17.6f, 7.8f,
             Paint::Linear(0, 3.2f, 0, 11.f, {{0.f, Color::Hex(0xe4c594)}, {1.f, Color::Hex(0xd8b884)}}));
    // The holes form one path with a single fill, since there are several hundred of them. Their
    // rows start 0.2 in from the panel's left and lower edges and are 0.45 apart.
    c.BeginPath();
    for (float x = -8.6f; x < 8.7f; x += 0.45f)
        for (float y = 3.4f; y < 11.f; y += 0.45f) c.Circle(x, y, 0.05f);
    c.SetFill(Alpha(Color::Hex(0x7a5a3a), 0.6f));
    c.Fill();
    StrokeRound(c, -8.8f, 3.2f, 17.6f, 7.8f, 0.05f, Color::Hex(0xa8804a), 0.12f);
    // Hangs one tool: first a faint copy, 0.08 to the right and 0.1 lower, as its shadow, then the
    // tool, and finally the peg over the hanging point. The angle is given to both copies so the
    // shadow turns with the tool.
    auto hang = [&](float x, float y, void (*tool)(Canvas&), float a) {
        Place(
            c, x + 0.08f, y - 0.1f, 1,
            [tool](Canvas& k) {
                // The lowered alpha does not leak into the real tool, because Place saves the
                // canvas state before the drawing and restores it afterwards.
                k.SetGlobalAlpha(0.25f);
                tool(k);
            },
            a);
        Place(c, x, y, 1, tool, a);
        FillCircle(c, x, y, 0.07f, Color::Hex(0x8a929a));
    };
    hang(-6.2f, 6.0f, Hammer, 0.f);
    hang(-4.6f, 6.0f, Wrench, 0.f);
    hang(-3.5f, 5.8f, Screwdriver, 0.f);
    hang(-2.8f, 5.8f, Screwdriver, 0.f);
    hang(4.0f, 6.2f, Saw, 0.f);
    hang(5.6f, 6.0f, Wrench, 0.2f);
    hang(6.9f, 5.9f, Hammer, 0.f);
    // The bench: a thick top on legs, cans underneath.
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, 1.6f, Black(0.18f));
    for (float x : {-8.2f, -0.2f, 7.8f}) FillRect(c, x, kWallBase, 0.35f, 1.7f, Color::Hex(0x8a5a34));
    Place(c, -6.6f, kWallBase + 0.05f, 1, [](Canvas& k) { PaintCan(k, Color::Hex(0x4a9ad6)); });
    Place(c, -5.8f, kWallBase + 0.05f, 1, [](Canvas& k) { PaintCan(k, Color::Hex(0xe8473e)); });
    Place(c, 5.6f, kWallBase + 0.05f, 1, [](Canvas& k) { PaintCan(k, Color::Hex(0x6ac44a)); });
    // The legs are 1.7 tall and end exactly here. The bench top is 0.45 thick, so the things on it
    // use top + 0.45 as their foot line; if its thickness changes, those calls have to follow.
    const float top = kWallBase + 1.7f;
    FillRect(c, -kHalfW, top, 2 * kHalfW, 0.45f,
             Paint::Linear(0, top, 0, top + 0.45f, {{0.f, Color::Hex(0xa8703e)}, {1.f, Color::Hex(0xd49a5e)}}));
    FillRect(c, -kHalfW, top - 0.06f, 2 * kHalfW, 0.06f, Black(0.2f));
    Place(c, -5.0f, top + 0.45f, 1, Vice);
    Place(c, 6.2f, top + 0.45f, 1, DeskLamp);
    Place(c, 1.6f, top + 0.45f, 1, [](Canvas& k) { Jar(k, Color::Hex(0x9aa4b0), 0.6f); });
    Place(c, 2.3f, top + 0.45f, 1, [](Canvas& k) { Jar(k, Color::Hex(0xd8a85a), 0.45f); });
    // A hazard line on the floor in front of the bench (only seen above a small board).
    c.Save();
    // HazardBand can only draw bands that run along y, so the space is turned by a quarter to lay
    // one across the floor. Its 11.6 length then runs from -5.8 to 5.8, just inside the part of
    // the filler that lies on the board's side.
    c.Translate(0, -1.0f);
    c.Rotate(-kPi / 2);
    HazardBand(c, -0.2f, -5.8f, 0.4f, 5.8f);
    c.Restore();
}

void Toolbox(Canvas& c) {  // from above, centred
    Shade(c, 0.2f, 0.25f, 1.5f, 0.9f, 0.35f);
    const Color red = Color::Hex(0xe8473e);
    FillRound(c, -1.3f, -0.7f, 2.6f, 1.4f, 0.12f,
              Paint::Linear(0, -0.7f, 0, 0.7f, {{0.f, Lighter(red, 0.15f)}, {1.f, Darker(red, 0.1f)}}));
    FillRect(c, -1.3f, -0.06f, 2.6f, 0.12f, Darker(red, 0.3f));
    FillRound(c, -0.6f, -0.16f, 1.2f, 0.32f, 0.16f, Color::Hex(0x3a3a40));
    // The clasps sit on the dark seam of the lid at y 0, centred on it.
    for (float x : {-1.1f, 1.0f}) FillRect(c, x, -0.12f, 0.1f, 0.24f, Color::Hex(0xc8d0d8));
}

void Gear(Canvas& c, float r, const Color& col) {  // centred
    Shade(c, 0.1f, 0.12f, r * 1.25f, r * 1.25f, 0.3f);
    c.BeginPath();
    const int teeth = 10;
    // Twenty equal sectors of 18 degrees, alternately at the full radius and at 0.82 of it. Each
    // adds the two ends of its outer edge, and the jump between neighbouring radii draws the
    // tooth's flank.
    for (int i = 0; i < teeth * 2; ++i) {
        const float a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        const float rr = i % 2 ? r * 0.82f : r;
        if (i == 0) c.MoveTo(rr * std::cos(a0), rr * std::sin(a0));
        c.LineTo(rr * std::cos(a0), rr * std::sin(a0));
        c.LineTo(rr * std::cos(a1), rr * std::sin(a1));
    }
    c.ClosePath();
    // The hub circle is added to the same path, and the even-odd fill turns it into a hole through
    // which the floor and the gear's own shadow show. With a fill that joins overlapping shapes
    // the hole could close.
    c.Circle(0, 0, r * 0.3f);
    c.SetFill(Paint::Radial(-r * 0.3f, -r * 0.3f, r * 1.2f, {{0.f, Lighter(col, 0.35f)}, {1.f, Darker(col, 0.2f)}}));
    c.Fill(eng::FillRule::EvenOdd);
}

void Nut(Canvas& c) {
    c.BeginPath();
    for (int i = 0; i < 6; ++i) {
        // Six corners, 60 degrees apart. The hole in the middle works as in Gear, with the
        // even-odd rule.
        const float a = i * kPi / 3;
        if (i == 0) c.MoveTo(0.16f * std::cos(a), 0.16f * std::sin(a));
        else c.LineTo(0.16f * std::cos(a), 0.16f * std::sin(a));
    }
    c.ClosePath();
    c.Circle(0, 0, 0.07f);
    c.SetFill(Color::Hex(0x8a929a));
    c.Fill(eng::FillRule::EvenOdd);
}

void CableCoil(Canvas& c, const Color& col, bool glow) {  // from above, centred
    Shade(c, 0.15f, 0.2f, 1.0f, 0.9f, 0.3f);
    if (glow) SoftEllipse(c, 0, 0, 1.4f, 1.3f, Alpha(col, 0.35f), 0.2f);
    // Each turn of the cable is 0.12 narrower than the one outside it, which is just the stroke's
    // width, so the turns touch at the sides. The small drift of 0.03 and 0.02 makes the coil look
    // loosely laid.
    for (int i = 0; i < 4; ++i) {
        c.BeginPath();
        c.Ellipse(0.03f * i, 0.02f * i, 0.8f - i * 0.12f, 0.72f - i * 0.1f);
        c.SetStroke(i % 2 ? Darker(col, 0.15f) : col, 0.12f);
        c.Stroke();
    }
    // The free end starts on the coil and ends under the plug, which is painted last to cover the
    // cut end. The power station reuses the coil with its glow turned on.
    c.BeginPath();
    c.MoveTo(0.7f, 0.3f);
    c.CubicTo(1.2f, 0.6f, 1.1f, 1.1f, 1.7f, 1.2f);
    c.SetStroke(col, 0.12f);
    c.Stroke();
    FillRound(c, 1.6f, 1.05f, 0.4f, 0.3f, 0.06f, Color::Hex(0x3a3a40));
}

void ShopFront(Canvas& c, Dice& d) {
    Place(c, -6.3f, -2.7f, 1, Toolbox, 0.15f);
    Place(c, 6.5f, -2.4f, 1, [](Canvas& k) { Gear(k, 0.8f, Color::Hex(0xa8b2bc)); });
    Place(
        c, 7.4f, -3.9f, 1, [](Canvas& k) { Gear(k, 0.45f, Color::Hex(0xd8a85a)); }, 0.3f);
    Place(c, 4.4f, -4.7f, 1, [](Canvas& k) { CableCoil(k, Color::Hex(0xff8a2a), false); });
    Place(c, -4.2f, -4.8f, 1,
          [](Canvas& k) { SoftEllipse(k, 0, 0, 1.3f, 0.8f, Alpha(Color::Hex(0x3a3a48), 0.45f), 0.4f); });
    // Nuts scattered on and around the dark stain. A turn of up to 1 radian is nearly the 60
    // degrees after which a hexagon looks the same again, so a larger range would add nothing.
    for (int i = 0; i < 6; ++i) Place(c, d.Range(-7.5f, -3.f), d.Range(-5.3f, -4.f), 1, Nut, d.Range(0, 1));
}

// =================================================================================== 6 playroom

void PlayFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    FillRect(c, x0, y0, x1 - x0, y1 - y0, Color::Hex(0xc9e2f8));
    // A soft carpet with big polka dots on a fixed world grid.
    const Color dots[] = {Color::Hex(0xffffff), Color::Hex(0xffe8a0), Color::Hex(0xffc9d8)};
    for (int gx = static_cast<int>(std::floor(x0 / 1.5f)) - 1; gx <= static_cast<int>(std::ceil(x1 / 1.5f)); ++gx)
        for (int gy = static_cast<int>(std::floor(y0 / 1.5f)) - 1; gy <= static_cast<int>(std::ceil(y1 / 1.5f)); ++gy) {
            // Odd rows are shifted by half a step. Adding 2 before the second remainder is needed
            // for rows below zero: for gy = -1 it gives (-1 + 2) % 2 = 1, where the plain
            // remainder would be -1 and shift the row the other way.
            const float x = gx * 1.5f + ((gy % 2 + 2) % 2) * 0.75f, y = gy * 1.5f;
            // The same trick keeps the colour index within 0..2; a negative number cast to size_t
            // would read far outside the array. For gx = -2 and gy = 0 the index is 1.
            FillCircle(c, x, y, 0.24f, Alpha(dots[static_cast<size_t>(((gx + gy * 2) % 3 + 3) % 3)], 0.8f));
        }
    Specks(c, x0, y0, x1, y1, 4.f, Alpha(White(), 0.25f), 0.02f, 0.04f, 13);
}

void Teddy(Canvas& c) {  // sitting, foot at 0,0
    const Color fur = Color::Hex(0xc88a52), light = Color::Hex(0xe8c08a);
    Shade(c, 0, 0, 0.9f, 0.14f, 0.35f);
    // The pairs of limbs are drawn in loops over the two signs. The legs lie behind the body, the
    // arms over it, and the ears are painted before the head, which covers their inner parts.
    for (float s : {-1.f, 1.f}) FillEllipse(c, s * 0.42f, -0.2f, 0.3f, 0.22f, fur);
    FillEllipse(c, 0, -0.75f, 0.58f, 0.62f, fur);
    FillEllipse(c, 0, -0.7f, 0.34f, 0.4f, light);
    for (float s : {-1.f, 1.f}) FillEllipse(c, s * 0.6f, -0.85f, 0.18f, 0.32f, fur);
    for (float s : {-1.f, 1.f}) {
        FillCircle(c, s * 0.34f, -1.85f, 0.18f, fur);
        FillCircle(c, s * 0.34f, -1.85f, 0.09f, light);
    }
    FillCircle(c, 0, -1.55f, 0.45f,
               BallPaint(0, -1.55f, 0.45f, -0.12f, -1.7f, Lighter(fur, 0.25f), fur, Darker(fur, 0.15f)));
    FillEllipse(c, 0, -1.42f, 0.2f, 0.15f, light);
    FillEllipse(c, 0, -1.47f, 0.07f, 0.05f, Color::Hex(0x3a2418));
    FillCircle(c, -0.15f, -1.65f, 0.045f, Color::Hex(0x3a2418));
    FillCircle(c, 0.15f, -1.65f, 0.045f, Color::Hex(0x3a2418));
    c.BeginPath();
    c.MoveTo(-0.25f, -1.12f);
    c.LineTo(0, -1.02f);
    c.LineTo(0.25f, -1.12f);
    c.LineTo(0.2f, -0.98f);
    c.LineTo(-0.2f, -0.98f);
    c.ClosePath();
    c.SetFill(Color::Hex(0xe8473e));
    c.Fill();
}

void Block(Canvas& c, float s, const Color& col, int mark) {  // front view, foot at 0,0
    FillRound(c, -s / 2, -s, s, s, 0.08f,
              Paint::Linear(0, -s, 0, 0, {{0.f, Lighter(col, 0.15f)}, {1.f, Darker(col, 0.08f)}}));
    StrokeRound(c, -s / 2 + 0.08f, -s + 0.08f, s - 0.16f, s - 0.16f, 0.05f, Alpha(White(), 0.7f), 0.05f);
    const Color m = White(0.9f);
    const float cy = -s / 2;
    c.BeginPath();
    // Marks 0, 1 and 2 are a circle, a star and a heart; any other number gives a triangle. The
    // branches just build the path, and the shared fill below paints it. Sizes follow s, so the
    // mark keeps its proportion on the larger blocks of TopBlock.
    if (mark == 0) c.Circle(0, cy, s * 0.2f);
    else if (mark == 1) StarPath(c, 0, cy, s * 0.26f, s * 0.12f, 5);
    else if (mark == 2) HeartPath(c, 0, cy, s * 0.4f);
    else {
        c.MoveTo(0, cy - s * 0.22f);
        c.LineTo(s * 0.22f, cy + s * 0.18f);
        c.LineTo(-s * 0.22f, cy + s * 0.18f);
        c.ClosePath();
    }
    c.SetFill(m);
    c.Fill();
}

void RingStack(Canvas& c) {  // foot at 0,0
    FillRect(c, -0.05f, -1.3f, 0.1f, 1.3f, Color::Hex(0xd8b27a));
    const uint32_t cols[] = {0xe8473e, 0xf59a32, 0xffd23a, 0x6ac44a, 0x4a9ad6};
    for (int i = 0; i < 5; ++i) {
        // The rings shrink from 0.5 to 0.22 towards the top and are painted from the bottom up, so
        // each one overlaps the ring below it.
        const float w = 0.5f - i * 0.07f;
        FillEllipse(c, 0, -0.1f - i * 0.2f, w, 0.12f, Color::Hex(cols[i]));
    }
    FillCircle(c, 0, -1.32f, 0.1f, Color::Hex(0xe8473e));
}

void Drum(Canvas& c) {  // foot at 0,0
    Shade(c, 0, 0, 0.8f, 0.14f, 0.35f);
    FillRect(c, -0.6f, -0.9f, 1.2f, 0.9f, Color::Hex(0xe8473e));
    c.BeginPath();
    for (int i = 0; i < 5; ++i) {
        c.MoveTo(-0.6f + i * 0.3f, -0.85f);
        c.LineTo(-0.45f + i * 0.3f, -0.05f);
    }
    c.SetStroke(Color::Hex(0xffd23a), 0.05f);
    c.Stroke();
    FillEllipse(c, 0, -0.9f, 0.6f, 0.16f, Color::Hex(0xfdf6e8));
    FillEllipse(c, 0, 0, 0.6f, 0.12f, Color::Hex(0xc83a30));
    Line(c, 0.1f, -1.0f, 0.7f, -1.5f, Color::Hex(0xd8b27a), 0.06f);
    FillCircle(c, 0.7f, -1.5f, 0.08f, Color::Hex(0xe8473e));
}

void Bunting(Canvas& c, float x0, float x1, float y, float sag) {  // y-up space
    c.BeginPath();
    c.MoveTo(x0, y);
    // The curve's control point hangs twice the sag below the ends, because a quadratic curve
    // comes only halfway to it: in the middle the string is exactly `sag` lower.
    c.QuadTo((x0 + x1) / 2, y - sag * 2, x1, y);
    c.SetStroke(Color::Hex(0xb89a7a), 0.04f);
    c.Stroke();
    const uint32_t cols[] = {0xff7a8a, 0xffd23a, 0x6ac4e8, 0x8ad46a, 0xc9a0ff};
    // The number of flags follows from the length: 8.5 / 0.8 = 10.6 gives ten flags, 0.85 apart. A
    // string shorter than 0.8 gets none.
    const int n = static_cast<int>((x1 - x0) / 0.8f);
    for (int i = 0; i < n; ++i) {
        const float t = (i + 0.5f) / n;
        const float x = x0 + (x1 - x0) * t;
        // The height of the string at t, from the formula of the same quadratic curve. The
        // matching x is a plain blend of the ends, which holds because the control point lies
        // midway between them. The flags thus hang on the line whatever the sag.
        const float yy = (1 - t) * (1 - t) * y + 2 * (1 - t) * t * (y - sag * 2) + t * t * y;
        c.BeginPath();
        c.MoveTo(x - 0.3f, yy);
        c.LineTo(x + 0.3f, yy);
        c.LineTo(x, yy - 0.6f);
        c.ClosePath();
        c.SetFill(Color::Hex(cols[i % 5]));
        c.Fill();
    }
}

void Rocket(Canvas& c) {  // a drawing pinned on the wall, centred
    FillRect(c, -0.9f, -1.1f, 1.8f, 2.2f, Color::Hex(0xfdfcf8));
    FillCircle(c, 0, -1.0f, 0.08f, Color::Hex(0xe8473e));
    c.BeginPath();
    c.MoveTo(0, -0.8f);
    c.QuadTo(0.35f, -0.4f, 0.3f, 0.4f);
    c.LineTo(-0.3f, 0.4f);
    c.QuadTo(-0.35f, -0.4f, 0, -0.8f);
    c.SetFill(Color::Hex(0x6ac4e8));
    c.Fill();
    FillCircle(c, 0, -0.2f, 0.12f, Color::Hex(0xffd23a));
    // The fins are one shape drawn for both signs of x, attached at the hull's edge 0.3 from the
    // middle.
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(s * 0.3f, 0.1f);
        c.LineTo(s * 0.55f, 0.55f);
        c.LineTo(s * 0.3f, 0.45f);
        c.SetFill(Color::Hex(0xe8473e));
        c.Fill();
    }
    c.BeginPath();
    c.MoveTo(-0.18f, 0.45f);
    c.LineTo(0, 0.85f);
    c.LineTo(0.18f, 0.45f);
    c.SetFill(Color::Hex(0xf59a32));
    c.Fill();
}

void PlayWall(Canvas& c, Dice&) {
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove, Color::Hex(0xfff1c8));
    // Wallpaper of little stars and clouds.
    for (int i = -8; i <= 8; ++i)
        for (int j = 0; j < 9; ++j) {
            // Odd rows are moved by half a step of 1.3, so the pattern is staggered. The columns
            // run from -10.4 to 11.05 and the rows from 1.9 to 10.7, which covers the wall.
            const float x = i * 1.3f + (j % 2) * 0.65f, y = kWallBase + 0.9f + j * 1.1f;
            c.BeginPath();
            // Every third place gets a cloud, made of three overlapping circles in one path, and
            // the others a star. Comparing the remainder with 0 works for negative sums as well.
            if ((i + j) % 3 == 0) {
                c.Circle(x - 0.12f, y, 0.14f);
                c.Circle(x + 0.1f, y + 0.05f, 0.18f);
                c.Circle(x + 0.3f, y, 0.12f);
                c.SetFill(Alpha(Color::Hex(0xa8d8f0), 0.8f));
            } else {
                StarPath(c, x, y, 0.16f, 0.07f, 5);
                c.SetFill(Alpha(Color::Hex(0xffc24a), 0.8f));
            }
            c.Fill();
        }
    FillRect(c, -kHalfW, 6.f, 2 * kHalfW, kTopAbove - 6.f,
             Paint::Linear(0, 6.f, 0, kTopAbove, {{0.f, Black(0.f)}, {1.f, Black(0.18f)}}));
    // The bunting is called without Place because it is written for the wall's own y-up space;
    // through Place it would arch upwards.
    Bunting(c, -9.f, -0.5f, 5.6f, 0.35f);
    Bunting(c, 0.5f, 9.f, 5.6f, 0.35f);
    Place(c, 6.4f, 4.0f, 1, Rocket, 0.08f);
    // A low toy shelf with boxes, a teddy bear and a ring stack on top.
    FillRect(c, -8.8f, kWallBase, 5.8f, 1.8f, Color::Hex(0xfdfaf4));
    const uint32_t boxes[] = {0xff9aa8, 0x9fd2ee, 0xb8e6a0};
    for (int i = 0; i < 3; ++i) {
        const float x = -8.6f + i * 1.9f;
        FillRect(c, x, kWallBase + 0.15f, 1.7f, 1.5f, Color::Hex(0xe8e2d8));
        FillRound(c, x + 0.1f, kWallBase + 0.15f, 1.5f, 1.2f, 0.08f, Color::Hex(boxes[i]));
        FillRound(c, x + 0.55f, kWallBase + 0.95f, 0.6f, 0.14f, 0.07f, Alpha(White(), 0.7f));
    }
    FillRect(c, -8.9f, kWallBase + 1.8f, 6.f, 0.16f, Color::Hex(0xe6ddd0));
    Place(c, -6.6f, kWallBase + 1.95f, 1, Teddy);
    Place(c, -4.2f, kWallBase + 1.95f, 1, RingStack);
    // A tower of blocks and a drum on the right.
    Place(c, 3.9f, kWallBase + 0.05f, 1, [](Canvas& k) { Block(k, 0.9f, Color::Hex(0x6ac4e8), 0); });
    Place(c, 4.8f, kWallBase + 0.05f, 1, [](Canvas& k) { Block(k, 0.9f, Color::Hex(0xff7a8a), 1); });
    // The two lower blocks meet at x 4.35, so the third, centred there and 0.9 higher, rests
    // evenly on both.
    Place(c, 4.35f, kWallBase + 0.95f, 1, [](Canvas& k) { Block(k, 0.9f, Color::Hex(0xffc24a), 2); });
    Place(c, 7.4f, kWallBase + 0.05f, 1, Drum);
    // Marbles in front (only seen above a small board).
    for (auto [x, y, col] : {std::tuple{-1.4f, -1.4f, 0x6ac4e8u},
                             {-0.7f, -1.1f, 0xff7a8au},
                             {0.9f, -1.6f, 0x8ad46au},
                             {1.5f, -1.0f, 0xffc24au}}) {
        const Color k = Color::Hex(col);
        // The marbles are painted straight in the y-up space, so the signs are reversed compared
        // with the items: the shadow goes down with -0.08 and the highlight up with +0.05.
        Shade(c, x + 0.06f, y - 0.08f, 0.2f, 0.16f, 0.3f);
        FillCircle(c, x, y, 0.16f, BallPaint(x, y, 0.16f, x - 0.05f, y + 0.05f, Lighter(k, 0.6f), k, Darker(k, 0.2f)));
    }
}

void TopBlock(Canvas& c, const Color& col, int mark) {  // from above, centred
    Shade(c, 0.15f, 0.2f, 0.75f, 0.75f, 0.3f);
    FillRound(c, -0.55f, -0.55f, 1.1f, 1.1f, 0.1f, col);
    // Block has its foot at 0, so it is placed 0.55 down to centre its 1.1 height on this item.
    // Place flips y, and as this space is already y down, the Scale flips it back; without it the
    // mark would stand on its head and the block would lie off centre.
    Place(c, 0, 0.55f, 1.f, [&](Canvas& k) {
        k.Scale(1.f, -1.f);
        Block(k, 1.1f, col, mark);
    });
}

void BeachBall(Canvas& c) {  // from above, centred
    Shade(c, 0.2f, 0.25f, 1.0f, 0.95f, 0.3f);
    const uint32_t cols[] = {0xe8473e, 0xffffff, 0x4a9ad6, 0xffffff, 0xffd23a, 0xffffff};
    // Six wedges of 60 degrees, each starting from the middle and closed back to it. The shading
    // comes afterwards as one see-through gradient over the whole ball, so the wedges can stay in
    // plain colours.
    for (int i = 0; i < 6; ++i) {
        c.BeginPath();
        c.MoveTo(0, 0);
        c.Arc(0, 0, 0.85f, i * kPi / 3, (i + 1) * kPi / 3);
        c.ClosePath();
        c.SetFill(Color::Hex(cols[i]));
        c.Fill();
    }
    FillCircle(c, 0, 0, 0.14f, Color::Hex(0xfdf6e8));
    FillCircle(c, 0, 0, 0.85f,
               Paint::Radial(-0.3f, -0.3f, 1.2f, {{0.f, White(0.35f)}, {0.5f, White(0.f)}, {1.f, Black(0.2f)}}));
}

void Crayons(Canvas& c) {  // from above
    const uint32_t cols[] = {0xe8473e, 0x4a9ad6, 0x6ac44a, 0xffc24a};
    for (int i = 0; i < 4; ++i) {
        c.Save();
        // Turning before moving shifts each crayon along its own turned axis, so the four spread
        // out like a fan instead of lying in a straight column.
        c.Rotate(-0.5f + i * 0.35f);
        c.Translate(0, i * 0.2f);
        Shade(c, 0.05f, 0.08f, 0.75f, 0.14f, 0.3f);
        FillRound(c, -0.7f, -0.09f, 1.2f, 0.18f, 0.04f, Color::Hex(cols[i]));
        FillRect(c, -0.45f, -0.09f, 0.6f, 0.18f, Alpha(White(), 0.35f));
        c.BeginPath();
        c.MoveTo(0.5f, -0.09f);
        c.LineTo(0.75f, 0);
        c.LineTo(0.5f, 0.09f);
        c.SetFill(Darker(Color::Hex(cols[i]), 0.15f));
        c.Fill();
        c.Restore();
    }
}

void ToyCar(Canvas& c) {  // from above, heading right
    Shade(c, 0.15f, 0.2f, 1.0f, 0.6f, 0.3f);
    // The wheels are painted first, and the car's body hides their inner halves.
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.45f, 0.45f}) FillRound(c, x - 0.2f, y - 0.1f, 0.4f, 0.2f, 0.08f, Color::Hex(0x2a2a30));
    FillRound(c, -0.85f, -0.42f, 1.7f, 0.84f, 0.3f, Color::Hex(0xffc24a));
    FillRound(c, -0.35f, -0.32f, 0.8f, 0.64f, 0.15f, Color::Hex(0x9fd8f0));
    FillRound(c, -0.25f, -0.25f, 0.6f, 0.5f, 0.1f, Color::Hex(0xf5d26a));
    FillCircle(c, 0.8f, -0.25f, 0.07f, Color::Hex(0xfff6c8));
    FillCircle(c, 0.8f, 0.25f, 0.07f, Color::Hex(0xfff6c8));
}

void PlayFront(Canvas& c, Dice&) {
    // The mark 3 on the last block is the triangle from Block's final branch.
    Place(
        c, -6.9f, -2.3f, 1, [](Canvas& k) { TopBlock(k, Color::Hex(0x6ac4e8), 1); }, 0.2f);
    Place(
        c, -5.6f, -3.1f, 1, [](Canvas& k) { TopBlock(k, Color::Hex(0xff7a8a), 2); }, -0.3f);
    Place(
        c, -7.1f, -3.8f, 1, [](Canvas& k) { TopBlock(k, Color::Hex(0xffc24a), 3); }, 0.6f);
    Place(c, 6.4f, -2.6f, 1, BeachBall, 0.4f);
    Place(c, -3.9f, -5.0f, 1, Crayons);
    Place(c, 4.7f, -4.8f, 1, ToyCar, -0.4f);
}

// ============================================================================ 7 power station

void PowerFloor(Canvas& c, float x0, float y0, float x1, float y1) {
    FillRect(c, x0, y0, x1 - x0, y1 - y0, Color::Hex(0x4a5678));
    // Steel plates with a raised diamond tread, bolted at the corners.
    const float s = 2.f;
    // The plates are counted in world steps of 2, so a plate cut by the edge of one filler goes on
    // in the next. Both ends of the range are included, and plates at the border may be painted
    // partly outside the rectangle.
    for (int i = static_cast<int>(std::floor(x0 / s)); i <= static_cast<int>(std::ceil(x1 / s)); ++i)
        for (int j = static_cast<int>(std::floor(y0 / s)); j <= static_cast<int>(std::ceil(y1 / s)); ++j) {
            const float x = i * s, y = j * s;
            FillRect(c, x + 0.04f, y + 0.04f, s - 0.08f, s - 0.08f,
                     Paint::Linear(x, y, x + s, y + s, {{0.f, Color::Hex(0x56648a)}, {1.f, Color::Hex(0x465274)}}));
            c.BeginPath();
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    const float px = x + 0.25f + a * 0.5f, py = y + 0.25f + b * 0.5f;
                    // Neighbouring ridges lean in different directions, flat and steep in turn,
                    // like a chequer. Sixteen of them, 0.5 apart, fill a plate and are stroked
                    // together as one path.
                    const bool turn = (a + b) % 2 == 0;
                    c.MoveTo(px - (turn ? 0.13f : 0.05f), py - (turn ? 0.05f : 0.13f));
                    c.LineTo(px + (turn ? 0.13f : 0.05f), py + (turn ? 0.05f : 0.13f));
                }
            c.SetStroke(Alpha(Color::Hex(0x8a9acb), 0.45f), 0.05f);
            c.Stroke();
            for (float bx : {0.15f, s - 0.15f})
                for (float by : {0.15f, s - 0.15f}) FillCircle(c, x + bx, y + by, 0.05f, Color::Hex(0x8a9acb));
        }
    // Glowing cable channels beside the board.
    for (float x : {-7.5f, 7.5f}) {
        // A channel has three layers: a dark groove 0.5 wide, a glow of 0.7 that spills over its
        // edges and fades out to both sides, and a thin bright core. The same x is used at any
        // height, so the channels run on through the fillers.
        FillRect(c, x - 0.25f, y0, 0.5f, y1 - y0, Color::Hex(0x2a3252));
        FillRect(c, x - 0.35f, y0, 0.7f, y1 - y0,
                 Paint::Linear(x - 0.35f, 0, x + 0.35f, 0,
                               {{0.f, Alpha(Color::Hex(0x5ef6ff), 0.f)},
                                {0.5f, Alpha(Color::Hex(0x5ef6ff), 0.45f)},
                                {1.f, Alpha(Color::Hex(0x5ef6ff), 0.f)}}));
        Line(c, x, y0, x, y1, Color::Hex(0xb8fbff), 0.06f);
    }
}

void Pylon(Canvas& c, float h) {  // foot at 0,0
    const Color steel = Color::Hex(0x7a88b8);
    c.BeginPath();
    c.MoveTo(-h * 0.22f, 0);
    c.LineTo(0, -h);
    c.LineTo(h * 0.22f, 0);
    for (int i = 1; i < 5; ++i) {
        // The legs narrow evenly, so the half width at height i / 5 is 0.22 h * (1 - i / 5). Each
        // step adds a crossbar and two diagonals up to the next level; for i = 4 the next width is
        // 0 and the diagonals meet at the tip.
        const float y = -h * i / 5.f, w = h * 0.22f * (1 - i / 5.f);
        const float y2 = -h * (i + 1) / 5.f, w2 = h * 0.22f * (1 - (i + 1) / 5.f);
        c.MoveTo(-w, y);
        c.LineTo(w, y);
        c.MoveTo(-w, y);
        c.LineTo(w2, y2);
        c.MoveTo(w, y);
        c.LineTo(-w2, y2);
    }
    for (float y : {-h * 0.7f, -h * 0.88f}) {
        c.MoveTo(-h * 0.28f, y);
        c.LineTo(h * 0.28f, y);
    }
    c.SetStroke(steel, 0.07f);
    c.Stroke();
}

// The left edge is at 0, unlike most other items, which are centred on their foot point. The dice
// move the needle of the gauge and pick the lights, so cabinets with different seeds look
// different.
void Cabinet7(Canvas& c, float w, float h, Dice& d) {  // front view, foot at 0,0, left edge at 0
    FillRound(c, 0, -h, w, h, 0.1f,
              Paint::Linear(0, -h, 0, 0, {{0.f, Color::Hex(0x5a6898)}, {1.f, Color::Hex(0x3e4a72)}}));
    StrokeRound(c, 0.1f, -h + 0.1f, w - 0.2f, h - 0.2f, 0.08f, Alpha(Color::Hex(0x8a9acb), 0.6f), 0.04f);
    // Vents.
    for (float y = -0.6f; y > -1.1f; y -= 0.15f)
        Line(c, 0.3f, y, w * 0.45f, y, Alpha(Color::Hex(0x2a3252), 0.9f), 0.06f);
    // A gauge.
    const float gx = w * 0.72f, gy = -h + 0.7f;
    FillCircle(c, gx, gy, 0.38f, Color::Hex(0xe8eef8));
    c.BeginPath();
    c.Arc(gx, gy, 0.3f, kPi * 1.1f, kPi * 1.9f);
    c.SetStroke(Color::Hex(0x6ac44a), 0.06f);
    c.Stroke();
    // The roll changes how far the needle's tip goes to the right, while its height above the
    // centre stays at about 0.24. The 0.25 length factors keep it inside the 0.3 radius of the
    // green arc.
    Line(c, gx, gy, gx + 0.25f * std::cos(-0.9f + d.Range(-0.5f, 0.5f)), gy + 0.25f * std::sin(-1.3f),
         Color::Hex(0xe8473e), 0.04f);
    // Indicator lights.
    const uint32_t lights[] = {0x6aff7a, 0xffd23a, 0xff5a5a, 0x5ef6ff};
    for (int i = 0; i < 4; ++i) {
        const float lx = 0.35f + i * 0.3f, ly = -h + 0.45f;
        // Each light rolls for itself, so colours may repeat within a cabinet. The remainder keeps
        // the index inside the array of four.
        const Color lc = Color::Hex(lights[(i + static_cast<int>(d.Next() * 4)) % 4]);
        SoftEllipse(c, lx, ly, 0.22f, 0.22f, Alpha(lc, 0.6f), 0.2f);
        FillCircle(c, lx, ly, 0.07f, Lighter(lc, 0.5f));
    }
}

void WarningSign(Canvas& c) {  // centred
    c.BeginPath();
    c.MoveTo(0, -0.5f);
    c.LineTo(0.55f, 0.42f);
    c.LineTo(-0.55f, 0.42f);
    c.ClosePath();
    c.SetFill(Color::Hex(0xffd23a));
    c.Fill();
    // The dark border uses the triangle's path again, which is still there after the fill.
    c.SetStroke(Color::Hex(0x2a2a30), 0.06f);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(0.06f, -0.2f);
    c.LineTo(-0.12f, 0.1f);
    c.LineTo(0.02f, 0.1f);
    c.LineTo(-0.06f, 0.32f);
    c.LineTo(0.14f, 0.0f);
    c.LineTo(0.0f, 0.0f);
    c.ClosePath();
    c.SetFill(Color::Hex(0x2a2a30));
    c.Fill();
}

void PowerWall(Canvas& c, Dice& d) {
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, kTopAbove,
             Paint::Linear(0, kWallBase, 0, kTopAbove,
                           {{0.f, Color::Hex(0x3a4478)}, {0.4f, Color::Hex(0x2a3062)}, {1.f, Color::Hex(0x1c2048)}}));
    // The stars take the first rolls from the room's dice. The seed is fixed, so the sky is the
    // same each time the sprite is drawn. They start at y 3, as the cabinets' low wall would hide
    // them further down.
    for (int i = 0; i < 60; ++i) {
        const float x = d.Range(-kHalfW, kHalfW), y = d.Range(3.f, kTopAbove);
        FillCircle(c, x, y, d.Range(0.02f, 0.06f), White(d.Range(0.4f, 0.9f)));
    }
    SoftEllipse(c, 6.5f, 8.2f, 1.4f, 1.4f, Alpha(Color::Hex(0xfff6d8), 0.25f));
    FillCircle(c, 6.5f, 8.2f, 0.55f, Color::Hex(0xfff6d8));
    // The crescent is made by painting a slightly smaller disc, moved up and to the right, over
    // the moon in a tone taken from the sky's gradient. If the sky's colours change, this one has
    // to follow.
    FillCircle(c, 6.75f, 8.35f, 0.48f, Color::Hex(0x2a3062));
    // Distant pylons and their lines.
    const float px[] = {-8.5f, -3.f, 2.5f, 8.f};
    // The pylons' feet are at 2.6, and the low wall painted later reaches 2.7, so it hides where
    // they stand.
    for (float x : px) Place(c, x, 2.6f, 1, [](Canvas& k) { Pylon(k, 4.2f); });
    // Two lines for each gap between neighbouring pylons, three gaps in all. They start 1.1 from a
    // pylon's middle, just inside the ends of its arms at 0.28 * 4.2 = 1.18, and the control point
    // 0.8 lower makes them sag by 0.4.
    for (int i = 0; i + 1 < 4; ++i)
        for (float dy : {6.f, 5.6f}) {
            c.BeginPath();
            c.MoveTo(px[i] + 1.1f, dy);
            c.QuadTo((px[i] + px[i + 1]) / 2, dy - 0.8f, px[i + 1] - 1.1f, dy);
            c.SetStroke(Alpha(Color::Hex(0x5ef6ff), 0.5f), 0.03f);
            c.Stroke();
        }
    // A low wall of control cabinets, joined by glowing cables.
    FillRect(c, -kHalfW, kWallBase, 2 * kHalfW, 1.7f, Color::Hex(0x323c64));
    for (float x : {-9.6f, -6.6f, 3.6f, 6.6f}) {
        // A seed for each cabinet, from its position: about 4, 34, 136 and 166. The added 100
        // keeps the number from going negative, which matters because converting a negative
        // floating value to an unsigned type is undefined. A cabinet further left than -10 would
        // need a larger offset.
        Dice cd(static_cast<uint32_t>(x * 10 + 100));
        Place(c, x, kWallBase + 0.05f, 1, [&](Canvas& k) { Cabinet7(k, 2.8f, 2.9f, cd); });
    }
    // The signs are centred over the two inner cabinets: -6.6 + 1.4 = -5.2 and 3.6 + 1.4 = 5.0.
    // The cabinets end at 3.95 and the signs begin at 4.03.
    Place(c, -5.2f, kWallBase + 3.45f, 1, WarningSign);
    Place(c, 5.0f, kWallBase + 3.45f, 1, WarningSign);
    // The cables join the inner sides of the middle cabinets, at -3.8 and 3.6. Each path is
    // stroked twice, first wide and faint for the glow and then thin and bright for the core, so
    // the order matters.
    for (float y : {kWallBase + 0.5f, kWallBase + 0.8f}) {
        c.BeginPath();
        c.MoveTo(-3.8f, y);
        c.QuadTo(0, y - 0.5f, 3.6f, y);
        c.SetStroke(Alpha(Color::Hex(0x5ef6ff), 0.3f), 0.25f);
        c.Stroke();
        c.SetStroke(Color::Hex(0xb8fbff), 0.07f);
        c.Stroke();
    }
    // A glowing cable on the floor in front (only seen above a small board).
    c.BeginPath();
    // The cable stays within 5.8 of the middle because the filler's part below the pivot line is
    // only 6 wide to either side.
    c.MoveTo(-5.8f, -1.2f);
    c.CubicTo(-2.f, -0.4f, 2.f, -2.f, 5.8f, -1.2f);
    c.SetStroke(Alpha(Color::Hex(0xff6ad5), 0.3f), 0.3f);
    c.Stroke();
    c.SetStroke(Color::Hex(0xffb8ec), 0.07f);
    c.Stroke();
}

void Cone(Canvas& c) {  // from above, centred
    Shade(c, 0.15f, 0.2f, 0.7f, 0.7f, 0.35f);
    FillRound(c, -0.6f, -0.6f, 1.2f, 1.2f, 0.1f, Color::Hex(0x2a2a30));
    FillCircle(c, 0, 0, 0.45f, Color::Hex(0xff8a2a));
    c.BeginPath();
    // The white ring is a stroke 0.1 wide around radius 0.3, between the orange disc and the
    // lighter tip, which suggests the cone's band as seen from above.
    c.Circle(0, 0, 0.3f);
    c.SetStroke(Color::Hex(0xfdf6e8), 0.1f);
    c.Stroke();
    FillCircle(c, 0, 0, 0.12f, Color::Hex(0xffa85a));
}

void Crate(Canvas& c) {  // from above, centred
    Shade(c, 0.2f, 0.25f, 1.1f, 1.1f, 0.35f);
    FillRound(c, -0.9f, -0.9f, 1.8f, 1.8f, 0.1f, Color::Hex(0x6a78a8));
    StrokeRound(c, -0.8f, -0.8f, 1.6f, 1.6f, 0.06f, Color::Hex(0x8a9acb), 0.06f);
    Line(c, -0.8f, -0.8f, 0.8f, 0.8f, Color::Hex(0x8a9acb), 0.08f);
    SoftEllipse(c, 0, 0, 0.7f, 0.7f, Alpha(Color::Hex(0x5ef6ff), 0.45f), 0.2f);
    Place(c, 0, 0, 1, [](Canvas& k) {
        // This second flip undoes the one made by Place, which is called here from a space that is
        // already y down. The bolt is therefore drawn y down like the rest of the crate.
        k.Scale(1.f, -1.f);
        k.BeginPath();
        k.MoveTo(0.1f, -0.45f);
        k.LineTo(-0.25f, 0.05f);
        k.LineTo(0.02f, 0.05f);
        k.LineTo(-0.1f, 0.45f);
        k.LineTo(0.25f, -0.08f);
        k.LineTo(-0.02f, -0.08f);
        k.ClosePath();
        k.SetFill(Color::Hex(0xb8fbff));
        k.Fill();
    });
}

void PowerFront(Canvas& c, Dice& d) {
    Place(c, -6.3f, -2.8f, 1, [](Canvas& k) { CableCoil(k, Color::Hex(0x5ef6ff), true); });
    Place(c, 6.0f, -2.2f, 1, Cone);
    Place(c, 7.1f, -3.3f, 1, Cone);
    Place(c, 4.6f, -4.7f, 1, Crate, 0.2f);
    for (int i = 0; i < 10; ++i) {
        const float x = d.Range(-8.f, 8.f), y = d.Range(-5.5f, -1.f);
        // Keeps the sparks away from the middle, so at most ten are drawn. A skipped spark has
        // used two rolls and a drawn one uses a third for its size, so changing this limit also
        // moves the sparks that follow.
        if (std::fabs(x) < 3.f) continue;
        // The twinkle is drawn with size 1 and scaled by Place, so the roll is the spark's size in
        // world units, 0.15 to 0.3.
        Place(c, x, y, d.Range(0.15f, 0.3f), [](Canvas& k) {
            TwinklePath(k, 0, 0, 1.f);
            k.SetFill(Alpha(Color::Hex(0xb8fbff), 0.8f));
            k.Fill();
        });
    }
}

}  // namespace

const Room& RoomOf(int location) {
    // The rows follow the order of Room's fields: floor, wall, front, side, reach, seed and
    // wallBase. The fillers add 1, 2 or 3 to 31 times the seed, so with seeds that differ no two
    // drawings share a dice sequence; room 7 gets 218, 219 and 220. SideFiller tests for a reach
    // of exactly 9 before it adds the wall's shadow.
    static const Room rooms[7] = {
        {LivingFloor, LivingWall, LivingFront, NoSide, 6.f, 1, kWallBase},
        {KitchenFloor, KitchenWall, KitchenFront, NoSide, 9.f, 2, 0.f},
        {GardenFloor, GardenWall, GardenFront, GardenSide, 9.f, 3, 0.f},
        {BathFloor, BathWall, BathFront, NoSide, 9.f, 4, 0.f},
        {ShopFloor, ShopWall, ShopFront, NoSide, 9.f, 5, 0.f},
        {PlayFloor, PlayWall, PlayFront, NoSide, 9.f, 6, 0.f},
        {PowerFloor, PowerWall, PowerFront, NoSide, 9.f, 7, 0.f},
    };
    // Numbers outside 1..7 are pulled to the nearest room: 0 gives the living room and 9 the power
    // station. The table is static, so the reference stays valid after the call.
    return rooms[std::clamp(location, 1, 7) - 1];
}

}  // namespace art::dressing

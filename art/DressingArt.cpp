// The rooms around the board. Each location is a room seen from above the floor: the board lies on
// the floor, the top filler shows the floor strip behind the board and the room's back wall with
// its furniture seen from the front, the bottom filler shows the floor in front of the board with a
// few things lying on it seen from above, and the side fillers the floor beside the board.
//
// Boxes, pivot-relative and y up (world units):
//   top      x -10.5..10.5, y -4.5..11 (below 0 only the middle -6..6, which stands above a
//            lowered 6 x 6 board and hides behind a 9 x 6 one); the wall's foot is at y = 1 in the
//            living room, whose filler moves with the grid, and on the pivot line elsewhere
//   bottom   x -10.5..10.5, y -11..2.5 (above 0 only the middle)
//   sides    x -4.5..0.3 (left; mirrored on the right), y -10..10
// Floors are painted in world coordinates so the fillers meet without seams (side fillers lie under
// the top and bottom ones, whose T-shaped edges carry the floor's colour out to the box). Location 1 places its
// top and bottom fillers at +-6 or +-9 (by grid size), so its floor does not change along y; the
// other locations always place them at +-9.
//
// Fillers are background pieces: the board tints them grey (0.63 to 0.7) until a win brightens them,
// so they are drawn light. Props are not tinted and are drawn in the tinted fillers' tones.
#include "art/DressingArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "art/DressingKit.h"

namespace art {

using namespace dressing;

namespace {

// The wall's foot: a contact shadow on the floor.
void WallFootShadow(Canvas& c, float x0, float x1, float base) {
    FillRect(c, x0, base - 0.7f, x1 - x0, 0.7f,
             Paint::Linear(0, base, 0, base - 0.7f, {{0.f, Black(0.3f)}, {1.f, Black(0.f)}}));
}

// The T-shaped area a top (or, mirrored, bottom) filler covers: full width beyond its pivot line, only
// the board's width on the board's side of it.
void TeeClip(Canvas& c, float far0, float far1, float near0, float near1) {
    c.BeginPath();
    c.Rect(-kHalfW, far0, 2 * kHalfW, far1 - far0);
    c.Rect(-kStemHalf, near0, 2 * kStemHalf, near1 - near0);
    c.Clip();
}

// Paints a floor over the whole box, nearly clear outside the T and solid inside it. The nearly clear
// paint gives the edge pixels the floor's own colour, so the filtered edge of the T leaves no dark seam
// over the side filler beneath.
void TeeFloor(Canvas& c, const Room& room, float shiftY, float y0, float y1, float far0, float far1, float near0,
              float near1) {
    auto floor = [&] {
        c.Save();
        c.Translate(0, shiftY);
        room.floor(c, -kHalfW, y0, kHalfW, y1);
        c.Restore();
    };
    c.Save();
    c.SetGlobalAlpha(0.02f);
    floor();
    c.Restore();
    c.Save();
    TeeClip(c, far0, far1, near0, near1);
    floor();
    c.Restore();
}

eng::SpriteDef TopFiller(const Room& room) {
    return BoxSprite(-kHalfW, kHalfW, -kTopBelow, kTopAbove, [room](Canvas& c) {
        TeeFloor(c, room, -room.reach, room.reach - kTopBelow, room.reach + kTopAbove, 0, kTopAbove, -kTopBelow, 0.5f);
        c.Save();
        TeeClip(c, 0, kTopAbove, -kTopBelow, 0.5f);
        WallFootShadow(c, -kHalfW, kHalfW, room.wallBase);
        Dice dice(room.seed * 31u + 1u);
        c.Translate(0, room.wallBase - kWallBase);
        room.wall(c, dice);
        c.Restore();
    });
}

eng::SpriteDef BottomFiller(const Room& room) {
    return BoxSprite(-kHalfW, kHalfW, -kBottomBelow, kBottomAbove, [room](Canvas& c) {
        TeeFloor(c, room, room.reach, -room.reach - kBottomBelow, -room.reach + kBottomAbove, -kBottomBelow, 0, -0.5f,
                 kBottomAbove);
        c.Save();
        TeeClip(c, -kBottomBelow, 0, -0.5f, kBottomAbove);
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
        if (room.reach == 9.f) WallFootShadow(c, -kSideOut, kSideOut, room.reach + room.wallBase);
        // The side items are drawn for the left side and mirrored.
        Dice dice(room.seed * 31u + 3u);
        c.Save();
        if (!left) c.Scale(-1.f, 1.f);
        room.side(c, dice, left);
        c.Restore();
    });
}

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
                 Paint::Linear(0, clear, 0, solid,
                               {{0.f, dark.WithAlpha(0.f)}, {0.6f, dark.WithAlpha(0.75f)}, {1.f, dark}}));
        c.Restore();
    });
}

// =================================================================================== props

eng::SpriteDef WindowLight() {
    // Sunbeams from the living-room window (its middle at x -2.3 on the wall) falling across the board.
    return BoxSprite(-10.f, 10.f, -13.f, 6.f, [](Canvas& c) {
        const Color sun = Color::Hex(0xfff2c6);
        for (auto [x0, w0, x1, w1, a] :
             {std::tuple{-3.7f, 1.2f, 1.5f, 3.4f, 0.16f}, {-2.2f, 1.1f, 4.8f, 3.6f, 0.13f}}) {
            c.BeginPath();
            c.MoveTo(x0, 5.0f);
            c.LineTo(x0 + w0, 5.0f);
            c.LineTo(x1 + w1, -12.f);
            c.LineTo(x1, -12.f);
            c.ClosePath();
            c.SetFill(
                Paint::Linear(0, 5.f, 0, -12.f,
                              {{0.f, sun.WithAlpha(a * 1.6f)}, {0.6f, sun.WithAlpha(a)}, {1.f, sun.WithAlpha(0.f)}}));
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

// The kitchen fridge stands at the left end of the counter, its foot on the wall's foot (drawn, like the
// walls, with the foot at kWallBase). It is a
// prop, so it is not tinted: its tones are drawn as the tinted fillers look.
constexpr float kFridgeDim = 0.36f;  // black over it, as a grey level of 160 would do

void FridgeBody(Canvas& c) {  // y up, foot at (0, kWallBase)
    const float x0 = -1.45f, x1 = 1.45f, y0 = kWallBase + 0.15f, y1 = kWallBase + 6.4f;
    const Color body = Color::Hex(0xbfe8dc), edge = Color::Hex(0x8cc8b4);
    FillRect(c, x0 + 0.2f, kWallBase - 0.05f, x1 - x0 - 0.4f, 0.25f, Color::Hex(0x5a6a66));
    Shade(c, 0.3f, kWallBase + 0.05f, 2.2f, 0.35f, 0.4f);
    // A soft shadow on the wall to its right.
    FillRect(c, x1, y0, 0.5f, y1 - y0 - 0.3f,
             Paint::Linear(x1, 0, x1 + 0.5f, 0, {{0.f, Black(0.25f)}, {1.f, Black(0.f)}}));
    FillRound(c, x0, y0, x1 - x0, y1 - y0, 0.5f,
              Paint::Linear(x0, 0, x1, 0,
                            {{0.f, Darker(body, 0.06f)}, {0.35f, Lighter(body, 0.25f)}, {1.f, Darker(body, 0.1f)}}));
    StrokeRound(c, x0, y0, x1 - x0, y1 - y0, 0.5f, edge, 0.05f);
    // Freezer door over the main door.
    const float split = kWallBase + 4.5f;
    Line(c, x0 + 0.08f, split, x1 - 0.08f, split, Darker(edge, 0.2f), 0.06f);
    for (auto [ya, yb] : {std::pair{split - 1.8f, split - 0.4f}, {split + 0.35f, split + 1.2f}}) {
        FillRound(
            c, x1 - 0.42f, ya, 0.16f, yb - ya, 0.08f,
            Paint::Linear(x1 - 0.42f, 0, x1 - 0.26f, 0, {{0.f, Color::Hex(0xf4f8fa)}, {1.f, Color::Hex(0xa8b4bc)}}));
    }
    Gloss(c, x0 + 0.55f, kWallBase + 2.6f, 0.16f, 1.6f, 0.f, 0.35f);
    // A drawing and magnets on the door.
    Place(c, -0.4f, split - 1.1f, 1, [](Canvas& k) {
        k.Rotate(-0.08f);
        FillRect(k, -0.55f, -0.45f, 1.1f, 0.9f, Color::Hex(0xfffdf6));
        FillCircle(k, -0.2f, -0.15f, 0.14f, Color::Hex(0xffc24a));
        k.BeginPath();
        k.MoveTo(-0.45f, 0.35f);
        k.LineTo(-0.05f, 0.02f);
        k.LineTo(0.2f, 0.2f);
        k.LineTo(0.45f, 0.05f);
        k.SetStroke(Color::Hex(0x4a9ad6), 0.05f);
        k.Stroke();
        k.BeginPath();
        k.MoveTo(0.05f, -0.3f);
        k.LineTo(0.25f, -0.05f);
        k.LineTo(0.4f, -0.3f);
        k.SetStroke(Color::Hex(0xe8473e), 0.05f);
        k.Stroke();
    });
    FillCircle(c, -0.4f, split - 0.62f, 0.1f, Color::Hex(0xe8473e));
    FillCircle(c, 0.35f, split - 2.6f, 0.13f, Color::Hex(0xffc24a));
    FillRound(c, -0.9f, split - 3.3f, 0.55f, 0.22f, 0.1f, Color::Hex(0x6ac44a));
    FillCircle(c, -0.2f, split + 0.8f, 0.1f, Color::Hex(0x4a9ad6));
}

eng::SpriteDef Fridge() {
    return BoxSprite(-1.6f, 2.1f, -0.5f, 7.f, [](Canvas& c) {
        c.Translate(0, RoomOf(2).wallBase - kWallBase);
        FridgeBody(c);
        // Dim it as the board dims the room around it.
        c.Save();
        c.BeginPath();
        c.RoundRect(-1.45f, kWallBase + 0.15f, 2.9f, 6.25f, 0.5f);
        c.Rect(-1.25f, kWallBase - 0.05f, 2.5f, 0.25f);
        c.SetFill(Black(kFridgeDim));
        c.Fill();
        c.Restore();
    });
}

// Its far side, in the dark behind it; only wide screens reach that far.
eng::SpriteDef FridgeAtDark() {
    return BoxSprite(-3.6f, -1.35f, -0.5f, 7.f, [](Canvas& c) {
        c.Translate(0, RoomOf(2).wallBase - kWallBase);
        const float y0 = kWallBase + 0.3f, y1 = kWallBase + 6.2f;
        c.BeginPath();
        c.MoveTo(-1.4f, y0 - 0.15f);
        c.LineTo(-2.3f, y0 + 0.3f);
        c.LineTo(-2.3f, y1 - 0.2f);
        c.LineTo(-1.4f, y1 + 0.1f);
        c.ClosePath();
        c.SetFill(Paint::Linear(-2.3f, 0, -1.4f, 0, {{0.f, Color::Hex(0x2e3e3a)}, {1.f, Color::Hex(0x4e625c)}}));
        c.Fill();
        FillRect(c, -3.6f, kWallBase, 1.3f, 7.f,
                 Paint::Linear(-3.6f, 0, -2.3f, 0, {{0.f, Black(0.f)}, {1.f, Black(0.45f)}}));
    });
}

eng::SpriteDef BathroomLight() {
    // The vanity lights round the mirror (at x -3.4, 4.6 above the pivot) light the room: a warm glow
    // round the mirror, a soft pool of light over the board, and a few glints on the wet tiles.
    return BoxSprite(-10.f, 10.f, -15.f, 8.f, [](Canvas& c) {
        const Color warm = Color::Hex(0xfff4d8);
        SoftEllipse(c, -3.4f, 4.6f, 3.2f, 2.6f, Alpha(warm, 0.5f), 0.2f);
        SoftEllipse(c, -2.6f, 0.5f, 5.f, 4.5f, Alpha(warm, 0.22f), 0.1f);
        SoftEllipse(c, -1.2f, -5.f, 8.f, 8.f, Alpha(warm, 0.16f), 0.f);
        Dice d(9);
        for (int i = 0; i < 14; ++i) {
            const float x = d.Range(-6.f, 4.f), y = d.Range(-11.f, 2.f);
            c.BeginPath();
            TwinklePath(c, x, y, d.Range(0.12f, 0.24f));
            c.SetFill(White(d.Range(0.35f, 0.7f)));
            c.Fill();
        }
    });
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
        const dressing::Room& room = dressing::RoomOf(loc);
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
    dressing::RegisterInsectArt(add);
}

}  // namespace art

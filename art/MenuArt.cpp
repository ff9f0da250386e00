// The main menu's art. Index:
//   [locations]  the location cards: a sky in the location's colours over its skyline, a lit bulb
//   [marks]      lock, dots, level buttons, ticks, the set badge, the marker, the coin
//   [pages]      circuit tiles, flags, the spinner, the plate and the highlight mask
//   [register]
#include "art/MenuArt.h"

#include <cmath>

#include "art/ArtKit.h"
#include "art/UiKit.h"

namespace art {

namespace {

using namespace art::uikit;

// Paints the main menu's sprites with vector canvas calls and hands each one to a registry
// callback under a text path. RegisterMenuArt, at the end, is the way in: it joins a path, a size
// and a painter through MakeSprite, and the painters then draw in that sprite's own units, with y
// growing downwards. Their coordinates are literals, so a painter and its registered size have to
// change together. The location cards and tiles also share the colour table below, indexed by
// location minus one, and seed their dice from the location number, so each location has its own
// scatter.
struct LocationLook {
    // The two sky colours make the card's gradient and tint the tile, hills colours both skylines
    // and the ground, and glow is the halo behind the bulb and the faint specks on the tile.
    Color skyTop, skyBottom, hills, glow;
};

// One look per location: dusk violet, teal lagoon, amber desert, forest, ice, magma, night city.
const LocationLook kLooks[7] = {
    {Color::Hex(0x6a4ee0), Color::Hex(0xffa7c8), Color::Hex(0x3c2a8c), Color::Hex(0xffe27a)},
    {Color::Hex(0x1f7fc8), Color::Hex(0x8df0e0), Color::Hex(0x10507a), Color::Hex(0xc8fff4)},
    {Color::Hex(0xe0772a), Color::Hex(0xffe08a), Color::Hex(0x9a4416), Color::Hex(0xfff0b0)},
    {Color::Hex(0x2d9a52), Color::Hex(0xc8f59a), Color::Hex(0x145a32), Color::Hex(0xf0ffb0)},
    {Color::Hex(0x4a8ae8), Color::Hex(0xe4f4ff), Color::Hex(0x2c5cae), Color::Hex(0xffffff)},
    {Color::Hex(0xa8203c), Color::Hex(0xffa04a), Color::Hex(0x5a0c24), Color::Hex(0xffd84a)},
    {Color::Hex(0x151a4a), Color::Hex(0x6a4ac8), Color::Hex(0x0a0c2a), Color::Hex(0x9af0ff)},
};

// ---------------------------------------------------------------------------------------- [locations]

constexpr float kCardW = 8.4f, kCardH = 10.4f;

// Builds one closed silhouette: up from the bottom left, through 15 points across the width, then
// down to the bottom right. Heights are fractions of h measured from the top, so a smaller
// fraction makes a taller peak. The card calls it twice, the second time with location + 3, so the
// value can reach 10; anything above 6 takes the default heights.
void Skyline(Canvas& c, int location, float x, float y, float w, float h, const Color& color) {
    Dice dice(static_cast<uint32_t>(location * 97 + 13));
    c.BeginPath();
    c.MoveTo(x, y + h);
    const int steps = 14;
    for (int i = 0; i <= steps; ++i) {
        // w * i is worked out first and in float, so dividing by the integer step count loses
        // nothing: i = 7 lands exactly halfway across.
        const float px = x + w * i / steps;
        float py = y + h * 0.5f;
        switch (location) {
            case 1: py = y + h * (0.45f + 0.25f * std::sin(i * 0.9f)); break;                    // soft hills
            case 2: py = y + h * (0.7f + 0.15f * std::sin(i * 1.7f)); break;                     // waves
            case 3: py = y + h * (0.5f + 0.35f * std::fabs(std::sin(i * 0.45f))); break;         // dunes
            // Odd points rise to 0.15 and even ones drop to 0.7, which gives the saw-tooth; the
            // dice move each by up to a tenth of h.
            case 4: py = y + h * ((i % 2) ? 0.15f : 0.7f) + dice.Range(-0.1f, 0.1f) * h; break;  // pines
            case 5: py = y + h * ((i % 3 == 0) ? 0.1f : 0.6f); break;                            // ice peaks
            // The summit is just the two neighbouring points 6 and 7, at about 43% and 50% of the
            // width; the other points stay at 0.4 or lower down.
            case 6: py = y + h * (i == 6 ? 0.f : i == 7 ? 0.05f : 0.6f + 0.2f * std::sin(i * 1.3f)); break;  // volcano
            default: py = y + h * dice.Range(0.05f, 0.6f); break;                                            // towers
        }
        // Only the value 7 gets flat roofs: each height is held for a whole step before the next
        // wall. Values 8 to 10 use the same random heights but join them with slopes.
        if (location == 7) {
            c.LineTo(px, py);
            // At the last point this runs one step past x + w. The card's clip hides the
            // overshoot, so a caller without a clip would see it.
            c.LineTo(px + w / steps, py);
        } else {
            c.LineTo(px, py);
        }
    }
    c.LineTo(x + w, y + h);
    c.ClosePath();
    c.SetFill(color);
    c.Fill();
}

// Paints strictly from back to front, so the order of the blocks is the depth of the scene. The
// location must be 1 to 7, because it indexes the colour table with no check.
void DrawLocationCard(Canvas& c, int location) {
    const LocationLook& k = kLooks[location - 1];
    // The 0.2 margin turns the 8.4 x 10.4 sprite into an 8 x 10 card and leaves the shadow room to
    // spread.
    const float x = 0.2f, y = 0.2f, w = kCardW - 0.4f, h = kCardH - 0.4f, r = 0.6f;
    SoftShadowRect(c, x, y + 0.12f, w, h, r, 0.3f, 0.45f);
    // Golden frame.
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetFill(VerticalPaint(y, y + h, {{0.f, kGoldLight}, {0.4f, kGold}, {1.f, kGoldDeep}}));
    c.Fill();
    // The picture's window is inset by 0.16 on each side, so that much of the gold shows as a
    // frame. Everything up to Restore is clipped to it, which lets the layers below overrun their
    // edges freely.
    const float ix = x + 0.16f, iy = y + 0.16f, iw = w - 0.32f, ih = h - 0.32f;
    c.Save();
    c.BeginPath();
    c.RoundRect(ix, iy, iw, ih, r - 0.14f);
    c.Clip();
    c.BeginPath();
    c.Rect(ix, iy, iw, ih);
    // The lower sky colour is given at both 0.75 and 1, so the gradient is finished by three
    // quarters of the way down.
    c.SetFill(VerticalPaint(iy, iy + ih, {{0.f, k.skyTop}, {0.75f, k.skyBottom}, {1.f, k.skyBottom}}));
    c.Fill();
    // Stars or sun rays.
    Dice dice(static_cast<uint32_t>(location * 31 + 7));
    // Positions keep 0.3 away from the sides and stay in the upper 45% of the window, clear of the
    // skylines, which begin at 55%.
    for (int i = 0; i < 22; ++i) {
        c.BeginPath();
        TwinklePath(c, ix + dice.Range(0.3f, iw - 0.3f), iy + dice.Range(0.3f, ih * 0.45f), dice.Range(0.05f, 0.14f));
        c.SetFill(White(dice.Range(0.35f, 0.85f)));
        c.Fill();
    }
    // A big glow and the bulb hanging in the sky.
    const float bx = ix + iw * 0.5f, by = iy + ih * 0.4f;
    SoftEllipse(c, bx, by, 3.2f, 3.2f, Alpha(k.glow, 0.55f));
    // The far skyline goes first, mixed 45% towards the sky colour so that it looks hazy and
    // distant; the near one then overlaps it in the plain hill colour.
    Skyline(c, location, ix - 0.1f, iy + ih * 0.55f, iw + 0.2f, ih * 0.22f,
            Alpha(Mix(k.hills, k.skyBottom, 0.45f), 0.9f));
    // Adding 3 picks a different outline for the near layer: card 1 has soft hills behind and the
    // saw-tooth of case 4 in front.
    Skyline(c, location + 3, ix - 0.1f, iy + ih * 0.66f, iw + 0.2f, ih * 0.2f, k.hills);
    c.BeginPath();
    // The near skyline ends at 0.86 of the height and the ground starts at 0.84, so they overlap
    // and no sky shows between them. The ground's lower end, at 1.04, is cut by the clip.
    c.Rect(ix, iy + ih * 0.84f, iw, ih * 0.2f);
    c.SetFill(Darker(k.hills, 0.25f));
    c.Fill();
    // The string that hangs the bulb.
    c.BeginPath();
    c.MoveTo(bx, iy);
    // The string stops inside the area of the base, which spans by - 1.45 to by - 0.95 and is
    // painted later, so its end is covered.
    c.LineTo(bx, by - 1.2f);
    c.SetStroke(Alpha(kNavyDeep, 0.6f), 0.07f);
    c.Stroke();
    DrawBulbGlass(
        c, bx, by, 0.95f, {.neck = 0.5f, .waistX = 0.55f, .waistY = 0.95f, .shoulderY = 0.6f}, Color::Hex(0xe08410),
        0.09f,
        Paint::Radial(bx, by, 1.3f, bx - 0.25f, by - 0.35f,
                      {{0.f, Color::Hex(0xfffdf0)}, {0.4f, Color::Hex(0xfff08a)}, {1.f, Color::Hex(0xffb21a)}}));
    // The base sits above the glass: the bulb hangs upside down from its string.
    c.BeginPath();
    c.RoundRect(bx - 0.42f, by - 1.45f, 0.84f, 0.5f, 0.1f);
    c.SetFill(VerticalPaint(by - 1.45f, by - 0.95f,
                            {{0.f, Color::Hex(0x6c76a0)}, {0.5f, Color::Hex(0xf0f2fa)}, {1.f, Color::Hex(0x4e5780)}}));
    c.Fill();
    Gloss(c, bx - 0.35f, by - 0.3f, 0.3f, 0.18f, -0.6f, 0.9f);
    // Two charges on the ground, looking up at it.
    const float gy = iy + ih * 0.86f;
    FillCircle(c, bx - 1.6f, gy, 0.62f,
               BallPaint(bx - 1.6f, gy, 0.62f, bx - 1.8f, gy - 0.25f, Color::Hex(0xffb0a8), Color::Hex(0xf5475a),
                         Color::Hex(0xa8163a)));
    FillCircle(c, bx + 1.6f, gy, 0.62f,
               BallPaint(bx + 1.6f, gy, 0.62f, bx + 1.4f, gy - 0.25f, Color::Hex(0xb0e6ff), Color::Hex(0x3c92f5),
                         Color::Hex(0x1a3ea0)));
    // The outer loop picks the charge, red on the left and blue on the right, and the inner one
    // its two eyes.
    for (float sx : {-1.f, 1.f}) {
        const float cx = bx + 1.6f * sx;
        for (float ex : {-0.2f, 0.2f}) {
            FillCircle(c, cx + ex, gy - 0.12f, 0.13f, White());
            // The pupil sits 0.05 higher than the white, which turns the gaze up to the bulb. It
            // reaches about 0.12 from the white's centre, inside the white's radius of 0.13; a
            // larger shift would push it over the edge.
            FillCircle(c, cx + ex + 0.02f, gy - 0.17f, 0.065f, kNavyDeep);
        }
        Gloss(c, cx - 0.2f, gy - 0.35f, 0.22f, 0.12f, -0.5f, 0.7f);
    }
    // The name band at the top (the text is the screen's).
    c.BeginPath();
    // Painted last inside the clip so that it darkens the sky, stars and string under the name,
    // fading to nothing at its lower edge.
    c.Rect(ix, iy, iw, 1.35f);
    c.SetFill(VerticalPaint(iy, iy + 1.35f, {{0.f, Alpha(kNavyDeep, 0.75f)}, {1.f, Alpha(kNavyDeep, 0.f)}}));
    c.Fill();
    // The clip has to go before the rim is stroked: the rim runs along the clip's own edge, and
    // its outer half would otherwise be lost.
    c.Restore();
    // Inner rim.
    c.BeginPath();
    c.RoundRect(ix, iy, iw, ih, r - 0.14f);
    c.SetStroke(Alpha(kGoldEdge, 0.9f), 0.06f);
    c.Stroke();
    Gloss(c, x + w * 0.25f, y + 0.1f, w * 0.2f, 0.05f, 0.f, 0.6f);
}

// ---------------------------------------------------------------------------------------- [marks]

void DrawLock(Canvas& c) {
    // The middle of the 2.4 wide sprite; shackle, body and keyhole are all placed symmetrically
    // around it.
    const float cx = 1.2f;
    SoftShadowRect(c, 0.35f, 1.25f, 1.7f, 1.35f, 0.25f, 0.15f, 0.4f);
    // Shackle.
    c.BeginPath();
    c.MoveTo(cx - 0.55f, 1.3f);
    c.LineTo(cx - 0.55f, 0.85f);
    // With y pointing down, the half turn from pi to 2 pi passes over the top. It starts exactly
    // where the left leg ends and finishes above the right one, so the outline stays unbroken.
    c.Arc(cx, 0.85f, 0.55f, kPi, 2 * kPi);
    c.LineTo(cx + 0.55f, 1.3f);
    // The same path is stroked twice, dark at 0.32 and then light at 0.18, which leaves a dark
    // edge of 0.07 on either side.
    c.SetStroke(Color::Hex(0x4e5780), 0.32f, eng::LineCap::Round);
    c.Stroke();
    c.SetStroke(Color::Hex(0xd8dcf0), 0.18f, eng::LineCap::Round);
    c.Stroke();
    // Body.
    c.BeginPath();
    // The body starts at 1.2 while the shackle's legs reach 1.3, so painting it afterwards hides
    // their round ends.
    c.RoundRect(0.35f, 1.2f, 1.7f, 1.35f, 0.25f);
    c.SetFill(VerticalPaint(1.2f, 2.55f, {{0.f, kGoldLight}, {0.45f, kGold}, {1.f, kGoldDeep}}));
    c.Fill();
    c.SetStroke(kGoldEdge, 0.07f);
    c.Stroke();
    // Keyhole.
    FillCircle(c, cx, 1.75f, 0.16f, Color::Hex(0x5a2e08));
    c.BeginPath();
    // The slot begins at 1.8, inside the round hole that reaches down to 1.91, so the two merge
    // into one keyhole.
    c.MoveTo(cx - 0.09f, 1.8f);
    c.LineTo(cx + 0.09f, 1.8f);
    c.LineTo(cx + 0.12f, 2.2f);
    c.LineTo(cx - 0.12f, 2.2f);
    c.ClosePath();
    c.SetFill(Color::Hex(0x5a2e08));
    c.Fill();
    Gloss(c, cx - 0.4f, 1.38f, 0.4f, 0.09f, 0.f, 0.7f);
}

// Both states share the centre of a 0.6 box, so swapping one sprite for the other does not shift
// the dot.
void DrawDot(Canvas& c, bool on) {
    if (on) {
        SoftEllipse(c, 0.3f, 0.3f, 0.3f, 0.3f, Alpha(kGold, 0.6f));
        FillCircle(c, 0.3f, 0.3f, 0.16f, BallPaint(0.3f, 0.3f, 0.16f, 0.25f, 0.24f, kGoldLight, kGold, kGoldDeep));
    } else {
        FillCircle(c, 0.3f, 0.3f, 0.12f, White(0.45f));
    }
}

// The 1.8 equals the side of the square sprite that both level buttons are registered with; only
// the colours passed in differ.
void DrawLevelButton(Canvas& c, const Candy& k) { DrawRoundButton(c, 1.8f, k); }

// Uses the same box and centre as DrawTickSlot. Its disc has a radius of 0.23 and the slot reaches
// 0.215 with its outline, so a tick laid over a slot covers it completely.
void DrawTick(Canvas& c) {
    FillCircle(c, 0.25f, 0.25f, 0.23f,
               BallPaint(0.25f, 0.25f, 0.23f, 0.2f, 0.17f, kGreen.light, kGreen.mid, kGreen.dark));
    c.BeginPath();
    c.MoveTo(0.14f, 0.26f);
    c.LineTo(0.23f, 0.35f);
    c.LineTo(0.37f, 0.16f);
    c.SetStroke(White(), 0.06f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
}

void DrawTickSlot(Canvas& c) {
    FillCircle(c, 0.25f, 0.25f, 0.2f, Alpha(kNavyDeep, 0.55f));
    c.BeginPath();
    c.Circle(0.25f, 0.25f, 0.2f);
    c.SetStroke(White(0.35f), 0.03f);
    c.Stroke();
}

void DrawCoin(Canvas& c) {
    const float cx = 0.55f, cy = 0.55f, r = 0.46f;
    // The shadow is 0.05 lower than the coin, so its circle ends at 1.06 before any softening,
    // just within the 1.1 sprite.
    SoftShadowCircle(c, cx, cy + 0.05f, r, 0.06f, 0.3f);
    FillCircle(c, cx, cy, r, BallPaint(cx, cy, r, cx - 0.15f, cy - 0.2f, kGoldLight, kGold, kGoldDeep));
    c.BeginPath();
    c.Circle(cx, cy, r * 0.74f);
    c.SetStroke(Alpha(kGoldEdge, 0.7f), 0.05f);
    c.Stroke();
    c.BeginPath();
    StarPath(c, cx, cy, r * 0.45f, r * 0.2f, 5);
    c.SetFill(Color::Hex(0xfff8d8));
    c.Fill();
    c.SetStroke(Alpha(kGoldEdge, 0.6f), 0.025f);
    c.Stroke();
    Gloss(c, cx - 0.15f, cy - 0.25f, 0.16f, 0.08f, -0.6f, 0.8f);
}

void DrawSetBadge(Canvas& c) {
    // A pill with a coin and a padlock: the set is for sale.
    SoftShadowRect(c, 0.05f, 0.1f, 1.5f, 0.62f, 0.31f, 0.06f, 0.3f);
    c.BeginPath();
    // The corner radius of 0.31 is half the height of 0.62, which makes the ends full half
    // circles; change the two together.
    c.RoundRect(0.05f, 0.05f, 1.5f, 0.62f, 0.31f);
    c.SetFill(VerticalPaint(0.05f, 0.67f, {{0.f, kViolet.light}, {0.5f, kViolet.mid}, {1.f, kViolet.dark}}));
    c.Fill();
    c.SetStroke(kViolet.edge, 0.04f);
    c.Stroke();
    FillCircle(c, 0.4f, 0.36f, 0.22f, BallPaint(0.4f, 0.36f, 0.22f, 0.34f, 0.3f, kGoldLight, kGold, kGoldDeep));
    c.BeginPath();
    StarPath(c, 0.4f, 0.36f, 0.1f, 0.045f, 5);
    c.SetFill(White());
    c.Fill();
    // Plus.
    c.BeginPath();
    PlusPath(c, 1.05f, 0.36f, 0.34f, 0.1f);
    c.SetFill(White());
    c.Fill();
}

void DrawMarker(Canvas& c) {
    // A glowing pin that points down at the level played last.
    const float cx = 0.7f;
    SoftEllipse(c, cx, 0.7f, 0.7f, 0.7f, Alpha(kGold, 0.45f));
    c.BeginPath();
    // The outline starts at the tip, climbs the left side, goes over the head and mirrors the same
    // curve back. The tip is at (0.7, 1.75) in a 1.4 x 1.8 sprite, so it is horizontally central
    // and almost at the bottom edge.
    c.MoveTo(cx, 1.75f);
    // The second control point is straight below the start of the arc, so the side arrives
    // vertically and joins the round head without a corner.
    c.CubicTo(cx - 0.2f, 1.4f, cx - 0.55f, 1.05f, cx - 0.55f, 0.65f);
    c.Arc(cx, 0.65f, 0.55f, kPi, 2 * kPi);
    c.CubicTo(cx + 0.55f, 1.05f, cx + 0.2f, 1.4f, cx, 1.75f);
    c.ClosePath();
    c.SetFill(VerticalPaint(0.1f, 1.75f, {{0.f, kRed.light}, {0.45f, kRed.mid}, {1.f, kRed.dark}}));
    c.Fill();
    c.SetStroke(kRed.edge, 0.06f);
    c.Stroke();
    FillCircle(c, cx, 0.65f, 0.3f, White());
    c.BeginPath();
    // Six points form a lightning bolt; the two short steps at 0.7 and 0.6 make its kink. It stays
    // inside the white disc of radius 0.3.
    c.MoveTo(cx + 0.06f, 0.43f);
    c.LineTo(cx - 0.12f, 0.7f);
    c.LineTo(cx + 0.01f, 0.7f);
    c.LineTo(cx - 0.06f, 0.88f);
    c.LineTo(cx + 0.13f, 0.6f);
    c.LineTo(cx, 0.6f);
    c.ClosePath();
    c.SetFill(kGoldDeep);
    c.Fill();
    Gloss(c, cx - 0.25f, 0.3f, 0.2f, 0.1f, -0.6f, 0.8f);
}

// ---------------------------------------------------------------------------------------- [pages]

constexpr float kTile = 10.8f;

// Made to repeat vertically, so whatever touches the top edge must match the bottom edge. The
// location must be 1 to 7, as for the cards.
void DrawTiles(Canvas& c, int location) {
    const LocationLook& k = kLooks[location - 1];
    c.BeginPath();
    c.Rect(0, 0, kTile, kTile);
    // The first and last stops are the same colour, so stacked tiles meet without a visible line.
    c.SetFill(VerticalPaint(
        0, kTile, {{0.f, Darker(k.skyTop, 0.35f)}, {0.5f, Darker(k.hills, 0.2f)}, {1.f, Darker(k.skyTop, 0.35f)}}));
    c.Fill();
    // Circuit traces that meet the tile's edges at the same places top and bottom, so tiles stack.
    Dice dice(static_cast<uint32_t>(location * 53 + 5));
    const Color trace = Alpha(Lighter(k.skyBottom, 0.2f), 0.22f);
    // Nine lanes 1.2 apart run from 0.6 to 10.2, leaving half a gap at each side. All lanes and
    // specks draw from one dice sequence, so adding or removing a roll changes everything after
    // it.
    for (int lane = 0; lane < 9; ++lane) {
        const float x0 = 0.6f + lane * 1.2f;
        float x = x0;
        c.BeginPath();
        c.MoveTo(x, 0);
        float y = dice.Range(1.f, 3.f);
        c.LineTo(x, y);
        // The sidestep is half the lane spacing, so two neighbours that turn towards each other
        // touch but do not cross.
        const float shift = (dice.Next() < 0.5f ? -0.6f : 0.6f);
        c.LineTo(x + shift, y + 0.6f);
        // The second bend comes at least 2 below the first, beyond the 0.6 the diagonal uses, so
        // the trace keeps going down. At most y is 3 + 4 = 7 and the lane is back home at 7.6,
        // well before the edge at 10.8.
        y += dice.Range(2.f, 4.f);
        c.LineTo(x + shift, y);
        c.LineTo(x, y + 0.6f);
        c.LineTo(x, kTile);
        c.SetStroke(trace, 0.09f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        const float py = dice.Range(1.f, kTile - 1.f);
        c.BeginPath();
        // The ring is centred on the lane's home x, so where the trace has stepped aside it sits
        // next to the line.
        c.Circle(x, py, 0.17f);
        c.SetStroke(trace, 0.07f);
        c.Stroke();
    }
    for (int i = 0; i < 26; ++i) {
        const float bx = dice.Range(0.3f, kTile - 0.3f), by = dice.Range(0.3f, kTile - 0.3f);
        SoftEllipse(c, bx, by, dice.Range(0.1f, 0.5f), dice.Range(0.1f, 0.5f), Alpha(k.glow, dice.Range(0.05f, 0.16f)));
    }
}

// The width is fixed at 1.8, the same as W in DrawFlag, and the rounded corners come from the clip
// that is active there.
void Band(Canvas& c, float y, float h, const Color& color) {
    c.BeginPath();
    c.Rect(0, y, 1.8f, h);
    c.SetFill(color);
    c.Fill();
}

// Everything inside Save and Restore is cut to a rounded 1.8 x 1.2 shape, so each case can fill
// plain rectangles up to the edges. Languages 0 to 5 have a case of their own, and any other
// number falls to the last one.
void DrawFlag(Canvas& c, int language) {
    const float W = 1.8f, H = 1.2f;
    c.Save();
    c.BeginPath();
    c.RoundRect(0, 0, W, H, 0.12f);
    c.Clip();
    const Color red = Color::Hex(0xd82a3c), white = White(), blue = Color::Hex(0x1f3c9a);
    switch (language) {
        case 0: {  // the Union flag
            Band(c, 0, H, blue);
            // The diagonals are drawn twice, wide and white first, then narrow and red, leaving
            // 0.09 of white on each side. The 0.2 test only tells the two widths apart, so new
            // widths must stay on either side of it.
            for (float w : {0.32f, 0.14f}) {
                c.BeginPath();
                c.MoveTo(0, 0);
                c.LineTo(W, H);
                c.MoveTo(W, 0);
                c.LineTo(0, H);
                c.SetStroke(w > 0.2f ? white : red, w);
                c.Stroke();
            }
            c.BeginPath();
            // The upright cross covers the diagonals with the same layering: 0.4 of white under
            // 0.24 of red leaves a 0.08 border.
            c.Rect(W * 0.5f - 0.2f, 0, 0.4f, H);
            c.Rect(0, H * 0.5f - 0.2f, W, 0.4f);
            c.SetFill(white);
            c.Fill();
            c.BeginPath();
            c.Rect(W * 0.5f - 0.12f, 0, 0.24f, H);
            c.Rect(0, H * 0.5f - 0.12f, W, 0.24f);
            c.SetFill(red);
            c.Fill();
            break;
        }
        case 1:  // German
            Band(c, 0, 0.4f, Color::Hex(0x1a1a1a));
            Band(c, 0.4f, 0.4f, Color::Hex(0xdd1c1c));
            Band(c, 0.8f, 0.4f, Color::Hex(0xffce00));
            break;
        case 2:  // French
            c.BeginPath();
            c.Rect(0, 0, 0.6f, H);
            c.SetFill(Color::Hex(0x1f3c9a));
            c.Fill();
            c.BeginPath();
            c.Rect(0.6f, 0, 0.6f, H);
            c.SetFill(white);
            c.Fill();
            c.BeginPath();
            c.Rect(1.2f, 0, 0.6f, H);
            c.SetFill(red);
            c.Fill();
            break;
        case 3:  // Spanish
            // The heights 0.3, 0.6 and 0.3 add up to the flag's 1.2, with the middle band twice as
            // deep as the others.
            Band(c, 0, 0.3f, Color::Hex(0xc60b1e));
            Band(c, 0.3f, 0.6f, Color::Hex(0xffc400));
            Band(c, 0.9f, 0.3f, Color::Hex(0xc60b1e));
            break;
        case 4:  // Russian
            Band(c, 0, 0.4f, white);
            Band(c, 0.4f, 0.4f, Color::Hex(0x1c3fae));
            Band(c, 0.8f, 0.4f, Color::Hex(0xd52b1e));
            break;
        case 5:  // Japanese
            Band(c, 0, H, white);
            FillCircle(c, W * 0.5f, H * 0.5f, 0.34f, Color::Hex(0xbc002d));
            break;
        default: {  // Chinese
            Band(c, 0, H, Color::Hex(0xde2910));
            c.BeginPath();
            StarPath(c, 0.35f, 0.33f, 0.2f, 0.08f, 5);
            // The small stars zigzag down beside the large one: x alternates between 0.72 and 0.84
            // while y goes 0.14, 0.27, 0.40, 0.53. All five stars share one path and are filled
            // together.
            for (int i = 0; i < 4; ++i)
                StarPath(c, 0.72f + (i % 2) * 0.12f, 0.14f + i * 0.13f, 0.065f, 0.026f, 5, i * 0.4f);
            c.SetFill(Color::Hex(0xffde00));
            c.Fill();
            break;
        }
    }
    Gloss(c, W * 0.35f, 0.15f, 0.5f, 0.08f, 0.f, 0.35f);
    c.Restore();
    c.BeginPath();
    // Stroked after the clip is gone and inset by 0.02, half the line's width, so its outer side
    // lands exactly on the sprite's edge.
    c.RoundRect(0.02f, 0.02f, W - 0.04f, H - 0.04f, 0.11f);
    c.SetStroke(Black(0.25f), 0.04f);
    c.Stroke();
}

void DrawSpinner(Canvas& c) {
    // Eight beads on a ring, brighter towards the head; the screen turns it.
    const float cx = 0.8f, cy = 0.8f;
    // The angle divides by 8 so that the last bead does not land on the first, while t divides by
    // 7 so that it runs the full 0 to 1. Bead 0 is blue, radius 0.07 and alpha 0.35; bead 7 is
    // gold, radius 0.14 and opaque. The ring is centred in its 1.6 box, so turning the sprite
    // about its middle does not make it wobble.
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * 2 * i / 8.f;
        const float t = static_cast<float>(i) / 7.f;
        FillCircle(c, cx + std::cos(a) * 0.55f, cy + std::sin(a) * 0.55f, 0.07f + 0.07f * t,
                   Alpha(Mix(Color::Hex(0x6faaff), kGold, t), 0.35f + 0.65f * t));
    }
}

void DrawPlate(Canvas& c) {
    // A light rounded plate for the settings rows.
    const float W = 8.f, H = 1.7f;
    // The shadow is 0.04 lower than the plate, and the 0.1 margin around the plate gives it space.
    SoftShadowRect(c, 0.1f, 0.14f, W - 0.2f, H - 0.2f, 0.5f, 0.1f, 0.3f);
    c.BeginPath();
    c.RoundRect(0.1f, 0.1f, W - 0.2f, H - 0.2f, 0.5f);
    c.SetFill(VerticalPaint(0.1f, H - 0.1f, {{0.f, Color::Hex(0xffffff)}, {1.f, Color::Hex(0xe4e6f8)}}));
    c.Fill();
    c.SetStroke(Color::Hex(0xb8bce8), 0.05f);
    c.Stroke();
}

void DrawMask(Canvas& c) {
    // A glowing ring that frames what the player should touch first.
    SoftEllipse(c, 1.f, 1.f, 1.f, 1.f, Alpha(kGold, 0.25f));
    c.BeginPath();
    // Only the outline is stroked, so what lies under the ring stays visible through the faint
    // glow.
    c.RoundRect(0.12f, 0.12f, 1.76f, 1.76f, 0.5f);
    c.SetStroke(Alpha(kGoldLight, 0.95f), 0.08f);
    c.Stroke();
}

}  // namespace

namespace menu {
// These three build the path from the number without checking it. Registration uses them too, so
// lookups that go through them cannot drift from the registered names; only locations 1 to 7 and
// languages 0 to 6 are registered.
std::string LocationCard(int location) { return "Menu/Location/" + std::to_string(location); }
std::string Tiles(int location) { return "Menu/Tiles/" + std::to_string(location); }
std::string Flag(int language) { return "Menu/Flag/" + std::to_string(language); }
}  // namespace menu

// ---------------------------------------------------------------------------------------- [register]

void RegisterMenuArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    // The lambdas capture the number by value, so each painter keeps its own location and does not
    // depend on the loop variable.
    for (int n = 1; n <= 7; ++n) {
        add(menu::LocationCard(n), MakeSprite(kCardW, kCardH, [n](Canvas& c) { DrawLocationCard(c, n); }));
        add(menu::Tiles(n), MakeSprite(kTile, kTile, [n](Canvas& c) { DrawTiles(c, n); }));
    }
    // Language 6 has no case of its own in DrawFlag and reaches the default branch.
    for (int l = 0; l <= 6; ++l) add(menu::Flag(l), MakeSprite(1.8f, 1.2f, [l](Canvas& c) { DrawFlag(c, l); }));
    // Painters that take only a canvas are passed directly; those with a further argument are
    // wrapped in a lambda that fixes it. The sizes repeat the literals inside the painters, such
    // as 2.4 here against the lock's centre at 1.2.
    add(menu::kLock, MakeSprite(2.4f, 2.8f, DrawLock));
    add(menu::kDotOn, MakeSprite(0.6f, 0.6f, [](Canvas& c) { DrawDot(c, true); }));
    add(menu::kDotOff, MakeSprite(0.6f, 0.6f, [](Canvas& c) { DrawDot(c, false); }));
    add(menu::kLevelButton, MakeSprite(1.8f, 1.8f, [](Canvas& c) { DrawLevelButton(c, kYellow); }));
    add(menu::kTutorialButton, MakeSprite(1.8f, 1.8f, [](Canvas& c) { DrawLevelButton(c, kGreen); }));
    add(menu::kTick, MakeSprite(0.5f, 0.5f, DrawTick));
    add(menu::kTickSlot, MakeSprite(0.5f, 0.5f, DrawTickSlot));
    add(menu::kSetBadge, MakeSprite(1.6f, 0.75f, DrawSetBadge));
    add(menu::kMarker, MakeSprite(1.4f, 1.8f, DrawMarker));
    add(menu::kCoin, MakeSprite(1.1f, 1.1f, DrawCoin));
    add(menu::kSpinner, MakeSprite(1.6f, 1.6f, DrawSpinner));
    add(menu::kPlate, MakeSprite(8.f, 1.7f, DrawPlate));
    add(menu::kMask, MakeSprite(2.f, 2.f, DrawMask));
}

}  // namespace art

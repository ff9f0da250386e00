// Index: [wheel] [icons] [store] [photographs] [register]
#include "art/RewardsArt.h"

#include <cmath>

#include "art/UiKit.h"

namespace art {

namespace {

using namespace art::uikit;

// RegisterRewardsArt makes one wedge for each entry, and DrawWheelIcon picks from the list with i
// % 5, so that 5 has to follow the list's length. A new name also needs its own test in CandyOf,
// or it is drawn blue.
const char* const kColours[] = {"blue", "green", "red", "yellow", "violet"};

// Blue has no test of its own: it is the fallback, which an empty or unlisted name reaches too.
// The result refers to a palette entry, not a temporary, so RegisterRewardsArt can keep its
// address.
const Candy& CandyOf(const std::string& name) {
    if (name == "green") return kGreen;
    if (name == "red") return kRed;
    if (name == "yellow") return kYellow;
    if (name == "violet") return kViolet;
    return kBlue;
}

constexpr float kC = rewards::kWheelBox * 0.5f;  // the wheel's centre in its box
// With the centre at 3.7 this leaves 0.5 around the wedges. The rim needs it: its outer edge lies
// at 3.52, and half its outline brings that to 3.55.
constexpr float kR = 3.2f;                       // the wedges' radius
// Half of a wedge's 30 degrees, in radians. Twelve wedges close the circle only while this stays
// at 15.
constexpr float kHalf = 15.f * kPi / 180.f;

// ---------------------------------------------------------------------------------------- [wheel]

void DrawWedge(Canvas& c, const Candy& k) {
    // The wedge therefore runs from -105 to -75 degrees, evenly about the vertical.
    const float up = -kPi * 0.5f;  // y grows downwards in the box
    c.BeginPath();
    c.MoveTo(kC, kC);
    c.Arc(kC, kC, kR, up - kHalf, up + kHalf);
    c.ClosePath();
    // The gradient is centred on the wedge's tip and not on its middle, so wedges turned side by
    // side shade as one disc, light at the hub and dark at the rim.
    c.SetFill(Paint::Radial(kC, kC, kR, {{0.f, k.light}, {0.55f, k.mid}, {1.f, k.dark}}));
    c.Fill();
    c.SetStroke(Lighter(k.light, 0.4f), 0.05f);
    c.Stroke();
}

void DrawRim(Canvas& c) {
    SoftShadowCircle(c, kC, kC + 0.12f, kR + 0.28f, 0.3f, 0.35f);
    c.BeginPath();
    c.Circle(kC, kC, kR + 0.32f);
    // The inner circle is 0.02 smaller than the wedges' radius, so the gold overlaps their outer
    // ends and leaves no gap.
    c.Circle(kC, kC, kR - 0.02f);
    c.SetFill(VerticalPaint(kC - kR, kC + kR, {{0.f, kGoldLight}, {0.5f, kGold}, {1.f, kGoldDeep}}));
    // Even-odd filling turns the inner circle into a hole; without it the gold could cover the
    // whole wheel.
    c.Fill(eng::FillRule::EvenOdd);
    c.BeginPath();
    c.Circle(kC, kC, kR + 0.32f);
    c.SetStroke(kGoldEdge, 0.06f);
    c.Stroke();
    // Studs between the segments.
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6.f - kPi * 0.5f;
        // The radius 3.35 is the middle of the gold band, which runs from 3.18 to 3.52, so a stud
        // of 0.08 keeps 0.09 of gold on either side.
        FillCircle(c, kC + std::cos(a) * (kR + 0.15f), kC + std::sin(a) * (kR + 0.15f), 0.08f, Color::Hex(0xfff9e0));
    }
}

// The hub is small but is drawn about the centre of the full wheel box, so it lines up with the
// wedges and the rim when all are placed at the same point.
void DrawHub(Canvas& c) {
    SoftShadowCircle(c, kC, kC + 0.06f, 0.55f, 0.15f, 0.35f);
    FillCircle(c, kC, kC, 0.55f, BallPaint(kC, kC, 0.55f, kC - 0.15f, kC - 0.2f, kGoldLight, kGold, kGoldDeep));
    FillCircle(c, kC, kC, 0.28f,
               BallPaint(kC, kC, 0.28f, kC - 0.08f, kC - 0.1f, Color::Hex(0xffffff), kNavyLine, kNavy));
}

void DrawPointer(Canvas& c) {
    // A drop pointing down at the rim, 1.2 x 1.5.
    c.BeginPath();
    c.MoveTo(0.6f, 1.45f);
    c.CubicTo(0.35f, 1.0f, 0.08f, 0.8f, 0.08f, 0.55f);
    // The arc starts where the left curve ended, at x = 0.6 - 0.52 = 0.08, passes over the top and
    // ends at 1.12, where the right curve takes over. A change of its centre or radius must move
    // those two points as well.
    c.Arc(0.6f, 0.55f, 0.52f, kPi, 2 * kPi);
    c.CubicTo(1.12f, 0.8f, 0.85f, 1.0f, 0.6f, 1.45f);
    c.ClosePath();
    FillAndOutline(c, VerticalPaint(0.f, 1.45f, {{0.f, kRed.light}, {0.5f, kRed.mid}, {1.f, kRed.dark}}), kRed.edge,
                   0.06f);
    FillCircle(c, 0.6f, 0.55f, 0.2f, White(0.9f));
}

void DrawDot(Canvas& c) {
    SoftEllipse(c, 0.3f, 0.3f, 0.3f, 0.3f, White(1.f), 0.35f);
    FillCircle(c, 0.3f, 0.3f, 0.1f, White());
}

// ---------------------------------------------------------------------------------------- [icons]

void DrawSpinIcon(Canvas& c) {
    // Two arrows chasing each other round a circle, on a violet token.
    FillCircle(c, 0.5f, 0.5f, 0.48f,
               BallPaint(0.5f, 0.5f, 0.48f, 0.38f, 0.32f, kViolet.light, kViolet.mid, kViolet.dark));
    c.SetStroke(White(), 0.09f);
    for (int i = 0; i < 2; ++i) {
        // Each arc stops 0.7 radians short of a half turn. The first runs from 0.3 to about 2.74
        // and the second starts at about 3.44, which leaves the gap for the arrowhead.
        const float a0 = i * kPi + 0.3f, a1 = a0 + kPi - 0.7f;
        c.BeginPath();
        c.Arc(0.5f, 0.5f, 0.27f, a0, a1);
        c.Stroke();
        const float ex = 0.5f + std::cos(a1) * 0.27f, ey = 0.5f + std::sin(a1) * 0.27f;
        const float tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
        c.BeginPath();
        c.MoveTo(ex + tx * 0.14f, ey + ty * 0.14f);
        // The base corners lie 0.11 to either side of the arc's end, across the direction of
        // travel: this one towards the centre, the next away from it.
        c.LineTo(ex - ty * 0.11f, ey + tx * 0.11f);
        c.LineTo(ex + ty * 0.11f, ey - tx * 0.11f);
        c.ClosePath();
        c.SetFill(White());
        c.Fill();
    }
}

void DrawNothingIcon(Canvas& c) {
    // An empty grey ring with a cross: this segment pays nothing.
    c.BeginPath();
    c.Circle(0.5f, 0.5f, 0.4f);
    c.SetStroke(White(0.85f), 0.09f);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(0.33f, 0.33f);
    c.LineTo(0.67f, 0.67f);
    c.MoveTo(0.67f, 0.33f);
    c.LineTo(0.33f, 0.67f);
    c.Stroke();
}

void DrawWheelIcon(Canvas& c) {
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3.f - kPi * 0.5f;
        c.BeginPath();
        c.MoveTo(0.5f, 0.5f);
        c.Arc(0.5f, 0.5f, 0.42f, a, a + kPi / 3.f);
        c.ClosePath();
        // There are six slices but five colours, so the last slice wraps round to blue.
        const Candy& k = CandyOf(kColours[i % 5]);
        c.SetFill(k.mid);
        c.Fill();
    }
    c.BeginPath();
    c.Circle(0.5f, 0.5f, 0.42f);
    c.SetStroke(kGold, 0.06f);
    c.Stroke();
    FillCircle(c, 0.5f, 0.5f, 0.08f, kGoldLight);
}

void DrawPhotoIcon(Canvas& c) {
    // A camera.
    c.BeginPath();
    c.RoundRect(0.08f, 0.28f, 0.84f, 0.58f, 0.1f);
    c.SetFill(White());
    c.Fill();
    c.BeginPath();
    c.RoundRect(0.32f, 0.17f, 0.36f, 0.16f, 0.05f);
    c.Fill();
    FillCircle(c, 0.5f, 0.57f, 0.2f, kNavy);
    FillCircle(c, 0.5f, 0.57f, 0.12f, kNavyLine);
    FillCircle(c, 0.46f, 0.53f, 0.04f, White(0.9f));
}

void DrawExclaim(Canvas& c) {
    FillCircle(c, 0.5f, 0.5f, 0.47f, BallPaint(0.5f, 0.5f, 0.47f, 0.38f, 0.3f, kRed.light, kRed.mid, kRed.dark));
    c.BeginPath();
    c.RoundRect(0.43f, 0.18f, 0.14f, 0.44f, 0.07f);
    c.SetFill(White());
    c.Fill();
    FillCircle(c, 0.5f, 0.76f, 0.08f, White());
}

// ---------------------------------------------------------------------------------------- [store]

void DrawTile(Canvas& c, bool on) {
    const float w = 2.2f, h = 2.6f;
    SoftShadowRect(c, 0.08f, 0.14f, w - 0.16f, h - 0.2f, 0.25f, 0.12f, 0.3f);
    c.BeginPath();
    // The inset of 0.06 is half the thicker outline of 0.12, so the gold outline just reaches the
    // sprite's edge and is not cut off.
    c.RoundRect(0.06f, 0.06f, w - 0.12f, h - 0.16f, 0.25f);
    c.SetFill(VerticalPaint(0.f, h, {{0.f, Color::Hex(0x3a4496)}, {1.f, kNavy}}));
    c.Fill();
    c.SetStroke(on ? kGold : kNavyLine, on ? 0.12f : 0.05f);
    c.Stroke();
}

// ---------------------------------------------------------------------------------------- [photographs]

// 1.5 x 1.34: a white print with the photograph's window (1.26 x 1.1) in the middle.
void DrawFrame(Canvas& c) {
    SoftShadowRect(c, 0.04f, 0.08f, 1.42f, 1.24f, 0.05f, 0.08f, 0.35f);
    c.BeginPath();
    c.RoundRect(0.02f, 0.02f, 1.46f, 1.3f, 0.04f);
    c.SetFill(Color::Hex(0xfbf6ea));
    c.Fill();
    c.BeginPath();
    // The margin is 0.12 on all four sides. DrawUnknown fills a sprite of exactly this window's
    // size, so the two sizes must change together.
    c.Rect(0.12f, 0.12f, 1.26f, 1.1f);
    c.SetFill(Color::Hex(0x2a2f5c));
    c.Fill();
}

void DrawUnknown(Canvas& c) {
    c.BeginPath();
    c.Rect(0.f, 0.f, 1.26f, 1.1f);
    c.SetFill(VerticalPaint(0.f, 1.1f, {{0.f, Color::Hex(0x3c4478)}, {1.f, Color::Hex(0x262b56)}}));
    c.Fill();
    // A question mark.
    c.BeginPath();
    c.Arc(0.63f, 0.42f, 0.17f, kPi, 2.2f * kPi);
    c.QuadTo(0.63f, 0.6f, 0.63f, 0.68f);
    c.SetStroke(White(0.55f), 0.1f);
    c.Stroke();
    FillCircle(c, 0.63f, 0.86f, 0.06f, White(0.55f));
}

}  // namespace

namespace rewards {
std::string Wedge(const std::string& colour) { return "Wheel/Wedge/" + colour; }
// The empty name is caught first because CandyOf would turn it into blue. Other names outside the
// list still get blue's light tone.
Color SegmentColour(const std::string& colour) {
    if (colour.empty()) return White();
    return CandyOf(colour).light;
}
}  // namespace rewards

// ---------------------------------------------------------------------------------------- [register]

void RegisterRewardsArt(const AddSprite& add) {
    for (const char* name : kColours) {
        // The lambda copies this pointer to the palette entry, so it doesn't depend on the loop's
        // variables after the pass ends.
        const Candy* k = &CandyOf(name);
        add(rewards::Wedge(name),
            MakeSprite(rewards::kWheelBox, rewards::kWheelBox, [k](Canvas& c) { DrawWedge(c, *k); }));
    }
    add(rewards::kRim, MakeSprite(rewards::kWheelBox, rewards::kWheelBox, DrawRim));
    add(rewards::kHub, MakeSprite(rewards::kWheelBox, rewards::kWheelBox, DrawHub));
    add(rewards::kPointer, MakeSprite(1.2f, 1.5f, DrawPointer));
    add(rewards::kDot, MakeSprite(0.6f, 0.6f, DrawDot));
    add(rewards::kIconSpin, MakeSprite(1.f, 1.f, DrawSpinIcon));
    add(rewards::kIconNothing, MakeSprite(1.f, 1.f, DrawNothingIcon));
    add(rewards::kIconWheel, MakeSprite(1.f, 1.f, DrawWheelIcon));
    add(rewards::kIconPhoto, MakeSprite(1.f, 1.f, DrawPhotoIcon));
    add(rewards::kIconExclaim, MakeSprite(1.f, 1.f, DrawExclaim));
    // Both tiles share one drawing and differ in the outline alone. The size here must equal w and
    // h in DrawTile.
    add(rewards::kStoreTile, MakeSprite(2.2f, 2.6f, [](Canvas& c) { DrawTile(c, false); }));
    add(rewards::kStoreTileOn, MakeSprite(2.2f, 2.6f, [](Canvas& c) { DrawTile(c, true); }));
    add(rewards::kMementoFrame, MakeSprite(1.5f, 1.34f, DrawFrame));
    add(rewards::kMementoUnknown, MakeSprite(1.26f, 1.1f, DrawUnknown));
}

}  // namespace art

// The backdrop behind the board: a deep indigo night with soft lights, faint circuit traces and
// floating bokeh, darkening towards the edges. Dark enough that the bright board reads on top of it.
#include <cmath>
#include <vector>

#include "art/ArtKit.h"
#include "art/UiArt.h"

namespace art {

namespace {

constexpr float kBackdropWidth = 16.f;  // the camera shows about 15 x 26.4 units
constexpr float kBackdropHeight = 28.f;

struct Point {
    float x, y;
};

// Printed-circuit traces: runs of straight legs on a half-unit grid that turn by 45 degrees, with a
// ring pad at each end and a via at some of the bends.
void DrawTraces(Canvas& c, Dice& dice) {
    const float w = kBackdropWidth, h = kBackdropHeight;
    std::vector<Point> pads, vias;
    c.BeginPath();
    for (int run = 0; run < 18; ++run) {
        float x = std::round(dice.Range(0.5f, w - 0.5f) * 2.f) / 2.f;
        float y = std::round(dice.Range(0.5f, h - 0.5f) * 2.f) / 2.f;
        int dir = static_cast<int>(dice.Next() * 4.f) * 2;  // eighths of a turn; start on an axis
        c.MoveTo(x, y);
        pads.push_back({x, y});
        const int legs = 2 + static_cast<int>(dice.Next() * 3.f);
        for (int leg = 0; leg < legs; ++leg) {
            const float len = (dir % 2 == 0 ? 1.f : 0.7071f) * std::round(dice.Range(1.f, 3.5f) * 2.f) / 2.f;
            const float a = kPi * 0.25f * dir;
            x += std::cos(a) * len;
            y += std::sin(a) * len;
            c.LineTo(x, y);
            if (leg + 1 < legs) {
                if (dice.Next() < 0.3f) vias.push_back({x, y});
                dir = (dir + (dice.Next() < 0.5f ? 1 : 7)) % 8;
            }
        }
        pads.push_back({x, y});
    }
    c.SetStroke(Alpha(Color::Hex(0x9aa8ff), 0.07f), 0.06f, eng::LineCap::Butt, eng::LineJoin::Miter);
    c.Stroke();

    c.BeginPath();
    for (const Point& p : pads) c.Circle(p.x, p.y, 0.13f);
    c.SetStroke(Alpha(Color::Hex(0xaab6ff), 0.11f), 0.05f);
    c.Stroke();
    c.BeginPath();
    for (const Point& p : vias) c.Circle(p.x, p.y, 0.07f);
    for (const Point& p : pads) c.Circle(p.x, p.y, 0.045f);
    c.SetFill(Alpha(Color::Hex(0xb8c2ff), 0.14f));
    c.Fill();
}

// Out-of-focus lights: flat soft disks with a faint brighter rim, and a few pin-point stars.
void DrawBokeh(Canvas& c, Dice& dice) {
    const float w = kBackdropWidth, h = kBackdropHeight;
    const Color tints[] = {Color::Hex(0x8fd8ff), Color::Hex(0xff8fd0), Color::Hex(0xb8a4ff), Color::Hex(0x7fe8ff)};
    for (int i = 0; i < 34; ++i) {
        const float x = dice.Range(-0.5f, w + 0.5f), y = dice.Range(-0.5f, h + 0.5f);
        const float r = 0.25f + 1.3f * dice.Next() * dice.Next();
        const Color tint = tints[static_cast<int>(dice.Next() * 4.f) % 4];
        const float alpha = dice.Range(0.05f, 0.13f);
        SoftEllipse(c, x, y, r, r, Alpha(tint, alpha), 0.7f);
        c.BeginPath();
        c.Circle(x, y, r * 0.86f);
        c.SetStroke(Alpha(tint, alpha * 0.7f), r * 0.06f);
        c.Stroke();
    }
    c.BeginPath();
    for (int i = 0; i < 40; ++i) c.Circle(dice.Range(0.f, w), dice.Range(0.f, h), dice.Range(0.025f, 0.06f));
    c.SetFill(White(0.3f));
    c.Fill();
}

void DrawGameBackdrop(Canvas& c) {
    const float w = kBackdropWidth, h = kBackdropHeight;
    c.BeginPath();
    c.Rect(0, 0, w, h);
    c.SetFill(
        VerticalPaint(0, h, {{0.f, Color::Hex(0x252b6c)}, {0.45f, Color::Hex(0x1c2158)}, {1.f, Color::Hex(0x0f1338)}}));
    c.Fill();

    // Broad coloured lights: violet behind the top of the board, teal and rose low on the sides.
    SoftEllipse(c, w * 0.5f, h * 0.34f, 11.f, 10.f, Alpha(Color::Hex(0x6a4fd0), 0.3f));
    SoftEllipse(c, w * 0.12f, h * 0.84f, 8.f, 7.f, Alpha(Color::Hex(0x1e8fbf), 0.2f));
    SoftEllipse(c, w * 0.92f, h * 0.66f, 6.f, 6.f, Alpha(Color::Hex(0xc04fa8), 0.13f));
    SoftEllipse(c, w * 0.85f, h * 0.08f, 5.f, 4.f, Alpha(Color::Hex(0x4f8fe8), 0.14f));

    Dice dice(1337);
    DrawTraces(c, dice);
    DrawBokeh(c, dice);

    // Vignette: clear in the middle, darker towards the rim and darkest in the corners.
    c.Save();
    c.Translate(w * 0.5f, h * 0.5f);
    c.Scale(w * 0.62f, h * 0.62f);
    c.SetFill(
        Paint::Radial(0, 0, 1, {{0.f, Black(0.f)}, {0.5f, Black(0.f)}, {0.85f, Black(0.28f)}, {1.f, Black(0.5f)}}));
    c.BeginPath();
    c.Rect(-0.81f, -0.81f, 1.62f, 1.62f);
    c.Circle(0, 0, 0.49f);  // the clear middle is left out rather than painted with nothing
    c.Fill(eng::FillRule::EvenOdd);
    c.Restore();
}

}  // namespace

void RegisterBackgrounds(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    add("BG/Game", MakeSprite(kBackdropWidth, kBackdropHeight, DrawGameBackdrop));
}

}  // namespace art

// The insects that visit the board, seen from above and heading right (+x). Wings are drawn for the
// left side (up in the sprite's box) with their root at the pivot; the insect mirrors them for the
// right side and beats them by squashing them towards the body.
#include <tuple>

#include "art/DressingKit.h"

namespace art::dressing {

namespace {

eng::SpriteDef InsectShadow() {
    return MakeSprite(1.4f, 1.0f, [](Canvas& c) { SoftEllipse(c, 0.7f, 0.5f, 0.6f, 0.4f, Black(0.28f), 0.3f); });
}

// Parts are painted from tail to head with the origin moved to the box centre, so y = 0 is the
// bee's long axis and paired parts differ only in the sign of y.
eng::SpriteDef BeeBody() {
    return MakeSprite(1.2f, 0.8f, [](Canvas& c) {
        c.Translate(0.6f, 0.4f);
        const Color yellow = Color::Hex(0xffcf3a), black = Color::Hex(0x2a2320);
        // Sting.
        c.BeginPath();
        // The base at -0.42 lies just inside the abdomen, which ends at -0.44, so the abdomen
        // painted next hides the join and only the tip shows.
        c.MoveTo(-0.42f, -0.04f);
        c.LineTo(-0.56f, 0);
        c.LineTo(-0.42f, 0.04f);
        c.SetFill(black);
        c.Fill();
        // The stripes are 0.6 tall against the abdomen's 0.42 and rely on this clip for their
        // curved ends. Without the matching restore the thorax, head and antennae would be cut to
        // the abdomen too.
        c.Save();
        c.BeginPath();
        c.Ellipse(-0.14f, 0, 0.3f, 0.21f);
        c.Clip();
        FillEllipse(c, -0.14f, 0, 0.3f, 0.21f,
                    BallPaint(-0.14f, 0, 0.3f, -0.1f, -0.1f, Lighter(yellow, 0.4f), yellow, Darker(yellow, 0.2f)));
        for (float x : {-0.32f, -0.14f, 0.04f}) FillRect(c, x, -0.3f, 0.07f, 0.6f, black);
        c.Restore();
        FillCircle(c, 0.18f, 0, 0.14f,
                   BallPaint(0.18f, 0, 0.14f, 0.14f, -0.05f, Color::Hex(0x8a6a3a), Color::Hex(0x4a3a2a), black));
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

// A clear wing on its root: an ellipse reaching out from the root at `angle` (0 = forward, -pi/2 =
// straight out to the side).
void ClearWing(Canvas& c, float angle, float rx, float ry, const Color& fill, const Color& vein) {
    // The saved transform lets a caller draw several wings from one root; otherwise the second
    // wing's turn would add to the first one's.
    c.Save();
    c.Rotate(angle);
    // Done after the turn, so the shift runs along the wing. The near end stays 0.08 rx behind the
    // root: with rx = 0.3 the wing spans -0.024 to 0.576, and no gap opens at the body.
    c.Translate(rx * 0.92f, 0);
    FillEllipse(c, 0, 0, rx, ry, fill);
    c.BeginPath();
    c.Ellipse(0, 0, rx, ry);
    c.SetStroke(vein, 0.018f);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(-rx * 0.9f, 0);
    c.QuadTo(0, -ry * 0.3f, rx * 0.8f, -ry * 0.1f);
    c.MoveTo(-rx * 0.3f, -ry * 0.1f);
    c.QuadTo(rx * 0.2f, ry * 0.4f, rx * 0.7f, ry * 0.45f);
    c.SetStroke(Alpha(vein, 0.6f), 0.012f);
    c.Stroke();
    c.Restore();
}

eng::SpriteDef BeeWing() {
    // Root at the pivot; the fore wing reaches out and back, the hind wing further back.
    return MakeSprite(
        0.9f, 0.7f,
        [](Canvas& c) {
            // The root has to be the same point as the pivot passed below, (0.6 / 0.9, 1) of the
            // box, or the wing would slide off the body as it is squashed.
            c.Translate(0.6f, 0.7f);
            const Color fill = Alpha(Color::Hex(0xeef8ff), 0.72f), vein = Alpha(Color::Hex(0x7f9cb6), 0.85f);
            // Hind wing first, so the fore wing overlaps it. They point about 45 and 22 degrees
            // behind straight out to the side.
            ClearWing(c, -2.35f, 0.19f, 0.1f, fill, vein);
            ClearWing(c, -1.95f, 0.3f, 0.14f, fill, vein);
        },
        0.6f / 0.9f, 1.f);
}

eng::SpriteDef LadybirdBody() {
    return MakeSprite(1.0f, 0.8f, [](Canvas& c) {
        // The origin is the shell's centre. Shell and head together run from -0.28 to 0.39, so
        // placing it 0.05 left of the middle keeps the insect about centred in the box.
        c.Translate(0.45f, 0.4f);
        const Color red = Color::Hex(0xe8392e), black = Color::Hex(0x201a1a);
        c.SetStroke(black, 0.03f);
        for (float x : {-0.15f, 0.f, 0.15f})
            for (float s : {-1.f, 1.f}) {
                // Each leg starts at most 0.25 from the shell's centre, so the shell of radius
                // 0.28, painted later, hides that end.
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
        for (auto [x, y, r] : {std::tuple{-0.1f, -0.14f, 0.06f},
                               {0.08f, -0.16f, 0.05f},
                               {-0.1f, 0.14f, 0.06f},
                               {0.08f, 0.16f, 0.05f},
                               {-0.2f, 0.f, 0.f}})
            if (r > 0) c.Circle(x, y, r);
        c.SetFill(black);
        c.Fill();
        Gloss(c, -0.04f, -0.1f, 0.12f, 0.06f, -0.4f, 0.45f);
    });
}

eng::SpriteDef LadybirdWing() {
    // The flying wing that unfolds from under the shell; folded away when it sits.
    return MakeSprite(
        1.1f, 0.75f,
        [](Canvas& c) {
            c.Translate(0.75f, 0.75f);
            // The tip lies 1.92 * 0.4 = 0.768 from the root, up and to the left, which is why the
            // root sits right of the box's middle.
            ClearWing(c, -2.2f, 0.4f, 0.15f, Alpha(Color::Hex(0xf6f2e4), 0.7f), Alpha(Color::Hex(0x9a8a70), 0.8f));
        },
        0.75f / 1.1f, 1.f);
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
    return MakeSprite(
        1.1f, 0.9f,
        [](Canvas& c) {
            c.Translate(0.55f, 0.9f);
            const Color wing = Color::Hex(0xff9a3a), edge = Color::Hex(0x3a2630);
            // Draws a teardrop from the root to (len, 0) and back, then turns it by `rot`. The
            // curves stay well inside their control points: with wid = 0.4 the fuller edge bulges
            // about 0.29 and the other about 0.17. After the turn the fuller edge faces the tail.
            auto lobe = [&](float rot, float len, float wid, const Color& col) {
                c.Save();
                c.Rotate(rot);
                c.BeginPath();
                c.MoveTo(0, 0);
                c.CubicTo(len * 0.3f, -wid, len * 1.05f, -wid * 0.9f, len, 0);
                c.CubicTo(len * 0.9f, wid * 0.6f, len * 0.3f, wid * 0.5f, 0, 0);
                c.SetFill(
                    Paint::Linear(0, 0, len, 0, {{0.f, Darker(col, 0.1f)}, {0.7f, col}, {1.f, Lighter(col, 0.2f)}}));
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
                // The dots step towards the tip while closing in on the wing's axis, from (0.75
                // len, -0.35 wid) to (0.91 len, -0.11 wid).
                for (int i = 0; i < 3; ++i)
                    FillCircle(c, len * (0.75f + i * 0.08f), -wid * (0.35f - i * 0.12f), 0.025f, White(0.9f));
                c.Restore();
            };
            lobe(-1.95f, 0.62f, 0.34f, Color::Hex(0xffb34a));  // hind wing, swept back
            lobe(-1.2f, 0.82f, 0.4f, wing);                    // fore wing
        },
        0.5f, 1.f);
}

}  // namespace

// Body and wing go in under separate names, so a wing can be beaten and mirrored while its body
// stays as drawn.
void RegisterInsectArt(const AddSprite& add) {
    add("Insects/Shadow", InsectShadow());
    add("Insects/Bee/Body", BeeBody());
    add("Insects/Bee/Wing", BeeWing());
    add("Insects/Ladybird/Body", LadybirdBody());
    add("Insects/Ladybird/Wing", LadybirdWing());
    add("Insects/Butterfly/Body", ButterflyBody());
    add("Insects/Butterfly/Wing", ButterflyWing());
}

}  // namespace art::dressing

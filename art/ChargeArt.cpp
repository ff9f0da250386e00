// The two charges: round glossy bodies with their sign badge, and the face parts as separate sprites
// so the animations can blink the eyes and change the mouth.
#include <cmath>
#include <string>

#include "art/ArtFamilies.h"
#include "art/ChargeLook.h"

namespace art::charge {

// Paints two round characters from one shared geometry: the palette chosen by Who supplies most of
// the colours, and the red one also gets lashes and a plus where the blue one has a minus.
// RegisterCharges pairs a sprite name with a lambda for the body and for each eye and mouth state.
// The body is a complete picture, while a face part paints only its own marks, to be laid over it.
// All of them use the body-frame constants, with y growing downwards, so moving an eye or mouth
// constant moves every expression that uses it.
const Palette& PaletteOf(Who who) {
    // The values follow the field order of Palette: light, mid, dark, rim, cheek, iris, ink.
    // Swapping two still compiles, since all are Colors.
    static const Palette red{Color::Hex(0xff9a8c), Color::Hex(0xf2434f), Color::Hex(0xb3173a), Color::Hex(0x7a0f2b),
                             Color::Hex(0xff6f91), Color::Hex(0x4a1f1a), Color::Hex(0x3d1020)};
    static const Palette blue{Color::Hex(0x9fe0ff), Color::Hex(0x3f8ff0), Color::Hex(0x1d4fb8), Color::Hex(0x132f78),
                              Color::Hex(0x7fb8ff), Color::Hex(0x14214a), Color::Hex(0x0f1a3d)};
    // Both palettes are function statics, so the returned reference stays valid after the call.
    // Any value other than Red gets the blue one.
    return who == Who::Red ? red : blue;
}

// Shifts the canvas by half the size difference, so body-frame coordinates land around the centre
// of any box. With w = 2.5 the shift is 0.3, and the frame's middle at 0.95 falls on 1.25, the
// middle of the wider box. With w = kBox the shift is zero.
eng::SpriteDef PartSprite(float w, float h, std::function<void(Canvas&)> draw) {
    return MakeSprite(w, h, [w, h, draw = std::move(draw)](Canvas& c) {
        c.Translate((w - kBox) * 0.5f, (h - kBox) * 0.5f);
        draw(c);
    });
}

namespace {

// ------------------------------------------------------------------------------------------- body

void BodyPath(Canvas& c) {
    // Starts a fresh path, so whatever path was current is lost. The caller decides whether to
    // fill, clip or stroke the ellipse.
    c.BeginPath();
    c.Ellipse(kCx, kCy, kRx, kRy);
}

void SignBadge(Canvas& c, Who who) {
    const Palette& p = PaletteOf(who);
    // Centre (1.45, 1.40), at the lower right. The disc pokes slightly past the body's ellipse
    // there, so DrawBody draws it last, over the rim.
    const float bx = kCx + 0.5f, by = kCy + 0.42f, r = 0.165f;
    SoftEllipse(c, bx + 0.02f, by + 0.04f, r * 1.15f, r * 1.05f, Black(0.25f));
    c.BeginPath();
    c.Circle(bx, by, r);
    FillAndOutline(c, BallPaint(bx, by, r, bx - 0.05f, by - 0.07f, White(), Color::Hex(0xfff4e8), Color::Hex(0xf0d8cc)),
                   p.rim, 0.035f);
    c.BeginPath();
    if (who == Who::Red) PlusPath(c, bx, by, 0.19f, 0.065f);
    else MinusPath(c, bx, by, 0.19f, 0.065f);
    c.SetFill(p.mid);
    c.Fill();
    Gloss(c, bx - 0.04f, by - 0.08f, 0.09f, 0.045f, -0.3f, 0.8f);
}

void DrawBody(Canvas& c, Who who) {
    const Palette& p = PaletteOf(who);
    // Shadow on the floor.
    SoftEllipse(c, kCx, kCy + kRy - 0.02f, kRx * 0.8f, 0.16f, Black(0.35f), 0.2f);
    // Body with light from the top left.
    BodyPath(c);
    // The paint's radius is 0.896, wider than either body radius, and its highlight sits at (0.65,
    // 0.62), up and left of the centre.
    c.SetFill(BallPaint(kCx, kCy, kRx * 1.12f, kCx - 0.3f, kCy - 0.36f, p.light, p.mid, p.dark));
    c.Fill();

    // The clip holds the bounce light and cheeks inside the silhouette. It must be dropped before
    // the rim is stroked: that line is centred on the ellipse, so half of its 0.06 width lies
    // outside and would be cut off.
    c.Save();
    BodyPath(c);
    c.Clip();
    // Bounce light along the bottom and a darker core shadow above it.
    c.SetStroke(Alpha(Lighter(p.light, 0.3f), 0.45f), 0.09f);
    c.BeginPath();
    // With y downwards these angles, 63 to 135 degrees, run along the bottom and lean a little to
    // the left, opposite the light.
    c.Arc(kCx, kCy - 0.05f, kRx - 0.06f, 0.35f * kPi, 0.75f * kPi);
    c.Stroke();
    // Cheeks.
    SoftEllipse(c, kCx - 0.44f, kMouthY - 0.06f, 0.16f, 0.1f, Alpha(p.cheek, 0.75f), 0.25f);
    SoftEllipse(c, kCx + 0.44f, kMouthY - 0.06f, 0.16f, 0.1f, Alpha(p.cheek, 0.75f), 0.25f);
    c.Restore();

    // Rim.
    BodyPath(c);
    c.SetStroke(p.rim, 0.06f);
    c.Stroke();

    // Big soft gloss and a sharp glint.
    Gloss(c, kCx - 0.3f, kCy - 0.44f, 0.34f, 0.17f, -0.45f, 0.85f);
    FillEllipse(c, kCx + 0.18f, kCy - 0.6f, 0.07f, 0.04f, White(0.75f));
    SignBadge(c, who);
}

// ------------------------------------------------------------------------------------------- eyes

void OpenEye(Canvas& c, Who who, float x, float y, bool left) {
    const Palette& p = PaletteOf(who);
    const float rx = 0.15f, ry = 0.19f;
    c.BeginPath();
    c.Ellipse(x, y, rx, ry);
    FillAndOutline(c, Paint::Linear(0, y - ry, 0, y + ry, {{0, White()}, {1, Color::Hex(0xe4e8f4)}}), p.ink, 0.035f);
    // Iris looking slightly inwards and down.
    const float ix = x + (left ? 0.02f : -0.02f), iy = y + 0.03f;
    c.BeginPath();
    c.Ellipse(ix, iy, 0.115f, 0.145f);
    c.SetFill(
        Paint::Radial(ix, iy + 0.05f, 0.16f, {{0, Lighter(p.iris, 0.35f)}, {0.6f, p.iris}, {1, Darker(p.iris, 0.5f)}}));
    c.Fill();
    FillEllipse(c, ix, iy + 0.01f, 0.065f, 0.085f, Color::Hex(0x0a0a14));
    // Highlights.
    FillCircle(c, ix - 0.04f, iy - 0.055f, 0.045f, White());
    FillCircle(c, ix + 0.045f, iy + 0.06f, 0.02f, White(0.85f));
    if (who == Who::Red) {  // lashes on the outer corner
        const float s = left ? -1.f : 1.f;
        c.SetStroke(p.ink, 0.035f);
        for (int i = 0; i < 3; ++i) {
            // Angles are measured from straight up (-pi/2) and s turns them to the outer side. The
            // three lashes stand about 32, 49 and 66 degrees from the vertical.
            const float a = -kPi / 2 + s * (0.55f + 0.3f * i);
            // The factor 0.98 roots the lash just inside the eye's edge, so it joins the outline
            // without a gap.
            const float ex = x + rx * std::cos(a) * 0.98f, ey = y + ry * std::sin(a) * 0.98f;
            c.BeginPath();
            c.MoveTo(ex, ey);
            // Each lash is turned 0.2 radians back towards the vertical, so it sweeps upwards
            // instead of pointing straight out from the eye.
            c.LineTo(ex + std::cos(a - s * 0.2f) * 0.075f, ey + std::sin(a - s * 0.2f) * 0.075f);
            c.Stroke();
        }
    }
}

void DrawEyesOpen(Canvas& c, Who who) {
    // The flag must agree with the sign of the offset, or the irises would look outwards and the
    // lashes would sit by the nose.
    OpenEye(c, who, kCx - kEyeDx, kEyeY, true);
    OpenEye(c, who, kCx + kEyeDx, kEyeY, false);
}

// Closed in a happy curve, as in a blink.
void DrawEyesClosed(Canvas& c, Who who) {
    const Palette& p = PaletteOf(who);
    for (float s : {-1.f, 1.f}) {
        const float x = kCx + s * kEyeDx, y = kEyeY + 0.04f;
        // Set again on every pass, because the red lash below leaves the stroke at 0.032 and the
        // second lid would come out thin.
        c.SetStroke(p.ink, 0.05f);
        c.BeginPath();
        c.MoveTo(x - 0.14f, y - 0.01f);
        // The control point is below the ends, so the lid sags. The curve passes halfway to it:
        // its lowest point is y + 0.045, not y + 0.1.
        c.QuadTo(x, y + 0.1f, x + 0.14f, y - 0.01f);
        c.Stroke();
        if (who == Who::Red) {
            c.SetStroke(p.ink, 0.032f);
            const float ox = x + s * 0.13f;
            c.BeginPath();
            c.MoveTo(ox, y);
            c.LineTo(ox + s * 0.06f, y - 0.05f);
            c.Stroke();
        }
    }
}

// Sparkling star eyes.
void DrawEyesExcited(Canvas& c, Who who) {
    // Here the palette gives only the eye's outline colour; the stars are the same for both
    // charges, and red has no lashes.
    const Palette& p = PaletteOf(who);
    for (float s : {-1.f, 1.f}) {
        const float x = kCx + s * kEyeDx, y = kEyeY;
        c.BeginPath();
        c.Ellipse(x, y, 0.16f, 0.2f);
        FillAndOutline(c, Paint::Linear(0, y - 0.2f, 0, y + 0.2f, {{0, White()}, {1, Color::Hex(0xe4e8f4)}}), p.ink,
                       0.035f);
        c.BeginPath();
        StarPath(c, x, y + 0.01f, 0.15f, 0.07f, 5);
        c.SetFill(Paint::Radial(x, y - 0.03f, 0.16f,
                                {{0, Color::Hex(0xfff6a8)}, {0.5f, Color::Hex(0xffc21a)}, {1, Color::Hex(0xff8a00)}}));
        c.Fill();
        c.SetStroke(Color::Hex(0xa85a00), 0.022f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
        FillCircle(c, x - 0.04f, y - 0.05f, 0.025f, White());
        c.BeginPath();
        // The sign s puts the twinkle at the upper outer corner of each eye.
        TwinklePath(c, x + s * 0.19f, y - 0.17f, 0.07f);
        c.SetFill(White());
        c.Fill();
    }
}

// ------------------------------------------------------------------------------------------ mouths

void DrawMouthIdle(Canvas& c, Who who) {
    const Palette& p = PaletteOf(who);
    c.SetStroke(p.ink, 0.05f);
    c.BeginPath();
    c.MoveTo(kCx - 0.11f, kMouthY - 0.01f);
    c.QuadTo(kCx, kMouthY + 0.09f, kCx + 0.11f, kMouthY - 0.01f);
    c.Stroke();
}

void DrawMouthHappy(Canvas& c, Who who) {
    const Palette& p = PaletteOf(who);
    const float w = 0.17f, top = kMouthY - 0.04f;
    // The outline is needed three times, for the fill, the clip and the stroke. The tongue and
    // teeth replace the current path in between, so it is rebuilt each time.
    auto mouth = [&] {
        c.BeginPath();
        c.MoveTo(kCx - w, top);
        c.QuadTo(kCx, top - 0.03f, kCx + w, top);
        c.CubicTo(kCx + w, top + 0.16f, kCx + 0.07f, top + 0.22f, kCx, top + 0.22f);
        c.CubicTo(kCx - 0.07f, top + 0.22f, kCx - w, top + 0.16f, kCx - w, top);
        c.ClosePath();
    };
    mouth();
    c.SetFill(Color::Hex(0x5a1224));
    c.Fill();
    c.Save();
    mouth();
    c.Clip();
    // Centred on the mouth's lowest point, so the clip hides its lower half and leaves a mound
    // rising from the bottom lip.
    FillEllipse(c, kCx, top + 0.22f, 0.11f, 0.09f, Color::Hex(0xff7d8e));  // tongue
    c.SetFill(White());
    c.BeginPath();
    // The strip starts above the upper lip, and the clip trims it to the lip's curve.
    c.RoundRect(kCx - 0.12f, top - 0.04f, 0.24f, 0.07f, 0.03f);  // teeth
    c.Fill();
    c.Restore();
    // Stroked after the clip is gone, so the line keeps its full width and covers the cut edges of
    // tongue and teeth.
    mouth();
    c.SetStroke(p.ink, 0.04f);
    c.Stroke();
}

void DrawMouthScared(Canvas& c, Who who) {
    const Palette& p = PaletteOf(who);
    const float y = kMouthY + 0.04f;
    c.BeginPath();
    c.MoveTo(kCx - 0.1f, y);
    c.CubicTo(kCx - 0.1f, y - 0.12f, kCx + 0.1f, y - 0.12f, kCx + 0.1f, y);
    c.CubicTo(kCx + 0.1f, y + 0.1f, kCx - 0.1f, y + 0.1f, kCx - 0.1f, y);
    c.ClosePath();
    FillAndOutline(c, Color::Hex(0x5a1224), p.ink, 0.04f);
    FillEllipse(c, kCx, y + 0.035f, 0.05f, 0.025f, Color::Hex(0xff7d8e));
    // A bead of sweat on the brow.
    const float sx = kCx + 0.58f, sy = kCy - 0.42f;
    // The drop starts and ends at its pointed top and is widest at sy + 0.03. As it belongs to
    // this mouth's sprite, it comes and goes with the scared mouth, though it sits near the upper
    // right edge of the body.
    c.BeginPath();
    c.MoveTo(sx, sy - 0.14f);
    c.CubicTo(sx + 0.03f, sy - 0.07f, sx + 0.08f, sy - 0.02f, sx + 0.08f, sy + 0.03f);
    c.CubicTo(sx + 0.08f, sy + 0.08f, sx + 0.04f, sy + 0.1f, sx, sy + 0.1f);
    c.CubicTo(sx - 0.04f, sy + 0.1f, sx - 0.08f, sy + 0.08f, sx - 0.08f, sy + 0.03f);
    c.CubicTo(sx - 0.08f, sy - 0.02f, sx - 0.03f, sy - 0.07f, sx, sy - 0.14f);
    c.ClosePath();
    FillAndOutline(c,
                   Paint::Linear(0, sy - 0.14f, 0, sy + 0.1f, {{0, Color::Hex(0xe8fbff)}, {1, Color::Hex(0x7fd0ff)}}),
                   Color::Hex(0x2a6fa8), 0.025f);
    FillEllipse(c, sx - 0.025f, sy + 0.02f, 0.018f, 0.03f, White(0.9f));
}

}  // namespace

}  // namespace art::charge

namespace art {

void RegisterCharges(const AddSprite& add) {
    using namespace charge;
    for (Who who : {Who::Red, Who::Blue}) {
        const std::string f = Folder(who);
        // The lambdas copy who, so they do not depend on the loop variable when they are run.
        // Folder already ends in a slash, which gives names such as "Charges/Red/Body".
        add(f + "Body", MakeSprite(kBox, kBox, [who](Canvas& c) { DrawBody(c, who); }));
        // The parts take the full body box, so PartSprite adds no shift here, and even the sweat
        // bead, far from the mouth, fits.
        add(f + "Eyes/Open", PartSprite(kBox, kBox, [who](Canvas& c) { DrawEyesOpen(c, who); }));
        add(f + "Eyes/Closed", PartSprite(kBox, kBox, [who](Canvas& c) { DrawEyesClosed(c, who); }));
        add(f + "Eyes/Excited", PartSprite(kBox, kBox, [who](Canvas& c) { DrawEyesExcited(c, who); }));
        add(f + "Mouth/Idle", PartSprite(kBox, kBox, [who](Canvas& c) { DrawMouthIdle(c, who); }));
        add(f + "Mouth/Happy", PartSprite(kBox, kBox, [who](Canvas& c) { DrawMouthHappy(c, who); }));
        add(f + "Mouth/Scared", PartSprite(kBox, kBox, [who](Canvas& c) { DrawMouthScared(c, who); }));
    }
}

}  // namespace art

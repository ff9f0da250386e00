// Batteries: red (+), blue (-) and the grey prop, standing with their terminal towards the board
// (the bottom of the sprite; the board turns each battery to face the grid). Around them the volt
// pips, the tap flash, the cut-out used by the appearance fade and the dead overlay.
//
// Layout in the battery's 1.6 x 1.6 box (y down): body from y 0.14 to 1.26, terminal below it to 1.46.
// The six pips sit in the dark window across the body, centres at y 1.04 and x 0.8 + (n - 3.5) x 0.145
// for pip n = 1..6, i.e. (n - 3.5) x 0.145 right of and 0.24 below the battery's pivot.
#include <cmath>
#include <string>

#include "art/ArtFamilies.h"

namespace art {
namespace {

constexpr float kSize = 1.6f;
constexpr float kCx = 0.8f;
constexpr float kBodyX = 0.26f, kBodyW = 1.08f;
constexpr float kBodyTop = 0.14f, kBodyBottom = 1.26f;
constexpr float kRadius = 0.2f;
constexpr float kNubW = 0.42f, kNubBottom = 1.46f;
constexpr float kWindowY = 1.04f;
constexpr float kPipStep = 0.145f;

struct BatteryColors {
    Color light, mid, dark, line;
};

const BatteryColors kRed{Color::Hex(0xff8a80), Color::Hex(0xe8343f), Color::Hex(0x9c1230), Color::Hex(0x5e0a1e)};
const BatteryColors kBlue{Color::Hex(0x8fd0ff), Color::Hex(0x2f7fe8), Color::Hex(0x163f9e), Color::Hex(0x0c2460)};
const BatteryColors kProp{Color::Hex(0xe4e8ee), Color::Hex(0x9aa3b2), Color::Hex(0x5b6474), Color::Hex(0x343a46)};

void BodyPath(Canvas& c) {
    c.BeginPath();
    c.RoundRect(kBodyX, kBodyTop, kBodyW, kBodyBottom - kBodyTop, kRadius);
}

void NubPath(Canvas& c) {
    c.BeginPath();
    c.RoundRect(kCx - kNubW * 0.5f, kBodyBottom - 0.1f, kNubW, kNubBottom - kBodyBottom + 0.1f, 0.08f);
}

// Left-to-right shading of a cylinder.
Paint Cylinder(const BatteryColors& k) {
    return Paint::Linear(
        kBodyX, 0, kBodyX + kBodyW, 0,
        {{0.f, k.dark}, {0.18f, k.mid}, {0.32f, k.light}, {0.5f, k.mid}, {0.85f, k.dark}, {1.f, Darker(k.dark, 0.3f)}});
}

Paint Metal(float left, float right) {
    return Paint::Linear(left, 0, right, 0,
                         {{0.f, Color::Hex(0x7d8596)},
                          {0.3f, Color::Hex(0xf4f6fa)},
                          {0.55f, Color::Hex(0xc3c9d4)},
                          {1.f, Color::Hex(0x6a7282)}});
}

void Bolt(Canvas& c, float x, float y, float s) {
    c.BeginPath();
    c.MoveTo(x + 0.1f * s, y - 0.5f * s);
    c.LineTo(x - 0.3f * s, y + 0.08f * s);
    c.LineTo(x - 0.02f * s, y + 0.08f * s);
    c.LineTo(x - 0.12f * s, y + 0.5f * s);
    c.LineTo(x + 0.3f * s, y - 0.1f * s);
    c.LineTo(x + 0.02f * s, y - 0.1f * s);
    c.ClosePath();
}

void DrawBattery(Canvas& c, const BatteryColors& k, int sign) {
    // Shadow.
    SoftEllipse(c, kCx + 0.05f, kBodyBottom + 0.12f, 0.62f, 0.16f, Black(0.3f), 0.2f);

    // Terminal nub.
    NubPath(c);
    FillAndOutline(c, Metal(kCx - kNubW * 0.5f, kCx + kNubW * 0.5f), Color::Hex(0x3a404c), 0.045f);

    // Body.
    BodyPath(c);
    c.SetFill(Cylinder(k));
    c.Fill();
    c.Save();
    BodyPath(c);
    c.Clip();
    // The far cap, a metal band at the top.
    c.SetFill(Metal(kBodyX, kBodyX + kBodyW));
    c.BeginPath();
    c.Rect(kBodyX, kBodyTop, kBodyW, 0.2f);
    c.Fill();
    c.SetFill(Black(0.25f));
    c.BeginPath();
    c.Rect(kBodyX, kBodyTop + 0.2f, kBodyW, 0.035f);
    c.Fill();
    // Lower band around the pip window.
    c.SetFill(Paint::Linear(kBodyX, 0, kBodyX + kBodyW, 0,
                            {{0.f, Darker(k.dark, 0.4f)}, {0.3f, Darker(k.mid, 0.35f)}, {1.f, Darker(k.dark, 0.55f)}}));
    c.BeginPath();
    c.Rect(kBodyX, kWindowY - 0.14f, kBodyW, 0.28f);
    c.Fill();
    c.Restore();

    // Pip window.
    c.BeginPath();
    c.RoundRect(kCx - 3 * kPipStep - 0.03f, kWindowY - 0.1f, 6 * kPipStep + 0.06f, 0.2f, 0.07f);
    c.SetFill(
        Paint::Linear(0, kWindowY - 0.1f, 0, kWindowY + 0.1f, {{0, Color::Hex(0x0c0f1a)}, {1, Color::Hex(0x222838)}}));
    c.Fill();
    c.SetStroke(Alpha(White(), 0.25f), 0.02f);
    c.Stroke();

    // Outline and shine.
    BodyPath(c);
    c.SetStroke(k.line, 0.055f);
    c.Stroke();
    c.SetFill(
        Paint::Linear(0, kBodyTop, 0, kBodyBottom, {{0.f, White(0.7f)}, {0.7f, White(0.15f)}, {1.f, White(0.f)}}));
    c.BeginPath();
    c.RoundRect(kBodyX + 0.1f, kBodyTop + 0.3f, 0.07f, 0.5f, 0.035f);
    c.Fill();
    FillCircle(c, kBodyX + 0.16f, kBodyTop + 0.1f, 0.035f, White(0.8f));

    // The sign, embossed: shadow, then white.
    const float sy = 0.6f;
    for (int pass = 0; pass < 2; ++pass) {
        const float dx = pass == 0 ? 0.025f : 0.f, dy = pass == 0 ? 0.035f : 0.f;
        const Color col = pass == 0 ? Alpha(Darker(k.dark, 0.5f), 0.6f) : White();
        c.BeginPath();
        if (sign > 0) PlusPath(c, kCx + dx, sy + dy, 0.42f, 0.13f);
        else if (sign < 0) MinusPath(c, kCx + dx, sy + dy, 0.42f, 0.13f);
        else Bolt(c, kCx + dx, sy + dy, 0.55f);
        c.SetFill(sign == 0 && pass == 1 ? Color::Hex(0xf4f6fa) : col);
        c.Fill();
    }
    Gloss(c, kCx - 0.06f, sy - 0.1f, 0.14f, 0.05f, 0.f, 0.45f);
}

void DrawPip(Canvas& c, bool lit) {
    const float w = 0.11f, h = 0.15f, x = 0.1f, y = 0.11f;
    if (lit) SoftEllipse(c, x, y, 0.1f, 0.11f, Alpha(Color::Hex(0x9dff6a), 0.55f));
    c.BeginPath();
    c.RoundRect(x - w * 0.5f, y - h * 0.5f, w, h, 0.035f);
    if (lit) {
        c.SetFill(
            Paint::Linear(0, y - h * 0.5f, 0, y + h * 0.5f,
                          {{0.f, Color::Hex(0xeaffc0)}, {0.4f, Color::Hex(0x7fe83a)}, {1.f, Color::Hex(0x2f9a1c)}}));
        c.Fill();
        FillEllipse(c, x - 0.015f, y - 0.04f, 0.025f, 0.02f, White(0.9f));
    } else {
        c.SetFill(Paint::Linear(0, y - h * 0.5f, 0, y + h * 0.5f,
                                {{0.f, Color::Hex(0x39404e)}, {1.f, Color::Hex(0x1f2430)}}));
        c.Fill();
        c.SetStroke(Alpha(White(), 0.15f), 0.015f);
        c.Stroke();
    }
}

// The battery's outline (body and terminal), slightly grown.
void SilhouettePath(Canvas& c, float grow) {
    c.BeginPath();
    c.RoundRect(kBodyX - grow, kBodyTop - grow, kBodyW + 2 * grow, kBodyBottom - kBodyTop + 2 * grow, kRadius + grow);
    c.RoundRect(kCx - kNubW * 0.5f - grow, kBodyBottom - 0.1f, kNubW + 2 * grow, kNubBottom - kBodyBottom + 0.1f + grow,
                0.08f + grow);
}

// A glow in the battery's shape: a soft halo and the bright silhouette.
void DrawFlash(Canvas& c) {
    c.Translate(0.3f, 0.3f);  // the flash box is 2.2 wide, the battery's 1.6 centred in it
    SoftEllipse(c, kCx, 0.8f, 1.05f, 1.05f, White(0.7f), 0.35f);
    c.SetGlobalAlpha(0.85f);
    SilhouettePath(c, 0.03f);
    c.SetFill(Paint::Linear(0, kBodyTop, 0, kNubBottom, {{0.f, White()}, {1.f, Color::Hex(0xfff6c8)}}));
    c.Fill();
}

// Alpha runs from 1 at the terminal to just above 0.6 at the far cap: as the fade lowers its cut-off
// from 1 to 0.6 the battery fills in from the terminal upwards.
void DrawCutOut(Canvas& c) {
    SilhouettePath(c, 0.f);
    c.SetFill(Paint::Linear(0, kNubBottom, 0, kBodyTop, {{0.f, White(1.f)}, {1.f, White(0.61f)}}));
    c.Fill();
}

void DrawDead(Canvas& c) {
    SilhouettePath(c, 0.f);
    c.SetFill(Alpha(Color::Hex(0x1c1f28), 0.55f));
    c.Fill();
    // A crack down the body.
    c.SetStroke(Alpha(Color::Hex(0x0a0b10), 0.8f), 0.06f, eng::LineCap::Round, eng::LineJoin::Miter);
    c.BeginPath();
    c.MoveTo(0.62f, kBodyTop + 0.02f);
    c.LineTo(0.78f, 0.42f);
    c.LineTo(0.66f, 0.6f);
    c.LineTo(0.86f, 0.84f);
    c.LineTo(0.8f, 0.98f);
    c.Stroke();
    c.SetStroke(Alpha(White(), 0.35f), 0.02f);
    c.Stroke();
    // Smoke rising from the cap.
    for (int i = 0; i < 3; ++i) {
        const float x = 0.5f + 0.3f * i, y = 0.13f - 0.02f * (i % 2);
        SoftEllipse(c, x, y, 0.12f, 0.09f, Alpha(Color::Hex(0x9aa0ac), 0.6f));
    }
}

}  // namespace

void RegisterBatteries(const AddSprite& add) {
    add("Battery/Body/1", MakeSprite(kSize, kSize, [](Canvas& c) { DrawBattery(c, kRed, 1); }));
    add("Battery/Body/2", MakeSprite(kSize, kSize, [](Canvas& c) { DrawBattery(c, kBlue, -1); }));
    add("Battery/Body/3", MakeSprite(kSize, kSize, [](Canvas& c) { DrawBattery(c, kProp, 0); }));
    add("Battery/Pip", MakeSprite(0.2f, 0.22f, [](Canvas& c) { DrawPip(c, true); }));
    add("Battery/PipEmpty", MakeSprite(0.2f, 0.22f, [](Canvas& c) { DrawPip(c, false); }));
    add("Battery/Flash", MakeSprite(2.2f, 2.2f, DrawFlash));
    add("Battery/CutOut", MakeSprite(kSize, kSize, DrawCutOut));
    add("Battery/Dead", MakeSprite(kSize, kSize, DrawDead));
}

}  // namespace art

// The hint helper: a little spark of light with a face and dragonfly wings, warm gold so it reads
// against both charges and every location's board, and the white glove that points in the
// tutorials.
#include "art/HintArt.h"

#include <array>
#include <cmath>

#include "art/ArtKit.h"

namespace art {
namespace {

const Color kInk = Color::Hex(0x3a1e0e);
const Color kGoldRim = Color::Hex(0xd9781a);

// ------------------------------------------------------------------------------------- the spark

constexpr float kCharW = 1.4f, kCharH = 1.6f;
constexpr float kCx = 0.7f, kCy = 0.92f, kR = 0.42f;

void FlameTuft(Canvas& c) {
    // A curl of flame on the crown, leaning to the right like a struck match.
    c.BeginPath();
    c.MoveTo(kCx - 0.24f, kCy - 0.3f);
    c.CubicTo(kCx - 0.26f, kCy - 0.6f, kCx - 0.06f, kCy - 0.7f, kCx + 0.1f, kCy - 0.86f);
    c.CubicTo(kCx + 0.06f, kCy - 0.7f, kCx + 0.2f, kCy - 0.62f, kCx + 0.26f, kCy - 0.5f);
    c.CubicTo(kCx + 0.3f, kCy - 0.42f, kCx + 0.26f, kCy - 0.34f, kCx + 0.22f, kCy - 0.3f);
    c.ClosePath();
    c.SetFill(Paint::Linear(0, kCy - 0.86f, 0, kCy - 0.3f,
                            {{0.f, Color::Hex(0xffffff)}, {0.35f, Color::Hex(0xfff0a0)}, {1.f, Color::Hex(0xffb22e)}}));
    c.Fill();
    c.SetStroke(Alpha(kGoldRim, 0.8f), 0.03f);
    c.Stroke();
    // The inner lick of the flame.
    c.BeginPath();
    c.MoveTo(kCx - 0.08f, kCy - 0.34f);
    c.QuadTo(kCx - 0.06f, kCy - 0.56f, kCx + 0.08f, kCy - 0.66f);
    c.QuadTo(kCx + 0.06f, kCy - 0.5f, kCx + 0.12f, kCy - 0.36f);
    c.ClosePath();
    c.SetFill(White(0.8f));
    c.Fill();
}

void DrawCharacter(Canvas& c) {
    SoftEllipse(c, kCx, kCy, 0.7f, 0.7f, Color(1.f, 0.94f, 0.62f, 0.42f), 0.15f);
    FlameTuft(c);
    // The glowing body, hottest at the top left.
    c.BeginPath();
    c.Circle(kCx, kCy, kR);
    c.SetFill(Paint::Radial(
        kCx, kCy, kR * 1.08f, kCx - 0.14f, kCy - 0.16f,
        {{0.f, White()}, {0.3f, Color::Hex(0xfff6b8)}, {0.75f, Color::Hex(0xffc840)}, {1.f, Color::Hex(0xf39320)}}));
    c.Fill();
    c.SetStroke(kGoldRim, 0.035f);
    c.Stroke();
    Gloss(c, kCx - 0.15f, kCy - 0.22f, 0.17f, 0.08f, -0.5f, 0.9f);

    // Face: round eyes looking a little down towards the battery, rosy cheeks, a small smile.
    for (float s : {-1.f, 1.f}) {
        const float ex = kCx + s * 0.145f, ey = kCy + 0.0f;
        FillEllipse(c, ex, ey, 0.066f, 0.088f, kInk);
        FillCircle(c, ex - 0.022f, ey - 0.034f, 0.026f, White());
        FillCircle(c, ex + 0.02f, ey + 0.03f, 0.011f, White(0.85f));
        SoftEllipse(c, kCx + s * 0.255f, kCy + 0.12f, 0.085f, 0.05f, Color::Hex(0xff7f7a, 0.7f), 0.2f);
    }
    c.SetStroke(kInk, 0.032f);
    c.BeginPath();
    c.MoveTo(kCx - 0.085f, kCy + 0.135f);
    c.QuadTo(kCx, kCy + 0.215f, kCx + 0.085f, kCy + 0.135f);
    c.Stroke();

    // Two stray glints around it.
    for (auto [x, y, r] : {std::array<float, 3>{kCx + 0.5f, kCy - 0.42f, 0.09f}, {kCx - 0.52f, kCy + 0.32f, 0.065f}}) {
        c.BeginPath();
        TwinklePath(c, x, y, r, 0.2f);
        c.SetFill(White(0.95f));
        c.Fill();
    }
}

// A dragonfly wing, its root on the left edge, pointing right and a little up.
constexpr float kWingW = 0.78f, kWingH = 0.56f;

void DrawWing(Canvas& c) {
    const float rx = 0.04f, ry = 0.34f;
    c.BeginPath();
    c.MoveTo(rx, ry);
    c.CubicTo(0.18f, 0.06f, 0.56f, -0.02f, 0.72f, 0.1f);
    c.CubicTo(0.8f, 0.18f, 0.7f, 0.36f, 0.5f, 0.42f);
    c.CubicTo(0.32f, 0.48f, 0.14f, 0.44f, rx, ry);
    c.ClosePath();
    c.SetFill(Paint::Linear(
        rx, 0, 0.76f, 0,
        {{0.f, Color::Hex(0xe8fbff, 0.8f)}, {0.6f, Color::Hex(0xb6ecff, 0.5f)}, {1.f, Color::Hex(0xd6c8ff, 0.35f)}}));
    c.Fill();
    c.SetStroke(White(0.85f), 0.025f);
    c.Stroke();
    c.SetStroke(White(0.55f), 0.016f);
    for (float end : {0.16f, 0.28f, 0.38f}) {
        c.BeginPath();
        c.MoveTo(rx + 0.02f, ry - 0.01f);
        c.QuadTo(0.34f, end - 0.02f, 0.64f, end);
        c.Stroke();
    }
    Gloss(c, 0.36f, 0.17f, 0.16f, 0.04f, -0.2f, 0.6f);
}

// ------------------------------------------------------------------------------ glow, trail, pulse

void DrawGlow(Canvas& c) { SoftEllipse(c, 1.2f, 1.2f, 1.2f, 1.2f, White(0.85f), 0.12f); }

void DrawTrail(Canvas& c) {
    // A round spark of light with a short four-pointed twinkle, readable even when tiny.
    SoftEllipse(c, 0.25f, 0.25f, 0.25f, 0.25f, White(0.55f), 0.1f);
    c.BeginPath();
    TwinklePath(c, 0.25f, 0.25f, 0.24f, 0.3f);
    c.SetFill(Paint::Radial(0.25f, 0.25f, 0.24f, {{0.f, White()}, {0.55f, White(0.9f)}, {1.f, White(0.35f)}}));
    c.Fill();
    SoftEllipse(c, 0.25f, 0.25f, 0.11f, 0.11f, White(), 0.55f);
}

void DrawPulse(Canvas& c) {
    const float x = 1.f, y = 1.f, r = 0.84f;
    c.SetStroke(White(0.28f), 0.26f);
    c.BeginPath();
    c.Circle(x, y, r);
    c.Stroke();
    c.SetStroke(White(0.55f), 0.12f);
    c.Stroke();
    c.SetStroke(White(), 0.05f);
    c.Stroke();
}

// ------------------------------------------------------------------------------------- the hand

constexpr float kHandW = 1.3f, kHandH = 1.8f;
constexpr float kTipX = 0.6f, kTipY = 1.76f;

void DrawHand(Canvas& c) {
    const Color outline = Color::Hex(0x2a2f4a);
    const Paint glove = Paint::Linear(0, 0.2f, 0, 1.7f, {{0.f, White()}, {1.f, Color::Hex(0xdfe4f2)}});
    SoftEllipse(c, kTipX + 0.08f, 1.0f, 0.62f, 0.8f, Black(0.18f), 0.3f);
    // The pointing finger, reaching down to the tip.
    c.BeginPath();
    c.RoundRect(kTipX - 0.13f, 0.86f, 0.26f, kTipY - 0.86f, 0.13f);
    FillAndOutline(c, glove, outline, 0.05f);
    c.SetStroke(Alpha(outline, 0.45f), 0.03f);
    c.BeginPath();
    c.MoveTo(kTipX - 0.07f, 1.3f);
    c.LineTo(kTipX + 0.07f, 1.3f);
    c.Stroke();
    // The palm with three curled fingers along its lower edge.
    c.BeginPath();
    c.RoundRect(0.22f, 0.36f, 0.9f, 0.72f, 0.26f);
    FillAndOutline(c, glove, outline, 0.05f);
    for (int i = 0; i < 3; ++i) {
        const float x = kTipX + 0.24f + i * 0.16f - 0.08f, y = 1.02f - i * 0.05f;
        c.BeginPath();
        c.Ellipse(x, y, 0.1f, 0.12f);
        FillAndOutline(c, glove, outline, 0.045f);
    }
    // The thumb over the palm, pointing down and to the left.
    c.BeginPath();
    c.MoveTo(0.34f, 0.6f);
    c.CubicTo(0.12f, 0.72f, 0.1f, 0.98f, 0.28f, 1.04f);
    c.CubicTo(0.4f, 1.08f, 0.46f, 0.9f, 0.5f, 0.76f);
    c.ClosePath();
    FillAndOutline(c, glove, outline, 0.05f);
    // The cuff, with a band in the hint's gold.
    c.BeginPath();
    c.RoundRect(0.26f, 0.06f, 0.82f, 0.36f, 0.12f);
    FillAndOutline(c, Paint::Linear(0, 0.06f, 0, 0.42f, {{0.f, Color::Hex(0xfff0a8)}, {1.f, Color::Hex(0xf5b533)}}),
                   outline, 0.05f);
    Gloss(c, 0.56f, 0.14f, 0.24f, 0.05f, 0.f, 0.7f);
    Gloss(c, 0.5f, 0.48f, 0.22f, 0.07f, -0.2f, 0.8f);
}

}  // namespace

void RegisterHintArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    add(HINT_CHARACTER, MakeSprite(kCharW, kCharH, DrawCharacter, kCx / kCharW, kCy / kCharH));
    add(HINT_WING, MakeSprite(kWingW, kWingH, DrawWing, 0.04f / kWingW, 0.34f / kWingH));
    add(HINT_GLOW, MakeSprite(2.4f, 2.4f, DrawGlow));
    add(HINT_TRAIL, MakeSprite(0.5f, 0.5f, DrawTrail));
    add(HINT_PULSE, MakeSprite(2.f, 2.f, DrawPulse));
    add(HINT_HAND, MakeSprite(kHandW, kHandH, DrawHand, kTipX / kHandW, kTipY / kHandH));
}

}  // namespace art

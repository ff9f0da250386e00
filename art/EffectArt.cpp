// Particle and effect pictures. They are drawn white (with grey shading where shape matters) so the
// particle systems can tint them with their start colours.
#include <cmath>

#include "art/ArtFamilies.h"

namespace art {
namespace {

// The charger spark's head: a hot core, a four-pointed twinkle and a halo.
void DrawSpark(Canvas& c) {
    const float x = 0.5f, y = 0.5f;
    SoftEllipse(c, x, y, 0.5f, 0.5f, White(0.45f));
    c.BeginPath();
    TwinklePath(c, x, y, 0.46f, 0.12f);
    c.SetFill(Paint::Radial(x, y, 0.46f, {{0.f, White()}, {0.4f, White(0.9f)}, {1.f, White(0.2f)}}));
    c.Fill();
    c.Save();
    c.Translate(x, y);
    c.Rotate(kPi / 4);
    c.BeginPath();
    TwinklePath(c, 0, 0, 0.26f, 0.16f);
    c.SetFill(White(0.7f));
    c.Fill();
    c.Restore();
    SoftEllipse(c, x, y, 0.14f, 0.14f, White(), 0.5f);
}

// One frame of a cartoon burst: spikes around layered fire, grey to white so the tint
// colours the rim deeper than the core.
void DrawExplosion(Canvas& c) {
    const float x = 1.f, y = 1.f;
    Dice dice(7);
    const int points = 10;
    float jitter[points * 2];
    for (float& j : jitter) j = dice.Range(-0.1f, 0.1f);
    auto burst = [&](float outer, float inner, float turn) {
        c.BeginPath();
        for (int i = 0; i <= points * 2; ++i) {
            const int k = i % (points * 2);
            const float a = turn + kPi * k / points;
            const float r = (k % 2 == 0 ? outer : inner) * (1.f + jitter[k]);
            const float px = x + r * std::cos(a), py = y + r * std::sin(a);
            if (i == 0) c.MoveTo(px, py);
            else c.LineTo(px, py);
        }
        c.ClosePath();
    };
    SoftEllipse(c, x, y, 1.f, 1.f, White(0.35f), 0.2f);
    burst(0.92f, 0.55f, 0.f);
    c.SetFill(Color::Grey(0.6f));
    c.Fill();
    c.SetStroke(Color::Grey(0.42f), 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    burst(0.7f, 0.45f, kPi / points);
    c.SetFill(Color::Grey(0.82f));
    c.Fill();
    burst(0.5f, 0.32f, 0.f);
    c.SetFill(White());
    c.Fill();
    SoftEllipse(c, x, y, 0.32f, 0.32f, White(), 0.4f);
    for (int i = 0; i < 6; ++i) {  // flying bits
        const float a = dice.Range(0.f, 2 * kPi), r = dice.Range(0.78f, 0.92f);
        FillCircle(c, x + r * std::cos(a), y + r * std::sin(a), dice.Range(0.03f, 0.06f), Color::Grey(0.8f));
    }
}

// The string pulse's arrow on the first levels: a glowing chevron pointing along +x.
void DrawArrow(Canvas& c) {
    const float x = 0.5f, y = 0.5f;
    SoftEllipse(c, x, y, 0.5f, 0.4f, White(0.4f));
    c.SetStroke(White(), 0.14f, eng::LineCap::Round, eng::LineJoin::Round);
    c.BeginPath();
    c.MoveTo(x - 0.12f, y - 0.22f);
    c.LineTo(x + 0.12f, y);
    c.LineTo(x - 0.12f, y + 0.22f);
    c.Stroke();
}

// A single paper scrap with a fold, white for tinting.
void DrawConfetti(Canvas& c) {
    c.BeginPath();
    c.RoundRect(0.03f, 0.03f, 0.34f, 0.2f, 0.04f);
    c.SetFill(Paint::Linear(0.03f, 0, 0.37f, 0,
                            {{0.f, White()}, {0.48f, White()}, {0.52f, Color::Grey(0.78f)}, {1.f, Color::Grey(0.9f)}}));
    c.Fill();
}

void DrawGlow(Canvas& c) {
    SoftEllipse(c, 1.f, 1.f, 1.f, 1.f, White(0.8f), 0.f);
    SoftEllipse(c, 1.f, 1.f, 0.45f, 0.45f, White(0.6f), 0.2f);
}

}  // namespace

void RegisterEffects(const AddSprite& add) {
    add("FX/Spark", MakeSprite(1.f, 1.f, DrawSpark));
    add("FX/Explosion", MakeSprite(2.f, 2.f, DrawExplosion));
    add("FX/Confetti", MakeSprite(0.4f, 0.26f, DrawConfetti));
    add("FX/Glow", MakeSprite(2.f, 2.f, DrawGlow));
    add("FX/Arrow", MakeSprite(1.f, 1.f, DrawArrow));
}

}  // namespace art

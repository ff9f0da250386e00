// Semiconductors: soft, translucent jelly blocks a charge sinks into, one 2 x 2 cell each. The single
// semiconductor is violet with a faint crystal lattice; the piece shared by the translator and the
// blocker is a denser teal slab in layers. The core is the white-pink glow that slides to the part
// of the block a charge sits in. Bodies are long jelly bars of two, three and four cells that lie
// under the pieces.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/ArtKit.h"
#include "art/SemiconductorArt.h"

namespace art {
namespace {

constexpr float kCell = 2.f;
constexpr float kC = 1.f;
constexpr float kHalf = 0.86f;  // half the block's side
constexpr float kRound = 0.5f;

struct Jelly {
    Color light, mid, dark, rim;
};
const Jelly kViolet{Color::Hex(0xe4c8ff), Color::Hex(0x9a5cf0), Color::Hex(0x55209e), Color::Hex(0x3a1070)};
const Jelly kTeal{Color::Hex(0xc2fff0), Color::Hex(0x2fc4a0), Color::Hex(0x146e60), Color::Hex(0x0b4a40)};

void BlockPath(Canvas& c, float cx, float cy, float hw, float hh, float r) {
    c.BeginPath();
    c.RoundRect(cx - hw, cy - hh, 2 * hw, 2 * hh, r);
}

// A rounded jelly shape with light from the top left, translucent so the board shows through a bit.
void JellyBlock(Canvas& c, float cx, float cy, float hw, float hh, float r, const Jelly& j, float alpha) {
    SoftEllipse(c, cx + 0.05f, cy + hh * 0.9f, hw * 1.0f, 0.22f, Black(0.3f), 0.3f);
    BlockPath(c, cx, cy, hw, hh, r);
    c.SetFill(Paint::Radial(cx, cy, std::max(hw, hh) * 1.25f, cx - hw * 0.35f, cy - hh * 0.4f,
                            {{0.f, Alpha(j.light, alpha)}, {0.5f, Alpha(j.mid, alpha)}, {1.f, Alpha(j.dark, alpha)}}));
    c.Fill();
    c.SetStroke(Alpha(j.rim, 0.9f), 0.05f);
    c.Stroke();
    // Inner rim light.
    c.Save();
    BlockPath(c, cx, cy, hw, hh, r);
    c.Clip();
    c.SetStroke(Alpha(White(), 0.35f), 0.08f);
    BlockPath(c, cx + 0.03f, cy + 0.05f, hw - 0.06f, hh - 0.06f, r * 0.9f);
    c.Stroke();
    c.Restore();
}

void Bubbles(Canvas& c, uint32_t seed, float cx, float cy, float hw, float hh, int count) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        const float x = cx + d.Range(-hw * 0.7f, hw * 0.7f), y = cy + d.Range(-hh * 0.6f, hh * 0.7f);
        const float r = d.Range(0.03f, 0.07f);
        c.BeginPath();
        c.Circle(x, y, r);
        c.SetFill(White(0.22f));
        c.Fill();
        c.SetStroke(White(0.5f), 0.012f);
        c.Stroke();
        FillCircle(c, x - r * 0.35f, y - r * 0.35f, r * 0.3f, White(0.8f));
    }
}

void DrawSingle(Canvas& c) {
    JellyBlock(c, kC, kC, kHalf, kHalf, kRound, kViolet, 0.92f);
    // A faint crystal lattice: dots joined by thin bonds.
    c.Save();
    BlockPath(c, kC, kC, kHalf - 0.1f, kHalf - 0.1f, kRound * 0.8f);
    c.Clip();
    c.SetStroke(Alpha(kViolet.light, 0.25f), 0.02f);
    for (int i = -2; i <= 2; ++i) {
        c.BeginPath();
        c.MoveTo(kC + i * 0.38f - 1.f, kC - 1.f);
        c.LineTo(kC + i * 0.38f + 1.f, kC + 1.f);
        c.MoveTo(kC + i * 0.38f + 1.f, kC - 1.f);
        c.LineTo(kC + i * 0.38f - 1.f, kC + 1.f);
        c.Stroke();
    }
    for (int i = -2; i <= 2; ++i)
        for (int k = -2; k <= 2; ++k)
            if ((i + k) % 2 == 0) FillCircle(c, kC + i * 0.38f, kC + k * 0.38f, 0.035f, Alpha(kViolet.light, 0.45f));
    c.Restore();
    Bubbles(c, 11, kC, kC, kHalf, kHalf, 5);
    Gloss(c, kC - 0.35f, kC - 0.58f, 0.36f, 0.11f, -0.25f, 0.8f);
    FillEllipse(c, kC + 0.55f, kC + 0.52f, 0.06f, 0.1f, White(0.35f));
}

void DrawShared(Canvas& c) {
    JellyBlock(c, kC, kC, kHalf, kHalf, kRound * 0.7f, kTeal, 0.95f);
    // Denser: layers across the slab and a darker inset border.
    c.Save();
    BlockPath(c, kC, kC, kHalf - 0.12f, kHalf - 0.12f, kRound * 0.5f);
    c.Clip();
    for (int i = 0; i < 5; ++i) {
        const float y = kC - kHalf + 0.25f + i * 0.34f;
        c.BeginPath();
        c.MoveTo(kC - kHalf, y);
        c.QuadTo(kC, y + 0.08f, kC + kHalf, y);
        c.SetStroke(Alpha(kTeal.dark, 0.35f), 0.06f);
        c.Stroke();
        c.BeginPath();
        c.MoveTo(kC - kHalf, y - 0.05f);
        c.QuadTo(kC, y + 0.03f, kC + kHalf, y - 0.05f);
        c.SetStroke(Alpha(kTeal.light, 0.25f), 0.025f);
        c.Stroke();
    }
    c.Restore();
    BlockPath(c, kC, kC, kHalf - 0.12f, kHalf - 0.12f, kRound * 0.5f);
    c.SetStroke(Alpha(kTeal.rim, 0.5f), 0.04f);
    c.Stroke();
    Bubbles(c, 29, kC, kC, kHalf, kHalf, 3);
    Gloss(c, kC - 0.35f, kC - 0.58f, 0.36f, 0.1f, -0.25f, 0.75f);
}

void DrawCore(Canvas& c) {
    SoftEllipse(c, 0.7f, 0.7f, 0.7f, 0.7f, Color::Hex(0xffd6f4, 0.75f), 0.1f);
    SoftEllipse(c, 0.7f, 0.7f, 0.32f, 0.32f, White(0.85f), 0.3f);
}

// A bar `cells` cells long, lying along x.
void DrawBody(Canvas& c, int cells) {
    const float w = cells * kCell, h = 1.3f;
    JellyBlock(c, w * 0.5f, h * 0.5f, w * 0.5f - 0.06f, h * 0.5f - 0.1f, h * 0.45f, kViolet, 0.55f);
    Bubbles(c, static_cast<uint32_t>(40 + cells), w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f - 0.1f, cells * 3);
    Gloss(c, w * 0.3f, h * 0.25f, w * 0.18f, 0.07f, 0.f, 0.6f);
}

}  // namespace

void RegisterSemiconductorArt(const std::function<void(const std::string&, eng::SpriteDef)>& add) {
    add("Semiconductors/Single", MakeSprite(kCell, kCell, DrawSingle));
    add("Semiconductors/Translator", MakeSprite(kCell, kCell, DrawShared));
    add("Semiconductors/Core", MakeSprite(1.4f, 1.4f, DrawCore));
    for (int type = 0; type <= 2; ++type) {
        const int cells = type + 2;
        add("Semiconductors/Body/" + std::to_string(type),
            MakeSprite(cells * kCell, 1.3f, [cells](Canvas& c) { DrawBody(c, cells); }));
    }
}

}  // namespace art

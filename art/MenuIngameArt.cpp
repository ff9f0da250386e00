// The in-game screen's art. Index:
//   [palette]    the card, band and candy colours, shared with the UI art's look
//   [brushes]    round candy buttons, stroke lettering, stamps of other sprites (the shared ones are in UiKit)
//   [panels]     cards with a header band, the achievements pill, tabs, counters, badges, the clock ring, bars
//   [glyphs]     play, next, close, video, the switched-off line, heart, the unlock mark
//   [effects]    glint rays, twinkles, confetti, the curtain
//   [stars]      the red-and-blue star, reward slots
//   [pictures]   the lost-level pictures, the time-up picture and the game title
//   [register]
#include "art/MenuIngameArt.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "art/ArtKit.h"
#include "art/LetteredArt.h"
#include "art/UiKit.h"
#include "engine/render/Resources.h"

namespace art {

namespace {

using namespace art::ingame;

// ---------------------------------------------------------------------------------------- [palette]

using namespace art::uikit;
// These names are references, so a button drawn here shares its colours with the UI kit's own
// candy and follows a change made there.
const Candy& kGreenCandy = kGreen;
const Candy& kRedCandy = kRed;
const Color kRedStar = Color::Hex(0xf2434f);
const Color kBlueStar = Color::Hex(0x3f8ff0);

// ---------------------------------------------------------------------------------------- [brushes]

// A round candy button resting on its lip.
void DrawRoundCandy(Canvas& c, float size, const Candy& k) { DrawRoundButton(c, size, k); }

// Another registered sprite drawn with its box centred on (cx, cy), `scale` times its size.
void Stamp(Canvas& c, const char* path, float cx, float cy, float scale, float angle = 0.f) {
    // The lookup runs when the enclosing picture is drawn, not when it is registered, so the
    // stamped sprite has to be in Resources by that time. An unknown path, or a sprite without a
    // draw function, is skipped silently and the rest of the picture still appears.
    const eng::Sprite* s = eng::Resources::HasSprite(path) ? eng::Resources::GetSprite(path) : nullptr;
    if (!s || !s->def.draw) return;
    c.Save();
    // The calls take effect on the sprite's points in reverse: shift the box centre to the origin,
    // scale, turn, then move to (cx, cy). That order makes the sprite turn about its own centre.
    // For a 2 by 2 box at scale 1.2 and no angle, the corner (0, 0) goes to (-1, -1), then (-1.2,
    // -1.2), then lands 1.2 left of and above the centre.
    c.Translate(cx, cy);
    if (angle != 0.f) c.Rotate(angle);
    c.Scale(scale, scale);
    c.Translate(-s->def.width * 0.5f, -s->def.height * 0.5f);
    s->def.draw(c);
    c.Restore();
}

// Stroke lettering: each glyph is a few polylines in a box of height 1 (y down) and its own width.
struct Glyph {
    float width;
    // Each inner list is one unbroken polyline of (x, y) points, with y 0 at the top and 1 at the
    // baseline. A letter whose pen has to lift, such as T with its bar and stem, needs two lists.
    std::vector<std::vector<std::pair<float, float>>> strokes;
};

// Cuts the arc into n equal steps and returns n + 1 points, both ends included; n must be above 0
// because it divides. With y pointing down, a growing angle turns clockwise on screen, so -pi/2 is
// the top and pi/2 the bottom.
std::vector<std::pair<float, float>> ArcPoints(float cx, float cy, float rx, float ry, float a0, float a1, int n) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// Holds just the letters of "VOLTINA" and "TIME UP!". Another character, lower case included,
// falls to the 0.4-wide space and leaves a gap instead of an error, so new wording in stroke
// letters needs its glyphs added here first. The glyphs are static, built on the first call, which
// is why a reference to them can be handed out.
const Glyph& GlyphOf(char ch) {
    static const Glyph kSpace{0.4f, {}};
    static const Glyph kV{0.82f, {{{0.f, 0.f}, {0.41f, 1.f}, {0.82f, 0.f}}}};
    // A full turn in 28 steps ends where it began, so the ring looks closed without a closing
    // line.
    static const Glyph kO{0.86f, {ArcPoints(0.43f, 0.5f, 0.43f, 0.5f, 0.f, 2 * kPi, 28)}};
    static const Glyph kL{0.66f, {{{0.f, 0.f}, {0.f, 1.f}, {0.66f, 1.f}}}};
    static const Glyph kT{0.78f, {{{0.f, 0.f}, {0.78f, 0.f}}, {{0.39f, 0.f}, {0.39f, 1.f}}}};
    static const Glyph kI{0.f, {{{0.f, 0.f}, {0.f, 1.f}}}};
    static const Glyph kN{0.8f, {{{0.f, 1.f}, {0.f, 0.f}, {0.8f, 1.f}, {0.8f, 0.f}}}};
    static const Glyph kA{0.86f, {{{0.f, 1.f}, {0.43f, 0.f}, {0.86f, 1.f}}, {{0.2f, 0.64f}, {0.66f, 0.64f}}}};
    static const Glyph kM{0.98f, {{{0.f, 1.f}, {0.f, 0.f}, {0.49f, 0.62f}, {0.98f, 0.f}, {0.98f, 1.f}}}};
    static const Glyph kE{0.66f, {{{0.66f, 0.f}, {0.f, 0.f}, {0.f, 1.f}, {0.66f, 1.f}}, {{0.f, 0.5f}, {0.52f, 0.5f}}}};
    // One pen stroke: up the stem, along the top to x 0.42, round a half circle of radius 0.28,
    // and back to the stem at y 0.56. The width 0.7 is 0.42 + 0.28, the furthest point of the
    // bowl, and must be changed along with them.
    static const Glyph kP{0.7f, [] {
                              std::vector<std::pair<float, float>> s{{0.f, 1.f}, {0.f, 0.f}, {0.42f, 0.f}};
                              auto arc = ArcPoints(0.42f, 0.28f, 0.28f, 0.28f, -kPi / 2, kPi / 2, 12);
                              s.insert(s.end(), arc.begin(), arc.end());
                              s.push_back({0.f, 0.56f});
                              return std::vector<std::vector<std::pair<float, float>>>{s};
                          }()};
    // The angle runs down from pi to 0, which with y pointing down passes through the bottom of
    // the circle. The bowl thus starts at (0, 0.6), dips to y 1 and comes up at (0.8, 0.6),
    // meeting both stems.
    static const Glyph kU{0.8f, [] {
                              std::vector<std::pair<float, float>> s{{0.f, 0.f}, {0.f, 0.6f}};
                              auto arc = ArcPoints(0.4f, 0.6f, 0.4f, 0.4f, kPi, 0.f, 14);
                              s.insert(s.end(), arc.begin(), arc.end());
                              s.push_back({0.8f, 0.f});
                              return std::vector<std::vector<std::pair<float, float>>>{s};
                          }()};
    // The dot is a stroke just 0.02 long; the round caps set in Lettering swell it into a full
    // dot.
    static const Glyph kBang{0.f, {{{0.f, 0.f}, {0.f, 0.62f}}, {{0.f, 0.98f}, {0.f, 1.f}}}};
    switch (ch) {
        case 'V': return kV;
        case 'O': return kO;
        case 'L': return kL;
        case 'T': return kT;
        case 'I': return kI;
        case 'N': return kN;
        case 'A': return kA;
        case 'M': return kM;
        case 'E': return kE;
        case 'P': return kP;
        case 'U': return kU;
        case '!': return kBang;
        default: return kSpace;
    }
}

// The open corners of an L and a T leave a hole between them: the T tucks its bar over the L's foot.
float Kerning(char a, char b, float h) { return a == 'L' && b == 'T' ? -0.34f * h : 0.f; }

// Must add up exactly the advances that WordPath makes, or centred words drift sideways. The last
// letter gets no gap after it. "VOLTINA" at height 1 and stroke 0.28 has letters of 4.78, six gaps
// of 0.48 and the L-T tuck of -0.34, together 7.32. Half a stroke more is painted beyond each end,
// because the width runs between centre lines.
float WordWidth(std::string_view word, float h, float stroke) {
    float w = 0;
    for (size_t i = 0; i < word.size(); ++i)
        w += GlyphOf(word[i]).width * h +
             (i + 1 < word.size() ? stroke + h * 0.2f + Kerning(word[i], word[i + 1], h) : 0.f);
    return w;
}

// Adds the letters to the path the caller has begun and paints nothing itself, so each layer of
// Lettering can stroke the same shapes in its own way. x is the left centre line of the first
// letter and top is its upper one.
void WordPath(Canvas& c, std::string_view word, float x, float top, float h, float stroke) {
    for (size_t i = 0; i < word.size(); ++i) {
        const char ch = word[i];
        // Applied before the letter is placed, so it pulls this letter and the ones after it to
        // the left. At height 1 and stroke 0.28 the T would start 1.14 after the L; the tuck makes
        // that 0.8, close to the end of the foot at 0.66.
        if (i > 0) x += Kerning(word[i - 1], ch, h);
        const Glyph& g = GlyphOf(ch);
        for (const auto& s : g.strokes) {
            for (size_t i = 0; i < s.size(); ++i) {
                const float px = x + s[i].first * h, py = top + s[i].second * h;
                if (i == 0) c.MoveTo(px, py);
                else c.LineTo(px, py);
            }
        }
        // The stroke is part of the gap because each line spreads half its thickness to both
        // sides. The clear space left between two painted letters is then 0.2 of the height,
        // before kerning.
        x += g.width * h + stroke + h * 0.2f;
    }
}

// Chunky lettering centred on (cx, cy): a drop shadow, a dark edge, a gradient face and a gloss line.
void Lettering(Canvas& c, std::string_view word, float cx, float cy, float h, float stroke, const Paint& face,
               const Color& edge) {
    // The layers go from back to front, and each later one is narrower, so it leaves a margin of
    // the one below in view. The order of the strokes is what makes the shadow, the edge and the
    // face readable.
    const float w = WordWidth(word, h, stroke);
    const float x = cx - w * 0.5f, top = cy - h * 0.5f;
    c.BeginPath();
    WordPath(c, word, x, top + stroke * 0.35f, h, stroke);
    c.SetStroke(Black(0.35f), stroke * 1.75f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.BeginPath();
    WordPath(c, word, x, top, h, stroke);
    c.SetStroke(edge, stroke * 1.6f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    // The path is still the one stroked for the edge, so the face sits exactly on it. The edge
    // shows by (1.6 - 1) / 2 = 0.3 of a stroke on each side, which is 0.084 for the title's stroke
    // of 0.28.
    c.SetStroke(face, stroke, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.BeginPath();
    // Moved up and left by about 0.2 of a stroke in total. With its half width of 0.11 the gloss
    // reaches 0.31 from the centre line, inside the face's 0.5, so it does not spill onto the
    // edge.
    WordPath(c, word, x - stroke * 0.12f, top - stroke * 0.16f, h, stroke);
    c.SetStroke(White(0.45f), stroke * 0.22f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
}

// ----------------------------------------------------------------------------------------- [panels]

// A dark glass pill, like the HUD's bar.
void DrawGlassPill(Canvas& c, float W, float H) {
    // The 0.05 margin keeps the rim and part of the shadow inside the sprite's box, and a radius
    // of half the height gives fully round ends. The 8.6 by 1.5 pill is drawn 8.5 by 1.4 with a
    // radius of 0.7.
    const float x = 0.05f, y = 0.05f, w = W - 0.1f, h = H - 0.1f, r = h * 0.5f;
    SoftShadowRect(c, x, y + 0.06f, w, h, r, 0.1f, 0.35f);
    DrawGlassBar(c, x, y, w, h, r,
                 {.top = Alpha(Color::Hex(0x2c3488), 0.92f),
                  .bottom = Alpha(kNavyDeep, 0.95f),
                  .rim = Alpha(kNavyLine, 0.55f),
                  .glossDrop = 0.07f,
                  .glossAlpha = 0.16f});
}

// A recess in a light card: darker, with a shade along its top edge.
void DrawInset(Canvas& c, float x, float y, float w, float h, float r) {
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetFill(VerticalPaint(y, y + h, {{0.f, Color::Hex(0xc9d0ec)}, {1.f, Color::Hex(0xdfe4f6)}}));
    c.Fill();
    c.BeginPath();
    // The line is pulled in by 0.03 and its radius shrinks by as much, which keeps the corners
    // parallel. At 0.05 wide it covers 0.005 to 0.055 from the edge and so stays within the
    // recess. The max stops the radius from going negative for a nearly square corner.
    c.RoundRect(x + 0.03f, y + 0.03f, w - 0.06f, h - 0.06f, std::max(r - 0.03f, 0.f));
    // Dark at the top, gone by 35 percent of the height, and white at the bottom: the recess reads
    // as lit from above.
    c.SetStroke(
        Paint::Linear(
            0, y, 0, y + h,
            {{0.f, Alpha(Color::Hex(0x2c3370), 0.3f)}, {0.35f, Alpha(Color::Hex(0x2c3370), 0.f)}, {1.f, White(0.7f)}}),
        0.05f);
    c.Stroke();
}

void DrawTabs(Canvas& c) {
    // Repeats the size registered for this sprite, as the other drawing functions with a fixed W
    // and H do. Change one without the other and the drawing no longer fills its box or runs past
    // it.
    const float W = 8.2f, H = 1.76f;
    DrawInset(c, 0.05f, 0.05f, W - 0.1f, H - 0.1f, 0.5f);
    // Two soft dividers between the three tabs.
    for (int k = 1; k <= 2; ++k) {
        // Divides the full width, not the inset one, so the dividers stand at about 2.73 and 5.47
        // and the three tabs are 8.2 / 3 wide.
        const float x = W * static_cast<float>(k) / 3.f;
        c.BeginPath();
        c.RoundRect(x - 0.02f, 0.35f, 0.04f, H - 0.7f, 0.02f);
        c.SetFill(Alpha(Color::Hex(0x2c3370), 0.18f));
        c.Fill();
    }
}

void DrawTabHighlight(Canvas& c) {
    const float W = 2.5f, H = 1.6f;
    // The glow fills the whole box and goes down first; the plate drawn over it is inset by 0.14
    // and 0.12, which leaves the soft rim showing around it.
    SoftEllipse(c, W * 0.5f, H * 0.5f, W * 0.5f, H * 0.5f, Alpha(Color::Hex(0xffe27a), 0.6f), 0.4f);
    c.BeginPath();
    c.RoundRect(0.14f, 0.12f, W - 0.28f, H - 0.24f, 0.4f);
    c.SetFill(VerticalPaint(0.12f, H - 0.12f, {{0.f, Color::Hex(0xfffbe8)}, {1.f, Color::Hex(0xffe9a6)}}));
    c.Fill();
    c.SetStroke(Color::Hex(0xffb820), 0.07f);
    c.Stroke();
    c.BeginPath();
    c.RoundRect(0.24f, 0.2f, W - 0.48f, (H - 0.24f) * 0.36f, 0.2f);
    c.SetFill(White(0.55f));
    c.Fill();
}

void DrawCounter(Canvas& c) {
    const float W = 2.26f, H = 1.1f;
    // The pill starts 0.42 from the left but ends 0.06 from the right, at 2.2 of 2.26. The uneven
    // margins leave the left end of the box clear.
    DrawInsetPill(c, 0.42f, 0.16f, W - 0.48f, H - 0.32f,
                  {.top = Alpha(kNavyDeep, 0.95f),
                   .bottom = Alpha(Color::Hex(0x262d72), 0.95f),
                   .rimWidth = 0.045f,
                   .inset = 0.07f,
                   .lightFrom = 0.85f,
                   .light = 0.16f,
                   .lipWidth = 0.035f});
}

void DrawBadge(Canvas& c) {
    const float cx = 0.43f, cy = 0.43f, r = 0.36f;
    DrawSeal(c, cx, cy, r, 0.045f, Color::Hex(0xff8a8a), Color::Hex(0xf2384c), Color::Hex(0xb8122e));
    Gloss(c, cx, cy - r * 0.5f, r * 0.6f, r * 0.3f, 0.f, 0.5f);
}

void DrawHudStarSlot(Canvas& c) {
    const float cx = 0.52f, cy = 0.55f, r = 0.44f;
    c.BeginPath();
    StarPath(c, cx, cy, r, r * 0.5f, 5);
    // The outline is stroked before the fill on the same path. The fill then covers the inner half
    // of the line, apart from its own slight transparency, and the outer 0.05 remains as the dark
    // border.
    c.SetStroke(Alpha(Color::Hex(0x0b0f2e), 0.8f), 0.1f);
    c.Stroke();
    c.SetFill(VerticalPaint(cy - r, cy + r, {{0.f, Color::Hex(0x121640, 0.9f)}, {1.f, Color::Hex(0x2a3270, 0.9f)}}));
    c.Fill();
    c.BeginPath();
    StarPath(c, cx, cy + 0.025f, r * 0.9f, r * 0.45f, 5);
    c.SetStroke(Alpha(Color::Hex(0x8d98e8), 0.35f), 0.025f);
    c.Stroke();
}

void DrawTimerBack(Canvas& c) {
    const float cx = 0.92f, cy = 0.92f, R = 0.84f;
    SoftShadowCircle(c, cx, cy + 0.05f, R, 0.1f, 0.4f);
    FillCircle(c, cx, cy, R, Paint::Radial(cx, cy, R, cx, cy - 0.2f, {{0.f, Color::Hex(0x2c3488)}, {1.f, kNavyDeep}}));
    c.BeginPath();
    c.Circle(cx, cy, R);
    c.SetStroke(Alpha(kNavyLine, 0.6f), 0.05f);
    c.Stroke();
    // The track the ring runs in.
    c.BeginPath();
    // This track spans radii 0.56 to 0.76. DrawTimerRing uses the same centre, box and radius with
    // a 0.17 line, spanning 0.575 to 0.745, so it runs inside the track with 0.015 to spare on
    // both sides. Keep the two radii equal.
    c.Circle(cx, cy, 0.66f);
    c.SetStroke(Alpha(Black(), 0.45f), 0.2f);
    c.Stroke();
    Gloss(c, cx, cy - 0.48f, 0.5f, 0.2f, 0.f, 0.25f);
}

void DrawTimerRing(Canvas& c) {
    const float cx = 0.92f, cy = 0.92f;
    c.BeginPath();
    c.Circle(cx, cy, 0.66f);
    c.SetStroke(White(), 0.17f);
    c.Stroke();
    c.BeginPath();
    c.Circle(cx, cy, 0.69f);
    c.SetStroke(White(0.55f), 0.04f);
    c.Stroke();
}

void DrawBarBack(Canvas& c) {
    const float W = 7.8f, H = 0.66f;
    c.BeginPath();
    c.RoundRect(0.02f, 0.02f, W - 0.04f, H - 0.04f, (H - 0.04f) * 0.5f);
    c.SetFill(VerticalPaint(0.f, H, {{0.f, Color::Hex(0x1f2560)}, {1.f, Color::Hex(0x3b4494)}}));
    c.Fill();
    c.SetStroke(Alpha(Color::Hex(0x141846), 0.8f), 0.04f);
    c.Stroke();
    c.BeginPath();
    c.RoundRect(0.09f, 0.09f, W - 0.18f, H - 0.18f, (H - 0.18f) * 0.5f);
    c.SetStroke(Alpha(Black(), 0.3f), 0.035f);
    c.Stroke();
}

void DrawBarFill(Canvas& c) {
    // The fill reaches the edges of its own box, with no margin. It is smaller than DrawBarBack by
    // 0.16 both ways, so centred on the back it leaves an even border of 0.08.
    const float W = 7.64f, H = 0.5f;
    c.BeginPath();
    c.RoundRect(0.f, 0.f, W, H, H * 0.5f);
    c.SetFill(VerticalPaint(0.f, H, {{0.f, kGoldLight}, {0.45f, kGold}, {1.f, kGoldDeep}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(0.18f, 0.06f, W - 0.36f, H * 0.32f, H * 0.16f);
    c.SetFill(White(0.55f));
    c.Fill();
    // Diagonal sheen stripes.
    c.Save();
    c.BeginPath();
    c.RoundRect(0.f, 0.f, W, H, H * 0.5f);
    // The stripes need the clip: the last one starts at 7.2 and leans out to 7.7, past the bar's
    // 7.64, and the first ones would cross the round end. Restore below lifts the clip again.
    c.Clip();
    c.BeginPath();
    // Each stripe is a 0.25-wide slanted band whose top sits 0.25 to the right of its foot. They
    // are gathered in one path and filled once.
    for (float x = 0.2f; x < W; x += 0.7f) {
        c.MoveTo(x, H);
        c.LineTo(x + 0.25f, H);
        c.LineTo(x + 0.5f, 0.f);
        c.LineTo(x + 0.25f, 0.f);
        c.ClosePath();
    }
    c.SetFill(White(0.14f));
    c.Fill();
    c.Restore();
}

// ----------------------------------------------------------------------------------------- [glyphs]

void PlayGlyph(Canvas& c, const Color& col) {
    c.BeginPath();
    c.MoveTo(0.36f, 0.22f);
    c.LineTo(0.86f, 0.55f);
    c.LineTo(0.36f, 0.88f);
    c.ClosePath();
    c.SetFill(col);
    c.Fill();
    // Stroking the outline in the fill's own colour rounds the three corners and grows the
    // triangle by 0.05 all round.
    c.SetStroke(col, 0.1f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
}

void NextGlyph(Canvas& c, const Color& col) {
    // The same chevron twice, 0.3 apart, spanning x 0.26 to 0.86 between them before the line
    // thickness is added.
    for (float dx : {0.f, 0.3f}) {
        c.BeginPath();
        c.MoveTo(0.26f + dx, 0.25f);
        c.LineTo(0.56f + dx, 0.55f);
        c.LineTo(0.26f + dx, 0.85f);
        c.SetStroke(col, 0.15f, eng::LineCap::Round, eng::LineJoin::Round);
        c.Stroke();
    }
}

void CloseGlyph(Canvas& c, const Color& col) {
    c.BeginPath();
    c.MoveTo(0.3f, 0.3f);
    c.LineTo(0.8f, 0.8f);
    c.MoveTo(0.8f, 0.3f);
    c.LineTo(0.3f, 0.8f);
    c.SetStroke(col, 0.17f, eng::LineCap::Round);
    c.Stroke();
}

void VideoGlyph(Canvas& c, const Color& col) {
    // A camera: a rounded body and a lens cone, with a play mark on the body.
    c.BeginPath();
    c.RoundRect(0.1f, 0.3f, 0.62f, 0.5f, 0.1f);
    c.SetFill(col);
    c.Fill();
    c.BeginPath();
    c.MoveTo(0.74f, 0.48f);
    c.LineTo(1.0f, 0.34f);
    c.LineTo(1.0f, 0.76f);
    c.LineTo(0.74f, 0.62f);
    c.ClosePath();
    // No new fill is set here; the lens cone takes the colour already set for the body, since
    // beginning a new path does not reset it.
    c.Fill();
    c.SetStroke(col, 0.05f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    // The mark has a fixed green of its own and ignores the colour passed in. When the glyph is
    // drawn faintly, at an alpha of 0.5 or less, the mark is left out, so the camera stays a shape
    // in one colour.
    if (col.a > 0.5f) {
        c.BeginPath();
        c.MoveTo(0.33f, 0.42f);
        c.LineTo(0.53f, 0.55f);
        c.LineTo(0.33f, 0.68f);
        c.ClosePath();
        c.SetFill(Color::Hex(0x34a92c));
        c.Fill();
    }
}

void HeartGlyph(Canvas& c, const Color& col) {
    c.BeginPath();
    HeartPath(c, 0.55f, 0.58f, 0.78f);
    c.SetFill(col);
    c.Fill();
}

// The switched-off line: a red bar with a white rim, corner to corner.
void DrawOffLine(Canvas& c) {
    const float s = 1.24f;
    c.BeginPath();
    c.MoveTo(s * 0.2f, s * 0.2f);
    c.LineTo(s * 0.8f, s * 0.8f);
    c.SetStroke(White(), 0.22f, eng::LineCap::Round);
    c.Stroke();
    // Same path, thinner line: the white below is left showing by (0.22 - 0.13) / 2 = 0.045 along
    // both sides.
    c.SetStroke(Color::Hex(0xf0303f), 0.13f, eng::LineCap::Round);
    c.Stroke();
}

// A green seal with an opened padlock: the objective has just opened.
void DrawUnlockMark(Canvas& c) {
    const float cx = 0.42f, cy = 0.44f, r = 0.36f;
    DrawSeal(c, cx, cy, r, 0.04f, kGreenCandy.light, kGreenCandy.mid, kGreenCandy.lip);
    // The shackle swung open, then the lock body.
    c.BeginPath();
    // With y down, pi to 2 pi is the upper half circle. Its centre lies to the right of the
    // body's, so the left foot at cx - 0.03 lands on the body while the right one at cx + 0.17
    // hangs beyond the body's edge at cx + 0.09. That offset is what makes the lock look open.
    c.Arc(cx + 0.07f, cy - 0.06f, 0.1f, kPi, 2 * kPi);
    c.SetStroke(White(), 0.055f, eng::LineCap::Round);
    c.Stroke();
    c.BeginPath();
    c.RoundRect(cx - 0.15f, cy - 0.05f, 0.24f, 0.2f, 0.04f);
    c.SetFill(White());
    c.Fill();
    // The keyhole sits at the middle of the body: 0.12 from its left side and 0.1 from its top.
    FillCircle(c, cx - 0.03f, cy + 0.05f, 0.03f, kGreenCandy.lip);
}

// ---------------------------------------------------------------------------------------- [effects]

// Soft gold rays from the centre, fading outwards.
void DrawGlint(Canvas& c) {
    const float cx = 3.f, cy = 3.f, R = 3.f;
    SoftEllipse(c, cx, cy, R * 0.55f, R * 0.55f, Alpha(Color::Hex(0xfff1a0), 0.7f), 0.2f);
    c.Save();
    c.BeginPath();
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        // A ray's share of the circle is 2 pi / 14, about 25.7 degrees, and the ray fills 0.9 of
        // half of that, about 11.6. The gaps are therefore slightly wider than the rays.
        const float a0 = 2 * kPi * i / kRays, a1 = a0 + kPi / kRays * 0.9f;
        c.MoveTo(cx, cy);
        c.LineTo(cx + R * std::cos(a0), cy + R * std::sin(a0));
        c.LineTo(cx + R * std::cos(a1), cy + R * std::sin(a1));
        c.ClosePath();
    }
    // One gradient serves all the rays. It reaches zero alpha at R, which is also the edge of the
    // 6 by 6 box, so the ray ends fade out and show no cut.
    c.SetFill(Paint::Radial(
        cx, cy, R,
        {{0.f, Color::Hex(0xfff7c8, 0.55f)}, {0.6f, Color::Hex(0xffe27a, 0.22f)}, {1.f, Color::Hex(0xffd84a, 0.f)}}));
    c.Fill();
    c.Restore();
}

void DrawTwinkle(Canvas& c) {
    SoftEllipse(c, 0.3f, 0.3f, 0.28f, 0.28f, White(0.5f), 0.2f);
    c.BeginPath();
    TwinklePath(c, 0.3f, 0.3f, 0.27f, 0.16f);
    c.SetFill(White());
    c.Fill();
}

void DrawConfettiStrip(Canvas& c) {
    c.BeginPath();
    c.RoundRect(0.36f, 0.06f, 0.28f, 0.88f, 0.05f);
    c.SetFill(White());
    c.Fill();
    c.BeginPath();
    c.Rect(0.36f, 0.06f, 0.1f, 0.88f);
    c.SetFill(Black(0.12f));
    c.Fill();
}

void DrawConfettiSquare(Canvas& c) {
    c.BeginPath();
    c.RoundRect(0.16f, 0.16f, 0.68f, 0.68f, 0.06f);
    c.SetFill(White());
    c.Fill();
    c.BeginPath();
    // The triangle takes the half below the diagonal, so the piece looks creased from corner to
    // corner.
    c.MoveTo(0.16f, 0.84f);
    c.LineTo(0.84f, 0.16f);
    c.LineTo(0.84f, 0.84f);
    c.ClosePath();
    c.SetFill(Black(0.12f));
    c.Fill();
}

void DrawConfettiCurl(Canvas& c) {
    c.BeginPath();
    c.MoveTo(0.15f, 0.2f);
    // The first control point lies far right and the second far left, which bends the ribbon into
    // an S between its two ends.
    c.CubicTo(0.9f, 0.25f, 0.1f, 0.55f, 0.85f, 0.8f);
    c.SetStroke(White(), 0.14f, eng::LineCap::Round);
    c.Stroke();
}

void DrawConfettiDot(Canvas& c) {
    FillCircle(c, 0.5f, 0.5f, 0.3f, White());
    FillCircle(c, 0.42f, 0.42f, 0.1f, White(0.9f));
}

// One half of the curtain: navy velvet pleats with a gold trim and tassel line along the inner edge.
void DrawCurtain(Canvas& c, bool left) {
    // The inner edge is the right side of the left half and the left side of the right half. The
    // trim, the dots and the shade below each pick their x from that, so a change to one side
    // needs its mirror in the other.
    const float W = 5.8f, H = 19.6f;
    c.BeginPath();
    c.Rect(0, 0, W, H);
    c.SetFill(
        VerticalPaint(0, H, {{0.f, Color::Hex(0x2a2f86)}, {0.5f, Color::Hex(0x1e2366)}, {1.f, Color::Hex(0x141848)}}));
    c.Fill();
    // Pleats: soft light and shade bands across the width.
    constexpr int kPleats = 7;
    for (int i = 0; i < kPleats; ++i) {
        // The right edge uses the same formula as the next pleat's left edge, so neighbouring
        // pleats meet without a gap or an overlap. Each is 5.8 / 7, about 0.83 wide.
        const float x0 = W * i / kPleats, x1 = W * (i + 1) / kPleats;
        c.BeginPath();
        c.Rect(x0, 0, x1 - x0, H);
        c.SetFill(HorizontalPaint(
            x0, x1, {{0.f, Black(0.22f)}, {0.45f, White(0.08f)}, {0.7f, White(0.03f)}, {1.f, Black(0.25f)}}));
        c.Fill();
    }
    // A scatter of small bolts woven in.
    Dice dice(left ? 11u : 23u);
    for (int i = 0; i < 26; ++i) {
        // The draws come in a fixed order: x, y, size, then the alpha below. Adding or removing
        // one shifts the values of the later bolts and so changes the whole scatter of this half.
        const float x = 0.4f + dice.Next() * (W - 1.2f), y = 0.5f + dice.Next() * (H - 1.f),
                    s = 0.18f + 0.12f * dice.Next();
        c.BeginPath();
        TwinklePath(c, x, y, s, 0.2f);
        c.SetFill(Alpha(Color::Hex(0x8f96ff), 0.18f + 0.12f * dice.Next()));
        c.Fill();
    }
    // The trim on the inner edge.
    const float edge = left ? W - 0.34f : 0.f;
    c.BeginPath();
    c.Rect(edge, 0, 0.34f, H);
    c.SetFill(
        HorizontalPaint(edge, edge + 0.34f, {{0.f, kGoldEdge}, {0.35f, kGoldLight}, {0.7f, kGold}, {1.f, kGoldDeep}}));
    c.Fill();
    const float dots = left ? W - 0.5f : 0.5f;
    // The dots stand beside the trim, not on it: on the left half they end at 5.37 and the trim
    // begins at 5.46, and the right half mirrors that 0.09 gap.
    for (float y = 0.4f; y < H; y += 0.55f) FillCircle(c, dots, y, 0.07f, Alpha(kGold, 0.85f));
    // Shade falling inwards from the trim.
    const float s0 = left ? W - 1.4f : 0.34f, s1 = left ? W - 0.34f : 1.4f;
    c.BeginPath();
    c.Rect(s0, 0, s1 - s0, H);
    // The type is spelled out because a bare braced list cannot be an operand of the ?: operator.
    // The dark end is the one next to the trim on both halves.
    c.SetFill(HorizontalPaint(s0, s1,
                              left ? std::initializer_list<ColorStop>{{0.f, Black(0.f)}, {1.f, Black(0.3f)}}
                                   : std::initializer_list<ColorStop>{{0.f, Black(0.3f)}, {1.f, Black(0.f)}}));
    c.Fill();
}

// ------------------------------------------------------------------------------------------ [stars]

// A star half red, half blue: the coloured stars of the second and third objectives.
void DrawRedBlueStar(Canvas& c) {
    const float cx = 0.55f, cy = 0.58f, r = 0.46f;
    SoftEllipse(c, cx, cy + 0.05f, 0.5f, 0.46f, Black(0.22f), 0.3f);
    c.BeginPath();
    StarPath(c, cx, cy, r, r * 0.5f, 5);
    // Drawn before the clip is set, since the clip would cut away its outer half. The coloured
    // halves then cover the inner part and leave a 0.04 border around the star.
    c.SetStroke(Color::Hex(0x3a1540), 0.08f);
    c.Stroke();
    c.Save();
    c.BeginPath();
    StarPath(c, cx, cy, r, r * 0.5f, 5);
    // With the star as the clip, each colour can be a plain rectangle from the middle outwards.
    // The two meet exactly at cx, and the thin white line below covers that seam by 0.015 to
    // either side.
    c.Clip();
    c.BeginPath();
    c.Rect(cx - r, cy - r, r, 2 * r);
    c.SetFill(Paint::Radial(cx - 0.15f, cy, r, cx - 0.2f, cy - 0.2f,
                            {{0.f, Color::Hex(0xffb0a6)}, {0.5f, kRedStar}, {1.f, Color::Hex(0xa8163a)}}));
    c.Fill();
    c.BeginPath();
    c.Rect(cx, cy - r, r, 2 * r);
    c.SetFill(Paint::Radial(cx + 0.15f, cy, r, cx + 0.1f, cy - 0.2f,
                            {{0.f, Color::Hex(0xb0e2ff)}, {0.5f, kBlueStar}, {1.f, Color::Hex(0x1a3ea0)}}));
    c.Fill();
    c.BeginPath();
    c.Rect(cx - 0.015f, cy - r, 0.03f, 2 * r);
    c.SetFill(White(0.7f));
    c.Fill();
    c.Restore();
    c.BeginPath();
    StarPath(c, cx, cy + 0.02f, r * 0.62f, r * 0.31f, 5);
    c.SetStroke(White(0.4f), 0.03f);
    c.Stroke();
    Gloss(c, cx - 0.1f, cy - 0.15f, 0.16f, 0.09f, -0.6f, 0.8f);
}

// An empty star pressed into the light card.
void DrawRewardSlot(Canvas& c) {
    const float cx = 0.38f, cy = 0.4f, r = 0.33f;
    c.BeginPath();
    StarPath(c, cx, cy, r, r * 0.5f, 5);
    c.SetStroke(Color::Hex(0xaab3d8), 0.07f);
    c.Stroke();
    c.SetFill(VerticalPaint(cy - r, cy + r, {{0.f, Color::Hex(0xb8c0e2)}, {1.f, Color::Hex(0xd8def4)}}));
    c.Fill();
}

// --------------------------------------------------------------------------------------- [pictures]

constexpr float kPicW = 6.4f, kPicH = 4.8f;

void PictureBackdrop(Canvas& c, const Color& tint) {
    SoftEllipse(c, kPicW * 0.5f, kPicH * 0.52f, kPicW * 0.5f, kPicH * 0.48f, Alpha(tint, 0.35f), 0.25f);
    // Seeding from the tint ties the scatter to the colour: both insulator pictures pass the same
    // tint and share one layout. Green takes no part in the seed. With channels from 0 to 1, a red
    // of 1 and a blue of 0.478 give 104.78, cut to 104.
    Dice dice(static_cast<uint32_t>(tint.r * 100 + tint.b * 10));
    for (int i = 0; i < 8; ++i) {
        c.BeginPath();
        TwinklePath(c, 0.4f + dice.Next() * (kPicW - 0.8f), 0.3f + dice.Next() * (kPicH - 0.8f),
                    0.06f + 0.08f * dice.Next());
        c.SetFill(Alpha(tint, 0.6f));
        c.Fill();
    }
}

// The charge that lost, eyes shut and mouth open, with a tear.
void SadCharge(Canvas& c, bool red, float cx, float cy, float scale, float angle) {
    const std::string f = red ? "Charges/Red/" : "Charges/Blue/";
    // The ground shadow ignores the angle, so it stays level while the body leans. It comes first
    // so that the body covers it.
    FillEllipse(c, cx, cy + 0.95f * scale, 0.8f * scale, 0.16f * scale, Black(0.25f));
    // Body, eyes and mouth share one centre, scale and angle, which makes the face lean with the
    // body. The body must be stamped first or it would hide the face. The tear below follows the
    // scale but not the angle.
    Stamp(c, (f + "Body").c_str(), cx, cy, scale, angle);
    Stamp(c, (f + "Eyes/Closed").c_str(), cx, cy, scale, angle);
    Stamp(c, (f + "Mouth/Scared").c_str(), cx, cy, scale, angle);
    // A tear running from the eye.
    const float tx = cx + 0.42f * scale, ty = cy + 0.05f * scale;
    c.BeginPath();
    c.MoveTo(tx, ty - 0.14f * scale);
    // Two curves mirrored about tx: down the right side to the round bottom, then back up the left
    // side to the point at the top.
    c.CubicTo(tx + 0.1f * scale, ty, tx + 0.09f * scale, ty + 0.1f * scale, tx, ty + 0.1f * scale);
    c.CubicTo(tx - 0.09f * scale, ty + 0.1f * scale, tx - 0.1f * scale, ty, tx, ty - 0.14f * scale);
    c.SetFill(Color::Hex(0x9fe4ff));
    c.Fill();
    c.SetStroke(Color::Hex(0x2a78c8), 0.025f * scale);
    c.Stroke();
}

void Spark(Canvas& c, float cx, float cy, float size) {
    SoftEllipse(c, cx, cy, size, size, Alpha(Color::Hex(0xfff2a0), 0.7f), 0.2f);
    c.BeginPath();
    for (int i = 0; i < 8; ++i) {
        // The rays are 45 degrees apart. Even ones, along the axes, have full length and odd ones
        // 0.55 of it: for a size of 0.42 that is 0.42 and about 0.23. They start at 0.2 of the
        // size, where the white centre drawn last covers their inner ends.
        const float a = kPi * i / 4.f, r = i % 2 == 0 ? size : size * 0.55f;
        c.MoveTo(cx + std::cos(a) * size * 0.2f, cy + std::sin(a) * size * 0.2f);
        c.LineTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    c.SetStroke(Color::Hex(0xffe35a), size * 0.16f, eng::LineCap::Round);
    c.Stroke();
    FillCircle(c, cx, cy, size * 0.2f, White());
}

// The string snapped between the charge and its bead.
void DrawStringBreak(Canvas& c, bool red) {
    PictureBackdrop(c, red ? Color::Hex(0xff6f7a) : Color::Hex(0x6faaff));
    const Color cable = red ? Color::Hex(0xff5a64) : Color::Hex(0x4f9cff);
    const float cy = 2.75f;
    // The two frayed ends.
    auto end = [&](float x0, float y0, float x1, float y1) {
        // (x0, y0) is the end still attached and (x1, y1) the torn one. The control point hangs
        // 0.35 below the attached end, which gives the cable its sag.
        c.BeginPath();
        c.MoveTo(x0, y0);
        c.QuadTo((x0 + x1) * 0.5f, y0 + 0.35f, x1, y1);
        c.SetStroke(Darker(cable, 0.45f), 0.2f, eng::LineCap::Round);
        c.Stroke();
        c.SetStroke(cable, 0.12f, eng::LineCap::Round);
        c.Stroke();
        for (float d : {-0.12f, 0.f, 0.12f}) {
            c.BeginPath();
            c.MoveTo(x1, y1);
            // The strands carry on in the direction the cable was heading, so the test on x1 > x0
            // points them into the break from either side. They fan out by up to 0.12 * 1.6 =
            // 0.192 up and down.
            c.LineTo(x1 + (x1 > x0 ? 0.18f : -0.18f), y1 + d * 1.6f);
            c.SetStroke(cable, 0.04f, eng::LineCap::Round);
            c.Stroke();
        }
    };
    end(2.3f, cy + 0.1f, 3.05f, cy + 0.2f);
    end(5.3f, cy - 0.2f, 3.75f, cy + 0.05f);
    // Placed at 3.4, midway between the torn ends at 3.05 and 3.75. Bead and charge are stamped
    // after the cables so that they lie on top of the attached ends.
    Spark(c, 3.4f, cy + 0.1f, 0.42f);
    Stamp(c, "Node/Bead", 5.45f, cy - 0.22f, 1.2f);
    SadCharge(c, red, 1.55f, cy - 0.15f, 1.25f, -0.18f);
}

// A zap from an insulator.
void DrawInsulatorHit(Canvas& c, bool red) {
    PictureBackdrop(c, Color::Hex(0x58e0c4));
    Stamp(c, "Insulator/Static/Body", 4.65f, 2.6f, 1.25f);
    Stamp(c, "Insulator/Eyes/Angry", 4.65f, 2.35f, 1.25f);
    Stamp(c, "Insulator/Mouth/Angry", 4.65f, 2.95f, 1.25f);
    // The bolt between them.
    c.BeginPath();
    c.MoveTo(3.55f, 2.35f);
    c.LineTo(3.05f, 2.75f);
    c.LineTo(3.3f, 2.8f);
    c.LineTo(2.75f, 3.25f);
    // The path is stroked twice, first as a wide translucent glow and then as a thin white core.
    // Keep this order, or the glow would tint the core.
    c.SetStroke(Alpha(Color::Hex(0xfff08a), 0.6f), 0.22f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    c.SetStroke(White(), 0.08f, eng::LineCap::Round, eng::LineJoin::Round);
    c.Stroke();
    Spark(c, 2.8f, 3.2f, 0.3f);
    SadCharge(c, red, 1.6f, 2.75f, 1.2f, 0.2f);
    // Little dizzy stars over the charge.
    for (int i = 0; i < 3; ++i) {
        // The angles are straight up and 0.7 radians, about 40 degrees, to each side. On the
        // flattened ellipse this puts the stars at x of about 1.05, 1.6 and 2.15, with the middle
        // one highest at y 1.2.
        const float a = -kPi * 0.5f + (i - 1) * 0.7f;
        c.BeginPath();
        StarPath(c, 1.6f + std::cos(a) * 0.85f, 1.45f + std::sin(a) * 0.25f, 0.14f, 0.07f, 5);
        c.SetFill(kGold);
        c.Fill();
    }
}

// Caught by a lone charge of the other colour: its field wraps the charge.
void DrawLoneChargeCatch(Canvas& c, bool loneRed) {
    const Color field = loneRed ? Color::Hex(0xff7a8a) : Color::Hex(0x7ac4ff);
    PictureBackdrop(c, field);
    for (int i = 0; i < 4; ++i) {
        c.BeginPath();
        // The radii are 0.75, 1.17, 1.59 and 2.01 while the alpha falls from 0.5 to 0.2, so the
        // field weakens outwards. The largest ring reaches x 2.54, where the field lines below
        // begin.
        c.Circle(4.55f, 2.55f, 0.75f + i * 0.42f);
        c.SetStroke(Alpha(field, 0.5f - i * 0.1f), 0.06f);
        c.Stroke();
    }
    Stamp(c, loneRed ? "LoneCharge/Red" : "LoneCharge/Blue", 4.55f, 2.55f, 1.55f);
    // Field lines pulling the charge in.
    for (float dy : {-0.5f, 0.f, 0.5f}) {
        c.BeginPath();
        c.MoveTo(2.55f, 2.6f + dy);
        // The lines start up to 0.5 above and below the middle at the caught charge and close to
        // 0.1 at the lone one, so they seem to converge on it.
        c.QuadTo(3.2f, 2.6f + dy * 0.4f, 3.7f, 2.55f + dy * 0.2f);
        c.SetStroke(Alpha(field, 0.8f), 0.07f, eng::LineCap::Round);
        c.Stroke();
    }
    // The caught charge takes the opposite colour, so loneRed names the catcher and not the loser.
    SadCharge(c, !loneRed, 1.65f, 2.7f, 1.2f, 0.15f);
}

// A stopwatch run out, under "TIME UP!" (or the language's words, `language` 1..6).
void DrawTimeUp(Canvas& c, int language) {
    PictureBackdrop(c, Color::Hex(0xffb04a));
    const float cx = kPicW * 0.5f, cy = 3.2f, r = 1.1f;
    c.BeginPath();
    c.RoundRect(cx - 0.25f, cy - r - 0.42f, 0.5f, 0.3f, 0.08f);
    c.SetFill(Color::Hex(0x2d5fc8));
    c.Fill();
    SoftShadowCircle(c, cx, cy + 0.1f, r, 0.14f, 0.35f);
    FillCircle(c, cx, cy, r,
               Paint::Radial(cx, cy, r, cx - 0.3f, cy - 0.4f,
                             {{0.f, Color::Hex(0xff9a8c)}, {0.7f, Color::Hex(0xf2434f)}, {1.f, Color::Hex(0xb3173a)}}));
    FillCircle(c, cx, cy, r * 0.78f,
               Paint::Radial(cx, cy, r * 0.78f, cx - 0.2f, cy - 0.25f, {{0.f, White()}, {1.f, Color::Hex(0xdfe3f2)}}));
    c.BeginPath();
    for (int i = 0; i < 12; ++i) {
        const float a = kPi * i / 6.f;
        // Ticks sit every 30 degrees from 0.66 to 0.77, inside the white face, whose radius is
        // 0.858.
        c.MoveTo(cx + r * 0.6f * std::cos(a), cy + r * 0.6f * std::sin(a));
        c.LineTo(cx + r * 0.7f * std::cos(a), cy + r * 0.7f * std::sin(a));
    }
    c.SetStroke(Color::Hex(0x7a84a8), 0.05f, eng::LineCap::Round);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(cx, cy);
    c.LineTo(cx, cy - r * 0.55f);
    c.SetStroke(kNavy, 0.1f, eng::LineCap::Round);
    c.Stroke();
    FillCircle(c, cx, cy, 0.08f, Color::Hex(0xf0454f));
    Gloss(c, cx - 0.4f, cy - 0.6f, 0.35f, 0.15f, -0.6f, 0.7f);
    // Language 0 goes on to the stroke letters below; the others need a font, because GlyphOf
    // knows just a few capitals. The table has 7 entries, so language must not exceed 6. Entry 0
    // is not read here and keeps the index equal to the language number.
    if (language > 0) {
        static const char* const kWords[7] = {"TIME UP!",     "ZEIT UM!",       "TEMPS ÉCOULÉ !", "¡TIEMPO!",
                                              "ВРЕМЯ ВЫШЛО!", "タイムアップ！", "时间到！"};
        FontLettering(c, kPicW, kWords[language], language, cx, 0.8f, 0.9f, kPicW - 0.5f,
                      {.face = kGold, .edge = Color::Hex(0x6a2a08), .edgeWidth = 0.09f});
        return;
    }
    // At height 0.78 and stroke 0.2 the words come to about 5.86 wide, or 6.18 with the dark edge,
    // in a picture of 6.4. A larger height or stroke would soon run out of the box.
    Lettering(c, "TIME UP!", cx, 0.8f, 0.78f, 0.2f,
              VerticalPaint(0.5f, 1.4f, {{0.f, Color::Hex(0xfff6c0)}, {0.5f, kGold}, {1.f, kGoldDeep}}),
              Color::Hex(0x6a2a08));
}

// The game title: the emblem of the UI art with the name lettered across it; the languages with
// a title of their own (`language` 3..6) carry the name in their script under it.
void DrawTitle(Canvas& c, int language) {
    const float W = 8.6f;
    Stamp(c, "UI/Logo", W * 0.5f, language > 0 ? 1.3f : 1.45f, language > 0 ? 0.9f : 1.f);
    // For a second line the emblem shrinks and the name moves up by 0.5. Without one, the height-1
    // letters end at 3.95 and their shadow at about 4.29, just inside the 4.3 box, so the name
    // cannot go lower.
    const float nameY = language > 0 ? 2.95f : 3.45f;
    Lettering(c, "VOLTINA", W * 0.5f, nameY, 1.f, 0.28f,
              VerticalPaint(nameY - 0.65f, nameY + 0.55f,
                            {{0.f, Color::Hex(0xfff8d0)}, {0.45f, Color::Hex(0xffd84a)}, {1.f, Color::Hex(0xf08a0c)}}),
              Color::Hex(0x3a1e78));
    static const char* const kNames[7] = {"", "", "", "¡CARGAS ENAMORADAS!", "ВОЛЬТИНА", "ボルティナ", "伏特娜"};
    // An empty entry means no second line. Languages 1 and 2 would still get the raised layout if
    // drawn, but the registration below gives them no logo.
    if (language > 0 && kNames[language][0] != '\0')
        FontLettering(c, W, kNames[language], language, W * 0.5f, 3.98f, 0.46f, W - 1.f,
                      {.face = Color::White(), .edge = Color::Hex(0x3a1e78), .edgeWidth = 0.07f});
}

}  // namespace

// ---------------------------------------------------------------------------------------- [register]

void RegisterMenuIngameArt(const std::function<void(const std::string& path, eng::SpriteDef)>& add) {
    const struct {
        const char* path;
        float w, h, band;
    } panels[] = {{kPanelPause, 8.2f, 9.f, 1.5f},    {kPanelOffer, 8.6f, 8.2f, 1.45f},
                  {kPanelContinue, 9.f, 9.6f, 1.7f}, {kPanelScoreboard, 9.4f, 10.f, 1.5f},
                  {kPanelRate, 8.6f, 8.f, 1.45f},    {kPanelError, 9.f, 7.f, 1.3f}};
    for (const auto& p : panels) {
        // Copies, because the draw function may run after this function has returned and the table
        // is gone. The lambda captures them by value for the same reason.
        const float w = p.w, h = p.h, band = p.band;
        // The in-game cards carry seven faint sparkles in their bands.
        add(p.path, MakeSprite(w, h, [w, h, band](Canvas& c) { DrawHeaderCard(c, w, h, band, 7); }));
    }
    add(kPanelAchievements, MakeSprite(8.6f, 1.5f, [](Canvas& c) { DrawGlassPill(c, 8.6f, 1.5f); }));
    add(kPanelTabs, MakeSprite(8.2f, 1.76f, DrawTabs));
    add(kTabHighlight, MakeSprite(2.5f, 1.6f, DrawTabHighlight));
    add(kHudCounter, MakeSprite(2.26f, 1.1f, DrawCounter));
    add(kHudBadge, MakeSprite(0.86f, 0.86f, DrawBadge));
    add(kHudStarSlot, MakeSprite(1.04f, 1.04f, DrawHudStarSlot));
    add(kTimerBack, MakeSprite(1.84f, 1.84f, DrawTimerBack));
    add(kTimerRing, MakeSprite(1.84f, 1.84f, DrawTimerRing));
    add(kBarBack, MakeSprite(7.8f, 0.66f, DrawBarBack));
    add(kBarFill, MakeSprite(7.64f, 0.5f, DrawBarFill));
    add(kRewardSlot, MakeSprite(0.76f, 0.76f, DrawRewardSlot));
    add(kRewardPlate, MakeSprite(1.9f, 0.78f, [](Canvas& c) { DrawInset(c, 0.03f, 0.03f, 1.84f, 0.72f, 0.3f); }));
    add(kUnlockMark, MakeSprite(0.84f, 0.84f, DrawUnlockMark));

    add(kButtonGreenRound, MakeSprite(3.f, 3.f, [](Canvas& c) { DrawRoundCandy(c, 3.f, kGreenCandy); }));
    add(kButtonRedRound, MakeSprite(1.24f, 1.24f, [](Canvas& c) { DrawRoundCandy(c, 1.24f, kRedCandy); }));
    const struct {
        const char* path;
        void (*glyph)(Canvas&, const Color&);
    } glyphs[] = {{kIconPlay, PlayGlyph},
                  {kIconNext, NextGlyph},
                  {kIconClose, CloseGlyph},
                  {kIconVideo, VideoGlyph},
                  {kIconHeart, HeartGlyph}};
    for (const auto& g : glyphs) {
        // Copies the function pointer out of the local table, so the sprite's lambda holds the
        // pointer itself and no link to the table.
        auto* glyph = g.glyph;
        add(g.path, MakeSprite(kIcon, kIcon, [glyph](Canvas& c) { WhiteIcon(c, glyph); }));
    }
    add(kIconOff, MakeSprite(1.24f, 1.24f, DrawOffLine));

    add(kGlint, MakeSprite(6.f, 6.f, DrawGlint));
    add(kTwinkle, MakeSprite(0.6f, 0.6f, DrawTwinkle));
    add(kConfettiStrip, MakeSprite(1.f, 1.f, DrawConfettiStrip));
    add(kConfettiSquare, MakeSprite(1.f, 1.f, DrawConfettiSquare));
    add(kConfettiCurl, MakeSprite(1.f, 1.f, DrawConfettiCurl));
    add(kConfettiDot, MakeSprite(1.f, 1.f, DrawConfettiDot));
    add(kCurtainLeft, MakeSprite(5.8f, 19.6f, [](Canvas& c) { DrawCurtain(c, true); }));
    add(kCurtainRight, MakeSprite(5.8f, 19.6f, [](Canvas& c) { DrawCurtain(c, false); }));

    add(kStarRedBlue, MakeSprite(kIcon, kIcon, DrawRedBlueStar));

    // In the string and insulator pictures the colour in the path is that of the charge that lost,
    // and the flag matches it. In the lone charge pictures further down, the path and the flag
    // name the catcher.
    add("GameLost/redChargeStringBreak", MakeSprite(kPicW, kPicH, [](Canvas& c) { DrawStringBreak(c, true); }));
    add("GameLost/blueChargeStringBreak", MakeSprite(kPicW, kPicH, [](Canvas& c) { DrawStringBreak(c, false); }));
    add("GameLost/redChargeInsulator", MakeSprite(kPicW, kPicH, [](Canvas& c) { DrawInsulatorHit(c, true); }));
    add("GameLost/blueChargeInsulator", MakeSprite(kPicW, kPicH, [](Canvas& c) { DrawInsulatorHit(c, false); }));
    add("GameLost/blueLoneCharge", MakeSprite(kPicW, kPicH, [](Canvas& c) { DrawLoneChargeCatch(c, false); }));
    add("GameLost/redLoneCharge", MakeSprite(kPicW, kPicH, [](Canvas& c) { DrawLoneChargeCatch(c, true); }));
    // Lettered: one picture per language folder.
    for (int l = 0; l < 7; ++l) {
        const std::string folder = kLanguageFolders[l];
        add(folder + "/Game/timeUp", MakeSprite(kPicW, kPicH, [l](Canvas& c) { DrawTimeUp(c, l); }));
        // German and French show the English title.
        if (l == 0 || l >= 3) add(folder + "/Game/logo", MakeSprite(8.6f, 4.3f, [l](Canvas& c) { DrawTitle(c, l); }));
    }
    // The same callback is passed on, so the menu lettering is registered through the caller's add
    // as part of this one call.
    RegisterMenuLettering(add);
}

}  // namespace art

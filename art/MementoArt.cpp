// The photographs: ten scenes from the two charges' life, one per sprite, each a full picture in a
// 1.26 x 1.1 box finished like a print (a warm cast, a soft vignette and a sheen).
//
// The heroes in them are the charges' own sprites (body, face parts and outfit pieces), collected once
// and drawn in small, so the photographs always match the charges on the board.
//
// Sections: [kit] [heroes] [scenery] [photographs] [registration]
#include "art/MementoArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "art/ArtFamilies.h"
#include "art/ChargeLook.h"
#include "art/DressingKit.h"

namespace art {
namespace {

using charge::Who;

// The scenes below place things by literal coordinates in this box, with the origin at the top
// left and y growing downward. Changing the size here resizes the sprite and the backgrounds but
// leaves those figures where they are.
constexpr float kW = 1.26f, kH = 1.1f;  // the photograph's box

// ------------------------------------------------------------------------------------------ [kit]

Color H(uint32_t rgb, float alpha = 1.f) { return Color::Hex(rgb, alpha); }

struct P {
    float x, y;
};

// Fills run a margin past the box: the sprite's image is a whole number of pixels, so its last row
// and column can reach a little beyond the box's edge.
constexpr float kBleed = 0.1f;

void FillBox(Canvas& c, const Paint& paint) {
    c.SetFill(paint);
    c.BeginPath();
    c.Rect(-kBleed, -kBleed, kW + 2 * kBleed, kH + 2 * kBleed);
    c.Fill();
}

// A full-width strip of the picture from y0 down to y1.
void FillBand(Canvas& c, float y0, float y1, const Paint& paint) {
    // Only the sides get the margin. A band meant to reach the bottom has to be given kH + kBleed
    // as its `y1`, as the sea, the floor and the pond are.
    c.SetFill(paint);
    c.BeginPath();
    c.Rect(-kBleed, y0, kW + 2 * kBleed, y1 - y0);
    c.Fill();
}

// Begins a path of its own, so it can't be called while the caller is still adding to one. `paint`
// may be a gradient: the shooting star uses one that fades in along its length.
void Line(Canvas& c, float x0, float y0, float x1, float y1, const Paint& paint, float width) {
    c.SetStroke(paint, width);
    c.BeginPath();
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
    c.Stroke();
}

void Glow(Canvas& c, float x, float y, float r, const Color& col) { SoftEllipse(c, x, y, r, r, col); }

// Only lays the path; the caller fills or strokes it, or does both, as the patchwork fields do.
// The corners must follow the outline round in order, or the sides cross.
void Quad(Canvas& c, P a, P b, P d, P e) {
    c.BeginPath();
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    c.LineTo(d.x, d.y);
    c.LineTo(e.x, e.y);
    c.ClosePath();
}

// A smooth curve through the points (Catmull-Rom as cubic pieces).
void Through(Canvas& c, const std::vector<P>& p) {
    // Needs an open path and at least one point, since `p[0]` is read straight away. A single
    // point only moves the pen.
    c.MoveTo(p[0].x, p[0].y);
    const size_t n = p.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point itself, so the curve
        // starts and stops exactly on the first and last points and no index leaves the list.
        const P& a = p[i == 0 ? 0 : i - 1];
        const P& b = p[i];
        const P& d = p[i + 1];
        const P& e = p[std::min(i + 2, n - 1)];
        // A control point lies a sixth of the distance between the neighbours away from its own
        // point. On the beach's shore, from (0.3, 0.8) to (0.7, 0.83), the first is 0.3 + (0.7 +
        // 0.02) / 6 = 0.42 across and the second 0.7 - (1.0 - 0.3) / 6 = 0.583. Pieces that meet
        // share a tangent, so no corner shows.
        c.CubicTo(b.x + (d.x - a.x) / 6, b.y + (d.y - a.y) / 6, d.x - (e.x - b.x) / 6, d.y - (e.y - b.y) / 6, d.x, d.y);
    }
}

// Land from a smooth skyline down past the bottom of the picture.
void Ground(Canvas& c, const std::vector<P>& top, const Paint& paint) {
    // The skyline must run from left to right and overshoot the picture's sides, as the callers'
    // lists do (-0.05 to 1.3, for example), because the land falls straight down from its first
    // and last points. The outline returns along the bottom from right to left, so it doesn't
    // cross itself.
    c.BeginPath();
    Through(c, top);
    c.LineTo(top.back().x, kH + 0.05f);
    c.LineTo(top.front().x, kH + 0.05f);
    c.ClosePath();
    c.SetFill(paint);
    c.Fill();
}

// The print's finish: a warm cast, darkened corners and a sheen from the top left.
void PrintFinish(Canvas& c, float vignette) {
    // All ten scenes end with this call, since the cast has to tint the finished picture, heroes
    // included. `vignette` is the alpha at the outer end of the darkening; the scenes pass 0.35 to
    // 0.5.
    FillBox(c, H(0xffa850, 0.07f));
    c.Save();
    // Moving the origin to the middle and scaling by half the box turns the picture into a square
    // from -1 to 1, so one round gradient becomes an oval that follows the box's shape.
    c.Translate(kW * 0.5f, kH * 0.5f);
    c.Scale(kW * 0.5f, kH * 0.5f);
    // A corner lies 1.414 from the middle in these units, just inside the 1.42 radius, so it gets
    // almost the whole vignette. The inner 55%, out to 0.78, stays clear, and the middle of a
    // side, at 1, gets about a third of the full darkness.
    c.SetFill(
        Paint::Radial(0, 0, 1.42f, {{0.f, H(0x2a1206, 0.f)}, {0.55f, H(0x2a1206, 0.f)}, {1.f, H(0x2a1206, vignette)}}));
    c.BeginPath();
    c.Rect(-1.01f, -1.01f, 2.02f, 2.02f);
    c.Fill();
    c.Restore();
    FillBox(c,
            Paint::Linear(0, 0, kW * 0.55f, kH * 0.7f, {{0.f, White(0.12f)}, {0.5f, White(0.02f)}, {1.f, White(0.f)}}));
}

// Two halos go down first, a wide one at 60% of the halo's alpha and a tighter one at full alpha,
// so the light falls off in two steps. The disc covers their middle, its brightest point shifted
// up and left by 0.3 of the radius.
void Sun(Canvas& c, float x, float y, float r, const Color& core, const Color& rim, const Color& halo) {
    Glow(c, x, y, r * 3.2f, Alpha(halo, halo.a * 0.6f));
    Glow(c, x, y, r * 1.7f, halo);
    FillCircle(
        c, x, y, r,
        Paint::Radial(x, y, r, x - r * 0.3f, y - r * 0.3f, {{0.f, core}, {0.6f, Mix(core, rim, 0.5f)}, {1.f, rim}}));
}

// A flat-bottomed heap of puffs; `mirror` flips it so two clouds in one sky differ.
void Cloud(Canvas& c, float x, float y, float s, const Color& top, const Color& bottom, bool mirror = false) {
    // The puffs are laid out at unit size, about 1.54 wide, and scaled by `s`: at 0.18 a cloud is
    // roughly 0.28 across. The scale acts about (x, y), so a mirrored cloud stays at its spot.
    c.Save();
    c.Translate(x, y);
    c.Scale(mirror ? -s : s, s);
    // The puffs and the flat base join one path that is filled once, so a cloud in a translucent
    // colour shows no seams where they overlap.
    c.BeginPath();
    c.Circle(-0.48f, 0.04f, 0.26f);
    c.Circle(-0.12f, -0.16f, 0.36f);
    c.Circle(0.3f, -0.08f, 0.3f);
    c.Circle(0.6f, 0.08f, 0.2f);
    c.RoundRect(-0.72f, 0.02f, 1.5f, 0.28f, 0.14f);
    c.SetFill(VerticalPaint(-0.52f, 0.3f, {{0.f, top}, {1.f, bottom}}));
    c.Fill();
    c.Restore();
}

// Stars scattered over a rectangle: dots of different sizes and a few twinkles.
void Stars(Canvas& c, uint32_t seed, int count, float x0, float y0, float x1, float y1, float size) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        // A star takes four rolls in a fixed order: x, y, radius, alpha. Adding or dropping a roll
        // here would move the stars after it in the skies that use this function.
        const float x = d.Range(x0, x1), y = d.Range(y0, y1), r = size * d.Range(0.35f, 1.f), a = d.Range(0.45f, 1.f);
        // One star in seven becomes a twinkle with its own halo, starting with the fourth: 60
        // stars give nine, and the ten in the bulb scene's window give one.
        if (i % 7 == 3) {
            Glow(c, x, y, r * 5.f, White(0.25f * a));
            c.BeginPath();
            TwinklePath(c, x, y, r * 3.2f);
            c.SetFill(White(a));
            c.Fill();
        } else {
            FillCircle(c, x, y, r, White(a));
        }
    }
}

void Sparkle(Canvas& c, float x, float y, float r, float alpha = 1.f) {
    Glow(c, x, y, r * 1.6f, White(0.35f * alpha));
    c.BeginPath();
    TwinklePath(c, x, y, r);
    c.SetFill(White(alpha));
    c.Fill();
}

void LoveHeart(Canvas& c, float x, float y, float s) {
    Glow(c, x, y, s * 0.8f, H(0xff7fa0, 0.45f));
    c.BeginPath();
    HeartPath(c, x, y, s);
    FillAndOutline(c,
                   Paint::Radial(x, y, s * 0.6f, x - s * 0.15f, y - s * 0.2f,
                                 {{0.f, H(0xffc0d0)}, {0.5f, H(0xff4f7a)}, {1.f, H(0xc8164a)}}),
                   H(0x8a0a30), s * 0.06f);
    Gloss(c, x - s * 0.22f, y - s * 0.24f, s * 0.12f, s * 0.06f, -0.6f, 0.85f);
}

void Bird(Canvas& c, float x, float y, float s, const Color& col) {
    c.SetStroke(col, s * 0.16f);
    c.BeginPath();
    // The two wings meet at (x, y), so that point is the bird's body and the whole bird is 2 * s
    // wide.
    c.MoveTo(x - s, y - s * 0.2f);
    c.QuadTo(x - s * 0.45f, y - s * 0.6f, x, y);
    c.QuadTo(x + s * 0.45f, y - s * 0.6f, x + s, y - s * 0.2f);
    c.Stroke();
}

// A tuft of three curved grass blades growing from (x, y).
void Tuft(Canvas& c, float x, float y, float h, const Color& col) {
    c.SetFill(col);
    c.BeginPath();
    for (float lean : {-0.5f, 0.1f, 0.6f}) {
        // A leaning blade is shorter than an upright one: at lean 0.6 the tip moves 0.36 h
        // sideways and rises 0.85 h. The blades share one foot, 0.18 h wide, and are filled as one
        // path.
        const float tx = x + lean * h * 0.6f, ty = y - h * (1.f - 0.25f * std::fabs(lean));
        c.MoveTo(x - h * 0.09f, y);
        c.QuadTo(x + lean * h * 0.05f - h * 0.04f, y - h * 0.5f, tx, ty);
        c.QuadTo(x + lean * h * 0.15f + h * 0.04f, y - h * 0.45f, x + h * 0.09f, y);
        c.ClosePath();
    }
    c.Fill();
}

void Flower(Canvas& c, float x, float y, float r, const Color& petal) {
    c.BeginPath();
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up. Petals of radius 0.45 r sit 0.55 r from the centre,
        // so the flower reaches exactly `r`.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        c.Circle(x + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f, r * 0.45f);
    }
    c.SetFill(petal);
    c.Fill();
    FillCircle(c, x, y, r * 0.32f, H(0xffd23a));
}

// A fir tree: three tiers on a stub of trunk, shaded from the left, with snow on each tier if asked.
void Fir(Canvas& c, float x, float base, float h, const Color& col, bool snow) {
    c.SetFill(Darker(col, 0.4f));
    c.BeginPath();
    c.Rect(x - h * 0.04f, base - h * 0.14f, h * 0.08f, h * 0.14f);
    c.Fill();
    for (int i = 0; i < 3; ++i) {
        // Tiers go from the bottom up, so a higher one overlaps the one beneath. The half width
        // falls from 0.3 h to 0.17 h, and the last tier runs from 0.58 h to 0.96 h above `base`,
        // so the tree ends a little short of `h`. The lowest starts at 0.1 h and hides the top of
        // the 0.14 h trunk.
        const float yb = base - h * (0.1f + 0.24f * i), top = yb - h * (0.46f - 0.04f * i), w = h * (0.3f - 0.065f * i);
        c.BeginPath();
        c.MoveTo(x, top);
        c.QuadTo(x + w * 0.45f, top + (yb - top) * 0.55f, x + w, yb);
        c.QuadTo(x, yb + h * 0.06f, x - w, yb);
        c.QuadTo(x - w * 0.45f, top + (yb - top) * 0.55f, x, top);
        c.ClosePath();
        // Scaling the channels keeps a dark tree dark: the campfire's firs have a blue of 40 out
        // of 255, which becomes 58. The cap at 1 matters for bright colours.
        const Color lit(std::min(1.f, col.r * 1.45f), std::min(1.f, col.g * 1.45f), std::min(1.f, col.b * 1.45f),
                        col.a);
        c.SetFill(HorizontalPaint(x - w, x + w, {{0.f, lit}, {0.5f, col}, {1.f, Darker(col, 0.3f)}}));
        c.Fill();
        if (snow) {
            const float sy = top + (yb - top) * 0.45f, sw = w * 0.5f;
            c.BeginPath();
            c.MoveTo(x, top);
            c.QuadTo(x + sw * 0.5f, top + (sy - top) * 0.5f, x + sw, sy);
            c.QuadTo(x + sw * 0.5f, sy - h * 0.04f, x + sw * 0.1f, sy + h * 0.02f);
            c.QuadTo(x - sw * 0.4f, sy - h * 0.05f, x - sw, sy);
            c.QuadTo(x - sw * 0.5f, top + (sy - top) * 0.5f, x, top);
            c.ClosePath();
            c.SetFill(H(0xf4f8ff));
            c.Fill();
        }
    }
}

// A teardrop flame standing on `base`, its tip leaning by `lean`.
void FlamePath(Canvas& c, float x, float base, float w, float h, float lean) {
    // `w` is half the flame's width, and the round foot is an arc of that radius centred `w` above
    // `base`, so its lowest point touches `base`. Nothing is filled here: the caller sets the
    // paint, and one already set stays in use, which lets the campfire draw its side flames in the
    // colour of the big one.
    const float tx = x + lean, ty = base - h;
    c.BeginPath();
    c.MoveTo(tx, ty);
    c.QuadTo(x + w * 1.15f, base - h * 0.45f, x + w, base - w);
    c.Arc(x, base - w, w, 0.f, kPi);
    c.QuadTo(x - w * 1.15f, base - h * 0.45f, tx, ty);
    c.ClosePath();
}

void Note(Canvas& c, float x, float y, float s, const Color& col) {
    c.Save();
    c.Translate(x, y);
    c.SetFill(col);
    c.BeginPath();
    // The turn applies only to the oval head; the stem is added upright after the restore. Both
    // belong to one path and are filled together, while the flag is a second path hung from the
    // stem's top. The head is centred on (x, y) and the stem rises 1.7 s.
    c.Save();
    c.Rotate(-0.4f);
    c.Ellipse(0, 0, s * 0.5f, s * 0.36f);
    c.Restore();
    c.Rect(s * 0.34f, -s * 1.7f, s * 0.14f, s * 1.7f);
    c.Fill();
    c.BeginPath();
    c.MoveTo(s * 0.34f, -s * 1.7f);
    c.CubicTo(s * 0.6f, -s * 1.4f, s * 1.1f, -s * 1.3f, s * 0.9f, -s * 0.6f);
    c.CubicTo(s * 0.9f, -s * 1.1f, s * 0.6f, -s * 1.2f, s * 0.48f, -s * 1.25f);
    c.ClosePath();
    c.Fill();
    c.Restore();
}

// ---------------------------------------------------------------------------------------- [heroes]

// The charges' parts by path, kept from their own registration.
class Cast {
public:
    Cast() {
        // Runs the two registrations with a callback that stores the definitions here. A path
        // registered twice keeps the later one. The callback points at this object, so a copy of
        // it kept past the constructor would be valid only while this Cast lives.
        auto keep = [this](const std::string& path, eng::SpriteDef def) { parts_[path] = std::move(def); };
        RegisterCharges(keep);
        RegisterOutfits(keep);
    }
    // Draws a part ("Body", "Eyes/Open", "Hair/0", ...) in the body's frame.
    void Part(Canvas& c, Who who, const std::string& name) const {
        // The key is the folder and the name joined with nothing between. A name with no entry, or
        // an entry with no draw function, draws nothing and reports nothing, so a misspelt part
        // simply goes missing from the photograph.
        const auto it = parts_.find(charge::Folder(who) + name);
        if (it == parts_.end() || !it->second.draw) return;
        const eng::SpriteDef& d = it->second;
        c.Save();
        // Centres the part's box in the body's. A part as wide as kBox isn't moved; one half as
        // wide is shifted right by a quarter of kBox.
        c.Translate((charge::kBox - d.width) * 0.5f, (charge::kBox - d.height) * 0.5f);
        d.draw(c);
        c.Restore();
    }

private:
    std::unordered_map<std::string, eng::SpriteDef> parts_;
};

// How a hero looks in one scene; the defaults give open eyes, a happy mouth and hair 0. The scenes
// fill it with designated initialisers, which must follow the order of the fields, so reordering
// them breaks those calls. The names and numbers become part of sprite paths.
struct Look {
    const char* eyes = "Open";    // Open, Closed or Excited
    const char* mouth = "Happy";  // Idle, Happy or Scared
    float tilt = 0.f;             // radians, clockwise
    int hair = 0;                 // -1 for none
    int specs = 0;                // 0 for none
    // 0 for none, like `specs`; a higher value picks the neck sprite with that number.
    int neck = 0;
    // Drawn last in the body's frame: hats and the like.
    void (*wear)(Canvas&, Who) = nullptr;
};

// A charge with its body centred on (x, y), r its horizontal radius.
void Hero(Canvas& c, const Cast& cast, Who who, float x, float y, float r, const Look& look = {}) {
    using namespace charge;
    // `kRx` is the body's radius in its own frame, so this scale brings it to `r`. The transforms
    // below read from the last to the first: the body's centre goes to the origin, is scaled,
    // turned and set down at (x, y), which makes a tilt turn the hero about its own middle.
    const float s = r / kRx;
    c.Save();
    c.Translate(x, y);
    c.Rotate(look.tilt);
    c.Scale(s, s);
    c.Translate(-kCx, -kCy);
    // The order is the stacking: neckwear over the body, face over the neckwear, then hair,
    // glasses and the hat. `wear` runs inside the same transform, so hats use the body's
    // coordinates and tilt along with it.
    cast.Part(c, who, "Body");
    if (look.neck > 0) cast.Part(c, who, "Neck/" + std::to_string(look.neck));
    cast.Part(c, who, std::string("Eyes/") + look.eyes);
    cast.Part(c, who, std::string("Mouth/") + look.mouth);
    if (look.hair >= 0) cast.Part(c, who, "Hair/" + std::to_string(look.hair));
    if (look.specs > 0) cast.Part(c, who, "Specs/" + std::to_string(look.specs));
    if (look.wear) look.wear(c, who);
    c.Restore();
}

// Lays the scene's light over a hero's ball: `glow` on the side facing (lx, ly) (in radii from its
// centre), fading to `shade` on the far side.
void LightOn(Canvas& c, float x, float y, float r, float lx, float ly, const Color& glow, const Color& shade) {
    // Takes the centre and radius given to Hero and must follow that call, because it is a tint
    // painted on top. The clip is an oval 2% larger than the body, and it isn't turned with the
    // hero's tilt.
    const float ry = r * charge::kRy / charge::kRx;
    c.Save();
    c.BeginPath();
    c.Ellipse(x, y, r * 1.02f, ry * 1.02f);
    c.Clip();
    // The gradient is centred on the lit side and spans 2.4 r: the glow is gone at 0.77 r and the
    // shade starts at 1.08 r, leaving an untinted stretch between. Both colours fade to their own
    // transparent form, so they never blend. With the light at (0.7, -0.6), the far rim of a round
    // ball is 1.92 r away and gets about 64% of the shade.
    c.SetFill(Paint::Radial(x + lx * r, y + ly * ry, r * 2.4f,
                            {{0.f, glow}, {0.32f, Alpha(glow, 0.f)}, {0.45f, Alpha(shade, 0.f)}, {1.f, shade}}));
    c.BeginPath();
    c.Rect(x - r * 1.1f, y - r * 1.1f, r * 2.2f, r * 2.2f);
    c.Fill();
    c.Restore();
}

// Hats, drawn in the body's frame over the hair.
void PartyHat(Canvas& c, Who who) {
    using namespace charge;
    const Color a = who == Who::Red ? H(0xff5fa2) : H(0x3fc4ff);
    const Color b = who == Who::Red ? H(0xffe05a) : H(0xffe05a);
    c.Save();
    // The cone's foot is set 0.06 below kTop and slightly right of the middle; the turn then leans
    // Red's hat to the right and Blue's to the left.
    c.Translate(kCx + 0.12f, kTop + 0.06f);
    c.Rotate(who == Who::Red ? 0.25f : -0.2f);
    // Rebuilt for the fill, the clip and the outline, because the stripes in between start paths
    // of their own.
    auto cone = [&] {
        c.BeginPath();
        c.MoveTo(-0.34f, 0.f);
        c.LineTo(0.f, -0.78f);
        c.LineTo(0.34f, 0.f);
        c.QuadTo(0.f, 0.1f, -0.34f, 0.f);
        c.ClosePath();
    };
    cone();
    c.SetFill(HorizontalPaint(-0.34f, 0.34f, {{0.f, Lighter(a, 0.3f)}, {0.6f, a}, {1.f, Darker(a, 0.25f)}}));
    c.Fill();
    c.Save();
    cone();
    c.Clip();
    // The slanted stripes are longer than the cone is wide and are cut to shape by the clip. The
    // outline waits until the clip is lifted, so its outer half is not cut away.
    c.SetStroke(b, 0.09f, eng::LineCap::Butt);
    for (int i = 0; i < 4; ++i) {
        const float y = -0.66f + 0.2f * i;
        c.BeginPath();
        c.MoveTo(-0.4f, y + 0.12f);
        c.LineTo(0.4f, y - 0.06f);
        c.Stroke();
    }
    c.Restore();
    cone();
    c.SetStroke(Darker(a, 0.55f), 0.04f);
    c.Stroke();
    FillCircle(c, 0.f, -0.8f, 0.11f,
               Paint::Radial(0.f, -0.8f, 0.11f, -0.03f, -0.84f, {{0.f, White()}, {1.f, Lighter(b, 0.1f)}}));
    c.Restore();
}

// The snow scene passes hair = -1 with this hat. The dome and its ribs come first, then the cuff,
// whose top at 0.24 below kTop hides the rib ends at 0.3, and the bobble last. The second
// parameter goes unused but must stay, because Look::wear expects this signature.
void Beanie(Canvas& c, Who) {
    using namespace charge;
    const Color wool = H(0x3fb86a), cuff = H(0xf4f0e6);
    c.BeginPath();
    c.MoveTo(kCx - 0.74f, kTop + 0.36f);
    c.CubicTo(kCx - 0.74f, kTop - 0.3f, kCx + 0.74f, kTop - 0.3f, kCx + 0.74f, kTop + 0.36f);
    c.ClosePath();
    FillAndOutline(
        c, Paint::Linear(0, kTop - 0.2f, 0, kTop + 0.36f, {{0.f, Lighter(wool, 0.3f)}, {1.f, Darker(wool, 0.2f)}}),
        Darker(wool, 0.55f), 0.04f);
    c.SetStroke(Alpha(Darker(wool, 0.35f), 0.6f), 0.03f);
    for (float dx : {-0.4f, -0.13f, 0.13f, 0.4f}) {
        c.BeginPath();
        c.MoveTo(kCx + dx * 0.6f, kTop - 0.1f);
        c.QuadTo(kCx + dx * 1.1f, kTop + 0.1f, kCx + dx * 1.5f, kTop + 0.3f);
        c.Stroke();
    }
    c.BeginPath();
    c.RoundRect(kCx - 0.8f, kTop + 0.24f, 1.6f, 0.22f, 0.1f);
    FillAndOutline(
        c, Paint::Linear(0, kTop + 0.24f, 0, kTop + 0.46f, {{0.f, Lighter(wool, 0.15f)}, {1.f, Darker(wool, 0.25f)}}),
        Darker(wool, 0.55f), 0.035f);
    for (int i = 1; i < 12; ++i)
        Line(c, kCx - 0.8f + i * 0.133f, kTop + 0.28f, kCx - 0.8f + i * 0.133f, kTop + 0.42f,
             Alpha(Darker(wool, 0.45f), 0.6f), 0.025f);
    FillCircle(c, kCx, kTop - 0.16f, 0.16f,
               Paint::Radial(kCx, kTop - 0.16f, 0.16f, kCx - 0.05f, kTop - 0.22f, {{0.f, White()}, {1.f, cuff}}));
}

void Earmuffs(Canvas& c, Who) {
    using namespace charge;
    c.SetStroke(H(0xb03a6a), 0.08f);
    c.BeginPath();
    // With y pointing down, 1.06 pi to 1.94 pi passes over the top of the head, so the band stops
    // a little above the level of its centre on both sides. The pads are drawn afterwards, over
    // the band.
    c.Arc(kCx, kCy - 0.02f, kRx + 0.06f, kPi * 1.06f, kPi * 1.94f);
    c.Stroke();
    for (float s : {-1.f, 1.f}) {
        const float x = kCx + s * (kRx + 0.04f), y = kCy - 0.12f;
        c.BeginPath();
        c.Ellipse(x, y, 0.2f, 0.24f);
        FillAndOutline(c,
                       Paint::Radial(x, y, 0.24f, x - 0.06f, y - 0.08f,
                                     {{0.f, H(0xffe6f0)}, {0.6f, H(0xff9cc8)}, {1.f, H(0xd8609a)}}),
                       H(0xa03a6a), 0.035f);
    }
}

// ---------------------------------------------------------------------------------------- [scenery]

void PalmSilhouette(Canvas& c, float x, float base, float h, const Color& col) {
    const float tx = x + h * 0.16f, ty = base - h;
    c.SetFill(col);
    c.BeginPath();
    c.MoveTo(x - h * 0.05f, base);
    c.QuadTo(x - h * 0.1f, base - h * 0.5f, tx - h * 0.02f, ty);
    c.LineTo(tx + h * 0.02f, ty);
    c.QuadTo(x - h * 0.01f, base - h * 0.5f, x + h * 0.05f, base);
    c.ClosePath();
    c.Fill();
    for (float a : {-2.9f, -2.3f, -1.5f, -0.7f, 0.05f, 0.6f}) {
        // The tip is lowered by 0.35 of the frond's length, so the leaves droop: the one at -1.5,
        // almost straight up, ends 0.65 of a length above the crown instead of a full one.
        const float len = h * 0.42f, ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len + len * 0.35f;
        const float mx = tx + std::cos(a) * len * 0.5f, my = ty + std::sin(a) * len * 0.5f - len * 0.05f;
        // Perpendicular to the frond. The outgoing edge bows by this offset and the returning edge
        // by 0.3 of it the other way, which gives the leaf its width and its pointed ends.
        const float nx = -std::sin(a) * h * 0.07f, ny = std::cos(a) * h * 0.07f;
        c.BeginPath();
        c.MoveTo(tx, ty);
        c.QuadTo(mx + nx, my + ny, ex, ey);
        c.QuadTo(mx - nx * 0.3f, my - ny * 0.3f, tx, ty);
        c.ClosePath();
        c.Fill();
    }
}

void Starfish(Canvas& c, float x, float y, float r, float turn) {
    c.BeginPath();
    StarPath(c, x, y, r, r * 0.45f, 5, turn);
    c.SetFill(Paint::Radial(x, y, r, {{0.f, H(0xffb070)}, {1.f, H(0xf0604a)}}));
    c.Fill();
    c.SetStroke(H(0xa0302a), r * 0.12f);
    c.Stroke();
    for (int i = 0; i < 5; ++i) {
        const float a = turn - kPi / 2 + i * 2 * kPi / 5;
        FillCircle(c, x + std::cos(a) * r * 0.5f, y + std::sin(a) * r * 0.5f, r * 0.08f, H(0xffe0b0));
    }
}

// Gingham over a four-cornered patch (corners clockwise from the top left), bands widening to the front.
void Blanket(Canvas& c, P tl, P tr, P br, P bl) {
    // `u` runs from left to right along the back and front edges and `v` from back to front
    // between them, so a patch with a wider front gets columns that fan out towards the viewer.
    auto at = [&](float u, float v) {
        const P t{tl.x + (tr.x - tl.x) * u, tl.y + (tr.y - tl.y) * u},
            b{bl.x + (br.x - bl.x) * u, bl.y + (br.y - bl.y) * u};
        return P{t.x + (b.x - t.x) * v, t.y + (b.y - t.y) * v};
    };
    // Spaces the rows as if seen at a slant: 0 and 1 stay in place, but 0.5 becomes 0.4. The first
    // pale row runs from 0.08 to 0.175 and the last from 0.83 to 1, nearly twice as deep.
    auto depth = [](float t) { return t * (0.6f + 0.4f * t); };
    SoftEllipse(c, (bl.x + br.x) * 0.5f, bl.y + 0.01f, (br.x - bl.x) * 0.55f, 0.05f, Black(0.25f));
    Quad(c, tl, tr, br, bl);
    c.SetFill(Paint::Linear(0, tl.y, 0, bl.y, {{0.f, H(0xd8363e)}, {1.f, H(0xf0545a)}}));
    c.Fill();
    const int n = 8;
    // Every second strip is painted half white, columns and rows alike. Where two cross, the white
    // builds up to 75%, which gives the gingham its third tone. The row's fill reuses the white
    // set for the column.
    for (int i = 1; i < n; i += 2) {
        const float u0 = float(i) / n, u1 = float(i + 1) / n;
        Quad(c, at(u0, 0), at(u1, 0), at(u1, 1), at(u0, 1));
        c.SetFill(White(0.5f));
        c.Fill();
        const float v0 = depth(float(i) / n), v1 = depth(float(i + 1) / n);
        Quad(c, at(0, v0), at(1, v0), at(1, v1), at(0, v1));
        c.Fill();
    }
    Quad(c, tl, tr, br, bl);
    c.SetStroke(H(0x8a1a24), 0.01f);
    c.Stroke();
}

// A hot-air balloon: gores between curves running from the crown to the mouth.
void Balloon(Canvas& c, float cx, float top, float R, float mouthY, float mouthW, const Color& a, const Color& b) {
    const float bulgeY = top + (mouthY - top) * 0.7f;
    auto down = [&](float k) {
        // `k` picks a curve across the front: -1 is the left edge, 0 a straight line down the
        // middle and 1 the right edge. The factors 1.36 and 1.22 bring the outline's widest reach
        // to about R; for the large balloon of the ride it comes to 0.996 R.
        c.CubicTo(cx + k * R * 1.36f, top, cx + k * R * 1.22f, bulgeY, cx + k * mouthW, mouthY);
    };
    // The same curve in reverse, with the control points swapped. The two have to stay in step, or
    // neighbouring gores would gap or overlap along the edge they share.
    auto up = [&](float k) { c.CubicTo(cx + k * R * 1.22f, bulgeY, cx + k * R * 1.36f, top, cx, top); };
    auto envelope = [&] {
        c.BeginPath();
        c.MoveTo(cx, top);
        down(1.f);
        c.LineTo(cx - mouthW, mouthY);
        up(-1.f);
        c.ClosePath();
    };
    const int gores = 8;
    for (int i = 0; i < gores; ++i) {
        // Taking the sine of equal angles makes the gores narrower towards the sides, as on a
        // round envelope: k runs -1, -0.92, -0.71, -0.38, 0 and then the same values on the right.
        const float k0 = std::sin(-kPi / 2 + kPi * i / gores), k1 = std::sin(-kPi / 2 + kPi * (i + 1) / gores);
        c.BeginPath();
        c.MoveTo(cx, top);
        down(k0);
        c.LineTo(cx + k1 * mouthW, mouthY);
        up(k1);
        c.ClosePath();
        const Color col = i % 2 ? b : a;
        c.SetFill(Paint::Linear(0, top, 0, mouthY, {{0.f, Lighter(col, 0.2f)}, {0.7f, col}, {1.f, Darker(col, 0.2f)}}));
        c.Fill();
    }
    // The clip lets the band and the shading run past the sides freely. The envelope is laid again
    // afterwards, since those shapes have replaced the path, and it is outlined once the clip is
    // lifted.
    c.Save();
    envelope();
    c.Clip();
    // A band of white round the widest part with dots, then the roundness: light top left, shade right.
    c.SetFill(Alpha(White(), 0.9f));
    c.BeginPath();
    c.MoveTo(cx - R * 1.5f, bulgeY - R * 0.06f);
    c.QuadTo(cx, bulgeY + R * 0.12f, cx + R * 1.5f, bulgeY - R * 0.06f);
    c.LineTo(cx + R * 1.5f, bulgeY + R * 0.1f);
    c.QuadTo(cx, bulgeY + R * 0.28f, cx - R * 1.5f, bulgeY + R * 0.1f);
    c.ClosePath();
    c.Fill();
    for (int i = -3; i <= 3; ++i) {
        // `t` stays within 0.86 of the middle. The dots shrink towards the sides, to 63% at the
        // ends, and rise slightly there, following the bend of the band.
        const float t = i / 3.5f;
        FillCircle(c, cx + t * R * 0.92f, bulgeY + R * 0.11f - R * 0.07f * t * t + R * 0.04f,
                   R * 0.035f * (1 - 0.5f * t * t), a);
    }
    c.SetFill(Paint::Radial(cx - R * 0.35f, top + R * 0.55f, R * 1.5f,
                            {{0.f, White(0.45f)}, {0.35f, White(0.f)}, {0.7f, Black(0.f)}, {1.f, Black(0.35f)}}));
    c.BeginPath();
    c.Rect(cx - R * 2, top - 0.1f, R * 4, mouthY - top + 0.2f);
    c.Fill();
    c.Restore();
    envelope();
    c.SetStroke(Darker(a, 0.6f), R * 0.025f);
    c.Stroke();
}

void Wicker(Canvas& c, float x, float y, float w, float h) {
    c.BeginPath();
    c.MoveTo(x, y);
    c.LineTo(x + w, y);
    c.LineTo(x + w * 0.92f, y + h);
    c.QuadTo(x + w * 0.5f, y + h * 1.08f, x + w * 0.08f, y + h);
    c.ClosePath();
    c.SetFill(HorizontalPaint(x, x + w, {{0.f, H(0xb87a3a)}, {0.35f, H(0xe8b070)}, {1.f, H(0x8a5424)}}));
    c.Fill();
    c.Save();
    // Clips to the outline just filled, which is still the current path, so this has to happen
    // before the weave starts new ones. The upright canes close in towards the middle by a factor
    // of 0.86, in step with the slanting sides.
    c.Clip();
    c.SetStroke(Alpha(H(0x6a3a14), 0.55f), h * 0.05f);
    for (int i = 1; i < 5; ++i) {
        c.BeginPath();
        c.MoveTo(x, y + h * i / 5);
        c.QuadTo(x + w * 0.5f, y + h * i / 5 + h * 0.05f, x + w, y + h * i / 5);
        c.Stroke();
    }
    c.SetStroke(Alpha(H(0x6a3a14), 0.35f), h * 0.04f);
    for (int i = 1; i < 8; ++i) {
        c.BeginPath();
        c.MoveTo(x + w * i / 8, y);
        c.LineTo(x + w * 0.5f + (w * i / 8 - w * 0.5f) * 0.86f, y + h * 1.05f);
        c.Stroke();
    }
    c.Restore();
    c.BeginPath();
    c.RoundRect(x - w * 0.03f, y - h * 0.08f, w * 1.06f, h * 0.18f, h * 0.09f);
    c.SetFill(VerticalPaint(y - h * 0.08f, y + h * 0.1f, {{0.f, H(0xd89858)}, {1.f, H(0x7a4a20)}}));
    c.Fill();
}

// ----------------------------------------------------------------------------------- [photographs]

// 1: a sunset on the beach.
void BeachSunset(Canvas& c, const Cast& cast) {
    // Layers go from far to near: sky, sun, sea, palm, sand, heroes. The sky's gradient ends at
    // the horizon, and the sea is painted over what lies below it. `sx` places the sun and its
    // reflection; the heroes and the heart use plain numbers centred on the same 0.66.
    const float horizon = 0.6f, sx = 0.66f;
    FillBox(c, VerticalPaint(0, horizon,
                             {{0.f, H(0x3f3584)}, {0.4f, H(0xc2578e)}, {0.75f, H(0xff8a6a)}, {1.f, H(0xffc97a)}}));
    // The disc reaches down to 0.7, past the horizon at 0.6. The sea painted later cuts it off,
    // which makes the sun look partly sunk.
    Sun(c, sx, horizon - 0.04f, 0.14f, H(0xfffbe0), H(0xffa040), H(0xffd28a, 0.55f));
    // Long thin clouds lit from below.
    for (auto [x, y, w] :
         {std::tuple{0.02f, 0.2f, 0.34f}, {0.26f, 0.29f, 0.22f}, {0.78f, 0.16f, 0.4f}, {0.94f, 0.34f, 0.26f}}) {
        c.BeginPath();
        c.Ellipse(x + w * 0.5f, y, w * 0.5f, 0.014f);
        c.Ellipse(x + w * 0.6f, y - 0.01f, w * 0.3f, 0.014f);
        c.SetFill(VerticalPaint(y - 0.024f, y + 0.014f, {{0.f, H(0xd870a0, 0.55f)}, {1.f, H(0xffd0b0, 0.9f)}}));
        c.Fill();
    }
    Bird(c, 0.34f, 0.14f, 0.03f, H(0x3a2050));
    Bird(c, 0.42f, 0.1f, 0.022f, H(0x3a2050));
    // The sea, with the sun's road of light on it.
    FillBand(c, horizon, kH + kBleed,
             VerticalPaint(horizon, 0.86f, {{0.f, H(0xf08a80)}, {0.2f, H(0x9a4a8a)}, {1.f, H(0x23307a)}}));
    for (int i = 0; i < 9; ++i) {
        // The squared term spreads the streaks as they near the viewer: the gaps grow from 0.0135
        // to 0.0625. They also shrink to 44% of the first one's width, with the odd ones 30%
        // narrower again, and `i % 3` shifts them sideways. The nearest end up under the sand.
        const float y = horizon + 0.012f + i * i * 0.0035f + i * 0.01f,
                    w = 0.3f * (1.f - i * 0.07f) * (i % 2 ? 0.7f : 1.f);
        c.BeginPath();
        c.RoundRect(sx - w * 0.5f + (i % 3 - 1) * 0.02f, y, w, 0.008f + i * 0.001f, 0.005f);
        c.SetFill(H(0xffe6a8, 0.85f - i * 0.07f));
        c.Fill();
    }
    PalmSilhouette(c, 0.08f, 0.92f, 0.64f, H(0x2e1838));
    // Sand and the foam where the wave runs up it.
    const std::vector<P> shore{{-0.02f, 0.85f}, {0.3f, 0.8f}, {0.7f, 0.83f}, {1.0f, 0.79f}, {1.28f, 0.82f}};
    Ground(c, shore, VerticalPaint(0.79f, kH, {{0.f, H(0xffd8a2)}, {1.f, H(0xd98c5a)}}));
    c.BeginPath();
    Through(c, shore);
    c.SetStroke(White(0.8f), 0.012f);
    c.Stroke();
    Starfish(c, 0.18f, 1.0f, 0.05f, 0.3f);
    // A scallop shell.
    c.BeginPath();
    // The fan opens upward around the hinge at (1.12, 1.05), from 1.15 pi to 1.85 pi. The ribs
    // start from the same hinge at angles inside that span and stop at 0.045, short of the 0.05
    // edge.
    c.MoveTo(1.12f, 1.05f);
    c.Arc(1.12f, 1.05f, 0.05f, kPi * 1.15f, kPi * 1.85f);
    c.ClosePath();
    FillAndOutline(c, VerticalPaint(1.0f, 1.05f, {{0.f, H(0xfff2ea)}, {1.f, H(0xf0a890)}}), H(0xb0605a), 0.004f);
    for (float a : {1.3f, 1.43f, 1.57f, 1.71f})
        Line(c, 1.12f, 1.05f, 1.12f + std::cos(a * kPi) * 0.045f, 1.05f + std::sin(a * kPi) * 0.045f, H(0xd08070),
             0.003f);
    Hero(c, cast, Who::Red, 0.5f, 0.86f, 0.16f, {.eyes = "Closed", .tilt = 0.14f});
    Hero(c, cast, Who::Blue, 0.82f, 0.86f, 0.16f, {.tilt = -0.1f});
    // These calls repeat the centres and radii of the two Hero calls above and have to change with
    // them. The warm side faces the sun between the two: to the right for Red, to the left for
    // Blue.
    LightOn(c, 0.5f, 0.86f, 0.16f, 0.7f, -0.6f, H(0xffc07a, 0.35f), H(0x401a50, 0.25f));
    LightOn(c, 0.82f, 0.86f, 0.16f, -0.7f, -0.6f, H(0xffc07a, 0.35f), H(0x401a50, 0.25f));
    LoveHeart(c, 0.66f, 0.64f, 0.1f);
    PrintFinish(c, 0.45f);
}

// 2: the first bulb they lit, in the living room at night.
void UnderTheBulb(Canvas& c, const Cast& cast) {
    // (bx, by) is the middle of the bulb, and the light cone, rays, cord, glass, filament and
    // sparkles are measured from it. The window, the heroes and their light are placed by plain
    // numbers and would stay behind if the bulb moved.
    const float bx = 0.7f, by = 0.38f;
    FillBox(c, VerticalPaint(0, kH, {{0.f, H(0x221c44)}, {0.75f, H(0x3e2d5c)}, {1.f, H(0x2a1e3c)}}));
    for (int i = 0; i < 13; ++i) {
        c.BeginPath();
        c.Rect(i * 0.1f, 0, 0.05f, 0.8f);
        c.SetFill(White(0.03f));
        c.Fill();
    }
    // The window with the night outside, and its curtains.
    c.BeginPath();
    c.RoundRect(0.1f, 0.12f, 0.3f, 0.36f, 0.02f);
    c.SetFill(VerticalPaint(0.12f, 0.48f, {{0.f, H(0x10143a)}, {1.f, H(0x3a3a7a)}}));
    c.Fill();
    Stars(c, 21, 10, 0.12f, 0.14f, 0.38f, 0.44f, 0.006f);
    Glow(c, 0.32f, 0.2f, 0.08f, H(0xfff4c8, 0.35f));
    FillCircle(c, 0.32f, 0.2f, 0.035f, H(0xfff4c8));
    // The frame and its crossbars share one path and go over the night sky, so the bars pass in
    // front of the stars and the moon.
    c.SetStroke(H(0x8a6a4a), 0.02f);
    c.BeginPath();
    c.RoundRect(0.1f, 0.12f, 0.3f, 0.36f, 0.02f);
    c.MoveTo(0.25f, 0.12f);
    c.LineTo(0.25f, 0.48f);
    c.MoveTo(0.1f, 0.3f);
    c.LineTo(0.4f, 0.3f);
    c.Stroke();
    Line(c, 0.04f, 0.08f, 0.46f, 0.08f, H(0x6a4a3a), 0.012f);
    for (float s : {-1.f, 1.f}) {
        // `s` mirrors the drape about its own side of the window. Offsets multiplied by it point
        // outwards, so the left curtain's hem reaches out from 0.1 to 0.02 and the right one's
        // from 0.4 to 0.48.
        const float x = s < 0 ? 0.1f : 0.4f;
        c.BeginPath();
        c.MoveTo(x - s * 0.01f, 0.08f);
        c.LineTo(x + s * 0.07f, 0.08f);
        c.QuadTo(x + s * 0.03f, 0.35f, x + s * 0.08f, 0.58f);
        c.LineTo(x - s * 0.02f, 0.58f);
        c.QuadTo(x - s * 0.04f, 0.3f, x - s * 0.01f, 0.08f);
        c.ClosePath();
        c.SetFill(HorizontalPaint(x - 0.04f, x + 0.08f, {{0.f, H(0x9a2a4a)}, {0.5f, H(0xd0486a)}, {1.f, H(0x8a2040)}}));
        c.Fill();
    }
    c.BeginPath();
    c.Rect(1.0f, 0.16f, 0.18f, 0.14f);
    FillAndOutline(c, VerticalPaint(0.16f, 0.3f, {{0.f, H(0x7ab8e0)}, {1.f, H(0x5a9a5a)}}), H(0xb08040), 0.015f);
    // The floor, lit in a warm pool under the bulb.
    FillBand(c, 0.8f, kH + kBleed, VerticalPaint(0.8f, kH, {{0.f, H(0x8a5634)}, {1.f, H(0x5a3420)}}));
    for (float y : {0.86f, 0.95f, 1.06f}) Line(c, 0, y, kW, y, H(0x4a2a18, 0.5f), 0.006f);
    Line(c, -0.01f, 0.8f, kW + 0.01f, 0.8f, H(0x2a1a24), 0.012f);
    c.BeginPath();
    // The beam widens from 0.1 at the bulb to 1.0 at the bottom of the picture while its alpha
    // falls from 0.3 to 0.06. It is laid before the plant and the heroes, so they stand in front
    // of the light.
    c.MoveTo(bx - 0.05f, by);
    c.LineTo(bx + 0.05f, by);
    c.LineTo(bx + 0.5f, kH);
    c.LineTo(bx - 0.5f, kH);
    c.ClosePath();
    c.SetFill(VerticalPaint(by, kH, {{0.f, H(0xffe6a0, 0.3f)}, {1.f, H(0xffe6a0, 0.06f)}}));
    c.Fill();
    Glow(c, bx, by, 0.75f, H(0xffc870, 0.45f));
    SoftEllipse(c, bx, 0.92f, 0.55f, 0.1f, H(0xffd890, 0.45f));
    c.Save();
    c.Translate(0.1f, 1.0f);
    dressing::PottedPlant(c, 0.11f, H(0xc86a4a));
    c.Restore();
    // Soft rays round the bulb.
    c.Save();
    c.Translate(bx, by);
    // The turns add up: twelve steps of pi / 6 make one full circle, with rays reaching 0.2 and
    // 0.25 by turns.
    for (int i = 0; i < 12; ++i) {
        c.Rotate(kPi / 6);
        c.BeginPath();
        c.MoveTo(0.09f, -0.012f);
        c.LineTo(0.2f + 0.05f * (i % 2), 0);
        c.LineTo(0.09f, 0.012f);
        c.ClosePath();
        c.SetFill(Paint::Radial(0, 0, 0.24f, {{0.35f, H(0xfff0b0, 0.6f)}, {1.f, H(0xfff0b0, 0.f)}}));
        c.Fill();
    }
    c.Restore();
    // The bulb on its cord: a brass cap, a glowing glass and the coiled filament inside.
    Line(c, bx, -0.01f, bx, by - 0.12f, H(0x1a1420), 0.012f);
    c.BeginPath();
    c.RoundRect(bx - 0.035f, by - 0.14f, 0.07f, 0.075f, 0.012f);
    c.SetFill(HorizontalPaint(bx - 0.035f, bx + 0.035f, {{0.f, H(0x8a6a2a)}, {0.4f, H(0xf8e0a0)}, {1.f, H(0x7a5a20)}}));
    c.Fill();
    for (float dy : {-0.12f, -0.1f, -0.08f})
        Line(c, bx - 0.033f, by + dy, bx + 0.033f, by + dy + 0.008f, H(0x6a4a18, 0.7f), 0.004f);
    Glow(c, bx, by, 0.22f, H(0xfff2b8, 0.9f));
    c.BeginPath();
    // The neck flares from the cap into the glass. The large arc, of radius 0.07, starts at -0.6,
    // which is 0.058 right of the bulb's middle and 0.035 above it, right where the flare ends. It
    // runs on through the bottom to pi + 0.6, where the left flare takes over.
    c.MoveTo(bx - 0.03f, by - 0.07f);
    c.LineTo(bx + 0.03f, by - 0.07f);
    c.QuadTo(bx + 0.03f, by - 0.05f, bx + 0.055f, by - 0.035f);
    c.Arc(bx, by + 0.005f, 0.07f, -0.6f, kPi + 0.6f, false);
    c.QuadTo(bx - 0.03f, by - 0.05f, bx - 0.03f, by - 0.07f);
    c.ClosePath();
    c.SetFill(Paint::Radial(bx, by, 0.08f, {{0.f, White()}, {0.6f, H(0xfff4c0)}, {1.f, H(0xffd870)}}));
    c.Fill();
    c.SetStroke(H(0xb09060), 0.004f);
    c.BeginPath();
    c.MoveTo(bx - 0.012f, by - 0.07f);
    c.LineTo(bx - 0.022f, by);
    c.MoveTo(bx + 0.012f, by - 0.07f);
    c.LineTo(bx + 0.022f, by);
    c.Stroke();
    c.SetStroke(H(0xff8a10), 0.006f);
    c.BeginPath();
    c.MoveTo(bx - 0.022f, by);
    // Four half circles of radius 0.0055 stand 0.011 apart, so one ends where the next begins.
    // Together they span -0.022 to 0.022, exactly between the ends of the two support wires.
    for (int k = 0; k < 4; ++k) c.Arc(bx - 0.0165f + k * 0.011f, by, 0.0055f, kPi, 2 * kPi);
    c.Stroke();
    Glow(c, bx, by, 0.035f, H(0xffffff, 0.9f));
    Gloss(c, bx - 0.032f, by - 0.02f, 0.022f, 0.01f, -1.f, 0.9f);
    Sparkle(c, bx - 0.2f, by - 0.12f, 0.03f);
    Sparkle(c, bx + 0.22f, by - 0.05f, 0.025f);
    Sparkle(c, bx + 0.14f, by + 0.17f, 0.02f);
    Hero(c, cast, Who::Red, 0.44f, 0.88f, 0.17f, {.eyes = "Excited", .tilt = 0.12f});
    Hero(c, cast, Who::Blue, 0.98f, 0.88f, 0.17f, {.eyes = "Excited", .tilt = -0.12f});
    // The light comes from above and between the two, so its sideways part is mirrored while both
    // keep -0.8 for the height.
    LightOn(c, 0.44f, 0.88f, 0.17f, 0.7f, -0.8f, H(0xfff0b0, 0.35f), H(0x1a1040, 0.35f));
    LightOn(c, 0.98f, 0.88f, 0.17f, -0.7f, -0.8f, H(0xfff0b0, 0.35f), H(0x1a1040, 0.35f));
    PrintFinish(c, 0.5f);
}

// 3: a picnic in the garden.
void Picnic(Canvas& c, const Cast& cast) {
    FillBox(c, VerticalPaint(0, 0.6f, {{0.f, H(0x4aa6f0)}, {1.f, H(0xcdeeff)}}));
    c.Save();
    c.Translate(0.16f, 0.14f);
    // The same scheme as the bulb's rays. They begin at 0.08, clear of the sun's 0.065 disc, which
    // is drawn after them together with its halo.
    for (int i = 0; i < 12; ++i) {
        c.Rotate(kPi / 6);
        c.BeginPath();
        c.MoveTo(0.08f, -0.016f);
        c.LineTo(0.15f + 0.03f * (i % 2), 0);
        c.LineTo(0.08f, 0.016f);
        c.ClosePath();
        c.SetFill(Paint::Radial(0, 0, 0.18f, {{0.4f, H(0xfff6b0, 0.8f)}, {1.f, H(0xfff6b0, 0.f)}}));
        c.Fill();
    }
    c.Restore();
    Sun(c, 0.16f, 0.14f, 0.065f, H(0xffffe0), H(0xffc930), H(0xfff0a0, 0.6f));
    Cloud(c, 0.62f, 0.16f, 0.18f, White(), H(0xd4e6fa));
    Cloud(c, 1.0f, 0.34f, 0.1f, White(), H(0xd4e6fa), true);
    Ground(c, {{-0.05f, 0.56f}, {0.25f, 0.47f}, {0.6f, 0.54f}, {0.95f, 0.45f}, {1.3f, 0.5f}},
           VerticalPaint(0.45f, 0.7f, {{0.f, H(0xa8e07a)}, {1.f, H(0x70b850)}}));
    // The apple tree: a trunk and clumps of leaves, lit from the sun's side.
    c.BeginPath();
    c.MoveTo(1.04f, 0.7f);
    c.QuadTo(1.07f, 0.45f, 1.05f, 0.3f);
    c.LineTo(1.13f, 0.3f);
    c.QuadTo(1.12f, 0.5f, 1.17f, 0.7f);
    c.ClosePath();
    c.SetFill(HorizontalPaint(1.04f, 1.17f, {{0.f, H(0x9a6a3a)}, {1.f, H(0x5a3a1e)}}));
    c.Fill();
    for (auto [x, y, r] :
         {std::tuple{1.08f, 0.18f, 0.15f}, {0.95f, 0.28f, 0.12f}, {1.22f, 0.28f, 0.13f}, {1.06f, 0.36f, 0.12f}}) {
        FillCircle(c, x, y, r,
                   Paint::Radial(x, y, r, x - r * 0.4f, y - r * 0.5f,
                                 {{0.f, H(0x9ae070)}, {0.55f, H(0x52b040)}, {1.f, H(0x2a7a2a)}}));
    }
    for (auto [x, y] : {std::pair{0.98f, 0.3f}, {1.14f, 0.22f}, {1.2f, 0.36f}, {1.04f, 0.42f}, {1.02f, 0.14f}}) {
        FillCircle(c, x, y, 0.022f,
                   Paint::Radial(x, y, 0.022f, x - 0.007f, y - 0.008f, {{0.f, H(0xffa0a0)}, {1.f, H(0xd82a2a)}}));
        FillCircle(c, x - 0.007f, y - 0.008f, 0.005f, White(0.8f));
    }
    Ground(c, {{-0.05f, 0.66f}, {0.4f, 0.61f}, {0.8f, 0.66f}, {1.3f, 0.6f}},
           VerticalPaint(0.6f, kH, {{0.f, H(0x86d452)}, {1.f, H(0x3f9a34)}}));
    {
        Dice d(7);
        const Color petals[] = {White(), H(0xffe05a), H(0xff8ac0)};
        for (int i = 0; i < 16; ++i) {
            // The flower's spot is rolled first, and the tuft is drawn whether or not the flower
            // is skipped. Changing the limits of the test below therefore changes which flowers
            // appear, but not where anything else lands.
            const float x = d.Range(0.f, kW), y = d.Range(0.64f, 1.08f);
            Tuft(c, d.Range(0.f, kW), d.Range(0.64f, 1.1f), 0.03f, H(0x3a9030));
            if (x > 0.04f && x < 1.2f && y > 0.68f) continue;  // under the blanket
            // Flowers grow with nearness: the radius is about 0.0126 at the far edge, y = 0.64,
            // and 0.0187 at 1.08.
            Flower(c, x, y, 0.012f + 0.014f * (y - 0.6f), petals[i % 3]);
        }
    }
    // The cloth is 0.8 wide at the back and 1.12 at the front, which gives it depth. The limits in
    // the flower test above belong to these corners and should move with them.
    Blanket(c, {0.2f, 0.7f}, {1.0f, 0.7f}, {1.18f, 1.06f}, {0.06f, 1.06f});
    // The basket with a loaf in it.
    SoftEllipse(c, 0.34f, 0.86f, 0.13f, 0.03f, Black(0.25f));
    // The basket is built from the back: handle, loaf, then the wicker, whose front hides the
    // loaf's lower end.
    c.SetStroke(H(0x7a4a20), 0.018f);
    c.BeginPath();
    c.Arc(0.34f, 0.76f, 0.09f, kPi, 2 * kPi);
    c.Stroke();
    c.Save();
    c.Translate(0.3f, 0.74f);
    c.Rotate(-0.5f);
    c.BeginPath();
    c.RoundRect(-0.03f, -0.09f, 0.06f, 0.18f, 0.03f);
    c.SetFill(HorizontalPaint(-0.03f, 0.03f, {{0.f, H(0xf0b060)}, {1.f, H(0xb06a2a)}}));
    c.Fill();
    c.Restore();
    Wicker(c, 0.23f, 0.76f, 0.22f, 0.1f);
    Hero(c, cast, Who::Red, 0.6f, 0.83f, 0.15f, {.eyes = "Closed", .tilt = 0.08f});
    Hero(c, cast, Who::Blue, 0.9f, 0.83f, 0.15f, {.tilt = -0.06f});
    // In front: a plate of sandwiches and a slice of melon.
    const float px = 0.36f, py = 0.99f;
    SoftEllipse(c, px, py + 0.02f, 0.12f, 0.03f, Black(0.2f));
    FillEllipse(c, px, py, 0.1f, 0.032f,
                Paint::Linear(0, py - 0.03f, 0, py + 0.03f, {{0.f, White()}, {1.f, H(0xc8d4e4)}}));
    for (float dx : {-0.035f, 0.035f}) {
        c.BeginPath();
        c.MoveTo(px + dx - 0.042f, py);
        c.LineTo(px + dx + 0.042f, py);
        c.LineTo(px + dx, py - 0.055f);
        c.ClosePath();
        FillAndOutline(c, VerticalPaint(py - 0.055f, py, {{0.f, H(0xfff2d0)}, {1.f, H(0xf0c880)}}), H(0x9a6a2a),
                       0.005f);
        Line(c, px + dx - 0.032f, py - 0.01f, px + dx + 0.032f, py - 0.01f, H(0x6ac04a), 0.008f);
    }
    const float mx = 0.8f, my = 0.97f;
    c.BeginPath();
    // With y pointing down, 0 to pi is the lower half, so the slice hangs below its flat cut. The
    // flesh is the same shape at 0.066 over a rind of 0.08, leaving a green edge 0.014 wide.
    c.MoveTo(mx - 0.08f, my);
    c.LineTo(mx + 0.08f, my);
    c.Arc(mx, my, 0.08f, 0.f, kPi);
    c.ClosePath();
    c.SetFill(H(0x2f8a34));
    c.Fill();
    c.BeginPath();
    c.MoveTo(mx - 0.066f, my);
    c.LineTo(mx + 0.066f, my);
    c.Arc(mx, my, 0.066f, 0.f, kPi);
    c.ClosePath();
    c.SetFill(VerticalPaint(my, my + 0.066f, {{0.f, H(0xff6a78)}, {1.f, H(0xff4a5a)}}));
    c.Fill();
    Line(c, mx - 0.066f, my + 0.004f, mx + 0.066f, my + 0.004f, H(0xffe8c8), 0.008f);
    for (float dx : {-0.035f, 0.f, 0.035f})
        FillEllipse(c, mx + dx, my + 0.03f - std::fabs(dx) * 0.3f, 0.005f, 0.008f, H(0x2a1a1a));
    // A butterfly.
    c.Save();
    c.Translate(0.76f, 0.56f);
    c.Rotate(0.3f);
    for (float s : {-1.f, 1.f}) {
        FillEllipse(c, s * 0.025f, -0.012f, 0.026f, 0.02f, H(0xffa030));
        FillEllipse(c, s * 0.018f, 0.014f, 0.016f, 0.014f, H(0xff6ab0));
    }
    FillEllipse(c, 0, 0, 0.005f, 0.022f, H(0x3a2a2a));
    c.Restore();
    PrintFinish(c, 0.4f);
}

// 4: stargazing on the hill, with a heart among the stars.
void Stargazing(Canvas& c, const Cast& cast) {
    FillBox(
        c, VerticalPaint(0, 0.9f, {{0.f, H(0x080c30)}, {0.5f, H(0x1e2266)}, {0.82f, H(0x4a3a86)}, {1.f, H(0x9a5a8e)}}));
    // The haze across the sky is a wide faint oval with a narrower, paler one inside, turned
    // together about (0.6, 0.4). The stars go on after it, so it doesn't veil them.
    c.Save();
    c.Translate(0.6f, 0.4f);
    c.Rotate(-0.45f);
    SoftEllipse(c, 0, 0, 0.8f, 0.12f, H(0x9a8ae0, 0.3f));
    SoftEllipse(c, 0.1f, 0.02f, 0.5f, 0.06f, H(0xe0d0ff, 0.25f));
    c.Restore();
    Stars(c, 4, 60, 0.f, 0.f, kW, 0.75f, 0.006f);
    // The moon: a crescent, the rest of its disc faintly lit and hiding the stars behind it.
    const float mx = 1.08f, my = 0.14f, mr = 0.07f;
    Glow(c, mx, my, mr * 3.f, H(0xfff2c0, 0.3f));
    FillCircle(c, mx, my, mr, H(0x1c2258));
    c.Save();
    c.BeginPath();
    c.Circle(mx, my, mr);
    c.Clip();
    c.BeginPath();
    // Even-odd filling leaves out the area shared by both circles, which turns the disc into a
    // crescent on the lower right. The second circle also sticks out past the moon at the upper
    // left, and that piece would be filled too; the clip set above removes it.
    c.Circle(mx, my, mr);
    c.Circle(mx - mr * 0.55f, my - mr * 0.25f, mr * 0.85f);
    c.SetFill(Paint::Radial(mx, my, mr, {{0.f, H(0xfffbe6)}, {1.f, H(0xffe08a)}}));
    c.Fill(eng::FillRule::EvenOdd);
    c.Restore();
    // A shooting star.
    Line(c, 0.12f, 0.08f, 0.36f, 0.2f,
         Paint::Linear(0.12f, 0.08f, 0.36f, 0.2f, {{0.f, White(0.f)}, {1.f, White(0.9f)}}), 0.008f);
    Sparkle(c, 0.36f, 0.2f, 0.03f);
    // The heart constellation.
    const float hx = 0.64f, hy = 0.3f, hs = 0.3f;
    const P heart[] = {{0, -0.2f}, {-0.22f, -0.36f}, {-0.44f, -0.2f}, {-0.32f, 0.08f},
                       {0, 0.36f}, {0.32f, 0.08f},   {0.44f, -0.2f},  {0.22f, -0.36f}};
    c.SetStroke(H(0xc8d8ff, 0.45f), 0.005f);
    c.BeginPath();
    // Nine steps over eight points: `i % 8` brings the last one back to the start and closes the
    // outline. A point is scaled by `hs` and moved to (hx, hy), so the heart's tip (0, 0.36) lands
    // at (0.64, 0.408).
    for (int i = 0; i <= 8; ++i) {
        const P& p = heart[i % 8];
        if (i == 0) c.MoveTo(hx + p.x * hs, hy + p.y * hs);
        else c.LineTo(hx + p.x * hs, hy + p.y * hs);
    }
    c.Stroke();
    for (const P& p : heart) {
        Glow(c, hx + p.x * hs, hy + p.y * hs, 0.03f, H(0xffd0e8, 0.5f));
        FillCircle(c, hx + p.x * hs, hy + p.y * hs, 0.009f, White());
    }
    // The hill, its top edge caught by the moonlight.
    Ground(c, {{-0.05f, 0.84f}, {0.3f, 0.76f}, {0.65f, 0.78f}, {1.0f, 0.86f}, {1.3f, 0.9f}},
           VerticalPaint(0.76f, kH, {{0.f, H(0x1f3f56)}, {1.f, H(0x0a1622)}}));
    c.BeginPath();
    // These points must match the hill's above, or the lit edge comes away from the ground.
    Through(c, {{-0.05f, 0.84f}, {0.3f, 0.76f}, {0.65f, 0.78f}, {1.0f, 0.86f}, {1.3f, 0.9f}});
    c.SetStroke(H(0x8ab0e0, 0.45f), 0.008f);
    c.Stroke();
    {
        Dice d(11);
        for (int i = 0; i < 16; ++i)
            Tuft(c, d.Range(0.f, kW), d.Range(0.88f, 1.1f), d.Range(0.025f, 0.04f), H(0x2a5a66));
    }
    // The telescope on its tripod, aimed at the heart.
    const float tx = 1.04f, ty = 0.8f;
    for (float dx : {-0.08f, 0.f, 0.08f}) Line(c, tx, ty, tx + dx, ty + 0.17f, H(0x2a2440), 0.012f);
    c.Save();
    c.Translate(tx, ty);
    // The tube is drawn along +x and turned by -2.25, pointing up and to the left. From (1.04,
    // 0.8) its line passes x = 0.64 at about y = 0.305, almost the exact middle of the heart, so
    // moving either one calls for a new angle.
    c.Rotate(-2.25f);
    c.BeginPath();
    c.MoveTo(-0.1f, -0.018f);
    c.LineTo(0.16f, -0.028f);
    c.LineTo(0.16f, 0.028f);
    c.LineTo(-0.1f, 0.018f);
    c.ClosePath();
    c.SetFill(VerticalPaint(-0.028f, 0.028f, {{0.f, H(0x9ac0ff)}, {0.4f, H(0x3a64c8)}, {1.f, H(0x1a2a6a)}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(0.15f, -0.036f, 0.05f, 0.072f, 0.008f);
    c.RoundRect(-0.14f, -0.013f, 0.05f, 0.026f, 0.006f);
    c.RoundRect(-0.01f, -0.03f, 0.025f, 0.06f, 0.005f);
    c.SetFill(VerticalPaint(-0.036f, 0.036f, {{0.f, H(0xffe8a0)}, {1.f, H(0xb08020)}}));
    c.Fill();
    c.Restore();
    FillCircle(c, tx, ty, 0.014f, H(0x3a3050));
    {
        Dice d(19);
        for (int i = 0; i < 7; ++i) {
            const float x = d.Range(0.05f, 1.2f), y = d.Range(0.84f, 1.05f);
            Glow(c, x, y, 0.025f, H(0xd8ff70, 0.45f));
            FillCircle(c, x, y, 0.005f, H(0xf4ffb0));
        }
    }
    Hero(c, cast, Who::Red, 0.4f, 0.76f, 0.15f, {.eyes = "Closed", .tilt = 0.18f});
    Hero(c, cast, Who::Blue, 0.68f, 0.77f, 0.15f, {.tilt = -0.05f});
    LightOn(c, 0.4f, 0.76f, 0.15f, 0.5f, -0.9f, H(0xc8d8ff, 0.25f), H(0x0a1040, 0.45f));
    LightOn(c, 0.68f, 0.77f, 0.15f, 0.5f, -0.9f, H(0xc8d8ff, 0.25f), H(0x0a1040, 0.45f));
    PrintFinish(c, 0.5f);
}

// 5: a birthday cake in the kitchen.
void Birthday(Canvas& c, const Cast& cast) {
    FillBox(c, VerticalPaint(0, 0.8f, {{0.f, H(0xffeccc)}, {1.f, H(0xffd0a0)}}));
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 12; ++i)
            FillCircle(c, i * 0.12f + (j % 2) * 0.06f, 0.06f + j * 0.12f, 0.014f, White(0.45f));
    }
    // Bunting across the top.
    const Color flags[] = {H(0xff5f8a), H(0xffd23a), H(0x3fc4c8), H(0x9a6ae0), H(0xff9a3a)};
    // A point on the rope for `t` from 0 to 1, used to hang the flags. It is the same parabola as
    // the curve stroked below: at t = 0.5 both give (0.63, 0.19), since a quadratic curve goes
    // half way to its control point at 0.33. Change one and the flags leave the rope.
    auto rope = [](float t) { return P{-0.05f + t * 1.36f, 0.05f + 0.14f * 4 * t * (1 - t)}; };
    c.SetStroke(H(0x8a5a3a), 0.006f);
    c.BeginPath();
    c.MoveTo(rope(0).x, rope(0).y);
    c.QuadTo(0.63f, 0.33f, rope(1).x, rope(1).y);
    c.Stroke();
    for (int i = 0; i < 10; ++i) {
        // A flag takes the middle 70% of its tenth of the rope, leaving gaps between neighbours.
        // Its top corners both lie on the rope, so it slants where the rope slopes.
        const P a = rope((i + 0.15f) / 10), b = rope((i + 0.85f) / 10);
        c.BeginPath();
        c.MoveTo(a.x, a.y);
        c.LineTo(b.x, b.y);
        c.LineTo((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f + 0.09f);
        c.ClosePath();
        const Color& f = flags[i % 5];
        c.SetFill(VerticalPaint(a.y, a.y + 0.09f, {{0.f, Lighter(f, 0.2f)}, {1.f, Darker(f, 0.15f)}}));
        c.Fill();
    }
    // Balloons in the corners.
    for (auto [x, y, col] :
         {std::tuple{0.1f, 0.36f, H(0xff4f6a)}, {0.22f, 0.28f, H(0xffc83a)}, {1.15f, 0.32f, H(0x4a9aff)}}) {
        c.SetStroke(H(0x8a6a5a, 0.8f), 0.004f);
        c.BeginPath();
        c.MoveTo(x, y + 0.08f);
        c.QuadTo(x + 0.03f, y + 0.2f, x - 0.01f, y + 0.34f);
        c.Stroke();
        FillEllipse(c, x, y, 0.065f, 0.08f,
                    Paint::Radial(x, y, 0.085f, x - 0.025f, y - 0.03f,
                                  {{0.f, Lighter(col, 0.6f)}, {0.5f, col}, {1.f, Darker(col, 0.3f)}}));
        c.BeginPath();
        c.MoveTo(x, y + 0.075f);
        c.LineTo(x + 0.012f, y + 0.095f);
        c.LineTo(x - 0.012f, y + 0.095f);
        c.ClosePath();
        c.SetFill(Darker(col, 0.2f));
        c.Fill();
        Gloss(c, x - 0.025f, y - 0.035f, 0.018f, 0.01f, -0.8f, 0.8f);
    }
    // The table, its top edge catching the light.
    FillBand(c, 0.8f, kH + kBleed,
             VerticalPaint(0.8f, kH, {{0.f, H(0xc88a5a)}, {0.05f, H(0xa86a3a)}, {1.f, H(0x7a4626)}}));
    Line(c, -0.01f, 0.8f, kW + 0.01f, 0.8f, H(0xf0c090), 0.01f);
    for (float y : {0.9f, 1.0f}) Line(c, -0.01f, y, kW + 0.01f, y + 0.01f, H(0x6a3a1e, 0.35f), 0.005f);
    // The cake: two tiers of pink icing with drips, cream, sprinkles and three candles.
    const float cx = 0.63f;
    FillEllipse(c, cx, 0.9f, 0.3f, 0.05f, Paint::Linear(0, 0.85f, 0, 0.95f, {{0.f, White()}, {1.f, H(0xc0cce0)}}));
    auto tier = [&](float hw, float top, float bottom) {
        // `hw` is half the tier's width, and `ry` flattens its round top as if seen from slightly
        // above. The order inside a tier matters: sponge, dripping icing, icing top, sprinkles,
        // then the cream beads over the bottom edge.
        const float ry = hw * 0.22f;
        c.BeginPath();
        c.MoveTo(cx - hw, top);
        c.LineTo(cx - hw, bottom);
        // A quadratic curve with level ends goes half way to its control point, so asking for 2 *
        // ry puts the lowest point at bottom + ry.
        c.QuadTo(cx, bottom + ry * 2, cx + hw, bottom);
        c.LineTo(cx + hw, top);
        c.ClosePath();
        c.SetFill(HorizontalPaint(cx - hw, cx + hw, {{0.f, H(0xf8c8a0)}, {0.35f, H(0xfff0d8)}, {1.f, H(0xd89a70)}}));
        c.Fill();
        c.BeginPath();  // icing with drips
        c.MoveTo(cx - hw, top);
        const int drips = 7;
        for (int i = 0; i < drips; ++i) {
            const float x0 = cx - hw + 2 * hw * i / drips, x1 = cx - hw + 2 * hw * (i + 1) / drips,
                        xm = (x0 + x1) * 0.5f;
            // Lowers a drip to follow the round front of the cake: by the full `ry` in the middle
            // and by about half of it for the outermost drips, where t is 0.86. `max` keeps a
            // negative number from reaching the square root.
            const float t = (xm - cx) / hw, curve = ry * std::sqrt(std::max(0.f, 1 - t * t));
            // Drips alternate between 50% and 30% of the tier's height. On the lower tier, 0.2
            // high, the middle one is short and ends at 0.66 + 0.06 + 0.048 = 0.768.
            const float depth = (bottom - top) * (i % 2 ? 0.3f : 0.5f);
            c.CubicTo(x0, top + depth * 0.5f + curve, x0 + (x1 - x0) * 0.15f, top + depth + curve, xm,
                      top + depth + curve);
            c.CubicTo(x1 - (x1 - x0) * 0.15f, top + depth + curve, x1, top + depth * 0.5f + curve, x1,
                      top + curve * 0.2f);
        }
        c.LineTo(cx + hw, top);
        c.QuadTo(cx, top - ry * 2, cx - hw, top);
        c.ClosePath();
        c.SetFill(VerticalPaint(top - ry, bottom, {{0.f, H(0xffc4dc)}, {1.f, H(0xff7aac)}}));
        c.Fill();
        FillEllipse(c, cx, top, hw, ry,
                    Paint::Radial(cx - hw * 0.3f, top - ry * 0.5f, hw, {{0.f, H(0xffe6f0)}, {1.f, H(0xffa0c4)}}));
        Dice d(static_cast<uint32_t>(hw * 1000));
        const Color bits[] = {H(0xffffff), H(0x5ad0ff), H(0xffe04a), H(0x7ae07a)};
        for (int i = 0; i < 10; ++i) {
            // The spread in depth shrinks away from the middle, following the oval top, so the
            // sprinkles stay on the icing: at the limit of 0.85 the root is 0.53, and 0.6 of that
            // leaves 0.32 of `ry`.
            const float x = cx + d.Range(-0.85f, 0.85f) * hw,
                        y = top + d.Range(-0.6f, 0.6f) * ry * std::sqrt(1 - std::pow((x - cx) / hw, 2.f));
            c.Save();
            c.Translate(x, y);
            c.Rotate(d.Range(0.f, kPi));
            c.BeginPath();
            c.RoundRect(-0.008f, -0.0025f, 0.016f, 0.005f, 0.0025f);
            c.SetFill(bits[i % 4]);
            c.Fill();
            c.Restore();
        }
        for (int i = 0; i <= 8; ++i) {
            // Nine beads follow the same parabola as the sponge's lower edge, pulled in to 96%.
            const float t = -1.f + 2.f * i / 8, x = cx + t * hw * 0.96f, y = bottom + ry * (1 - t * t) * 0.96f;
            FillCircle(c, x, y - 0.006f, hw * 0.07f,
                       Paint::Radial(x, y - 0.01f, hw * 0.07f, {{0.f, White()}, {1.f, H(0xffe0ea)}}));
        }
    };
    // The lower tier comes first, so the upper one, whose foot at 0.64 curves down to about 0.67,
    // stands on its icing.
    tier(0.22f, 0.66f, 0.86f);
    tier(0.14f, 0.52f, 0.64f);
    for (float dx : {-0.07f, 0.f, 0.07f}) {
        const float x = cx + dx, top = 0.41f;
        c.BeginPath();
        c.RoundRect(x - 0.011f, top, 0.022f, 0.1f, 0.004f);
        c.SetFill(HorizontalPaint(x - 0.011f, x + 0.011f, {{0.f, H(0xfff8f0)}, {1.f, H(0xd8d0e0)}}));
        c.Fill();
        // The clip takes the candle's outline from the fill just made. The slanted stripes run
        // 0.009 past both sides and are cut to the wax.
        c.Save();
        c.Clip();
        c.SetStroke(H(0x4ab0ff), 0.008f, eng::LineCap::Butt);
        for (int k = 0; k < 4; ++k) {
            c.BeginPath();
            c.MoveTo(x - 0.02f, top + 0.02f + k * 0.028f);
            c.LineTo(x + 0.02f, top + k * 0.028f);
            c.Stroke();
        }
        c.Restore();
        Glow(c, x, top - 0.035f, 0.07f, H(0xffd060, 0.6f));
        FlamePath(c, x, top - 0.006f, 0.011f, 0.05f, 0.003f);
        c.SetFill(
            Paint::Linear(0, top - 0.056f, 0, top, {{0.f, H(0xffe070)}, {0.6f, H(0xff9a20)}, {1.f, H(0xff5a20)}}));
        c.Fill();
        FlamePath(c, x, top - 0.008f, 0.005f, 0.025f, 0.002f);
        c.SetFill(H(0xfffbe0));
        c.Fill();
    }
    Hero(c, cast, Who::Red, 0.2f, 0.85f, 0.16f, {.eyes = "Excited", .tilt = 0.08f, .wear = PartyHat});
    Hero(c, cast, Who::Blue, 1.06f, 0.85f, 0.16f, {.eyes = "Excited", .tilt = -0.08f, .wear = PartyHat});
    {
        Dice d(9);
        // The confetti comes after the heroes and the cake, so it falls in front of them. Pieces
        // whose index divides by three are round, the others are strips.
        for (int i = 0; i < 22; ++i) {
            const float x = d.Range(0.f, kW), y = d.Range(0.05f, 0.75f);
            c.Save();
            c.Translate(x, y);
            c.Rotate(d.Range(0.f, kPi));
            c.BeginPath();
            if (i % 3 == 0) c.Circle(0, 0, 0.008f);
            else c.Rect(-0.012f, -0.005f, 0.024f, 0.01f);
            c.SetFill(flags[i % 5]);
            c.Fill();
            c.Restore();
        }
    }
    PrintFinish(c, 0.4f);
}

// A snowman of three balls standing on `base`: twig arms, a coal face, a carrot nose, a scarf and a top hat.
void Snowman(Canvas& c, float x, float base) {
    SoftEllipse(c, x + 0.02f, base, 0.2f, 0.04f, H(0x7090c0, 0.4f));
    // The balls are stacked from the bottom up, so a higher one overlaps the one below. The lowest
    // reaches 0.01 under `base`, which settles it into the snow.
    for (auto [y, r] : {std::pair{base - 0.15f, 0.16f}, {base - 0.36f, 0.115f}, {base - 0.52f, 0.085f}}) {
        c.BeginPath();
        c.Circle(x, y, r);
        FillAndOutline(c,
                       Paint::Radial(x, y, r * 1.05f, x - r * 0.35f, y - r * 0.4f,
                                     {{0.f, White()}, {0.6f, H(0xeaf2ff)}, {1.f, H(0xb4c8ea)}}),
                       H(0x9ab0d8), 0.006f);
    }
    // The middle of the head, with the same 0.52 as in the list above; the face, scarf and hat are
    // measured from it and the two figures must agree.
    const float hy = base - 0.52f;
    // Twig arms.
    c.SetStroke(H(0x6a4424), 0.012f);
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(x + s * 0.1f, base - 0.38f);
        c.LineTo(x + s * 0.24f, base - 0.5f);
        c.MoveTo(x + s * 0.2f, base - 0.465f);
        c.LineTo(x + s * 0.22f, base - 0.54f);
        c.Stroke();
    }
    // Face: coal eyes and smile, carrot nose.
    for (float s : {-1.f, 1.f}) SoftEllipse(c, x + s * 0.05f, hy + 0.015f, 0.022f, 0.014f, H(0xff8aa8, 0.6f));
    for (float s : {-1.f, 1.f}) FillCircle(c, x + s * 0.03f, hy - 0.02f, 0.011f, H(0x222030));
    for (int i = 0; i < 5; ++i) {
        // Five coals from t = -1 to 1: the middle one hangs 0.012 lower than the ends, which bends
        // the row into a smile.
        const float t = -1.f + i * 0.5f;
        FillCircle(c, x + t * 0.035f, hy + 0.035f + (1 - t * t) * 0.012f, 0.006f, H(0x222030));
    }
    c.BeginPath();
    c.MoveTo(x - 0.005f, hy - 0.002f);
    c.LineTo(x + 0.1f, hy + 0.02f);
    c.LineTo(x - 0.002f, hy + 0.018f);
    c.ClosePath();
    c.SetFill(Paint::Linear(0, hy, 0, hy + 0.02f, {{0.f, H(0xffa040)}, {1.f, H(0xe0601a)}}));
    c.Fill();
    for (float dy : {-0.04f, 0.f, 0.04f}) FillCircle(c, x, base - 0.36f + dy, 0.01f, H(0x222030));
    // A red scarf and a top hat.
    c.BeginPath();
    c.MoveTo(x - 0.09f, hy + 0.06f);
    c.QuadTo(x, hy + 0.1f, x + 0.09f, hy + 0.06f);
    c.LineTo(x + 0.09f, hy + 0.1f);
    c.QuadTo(x, hy + 0.14f, x - 0.09f, hy + 0.1f);
    c.ClosePath();
    c.MoveTo(x + 0.03f, hy + 0.1f);
    c.LineTo(x + 0.07f, hy + 0.1f);
    c.LineTo(x + 0.08f, hy + 0.22f);
    c.LineTo(x + 0.045f, hy + 0.215f);
    c.ClosePath();
    FillAndOutline(c, VerticalPaint(hy + 0.06f, hy + 0.2f, {{0.f, H(0xff5a5a)}, {1.f, H(0xc82a3a)}}), H(0x7a1020),
                   0.005f);
    c.BeginPath();
    c.RoundRect(x - 0.1f, hy - 0.085f, 0.2f, 0.025f, 0.01f);
    c.RoundRect(x - 0.065f, hy - 0.2f, 0.13f, 0.125f, 0.01f);
    c.SetFill(HorizontalPaint(x - 0.1f, x + 0.1f, {{0.f, H(0x4a4a60)}, {0.35f, H(0x2a2a3a)}, {1.f, H(0x101018)}}));
    c.Fill();
    c.BeginPath();
    c.Rect(x - 0.065f, hy - 0.11f, 0.13f, 0.022f);
    c.SetFill(H(0xd82a3a));
    c.Fill();
}

// 6: building a snowman in the garden.
void SnowDay(Canvas& c, const Cast& cast) {
    FillBox(c, VerticalPaint(0, 0.7f, {{0.f, H(0x6a9ada)}, {0.6f, H(0xb4d2f4)}, {1.f, H(0xe8f2ff)}}));
    Ground(c, {{-0.05f, 0.6f}, {0.3f, 0.54f}, {0.7f, 0.6f}, {1.0f, 0.52f}, {1.3f, 0.58f}},
           VerticalPaint(0.52f, 0.7f, {{0.f, H(0xf0f6ff)}, {1.f, H(0xc8dcf4)}}));
    for (auto [x, h] :
         {std::pair{0.06f, 0.2f}, {0.16f, 0.26f}, {0.28f, 0.18f}, {0.92f, 0.22f}, {1.04f, 0.3f}, {1.18f, 0.2f}}) {
        Fir(c, x, 0.62f, h, H(0x2f7a6a), true);
    }
    Ground(c, {{-0.05f, 0.72f}, {0.4f, 0.68f}, {0.9f, 0.74f}, {1.3f, 0.69f}},
           VerticalPaint(0.68f, kH, {{0.f, White()}, {1.f, H(0xd4e2f6)}}));
    SoftEllipse(c, 0.3f, 0.98f, 0.4f, 0.05f, H(0x9ab8e8, 0.35f));
    Snowman(c, 0.9f, 0.98f);
    // Snowballs.
    for (auto [x, y, r] : {std::tuple{0.62f, 1.0f, 0.03f}, {0.67f, 1.01f, 0.024f}, {0.645f, 0.98f, 0.02f}}) {
        FillCircle(c, x, y, r,
                   Paint::Radial(x, y, r, x - r * 0.3f, y - r * 0.4f, {{0.f, White()}, {1.f, H(0xbccee8)}}));
    }
    // Red keeps its hair under the earmuffs, while Blue goes without, so none shows around the
    // beanie. Both wear neck piece 3.
    Hero(c, cast, Who::Red, 0.22f, 0.9f, 0.16f, {.tilt = 0.06f, .neck = 3, .wear = Earmuffs});
    Hero(c, cast, Who::Blue, 0.54f, 0.92f, 0.15f,
         {.eyes = "Closed", .tilt = -0.08f, .hair = -1, .neck = 3, .wear = Beanie});
    Dice d(3);
    // The falling snow is drawn after the heroes, so flakes pass in front of them.
    for (int i = 0; i < 40; ++i) {
        const float x = d.Range(0.f, kW), y = d.Range(0.f, kH), r = d.Range(0.004f, 0.011f);
        FillCircle(c, x, y, r, White(d.Range(0.6f, 0.95f)));
    }
    for (auto [x, y, r] :
         {std::tuple{0.12f, 0.16f, 0.025f}, {0.6f, 0.1f, 0.02f}, {1.1f, 0.22f, 0.028f}, {0.44f, 0.36f, 0.018f}}) {
        c.SetStroke(White(0.9f), r * 0.14f);
        c.BeginPath();
        for (int k = 0; k < 6; ++k) {
            // An arm with two twigs, repeated every 60 degrees. The twigs leave it 55% of the way
            // out and reach about 0.82 of the radius along it, so the arm's tip stays bare. One
            // stroke draws the whole flake.
            const float a = k * kPi / 3, ux = std::cos(a), uy = std::sin(a);
            c.MoveTo(x, y);
            c.LineTo(x + ux * r, y + uy * r);
            for (float side : {-1.f, 1.f}) {
                const float b = a + side * 0.7f;
                c.MoveTo(x + ux * r * 0.55f, y + uy * r * 0.55f);
                c.LineTo(x + ux * r * 0.55f + std::cos(b) * r * 0.35f, y + uy * r * 0.55f + std::sin(b) * r * 0.35f);
            }
        }
        c.Stroke();
    }
    PrintFinish(c, 0.35f);
}

// 7: high above the fields in a hot-air balloon.
void BalloonRide(Canvas& c, const Cast& cast) {
    FillBox(c, VerticalPaint(0, kH, {{0.f, H(0x3a86e0)}, {0.6f, H(0x9ad2ff)}, {1.f, H(0xe4f6ff)}}));
    Glow(c, 1.1f, 0.1f, 0.35f, H(0xfff6c0, 0.6f));
    Cloud(c, 0.2f, 0.5f, 0.16f, White(0.95f), H(0xd4e8ff, 0.95f));
    Cloud(c, 1.12f, 0.6f, 0.12f, White(0.9f), H(0xd4e8ff, 0.9f), true);
    // The land far below: blue hills, then patchwork fields running away to the horizon, and a river.
    Ground(c, {{-0.05f, 0.84f}, {0.3f, 0.8f}, {0.7f, 0.84f}, {1.0f, 0.78f}, {1.3f, 0.82f}},
           VerticalPaint(0.78f, 0.9f, {{0.f, H(0xa8c8d8)}, {1.f, H(0x88b8a8)}}));
    const float vx = 0.5f, vy = 0.6f;
    const float rows[] = {0.86f, 0.9f, 0.95f, 1.02f, kH + 0.02f};
    const Color fields[] = {H(0xd8d05a), H(0x6ab84a), H(0xb8d870), H(0x4a9a3a), H(0xe8c060), H(0x8ac850)};
    // Perspective for the field corners: `u` is the position across at the bottom edge, and moving
    // up towards `vy` pulls it in towards `vx`. At y = 0.86 the factor is 0.26 / 0.5 = 0.52, so u
    // = 1.5 lands at 1.02.
    auto at = [&](float u, float y) { return P{vx + (u - vx) * (y - vy) / (kH - vy), y}; };
    Dice d(31);
    for (int j = 0; j < 4; ++j) {
        // A row starts at -1.1 or further left and runs to at least 2.4 in `u`. In the farthest
        // row that is still -0.33 to 1.49, wider than the picture, so no gap opens at the sides.
        // The loop has no step of its own: `u0 = u1` in the body moves it on.
        for (float u0 = -1.4f + d.Range(0.f, 0.3f); u0 < 2.4f;) {
            const float u1 = u0 + d.Range(0.2f, 0.45f), y0 = rows[j], y1 = rows[j + 1];
            Quad(c, at(u0, y0), at(u1, y0), at(u1, y1), at(u0, y1));
            u0 = u1;
            // The range stops at 5.99, so the cast gives 0 to 5 and stays inside the six colours.
            const Color col = fields[static_cast<int>(d.Range(0.f, 5.99f))];
            // The far edge of a field is mixed towards the hills' blue, by 35% in the farthest row
            // and 5% in the nearest, which reads as haze. The borders also thicken towards the
            // viewer.
            c.SetFill(VerticalPaint(y0, y1, {{0.f, Mix(col, H(0xa8c8d8), 0.35f - 0.1f * j)}, {1.f, col}}));
            c.Fill();
            c.SetStroke(H(0x3a7a30, 0.8f), 0.003f + 0.0015f * j);
            c.Stroke();
        }
    }
    for (int i = 0; i < 10; ++i) {
        // The bushes roll the same dice as the fields, so a different number of fields moves them
        // too. Their radius grows from 0.0065 at y = 0.87 to 0.017 at 1.08. `y` is the foot, hence
        // the centre at y - r.
        const float y = d.Range(0.87f, 1.08f), x = d.Range(0.f, kW), r = 0.006f + 0.012f * (y - 0.86f) / 0.24f;
        FillCircle(c, x, y - r, r,
                   Paint::Radial(x, y - r, r, x - r * 0.3f, y - r * 1.3f, {{0.f, H(0x7ad05a)}, {1.f, H(0x2a6a2a)}}));
    }
    c.SetStroke(VerticalPaint(0.86f, kH, {{0.f, H(0xb0e0f0)}, {1.f, H(0x6ac0e8)}}), 0.02f);
    c.BeginPath();
    c.MoveTo(0.42f, 0.86f);
    c.CubicTo(0.36f, 0.92f, 0.56f, 0.96f, 0.34f, 1.02f);
    c.CubicTo(0.18f, 1.06f, 0.2f, 1.1f, 0.14f, 1.14f);
    c.Stroke();
    // A balloon far away, and ours with its two passengers.
    Balloon(c, 0.22f, 0.2f, 0.06f, 0.36f, 0.012f, H(0x4ad0c0), H(0xffffff));
    c.BeginPath();
    c.RoundRect(0.205f, 0.375f, 0.03f, 0.022f, 0.004f);
    c.SetFill(H(0x9a6a3a));
    c.Fill();
    Line(c, 0.212f, 0.36f, 0.208f, 0.378f, H(0x5a3a20), 0.002f);
    Line(c, 0.228f, 0.36f, 0.232f, 0.378f, H(0x5a3a20), 0.002f);
    const float cx = 0.66f, mouthY = 0.55f, by = 0.79f;
    // The crown sits at -0.02, just outside the picture, so the frame cuts the top of the
    // envelope. `mouthY` and `by` tie the burner, ropes, heroes and basket together.
    Balloon(c, cx, -0.02f, 0.3f, mouthY, 0.07f, H(0xff4f5a), H(0xffd23a));
    c.BeginPath();
    c.RoundRect(cx - 0.06f, mouthY - 0.005f, 0.12f, 0.03f, 0.008f);
    c.SetFill(VerticalPaint(mouthY, mouthY + 0.03f, {{0.f, H(0x8a5a2a)}, {1.f, H(0x5a3418)}}));
    c.Fill();
    Glow(c, cx, mouthY + 0.04f, 0.05f, H(0xffb040, 0.7f));
    for (float s : {-1.f, 1.f}) Line(c, cx + s * 0.05f, mouthY + 0.02f, cx + s * 0.17f, by, H(0x5a3a20), 0.005f);
    // The basket is drawn after its passengers and hides their lower parts, so they seem to stand
    // inside it. The ropes come earlier and pass behind them.
    Hero(c, cast, Who::Red, cx - 0.08f, by - 0.075f, 0.1f, {.eyes = "Excited", .tilt = -0.1f});
    Hero(c, cast, Who::Blue, cx + 0.09f, by - 0.075f, 0.1f, {.tilt = 0.1f});
    Wicker(c, cx - 0.18f, by, 0.36f, 0.15f);
    Cloud(c, 0.3f, 0.98f, 0.13f, White(0.95f), H(0xd0e4fa, 0.95f));
    Bird(c, 0.12f, 0.2f, 0.025f, H(0x2a3a6a));
    Bird(c, 0.18f, 0.24f, 0.018f, H(0x2a3a6a));
    PrintFinish(c, 0.35f);
}

// 8: sailing a paper boat on the pond after the rain.
void PaperBoat(Canvas& c, const Cast& cast) {
    FillBox(c, VerticalPaint(0, 0.5f, {{0.f, H(0x7ab8ea)}, {1.f, H(0xdaf0ff)}}));
    c.Save();
    c.BeginPath();
    c.Rect(-kBleed, -kBleed, kW + 2 * kBleed, 0.5f + kBleed);
    c.Clip();
    const Color bow[] = {H(0xff5a5a), H(0xffa53a), H(0xffe04a), H(0x6ad05a), H(0x4aa0ff), H(0x8a6ae0)};
    for (int i = 0; i < 6; ++i) {
        c.BeginPath();
        // The bands step inwards by 0.026 but are 0.028 wide, so neighbours overlap a little and
        // no sky shows between them.
        c.Arc(0.63f, 0.62f, 0.56f - i * 0.026f, kPi, 2 * kPi);
        c.SetStroke(Alpha(bow[i], 0.55f), 0.028f, eng::LineCap::Butt);
        c.Stroke();
    }
    c.Restore();
    Cloud(c, 0.12f, 0.46f, 0.14f, White(), H(0xe0eefa));
    Cloud(c, 1.14f, 0.44f, 0.13f, White(), H(0xe0eefa), true);
    Ground(
        c,
        {{-0.05f, 0.46f}, {0.1f, 0.42f}, {0.25f, 0.45f}, {0.45f, 0.41f}, {0.7f, 0.45f}, {0.95f, 0.4f}, {1.3f, 0.45f}},
        VerticalPaint(0.4f, 0.52f, {{0.f, H(0x5ab04a)}, {1.f, H(0x2f7a3a)}}));
    for (auto [x, y, r] : {std::tuple{0.06f, 0.42f, 0.05f},
                           {0.14f, 0.41f, 0.04f},
                           {0.86f, 0.4f, 0.045f},
                           {0.94f, 0.41f, 0.035f},
                           {1.22f, 0.42f, 0.05f}}) {
        FillCircle(c, x, y, r,
                   Paint::Radial(x, y, r, x - r * 0.3f, y - r * 0.4f, {{0.f, H(0x7ac860)}, {1.f, H(0x2f7a3a)}}));
    }
    // The pond, lighter where it mirrors the sky.
    FillBand(c, 0.49f, kH + kBleed,
             VerticalPaint(0.49f, kH, {{0.f, H(0xa8e0f0)}, {0.3f, H(0x4ab4cc)}, {1.f, H(0x1a6a8a)}}));
    for (auto [x, y, w] : {std::tuple{0.1f, 0.56f, 0.2f},
                           {0.7f, 0.54f, 0.3f},
                           {0.3f, 0.64f, 0.15f},
                           {1.0f, 0.66f, 0.18f},
                           {0.05f, 0.98f, 0.2f}}) {
        Line(c, x, y, x + w, y, White(0.35f), 0.006f);
    }
    for (auto [x, y, r] : {std::tuple{0.16f, 0.72f, 0.05f}, {1.1f, 0.96f, 0.06f}, {0.34f, 1.02f, 0.04f}}) {
        c.SetStroke(White(0.4f), 0.004f);
        c.BeginPath();
        c.Ellipse(x, y, r, r * 0.3f);
        c.Ellipse(x, y, r * 0.55f, r * 0.16f);
        c.Stroke();
    }
    // Lily pads, one in flower.
    for (auto [x, y, r] : {std::tuple{0.14f, 0.86f, 0.09f}, {1.1f, 0.7f, 0.07f}, {0.98f, 1.04f, 0.1f}}) {
        c.Save();
        c.Translate(x, y);
        // Flattens the pad so it lies on the water. The arc leaves 0.4 radians open on the right,
        // and starting from the middle turns that opening into the pad's notch.
        c.Scale(1.f, 0.4f);
        c.BeginPath();
        c.MoveTo(0, 0);
        c.Arc(0, 0, r, 0.3f, 2 * kPi - 0.1f);
        c.ClosePath();
        c.SetFill(Paint::Radial(0, 0, r, -r * 0.3f, -r * 0.3f,
                                {{0.f, H(0x9ae06a)}, {0.7f, H(0x4aaa3e)}, {1.f, H(0x2a7a30)}}));
        c.Fill();
        c.SetStroke(H(0x2a6a2a), 0.006f);
        c.Stroke();
        c.Restore();
    }
    {
        const float x = 0.14f, y = 0.84f;
        for (int i = 0; i < 6; ++i) {
            // Six petals fan out evenly about the vertical, from -0.875 to 0.875 radians. `a` is a
            // direction, and adding pi / 2 turns it into the rotation for a petal drawn pointing
            // up.
            const float a = -kPi / 2 + (i - 2.5f) * 0.35f;
            c.Save();
            c.Translate(x, y);
            c.Rotate(a + kPi / 2);
            c.BeginPath();
            c.MoveTo(0, 0);
            c.QuadTo(0.022f, -0.03f, 0, -0.06f);
            c.QuadTo(-0.022f, -0.03f, 0, 0);
            c.SetFill(VerticalPaint(-0.06f, 0, {{0.f, H(0xffe0f0)}, {1.f, H(0xff7ab4)}}));
            c.Fill();
            c.Restore();
        }
        FillCircle(c, x, y - 0.008f, 0.012f, H(0xffd23a));
    }
    // Reeds at the edge.
    for (auto [x, h, lean] : {std::tuple{1.18f, 0.3f, -0.03f}, {1.22f, 0.36f, 0.01f}, {1.14f, 0.24f, -0.05f}}) {
        c.SetStroke(H(0x3a8a3a), 0.008f);
        c.BeginPath();
        c.MoveTo(x, 0.72f);
        c.QuadTo(x, 0.72f - h * 0.5f, x + lean, 0.72f - h);
        c.Stroke();
        c.BeginPath();
        c.RoundRect(x + lean * 0.8f - 0.01f, 0.72f - h * 0.92f, 0.02f, 0.07f, 0.01f);
        c.SetFill(H(0x8a5a2a));
        c.Fill();
    }
    // The boat, its reflection, and the heroes riding it.
    const float bx = 0.62f, deck = 0.78f;
    // The boat's side, 0.72 wide at `y0` and 0.48 wide 0.12 further on. `dir` is 1 for the real
    // hull, which narrows downward, and -1 for the reflection, which narrows upward.
    auto hull = [&](float y0, float dir) {
        c.BeginPath();
        c.MoveTo(bx - 0.36f, y0);
        c.LineTo(bx + 0.36f, y0);
        c.LineTo(bx + 0.24f, y0 + dir * 0.12f);
        c.LineTo(bx - 0.24f, y0 + dir * 0.12f);
        c.ClosePath();
    };
    // The mirrored hull has its narrow edge at 0.91, just under the real one's at 0.9, so the two
    // meet at the waterline. The reflection fades out downwards, and the three streaks in the
    // water's colour break it up.
    hull(deck + 0.25f, -1.f);
    c.SetFill(VerticalPaint(deck + 0.13f, deck + 0.25f, {{0.f, White(0.35f)}, {1.f, White(0.f)}}));
    c.Fill();
    for (int i = 0; i < 3; ++i)
        Line(c, bx - 0.3f + i * 0.04f, deck + 0.16f + i * 0.03f, bx + 0.3f - i * 0.05f, deck + 0.16f + i * 0.03f,
             H(0x4ab4cc, 0.7f), 0.008f);
    SoftEllipse(c, bx, deck + 0.12f, 0.32f, 0.03f, H(0x0a3a5a, 0.35f));
    c.BeginPath();
    c.MoveTo(bx - 0.15f, deck + 0.01f);
    c.LineTo(bx, deck - 0.34f);
    c.LineTo(bx + 0.15f, deck + 0.01f);
    c.ClosePath();
    // Two stops at 0.5 make the tone change at once, which gives the paper sail a sharp fold down
    // the middle.
    c.SetFill(HorizontalPaint(bx - 0.15f, bx + 0.15f,
                              {{0.f, White()}, {0.5f, H(0xf2eee6)}, {0.5f, H(0xd8d2c6)}, {1.f, H(0xc4beb2)}}));
    c.Fill();
    c.SetStroke(H(0x9a9488), 0.005f);
    c.Stroke();
    c.SetStroke(H(0x6a5a4a), 0.005f);
    c.BeginPath();
    c.MoveTo(bx, deck - 0.34f);
    c.LineTo(bx, deck - 0.42f);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(bx, deck - 0.42f);
    c.LineTo(bx + 0.07f, deck - 0.4f);
    c.LineTo(bx, deck - 0.375f);
    c.ClosePath();
    c.SetFill(H(0xff4f6a));
    c.Fill();
    // The heroes go between the sail, already painted, and the hull painted next, which hides
    // their lower parts so they seem to sit in the boat.
    Hero(c, cast, Who::Red, bx - 0.22f, deck - 0.07f, 0.12f, {.eyes = "Closed", .tilt = -0.06f});
    Hero(c, cast, Who::Blue, bx + 0.22f, deck - 0.07f, 0.12f, {.tilt = 0.06f});
    hull(deck, 1.f);
    c.SetFill(VerticalPaint(deck, deck + 0.12f, {{0.f, White()}, {1.f, H(0xd8d4ca)}}));
    c.Fill();
    c.SetStroke(H(0x9a9488), 0.005f);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(bx - 0.36f, deck);
    c.LineTo(bx - 0.1f, deck + 0.12f);
    c.MoveTo(bx + 0.36f, deck);
    c.LineTo(bx + 0.1f, deck + 0.12f);
    c.SetStroke(H(0xb8b2a6), 0.004f);
    c.Stroke();
    c.SetStroke(White(0.6f), 0.006f);
    for (float s : {-1.f, 1.f}) {
        c.BeginPath();
        c.MoveTo(bx + s * 0.26f, deck + 0.13f);
        c.QuadTo(bx + s * 0.36f, deck + 0.12f, bx + s * 0.44f, deck + 0.14f);
        c.Stroke();
    }
    PrintFinish(c, 0.38f);
}

// 9: dancing under the disco ball.
void Disco(Canvas& c, const Cast& cast) {
    // (ox, oy) is the centre of the ball. The beams start there, and the ball painted later covers
    // the point where they meet; the floor's tiles converge on the same `ox`.
    const float ox = 0.63f, oy = 0.15f;
    FillBox(c, VerticalPaint(0, kH, {{0.f, H(0x160c34)}, {0.7f, H(0x3a1a5e)}, {1.f, H(0x1e0c38)}}));
    const Color beams[] = {H(0xff5ac8), H(0x5ae0ff), H(0xfff05a), H(0x7aff8a), H(0xb07aff)};
    for (int i = 0; i < 9; ++i) {
        // Nine beams run from 0.12 pi to 0.88 pi, spread evenly about straight down. They are 1.6
        // long, but the colour is gone at 1.2, so their cut ends don't show.
        const float a = 0.12f * kPi + i * 0.095f * kPi, w = 0.035f;
        c.BeginPath();
        c.MoveTo(ox, oy);
        c.LineTo(ox + std::cos(a - w) * 1.6f, oy + std::sin(a - w) * 1.6f);
        c.LineTo(ox + std::cos(a + w) * 1.6f, oy + std::sin(a + w) * 1.6f);
        c.ClosePath();
        c.SetFill(Paint::Radial(ox, oy, 1.2f, {{0.f, Alpha(beams[i % 5], 0.5f)}, {1.f, Alpha(beams[i % 5], 0.f)}}));
        c.Fill();
    }
    {
        Dice d(13);
        for (int i = 0; i < 16; ++i)
            SoftEllipse(c, d.Range(0.f, kW), d.Range(0.05f, 0.7f), 0.03f, 0.03f, Alpha(beams[i % 5], 0.6f), 0.3f);
    }
    // The floor: glowing tiles running to the back of the room.
    const float vx = ox, vy = 0.2f, f0 = 0.72f;
    const float rows[] = {f0, 0.77f, 0.84f, 0.94f, kH + 0.06f};
    // The same perspective as in the balloon's fields: tiles keep their width at kH and shrink
    // towards `vy`. At the back edge, 0.72, the factor is 0.58, so the ten columns still cover
    // -0.25 to 1.71.
    auto at = [&](float u, float y) { return P{vx + (u - vx) * (y - vy) / (kH - vy), y}; };
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 10; ++i) {
            const float u0 = -0.9f + i * 0.34f, u1 = u0 + 0.34f, y0 = rows[j], y1 = rows[j + 1];
            // The colour steps by two from row to row, while the lit tiles follow a checkerboard,
            // so a lit tile has dark ones on its four sides. A dark tile is its own colour mixed
            // 82% into the floor's purple.
            const Color col = beams[(i + j * 2) % 5];
            const bool lit = (i + j) % 2 == 0;
            const P m = at((u0 + u1) * 0.5f, (y0 + y1) * 0.5f);
            Quad(c, at(u0, y0), at(u1, y0), at(u1, y1), at(u0, y1));
            c.SetFill(lit ? Paint::Radial(m.x, m.y, (u1 - u0) * 0.7f,
                                          {{0.f, Lighter(col, 0.55f)}, {0.5f, col}, {1.f, Darker(col, 0.2f)}})
                          : Paint(Mix(col, H(0x220c3c), 0.82f)));
            c.Fill();
            c.SetStroke(H(0x12061e), 0.006f);
            c.Stroke();
        }
    }
    // The ball.
    c.SetStroke(H(0xa0a0b0), 0.006f);
    c.BeginPath();
    c.MoveTo(ox, -0.01f);
    c.LineTo(ox, oy - 0.09f);
    c.Stroke();
    const float br = 0.095f;
    Glow(c, ox, oy, 0.26f, H(0xe0d0ff, 0.4f));
    c.Save();
    c.BeginPath();
    c.Circle(ox, oy, br);
    // The clip trims the rectangular tiles to the round ball, and the dark disc under them shows
    // through as the gaps.
    c.Clip();
    FillCircle(c, ox, oy, br, H(0x4a4a66));
    Dice d(17);
    const int ringsN = 8, cols = 10;
    for (int j = 0; j < ringsN; ++j) {
        // The tiles lie on a half sphere seen from the front, with `p` as latitude and `t` as
        // longitude. The sines narrow them towards the sides: beside the middle a tile spans 0.31
        // of the ring's radius, and at the edge 0.05.
        const float p0 = -kPi / 2 + kPi * j / ringsN, p1 = p0 + kPi / ringsN, ring = br * std::cos((p0 + p1) * 0.5f);
        for (int i = 0; i < cols; ++i) {
            const float t0 = -kPi / 2 + kPi * i / cols, t1 = t0 + kPi / cols;
            const float x0 = ox + ring * std::sin(t0), x1 = ox + ring * std::sin(t1);
            const float y0 = oy + br * std::sin(p0), y1 = oy + br * std::sin(p1);
            // Brighter towards the upper left, where both sines are negative, with a random part
            // for the glitter. The sum can pass 0 or 1, hence the clamp before it is used to mix
            // two greys.
            const float lit = std::clamp(
                0.45f - 0.35f * std::sin((t0 + t1) * 0.5f) - 0.3f * std::sin((p0 + p1) * 0.5f) + d.Range(-0.2f, 0.2f),
                0.f, 1.f);
            c.BeginPath();
            c.Rect(x0 + 0.0015f, y0 + 0.0015f, x1 - x0 - 0.003f, y1 - y0 - 0.003f);
            c.SetFill(d.Next() < 0.1f ? Lighter(beams[(i + j) % 5], 0.3f) : Mix(H(0x3a3a58), H(0xf4f4ff), lit));
            c.Fill();
        }
    }
    c.SetFill(Paint::Radial(ox, oy, br, ox - br * 0.4f, oy - br * 0.4f,
                            {{0.f, White(0.3f)}, {0.5f, White(0.f)}, {0.8f, Black(0.f)}, {1.f, Black(0.4f)}}));
    c.BeginPath();
    c.Circle(ox, oy, br);
    c.Fill();
    c.Restore();
    c.BeginPath();
    c.Circle(ox, oy, br);
    c.SetStroke(H(0x2a2440), 0.006f);
    c.Stroke();
    Sparkle(c, ox - 0.04f, oy - 0.04f, 0.04f);
    Sparkle(c, ox + 0.1f, oy + 0.07f, 0.025f, 0.8f);
    Hero(c, cast, Who::Red, 0.38f, 0.84f, 0.16f, {.eyes = "Closed", .tilt = -0.3f, .specs = 3});
    Hero(c, cast, Who::Blue, 0.88f, 0.84f, 0.16f, {.tilt = 0.3f, .specs = 3});
    LightOn(c, 0.38f, 0.84f, 0.16f, 0.8f, -0.6f, H(0xff7ad0, 0.35f), H(0x1a0a40, 0.3f));
    LightOn(c, 0.88f, 0.84f, 0.16f, -0.8f, -0.6f, H(0x7ae0ff, 0.35f), H(0x1a0a40, 0.3f));
    Note(c, 0.14f, 0.5f, 0.032f, H(0xff9ad8, 0.95f));
    Note(c, 1.1f, 0.4f, 0.038f, H(0x9ae8ff, 0.95f));
    Note(c, 0.64f, 0.58f, 0.026f, H(0xfff08a, 0.95f));
    c.SetStroke(White(0.5f), 0.006f);
    for (auto [x, s] : {std::pair{0.38f, -1.f}, {0.88f, 1.f}}) {
        for (int k = 0; k < 2; ++k) {
            c.BeginPath();
            // The arcs stand on the outer side of the dancers, left of Red and right of Blue, and
            // suggest their swing.
            c.Arc(x, 0.8f, 0.21f + k * 0.035f, s < 0 ? kPi * 1.05f : -kPi * 0.3f, s < 0 ? kPi * 1.3f : -kPi * 0.05f);
            c.Stroke();
        }
    }
    PrintFinish(c, 0.5f);
}

// 10: toasting marshmallows by the campfire.
void Campfire(Canvas& c, const Cast& cast) {
    // (fx, fy) is the foot of the fire. The warm light, stones, logs, flames and sparks are placed
    // from it; the sticks' tips take only `fx` and keep a fixed height.
    const float fx = 0.63f, fy = 0.9f;
    FillBox(c, VerticalPaint(0, 0.72f, {{0.f, H(0x0a1030)}, {0.7f, H(0x1e2454)}, {1.f, H(0x3a2c5a)}}));
    Stars(c, 8, 36, 0.f, 0.f, kW, 0.45f, 0.006f);
    Glow(c, 0.2f, 0.14f, 0.12f, H(0xfff2c0, 0.3f));
    FillCircle(c, 0.2f, 0.14f, 0.045f, Paint::Radial(0.2f, 0.14f, 0.045f, {{0.f, H(0xfffbe6)}, {1.f, H(0xffe8a8)}}));
    for (auto [x, h] : {std::pair{0.02f, 0.32f},
                        {0.12f, 0.26f},
                        {0.36f, 0.2f},
                        {0.86f, 0.22f},
                        {1.0f, 0.3f},
                        {1.14f, 0.36f},
                        {1.26f, 0.28f}}) {
        Fir(c, x, 0.66f, h, H(0x0c1828), false);
    }
    Ground(c, {{-0.05f, 0.66f}, {0.5f, 0.64f}, {1.3f, 0.66f}},
           VerticalPaint(0.64f, kH, {{0.f, H(0x2e2a3e)}, {1.f, H(0x16121e)}}));
    Glow(c, fx, fy - 0.1f, 0.4f, H(0xff7a20, 0.25f));
    SoftEllipse(c, fx, fy + 0.02f, 0.55f, 0.14f, H(0xffa040, 0.45f));
    // The tent, lit on the side facing the fire.
    c.BeginPath();
    c.MoveTo(0.02f, 0.74f);
    c.LineTo(0.2f, 0.44f);
    c.LineTo(0.4f, 0.74f);
    c.ClosePath();
    c.SetFill(HorizontalPaint(0.02f, 0.4f, {{0.f, H(0x2a4a6a)}, {1.f, H(0xd88a4a)}}));
    c.Fill();
    c.BeginPath();
    c.MoveTo(0.2f, 0.5f);
    c.LineTo(0.27f, 0.74f);
    c.LineTo(0.13f, 0.74f);
    c.ClosePath();
    c.SetFill(VerticalPaint(0.5f, 0.74f, {{0.f, H(0x3a1a10)}, {1.f, H(0x8a4a20)}}));
    c.Fill();
    Line(c, 0.2f, 0.44f, 0.2f, 0.74f, H(0x1a2030), 0.006f);
    // Stones, logs and flames.
    for (int i = 0; i < 7; ++i) {
        // Seven stones from 0.05 pi to 0.95 pi. With y pointing down that is the near half of a
        // ring, the middle stone being the closest at fy + 0.035.
        const float a = kPi * (0.05f + 0.9f * i / 6), x = fx + std::cos(a) * 0.16f, y = fy + std::sin(a) * 0.035f;
        FillEllipse(c, x, y, 0.035f, 0.022f,
                    Paint::Linear(0, y - 0.022f, 0, y + 0.022f, {{0.f, H(0xc8a080)}, {1.f, H(0x4a3a3a)}}));
    }
    for (float a : {-0.32f, 0.32f}) {
        c.Save();
        c.Translate(fx, fy - 0.02f);
        // The two logs cross. The pale cut face goes on the end that the turn lowers: the left one
        // at -0.32, the right one at 0.32.
        c.Rotate(a);
        c.BeginPath();
        c.RoundRect(-0.15f, -0.022f, 0.3f, 0.044f, 0.022f);
        c.SetFill(VerticalPaint(-0.022f, 0.022f, {{0.f, H(0xb07040)}, {1.f, H(0x4a2a18)}}));
        c.Fill();
        FillEllipse(c, a < 0 ? -0.14f : 0.14f, 0, 0.012f, 0.02f, H(0xe0b080));
        c.Restore();
    }
    Glow(c, fx, fy - 0.1f, 0.2f, H(0xffc040, 0.55f));
    // Flames go from large and red to small and pale. FlamePath sets no paint, so the two side
    // flames below reuse the red gradient.
    FlamePath(c, fx, fy - 0.01f, 0.085f, 0.32f, -0.02f);
    c.SetFill(Paint::Linear(0, fy - 0.33f, 0, fy, {{0.f, H(0xff8a2a)}, {0.6f, H(0xff5a1a)}, {1.f, H(0xd8301a)}}));
    c.Fill();
    for (float s : {-1.f, 1.f}) {
        FlamePath(c, fx + s * 0.06f, fy - 0.01f, 0.045f, 0.2f, s * 0.03f);
        c.Fill();
    }
    FlamePath(c, fx, fy - 0.01f, 0.06f, 0.22f, 0.015f);
    c.SetFill(Paint::Linear(0, fy - 0.23f, 0, fy, {{0.f, H(0xffd040)}, {1.f, H(0xff9a20)}}));
    c.Fill();
    FlamePath(c, fx, fy - 0.015f, 0.032f, 0.12f, -0.01f);
    c.SetFill(Paint::Linear(0, fy - 0.13f, 0, fy, {{0.f, H(0xfffbd0)}, {1.f, H(0xffe070)}}));
    c.Fill();
    {
        Dice d(23);
        for (int i = 0; i < 12; ++i) {
            const float x = fx + d.Range(-0.14f, 0.14f), y = fy - d.Range(0.3f, 0.62f), r = d.Range(0.004f, 0.008f);
            Glow(c, x, y, r * 3.f, H(0xffa040, 0.5f));
            FillCircle(c, x, y, r, H(0xfff0a0));
        }
    }
    // Each hero holds a stick over the fire with a marshmallow on it.
    for (auto [x, s] : {std::pair{0.28f, 1.f}, {0.98f, -1.f}}) {
        c.SetStroke(H(0x8a5a30), 0.01f);
        c.BeginPath();
        // `s` is 1 for the left hero and -1 for the right and mirrors the stick. The heroes are
        // drawn afterwards and cover the held ends. The tip's position is repeated in the
        // translation that places the marshmallow, so the two must change together.
        c.MoveTo(x + s * 0.06f, 0.94f);
        c.LineTo(fx - s * 0.1f, 0.62f);
        c.Stroke();
        c.Save();
        c.Translate(fx - s * 0.1f, 0.62f);
        c.Rotate(s * 0.8f);
        c.BeginPath();
        c.RoundRect(-0.022f, -0.03f, 0.044f, 0.05f, 0.012f);
        c.SetFill(VerticalPaint(-0.03f, 0.02f, {{0.f, H(0xfff8f0)}, {0.6f, H(0xf4d8b0)}, {1.f, H(0xc08040)}}));
        c.Fill();
        c.Restore();
    }
    Hero(c, cast, Who::Red, 0.28f, 0.88f, 0.15f, {.tilt = 0.06f});
    Hero(c, cast, Who::Blue, 0.98f, 0.88f, 0.15f, {.eyes = "Closed", .tilt = -0.06f});
    // The fire stands almost level with the heroes, so the light comes mainly from the side, Red's
    // from the right and Blue's from the left.
    LightOn(c, 0.28f, 0.88f, 0.15f, 0.9f, -0.2f, H(0xffa040, 0.55f), H(0x0a0a30, 0.3f));
    LightOn(c, 0.98f, 0.88f, 0.15f, -0.9f, -0.2f, H(0xffc870, 0.3f), H(0x0a0a30, 0.25f));
    PrintFinish(c, 0.5f);
}

}  // namespace

// ---------------------------------------------------------------------------------- [registration]

void RegisterMementoArt(const AddSprite& add) {
    using Scene = void (*)(Canvas&, const Cast&);
    // The order here fixes the sprite names: the first scene becomes "Memento/M1" and the last
    // "Memento/M10". Reordering the list changes which picture a name shows.
    const Scene scenes[] = {BeachSunset, UnderTheBulb, Picnic,    Stargazing, Birthday,
                            SnowDay,     BalloonRide,  PaperBoat, Disco,      Campfire};
    // The parts are collected once and shared. The sprites' draw functions hold a copy of this
    // pointer, so the Cast outlives this function and is freed with the last of them.
    const auto cast = std::make_shared<const Cast>();
    // The count is written out and must match the list: a scene added there isn't registered until
    // this number grows, and a shorter list would be read past its end.
    for (int i = 0; i < 10; ++i) {
        const Scene scene = scenes[i];
        add("Memento/M" + std::to_string(i + 1), MakeSprite(kW, kH, [cast, scene](Canvas& c) { scene(c, *cast); }));
    }
}

}  // namespace art

/*
 * Builds the larger shared pieces by laying shapes on the canvas back to front, so the order of
 * the calls is the layering. The functions keep no state between calls: sizes and colours come in
 * as arguments or as the header's look structs, and the result is only what lands on the canvas. A
 * path survives its Fill or Stroke, which lets one outline be both filled and edged until the next
 * BeginPath. WhiteIcon and DrawHeaderCard pair Save with Restore around a shift and a clip; the
 * others change no transform or clip, but leave their last path and paints set.
 */
#include "art/UiKit.h"

namespace art::uikit {

// The glyph runs twice, dark and shifted down, then white in place, so it must draw the same shape
// each time and balance any Save it makes.
void WhiteIcon(Canvas& c, void (*glyph)(Canvas&, const Color&)) {
    c.Save();
    c.Translate(0.f, 0.045f);
    glyph(c, Black(0.22f));
    c.Restore();
    glyph(c, White());
}

// The card sits 0.16 in from each side, 0.1 from the top and 0.22 from the bottom, leaving more
// room below for the lowered shadow.
void DrawHeaderCard(Canvas& c, float W, float H, float band, int sparkles) {
    const float x = 0.16f, y = 0.1f, w = W - 0.32f, h = H - 0.32f, r = 0.5f;
    SoftShadowRect(c, x + 0.04f, y + 0.14f, w - 0.08f, h, r, 0.22f, 0.45f);
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetFill(VerticalPaint(y, y + h,
                            {{0.f, Color::Hex(0xfbfcff)}, {0.6f, Color::Hex(0xeef1fc)}, {1.f, Color::Hex(0xdde3f6)}}));
    c.Fill();
    // The band and its shade are plain rectangles; the clip gives them the card's rounded corners.
    c.Save();
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.Clip();
    c.BeginPath();
    c.Rect(x, y, w, band);
    c.SetFill(VerticalPaint(y, y + band,
                            {{0.f, Color::Hex(0x7b74f2)}, {0.55f, Color::Hex(0x5650d8)}, {1.f, Color::Hex(0x4340b8)}}));
    c.Fill();
    c.BeginPath();
    c.RoundRect(x + 0.25f, y + 0.1f, w - 0.5f, band * 0.36f, band * 0.18f);
    c.SetFill(VerticalPaint(y + 0.1f, y + 0.1f + band * 0.36f, {{0.f, White(0.3f)}, {1.f, White(0.03f)}}));
    c.Fill();
    // The sparkles fall where the card's size sends them, so each card keeps its own pattern.
    Dice dice(static_cast<uint32_t>(W * 100 + H * 10));
    // The seed is W * 100 + H * 10, so a 9 x 6 card and an 8 x 16 card both start from 960.
    for (int i = 0; i < sparkles; ++i) {
        c.BeginPath();
        TwinklePath(c, x + 0.5f + dice.Next() * (w - 1.f), y + band * (0.25f + 0.5f * dice.Next()),
                    0.05f + 0.06f * dice.Next());
        c.SetFill(White(0.25f + 0.25f * dice.Next()));
        c.Fill();
    }
    // The band's lower edge: a shade below it, a light line on it.
    c.BeginPath();
    c.Rect(x, y + band, w, 0.16f);
    c.SetFill(VerticalPaint(y + band, y + band + 0.16f,
                            {{0.f, Alpha(Color::Hex(0x2a2f7a), 0.22f)}, {1.f, Alpha(Color::Hex(0x2a2f7a), 0.f)}}));
    c.Fill();
    c.BeginPath();
    c.Rect(x, y + band - 0.05f, w, 0.05f);
    c.SetFill(Alpha(Color::Hex(0x9d98ff), 0.9f));
    c.Fill();
    // The clip has to end here, or it would cut off the outer half of the dark edge's stroke.
    c.Restore();
    // A light rim just inside the edge, then the dark edge itself.
    c.BeginPath();
    // Taking the inset off the radius too, 0.5 to 0.44, keeps the rim's corners parallel to the
    // card's.
    c.RoundRect(x + 0.06f, y + 0.06f, w - 0.12f, h - 0.12f, r - 0.06f);
    c.SetStroke(White(0.35f), 0.03f);
    c.Stroke();
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetStroke(Alpha(Color::Hex(0x2c3370), 0.55f), 0.05f);
    c.Stroke();
}

void DrawGlassBar(Canvas& c, float x, float y, float w, float h, float r, const GlassLook& k) {
    c.BeginPath();
    c.RoundRect(x, y, w, h, r);
    c.SetFill(VerticalPaint(y, y + h, {{0.f, k.top}, {1.f, k.bottom}}));
    c.Fill();
    c.SetStroke(k.rim, 0.045f);
    c.Stroke();
    c.BeginPath();
    // The highlight is not clipped: it stays inside the bar while glossDrop is at most 0.58 h and
    // w is above 0.24.
    c.RoundRect(x + 0.12f, y + k.glossDrop, w - 0.24f, h * 0.42f, h * 0.21f);
    c.SetFill(
        VerticalPaint(y + k.glossDrop, y + k.glossDrop + h * 0.42f, {{0.f, White(k.glossAlpha)}, {1.f, White(0.02f)}}));
    c.Fill();
}

void DrawInsetPill(Canvas& c, float x, float y, float w, float h, const InsetPillLook& k) {
    c.BeginPath();
    c.RoundRect(x, y, w, h, h * 0.5f);
    c.SetFill(VerticalPaint(y, y + h, {{0.f, k.top}, {1.f, k.bottom}}));
    c.Fill();
    c.SetStroke(Alpha(Color::Hex(0x9aa6ff), 0.6f), k.rimWidth);
    c.Stroke();
    // With h = 1 and inset 0.1 the lip is 0.8 high with radius 0.4, concentric with the pill. Its
    // gradient still spans the full pill, so lightFrom counts from the outer top edge and belongs
    // between 0.5 and 1.
    const float i = k.inset;
    c.BeginPath();
    c.RoundRect(x + i, y + i, w - 2 * i, h - 2 * i, (h - 2 * i) * 0.5f);
    c.SetStroke(
        Paint::Linear(0, y, 0, y + h,
                      {{0.f, Black(0.35f)}, {0.5f, Black(0.f)}, {k.lightFrom, White(0.f)}, {1.f, White(k.light)}}),
        k.lipWidth);
    c.Stroke();
}

// The face covers all but the rim of the white disc. The shadow reaches r + 0.055 below the
// centre, so a wider rim hides it. The highlight's offset is fixed and does not scale with r.
void DrawSeal(Canvas& c, float cx, float cy, float r, float rim, const Color& light, const Color& mid,
              const Color& deep) {
    SoftShadowCircle(c, cx, cy + 0.03f, r, 0.05f, 0.35f);
    FillCircle(c, cx, cy, r + rim, White());
    FillCircle(c, cx, cy, r,
               Paint::Radial(cx, cy, r, cx - 0.1f, cy - 0.14f, {{0.f, light}, {0.55f, mid}, {1.f, deep}}));
}

void DrawBulbGlass(Canvas& c, float cx, float cy, float r, const BulbShape& s, const Color& edge, float edgeWidth,
                   const Paint& fill) {
    c.BeginPath();
    // Runs from the left neck up, over the top and down the right side with the control points
    // mirrored; closing the path draws the flat neck.
    c.MoveTo(cx - r * s.neck, cy + r * 1.3f);
    c.CubicTo(cx - r * s.waistX, cy + r * s.waistY, cx - r * 1.02f, cy + r * s.shoulderY, cx - r, cy);
    c.Arc(cx, cy, r, kPi, 2 * kPi);
    c.CubicTo(cx + r * 1.02f, cy + r * s.shoulderY, cx + r * s.waistX, cy + r * s.waistY, cx + r * s.neck,
              cy + r * 1.3f);
    c.ClosePath();
    // Stroking first lets an opaque fill cover the inner half: an edgeWidth of 0.08 shows as 0.04
    // outside the glass.
    c.SetStroke(edge, edgeWidth);
    c.Stroke();
    c.SetFill(fill);
    c.Fill();
}

void DrawScrewBase(Canvas& c, float cx, float top, float w, std::initializer_list<ColorStop> metal,
                   std::initializer_list<float> grooves, const ScrewBaseLook& k) {
    const float left = cx - w * 0.5f;
    c.BeginPath();
    // Height counts from the raised edge: raise 0.05 and height 0.3 end the collar 0.25 below top.
    // Grooves and cap are measured from top itself.
    c.RoundRect(left, top - k.raise, w, k.height, k.radius);
    c.SetFill(HorizontalPaint(left, cx + w * 0.5f, metal));
    c.Fill();
    c.BeginPath();
    for (float drop : grooves) c.Rect(left, top + drop, w, k.grooveHeight);
    c.SetFill(k.groove);
    c.Fill();
    const float capW = w * k.capWidth;
    c.BeginPath();
    c.RoundRect(cx - capW * 0.5f, top + k.capDrop, capW, k.capHeight, k.capHeight * 0.5f);
    c.SetFill(k.cap);
    c.Fill();
}

}  // namespace art::uikit

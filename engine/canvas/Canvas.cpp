/*
 * Draws antialiased vector paths into an RGBA image in software. Path calls turn curves into
 * polygons at once, in pixels, using the transform in force at that moment; Fill, Stroke and Clip
 * pass those polygons to the rasteriser, whose runs of coverage are either blended with a paint or
 * stored as a mask. Transform, paints, alpha, line style and clip sit in one state that Save and
 * Restore push and pop. The path is outside that state and survives painting, so one path can be
 * filled and then stroked, and BeginPath must come before a new shape.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

constexpr float kTolerance = 0.03f;  // pixels between a curve and its polygon
constexpr int kMaxSegments = 8192;   // per curve or arc, whatever the scale
constexpr int kLutSize = 256;
constexpr float kTwoPi = 2.f * kPi;

// The result is at least 1, so callers can divide by it; 3.2 gives 4.
int SegmentCount(float value) {
    if (!(value >= 1.f)) return 1;  // also catches NaN
    return std::min(kMaxSegments, static_cast<int>(std::ceil(value)));
}

// NaN fails the comparison and becomes 0.
inline float Clamp01OrZero(float v) { return v >= 0.f ? std::min(v, 1.f) : 0.f; }

// v is 0..255 up to rounding error (every blend below stays in range by construction).
inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::min(v + 0.5f, 255.f)); }

struct Premul {
    float r = 0, g = 0, b = 0, a = 0;  // 0..1, colour already multiplied by alpha
    uint8_t opaque[4] = {0, 0, 0, 0};  // the pixel to write when fully covered, if a is 1
};

inline Premul ToPremul(const Color& c, float alpha) {
    // The canvas alpha multiplies the colour's own: 0.5 and 0.5 give 0.25, and a full red channel
    // is then stored as 0.25.
    const float a = Clamp01OrZero(c.a) * alpha;
    Premul p{Clamp01OrZero(c.r) * a, Clamp01OrZero(c.g) * a, Clamp01OrZero(c.b) * a, a};
    // BlendPixel reads these bytes from the same limit of 0.999. Coverage is at most 1, so a
    // product that reaches the limit means that this alpha did too; the two limits must change
    // together.
    if (a >= 0.999f) {
        p.opaque[0] = ToByte(p.r * 255.f), p.opaque[1] = ToByte(p.g * 255.f), p.opaque[2] = ToByte(p.b * 255.f);
        p.opaque[3] = 255;
    }
    return p;
}

// Source-over of a premultiplied colour, scaled by coverage, into a straight-alpha pixel.
[[gnu::always_inline]] inline void BlendPixel(uint8_t* px, const Premul& s, float coverage) {
    const float sa = s.a * coverage;
    // Such a faint source shifts a byte by at most 255/1024, about a quarter of a level, which
    // rounding would drop anyway.
    if (sa <= 1.f / 1024.f) return;
    if (sa >= 0.999f) {  // covers what is below
        px[0] = s.opaque[0], px[1] = s.opaque[1], px[2] = s.opaque[2], px[3] = 255;
        return;
    }
    // The source is in 0..1 and the pixel in 0..255; this factor brings the source to the pixel's
    // range and applies coverage in one step.
    const float k = coverage * 255.f;
    const uint8_t dstA = px[3];
    if (dstA == 255) {  // opaque below: straight and premultiplied agree, no division needed
        const float keep = 1.f - sa;
        px[0] = ToByte(s.r * k + px[0] * keep);
        px[1] = ToByte(s.g * k + px[1] * keep);
        px[2] = ToByte(s.b * k + px[2] * keep);
        return;
    }
    // Nothing lies below, so the pixel's old colour must not leak in. The colour is the source's
    // with the alpha divided out, and coverage goes into alpha alone: red at alpha 0.5 with
    // coverage 0.5 is stored as red 255, alpha 64.
    if (dstA == 0) {
        const float inv = 255.f / s.a;
        px[0] = ToByte(s.r * inv);
        px[1] = ToByte(s.g * inv);
        px[2] = ToByte(s.b * inv);
        px[3] = ToByte(sa * 255.f);
        return;
    }
    // The general case: both layers are added premultiplied, then divided by the joint alpha
    // because the image stores straight colour. A source of 0.5 over a pixel of 0.4 keeps 0.4 *
    // 0.5 = 0.2 of the pixel and ends at 0.7.
    const float da = dstA * (1.f / 255.f);
    const float keep = da * (1.f - sa);
    const float oa = sa + keep;
    const float inv = 1.f / oa;
    px[0] = ToByte((s.r * k + px[0] * keep) * inv);
    px[1] = ToByte((s.g * k + px[1] * keep) * inv);
    px[2] = ToByte((s.b * k + px[2] * keep) * inv);
    px[3] = ToByte(oa * 255.f);
}

// Colours of a gradient at kLutSize evenly spaced offsets, interpolated in premultiplied form so
// that a fade to transparent does not pass through grey.
void BuildLut(const Paint& paint, float alpha, std::array<Premul, kLutSize>& lut) {
    std::vector<ColorStop> stops = paint.stops;
    // Stops may come in any order. The stable sort keeps stops of equal offset as given, which
    // makes a hard edge between their colours. At least one stop is needed, and Composite returns
    // before this when there is none.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.offset < b.offset; });
    size_t k = 0;
    for (int i = 0; i < kLutSize; ++i) {
        const float t = static_cast<float>(i) / (kLutSize - 1);
        while (k + 1 < stops.size() && stops[k + 1].offset <= t) ++k;
        // Before the first stop and after the last the colour stays flat. As t only grows, k moves
        // forward through the stops once for the whole table.
        if (t <= stops.front().offset || k + 1 >= stops.size()) {
            lut[i] = ToPremul(t <= stops.front().offset ? stops.front().color : stops[k].color, alpha);
            continue;
        }
        const ColorStop& a = stops[k];
        const ColorStop& b = stops[k + 1];
        const float span = b.offset - a.offset;
        const float f = span > 0.f ? (t - a.offset) / span : 1.f;
        const Premul pa = ToPremul(a.color, alpha), pb = ToPremul(b.color, alpha);
        lut[i] = Premul{pa.r + (pb.r - pa.r) * f, pa.g + (pb.g - pa.g) * f, pa.b + (pb.b - pa.b) * f,
                        pa.a + (pb.a - pa.a) * f};
        // This entry did not come from ToPremul, so its opaque bytes are filled here; dividing by
        // alpha makes up for a value just under 1.
        if (lut[i].a >= 0.999f) {
            const float inv = 255.f / lut[i].a;
            lut[i].opaque[0] = ToByte(lut[i].r * inv), lut[i].opaque[1] = ToByte(lut[i].g * inv);
            lut[i].opaque[2] = ToByte(lut[i].b * inv), lut[i].opaque[3] = 255;
        }
    }
}

inline const Premul& LutAt(const std::array<Premul, kLutSize>& lut, float t) {
    // Picks the nearest entry: 0.5 gives 127.5 + 0.5, entry 128. Offsets outside 0..1 take the end
    // colours, and NaN takes entry 0 through the negated test.
    const float idx = t * (kLutSize - 1) + 0.5f;
    if (!(idx > 0.f)) return lut[0];
    if (idx >= kLutSize - 1) return lut[kLutSize - 1];
    return lut[static_cast<int>(idx)];
}

bool Invert(const Affine2& m, Affine2& out) {
    const float det = m.a * m.d - m.b * m.c;
    // Fails for a transform that flattens the plane, such as a scale of 0 on one axis, and for one
    // that is not finite; out is then left untouched.
    if (!(std::fabs(det) > 1e-20f) || !std::isfinite(det)) return false;
    out = m.Inverse();
    return true;
}

}  // namespace

Canvas::Canvas(Image& target, float pixelsPerUnit) : target_(target) {
    // Callers draw in their own units, and later transforms are multiplied onto this scale.
    state_.transform.a = pixelsPerUnit;
    state_.transform.d = pixelsPerUnit;
}

// ---------------------------------------------------------------------------------------------- state

void Canvas::Save() { stack_.push_back(state_); }

void Canvas::Restore() {
    // A Restore without a matching Save changes nothing.
    if (stack_.empty()) return;
    state_ = std::move(stack_.back());
    stack_.pop_back();
}

// The new transform acts on coordinates before the existing one: after Translate(10, 0) and
// Scale(2, 2), x = 1 is doubled first and then moved, to 12 in the units outside. Points already
// in the path stay where they are.
void Canvas::Transform(const Affine2& m) { state_.transform = state_.transform * m; }

void Canvas::Translate(float x, float y) { Transform({1, 0, 0, 1, x, y}); }

void Canvas::Rotate(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Transform({c, s, -s, c, 0, 0});
}

void Canvas::Scale(float sx, float sy) { Transform({sx, 0, 0, sy, 0, 0}); }

void Canvas::SetFill(const Paint& paint) { state_.fill = paint; }

void Canvas::SetStroke(const Paint& paint, float width, LineCap cap, LineJoin join) {
    state_.stroke = paint;
    state_.strokeStyle.width = width;
    state_.strokeStyle.cap = cap;
    state_.strokeStyle.join = join;
}

// Replaces the previous alpha instead of multiplying with it.
void Canvas::SetGlobalAlpha(float alpha) { state_.alpha = Clamp01OrZero(alpha); }

float Canvas::PixelTolerance() const { return kTolerance; }

// The longest stretch that the transform gives to a unit vector, its larger singular value. For a
// scale of 3 by 2, sum is 13, det 6 and root 5, so the result is sqrt(9) = 3. The max with 0
// guards the root against rounding when both scales are equal.
float Canvas::MaxScale() const {
    const Affine2& m = state_.transform;
    const float sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    const float det = m.a * m.d - m.b * m.c;
    const float root = std::sqrt(std::max(0.f, sum * sum - 4.f * det * det));
    return std::sqrt(0.5f * (sum + root));
}

// ----------------------------------------------------------------------------------------------- path

void Canvas::BeginPath() {
    path_.clear();
    // The next LineTo then acts as a MoveTo instead of joining the old shape.
    hasCurrent_ = false;
}

Canvas::SubPath& Canvas::Current() {
    // After ClosePath, drawing goes on in a new sub-path that starts where the closed one began.
    if (path_.empty() || path_.back().closed) {
        path_.push_back({});
        path_.back().points.push_back(currentPoint_);
    }
    return path_.back();
}

void Canvas::AddPoint(Vec2 pixel) {
    Current().points.push_back(pixel);
    currentPoint_ = pixel;
}

void Canvas::MoveTo(float x, float y) {
    currentPoint_ = ToPixels(x, y);
    hasCurrent_ = true;
    path_.push_back({});
    path_.back().points.push_back(currentPoint_);
}

void Canvas::LineTo(float x, float y) {
    if (!hasCurrent_) return MoveTo(x, y);
    AddPoint(ToPixels(x, y));
}

void Canvas::QuadTo(float cx, float cy, float x, float y) {
    // Without a current point the curve starts at its own control point.
    if (!hasCurrent_) MoveTo(cx, cy);
    const Vec2 p0 = currentPoint_, p1 = ToPixels(cx, cy), p2 = ToPixels(x, y);
    const float dd = (p0 - p1 * 2.f + p2).Length();
    // With n pieces the polygon strays from the curve by at most dd / (4 n * n) pixels, solved
    // here for n. A dd of 10 gives sqrt(83.3) = 9.1, so 10 pieces.
    const int n = SegmentCount(std::sqrt(dd / (4.f * kTolerance)));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1.f - t;
        AddPoint(p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t));
    }
}

void Canvas::CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    if (!hasCurrent_) MoveTo(c1x, c1y);
    const Vec2 p0 = currentPoint_, p1 = ToPixels(c1x, c1y), p2 = ToPixels(c2x, c2y), p3 = ToPixels(x, y);
    const float dd = std::max((p0 - p1 * 2.f + p2).Length(), (p1 - p2 * 2.f + p3).Length());
    // The same bound for a cubic is 0.75 * dd / (n * n), with dd the larger of its two bends. A dd
    // of 10 gives sqrt(250) = 15.8, so 16 pieces.
    const int n = SegmentCount(std::sqrt(0.75f * dd / kTolerance));
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / n, u = 1.f - t;
        AddPoint(p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t));
    }
}

void Canvas::ClosePath() {
    if (path_.empty() || path_.back().closed) return;
    path_.back().closed = true;
    // The current point goes back to the start of the closed shape, where Current begins the next
    // one.
    currentPoint_ = path_.back().points.front();
}

void Canvas::EllipseArc(float cx, float cy, float rx, float ry, float a0, float sweep, bool fullTurn) {
    const float radius = std::max(rx, ry) * MaxScale();
    // The widest angle whose chord stays within the tolerance of the circle. A radius of 10 pixels
    // gives a step of about 0.155, so a full turn takes 41 pieces. The cap of an eighth of a turn
    // below keeps tiny circles round.
    const float step = kTolerance < radius ? 2.f * std::acos(1.f - kTolerance / radius) : kPi * 0.5f;
    const int n = SegmentCount(std::fabs(sweep) / std::min(step, kPi * 0.25f));
    // Inner points sit slightly outside the curve so that each chord cuts off as much as it adds:
    // small circles keep their true area. The two ends stay exact, so arcs meet their neighbours.
    const float chord = std::fabs(sweep) / n;
    // A triangle of the polygon has sin(chord) where the sector has chord, so the radius grows by
    // the root of their ratio: 8 pieces to a turn give 1.054. Very small angles skip this, which
    // also avoids 0 / 0 for an empty sweep.
    const float grow = chord > 1e-4f ? std::sqrt(chord / std::sin(chord)) : 1.f;
    // A full turn has no neighbours to meet, so its first and last points grow like the rest.
    const float gx = fullTurn ? rx * grow : rx, gy = fullTurn ? ry * grow : ry;
    const float x0 = cx + gx * std::cos(a0), y0 = cy + gy * std::sin(a0);
    // A partial arc is joined to the current point by a straight line, which RoundRect uses for
    // its edges; a full turn starts a sub-path of its own.
    if (!fullTurn && hasCurrent_) {
        LineTo(x0, y0);
    } else {
        MoveTo(x0, y0);
    }
    for (int i = 1; i <= n; ++i) {
        const float a = a0 + sweep * i / n;
        const float kx = i < n || fullTurn ? rx * grow : rx, ky = i < n || fullTurn ? ry * grow : ry;
        AddPoint(ToPixels(cx + kx * std::cos(a), cy + ky * std::sin(a)));
    }
}

void Canvas::Arc(float cx, float cy, float r, float a0, float a1, bool ccw) {
    // Negative and NaN radii add nothing; a radius of 0 is let through and gives a single place.
    if (!(r >= 0.f)) return;
    float sweep;
    if (!ccw) {
        // A difference of a full turn or more draws the whole circle; otherwise the two fmod calls
        // bring it into one turn even when it is negative. From 3 to 1 the difference is -2, and
        // the sweep becomes 4.283.
        sweep = a1 - a0 >= kTwoPi ? kTwoPi : std::fmod(std::fmod(a1 - a0, kTwoPi) + kTwoPi, kTwoPi);
    } else {
        // The same with the ends swapped and the sign turned: from 0 to 1 the sweep is -5.283, the
        // long way round.
        sweep = a0 - a1 >= kTwoPi ? -kTwoPi : -std::fmod(std::fmod(a0 - a1, kTwoPi) + kTwoPi, kTwoPi);
    }
    if (!std::isfinite(sweep)) return;
    EllipseArc(cx, cy, r, r, a0, sweep, false);
}

void Canvas::Circle(float cx, float cy, float r) { Ellipse(cx, cy, r, r); }

void Canvas::Ellipse(float cx, float cy, float rx, float ry) {
    if (!(rx >= 0.f) || !(ry >= 0.f)) return;
    EllipseArc(cx, cy, rx, ry, 0.f, kTwoPi, true);
    ClosePath();
}

void Canvas::Rect(float x, float y, float w, float h) {
    MoveTo(x, y);
    LineTo(x + w, y);
    LineTo(x + w, y + h);
    LineTo(x, y + h);
    ClosePath();
}

void Canvas::RoundRect(float x, float y, float w, float h, float r) {
    // A negative size is turned into the same rectangle measured from its opposite side, since the
    // corner sums below need positive sizes.
    if (w < 0.f) x += w, w = -w;
    if (h < 0.f) y += h, h = -h;
    // Two corners have to fit on the shorter side: 100 by 20 with a radius of 30 gets 10.
    r = std::min(r, 0.5f * std::min(w, h));
    if (!(r > 0.f)) return Rect(x, y, w, h);
    const float q = kPi * 0.5f;
    // Starts just past the first corner. Each arc draws the edge that leads to it, and the last
    // one ends on this point.
    MoveTo(x + r, y);
    EllipseArc(x + w - r, y + r, r, r, -q, q, false);
    EllipseArc(x + w - r, y + h - r, r, r, 0.f, q, false);
    EllipseArc(x + r, y + h - r, r, r, q, q, false);
    EllipseArc(x + r, y + r, r, r, 2.f * q, q, false);
    ClosePath();
}

// ---------------------------------------------------------------------------------------------- paint

void Canvas::Fill(FillRule rule) {
    rasteriser_.Reset();
    for (const SubPath& sp : path_) rasteriser_.AddContour(sp.points.data(), sp.points.size());
    Composite(state_.fill, rule);
}

void Canvas::Stroke() {
    const float width = state_.strokeStyle.width;
    if (!(width > 0.f)) return;
    Affine2 inverse;
    // The path is held in pixels and has to be taken back to user space, so a transform without an
    // inverse draws no line.
    if (!Invert(state_.transform, inverse)) return;
    // The outline is built in user space, so a stretched transform stretches the line as well.
    const Affine2& m = state_.transform;
    // The stroker works in user units, so the pixel tolerance is divided by the largest scale: at
    // 2 pixels a unit it is 0.015.
    const float tolerance = kTolerance / MaxScale();
    rasteriser_.Reset();
    auto sink = [&](const std::vector<Vec2>& contour) {
        scratch_.clear();
        for (const Vec2& p : contour) scratch_.push_back(m.Apply(p));
        rasteriser_.AddContour(scratch_.data(), scratch_.size());
    };
    std::vector<Vec2> user;
    for (const SubPath& sp : path_) {
        user.clear();
        for (const Vec2& p : sp.points) user.push_back(inverse.Apply(p));
        stroker_.Stroke(user.data(), user.size(), sp.closed, state_.strokeStyle, tolerance, sink);
    }
    // Every sub-path's outline is gathered before this one blend, so a translucent line does not
    // darken where it crosses itself. Non-zero keeps overlapping parts of the outline from
    // cancelling each other, as even-odd would.
    Composite(state_.stroke, FillRule::NonZero);
}

void Canvas::Clip(FillRule rule) {
    PixelRect area{0, 0, target_.width, target_.height};
    // Searching only inside the old mask lets the new clip shrink but never grow, and keeps the
    // index into the old mask in range.
    if (state_.clip) area = state_.clip->bounds;
    rasteriser_.Reset();
    for (const SubPath& sp : path_) rasteriser_.AddContour(sp.points.data(), sp.points.size());

    // Gather the new coverage row by row (already narrowed by the old clip), then copy it into a mask
    // just large enough for the rows and columns it touches.
    struct Row {
        int y, x, count;
        // An index into values, not a pointer, because values moves in memory as it grows.
        size_t at;
    };
    std::vector<Row> rows;
    std::vector<float> values;
    // Starts inside out, so the first run sets all four sides; with no run it stays empty.
    PixelRect used{area.x1, area.y1, area.x0, area.y0};
    const ClipMask* old = state_.clip.get();
    rasteriser_.Rasterise(rule, area, [&](int y, int x, int count, const float* cov) {
        rows.push_back({y, x, count, values.size()});
        const float* keep =
            old ? &old->coverage[static_cast<size_t>(y - old->bounds.y0) * (old->bounds.x1 - old->bounds.x0) +
                                 (x - old->bounds.x0)]
                : nullptr;
        const size_t at = values.size();
        values.insert(values.end(), cov, cov + count);
        if (keep) {
            // Overlapping soft edges multiply: 0.5 under an old 0.5 leaves 0.25.
            for (int i = 0; i < count; ++i) values[at + i] *= keep[i];
        }
        used.x0 = std::min(used.x0, x), used.x1 = std::max(used.x1, x + count);
        used.y0 = std::min(used.y0, y), used.y1 = std::max(used.y1, y + 1);
    });
    auto mask = std::make_shared<ClipMask>();
    // An empty result is still stored as a mask, and Composite then draws nothing; having no mask
    // would mean no clipping at all.
    if (used.Empty()) used = {0, 0, 0, 0};
    mask->bounds = used;
    const int uw = used.x1 - used.x0;
    mask->coverage.assign(static_cast<size_t>(uw) * (used.y1 - used.y0), 0.f);
    for (const Row& r : rows) {
        std::copy_n(&values[r.at], r.count, &mask->coverage[static_cast<size_t>(r.y - used.y0) * uw + (r.x - used.x0)]);
    }
    // A new mask replaces the old one instead of changing it, because saved states may share the
    // old one and Restore must bring it back intact.
    state_.clip = std::move(mask);
}

void Canvas::Composite(const Paint& paint, FillRule rule) {
    if (target_.Empty() || !rasteriser_.HasContours() || state_.alpha <= 0.f) return;
    PixelRect area{0, 0, target_.width, target_.height};
    const ClipMask* clip = state_.clip.get();
    // Clip bounds come from runs inside the image, so they need no second check against its size.
    if (clip) area = clip->bounds;
    if (area.Empty()) return;

    const int clipStride = clip ? clip->bounds.x1 - clip->bounds.x0 : 0;
    auto clipRow = [&](int y, int x) -> const float* {
        return clip ? &clip->coverage[static_cast<size_t>(y - clip->bounds.y0) * clipStride + (x - clip->bounds.x0)]
                    : nullptr;
    };

    if (paint.kind == Paint::Kind::Solid) {
        const Premul src = ToPremul(paint.color, state_.alpha);
        if (src.a <= 0.f) return;
        rasteriser_.Rasterise(rule, area, [&](int y, int x, int count, const float* cov) {
            uint8_t* px = target_.At(x, y);
            const float* mask = clipRow(y, x);
            for (int i = 0; i < count; ++i, px += 4) BlendPixel(px, src, mask ? cov[i] * mask[i] : cov[i]);
        });
        return;
    }

    if (paint.stops.empty()) return;
    Affine2 inverse;
    if (!Invert(state_.transform, inverse)) return;
    std::array<Premul, kLutSize> lut;
    BuildLut(paint, state_.alpha, lut);

    if (paint.kind == Paint::Kind::Linear) {
        const float gx = paint.x1 - paint.x0, gy = paint.y1 - paint.y0;
        const float len2 = gx * gx + gy * gy;
        // Start and end in the same place give no direction, so nothing is painted.
        if (!(len2 > 0.f)) return;
        // The gradient offset is an affine function of the pixel position.
        const float kx = gx / len2, ky = gy / len2;
        // The offset is the pixel's projection on the gradient line, so one pixel to the right
        // adds a fixed step. For a line from (0, 0) to (100, 0) at 2 pixels a unit, kx is 0.01,
        // inverse.a is 0.5 and the step is 0.005.
        const float stepT = inverse.a * kx + inverse.b * ky;
        rasteriser_.Rasterise(rule, area, [&](int y, int x, int count, const float* cov) {
            // Colours are sampled at pixel centres, hence the halves.
            const Vec2 u = inverse.Apply({x + 0.5f, y + 0.5f});
            const float t0 = (u.x - paint.x0) * kx + (u.y - paint.y0) * ky;
            uint8_t* px = target_.At(x, y);
            const float* mask = clipRow(y, x);
            for (int i = 0; i < count; ++i, px += 4) {
                const float c = mask ? cov[i] * mask[i] : cov[i];
                if (c > 0.f) BlendPixel(px, LutAt(lut, t0 + stepT * i), c);
            }
        });
        return;
    }

    // Radial: the offset of a point is how far it lies along the ray from the focal point to the rim.
    const float r = paint.r;
    if (!(r > 0.f)) return;
    float ex = paint.x1 - paint.x0, ey = paint.y1 - paint.y0;
    const float elen = std::sqrt(ex * ex + ey * ey);
    // The focal point is pulled in to 0.99 of the radius. Inside the circle cTerm is negative, so
    // the square root below has no negative argument and every ray meets the rim once.
    if (elen > 0.99f * r) ex *= 0.99f * r / elen, ey *= 0.99f * r / elen;
    const float fx = paint.x0 + ex, fy = paint.y0 + ey;
    const float cTerm = ex * ex + ey * ey - r * r;  // negative: the focal point is inside
    rasteriser_.Rasterise(rule, area, [&](int y, int x, int count, const float* cov) {
        const Vec2 u = inverse.Apply({x + 0.5f, y + 0.5f});
        const float dx0 = u.x - fx, dy0 = u.y - fy;
        // Offsets first, in a loop of plain arithmetic the compiler can pipeline, then the blend.
        if (offsets_.size() < static_cast<size_t>(count)) offsets_.resize(count);
        float* t = offsets_.data();
        for (int i = 0; i < count; ++i) {
            const float dx = dx0 + inverse.a * i, dy = dy0 + inverse.b * i;
            const float a = dx * dx + dy * dy;
            const float b = ex * dx + ey * dy;
            // Solves for where the ray from the focal point through the pixel meets the rim, and
            // inverts that factor. With the focal point at the centre, ex, ey and b are 0 and the
            // result is distance / r: 5 with a radius of 10 gives 0.5. The tiny term turns 0 / 0
            // at the focal point itself into 0.
            t[i] = a / (std::sqrt(b * b - a * cTerm) - b + 1e-30f);
        }
        uint8_t* px = target_.At(x, y);
        const float* mask = clipRow(y, x);
        for (int i = 0; i < count; ++i, px += 4) {
            const float c = mask ? cov[i] * mask[i] : cov[i];
            if (c > 0.f) BlendPixel(px, LutAt(lut, t[i]), c);
        }
    });
}

}  // namespace eng

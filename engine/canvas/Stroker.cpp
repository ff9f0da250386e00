/*
 * Turns a polyline into filled outlines of its stroke. Points are first stripped of repeats, then
 * one side is walked forwards and the other as the same walk over the reversed line, so a single
 * offset routine serves both. An open line gives one contour with a cap at each end; a closed one
 * gives two contours running in opposite directions. The style, half width and arc step are set up
 * before any outline point is emitted, and the output buffer is reused, so a sink must consume its
 * points before returning.
 */
#include "engine/canvas/Stroker.h"

#include <cmath>

namespace eng {

namespace {

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b turns from a towards Normal(a): (1, 0) then (0, 1) gives 1.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec2 Normal(Vec2 dir) { return {-dir.y, dir.x}; }  // a quarter turn from the direction
// The points must differ, or this divides by zero; dropping repeats in Stroke() ensures it.
inline Vec2 Direction(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    return d / d.Length();
}
inline Vec2 Rotated(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void Stroker::Stroke(const Vec2* points, size_t count, bool closed, const StrokeStyle& style, float tolerance,
                     const ContourSink& sink) {
    style_ = style;
    half_ = style.width * 0.5f;
    if (!(half_ > 0.f) || !std::isfinite(half_) || count == 0) return;
    if (!(tolerance > 0.f)) tolerance = half_ * 0.01f;
    // A chord spanning angle s strays half * (1 - cos(s / 2)) from its arc; solving for the
    // tolerance gives s. Half width 10 with tolerance 0.1 gives about 0.283 radians, so a round
    // cap takes 12 steps.
    maxArcStep_ = tolerance < half_ ? 2.f * std::acos(1.f - tolerance / half_) : kPi * 0.5f;
    maxArcStep_ = std::min(maxArcStep_, kPi * 0.25f);

    // Drop repeated points: they have no direction to offset along.
    const float eps = tolerance * 1e-3f;
    line_.clear();
    for (size_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return;
        if (line_.empty() || (points[i] - line_.back()).Length() > eps) line_.push_back(points[i]);
    }
    if (closed && line_.size() > 1 && (line_.front() - line_.back()).Length() <= eps) line_.pop_back();

    if (line_.size() == 1) {
        // A zero-length line still shows its round or square caps as a dot, but a lone point draws
        // nothing.
        if (count >= 2 && style_.cap != LineCap::Butt) {
            out_.clear();
            EmitDot(line_[0]);
            sink(out_);
        }
        return;
    }

    reversed_.assign(line_.rbegin(), line_.rend());
    if (closed) {
        out_.clear();
        EmitSide(line_, true);
        sink(out_);
        out_.clear();
        EmitSide(reversed_, true);
        sink(out_);
    } else {
        out_.clear();
        EmitSide(line_, false);
        EmitCap(line_.back(), Direction(line_[line_.size() - 2], line_.back()));
        EmitSide(reversed_, false);
        EmitCap(line_.front(), Direction(line_[1], line_[0]));
        sink(out_);
    }
}

// The offset of one side (the side the normal points to), walking the line in its own order.
void Stroker::EmitSide(const std::vector<Vec2>& line, bool closed) {
    const size_t n = line.size();
    if (closed) {
        for (size_t i = 0; i < n; ++i) {
            // The indices wrap, so the closing segment gets joins at both its ends like the
            // others.
            const Vec2& prev = line[(i + n - 1) % n];
            const Vec2& next = line[(i + 1) % n];
            EmitJoin(line[i], Direction(prev, line[i]), Direction(line[i], next));
        }
        return;
    }
    out_.push_back(line[0] + Normal(Direction(line[0], line[1])) * half_);
    for (size_t i = 1; i + 1 < n; ++i) {
        EmitJoin(line[i], Direction(line[i - 1], line[i]), Direction(line[i], line[i + 1]));
    }
    out_.push_back(line[n - 1] + Normal(Direction(line[n - 2], line[n - 1])) * half_);
}

void Stroker::EmitJoin(Vec2 at, Vec2 dirIn, Vec2 dirOut) {
    const Vec2 n0 = Normal(dirIn), n1 = Normal(dirOut);
    const Vec2 a = at + n0 * half_, b = at + n1 * half_;
    const float cross = Cross(dirIn, dirOut), dot = Dot(dirIn, dirOut);

    if (std::fabs(cross) < 1e-6f && dot > 0.f) {  // straight on
        out_.push_back(a);
        return;
    }
    if (cross > 1e-6f) {  // this side is the inside of the turn
        out_.push_back(a);
        // Going through the vertex avoids intersecting the two offset lines, whose meeting point
        // can lie beyond a short segment.
        out_.push_back(at);
        out_.push_back(b);
        return;
    }
    // Outside of the turn. A full U-turn has no preferred way round; go round the front of the line.
    float turn = std::atan2(cross, dot);
    // At a U-turn atan2 may return +pi or -pi depending on the sign of a tiny cross; -pi passes
    // through dirIn, ahead of the line.
    if (std::fabs(cross) < 1e-6f) turn = -kPi;
    out_.push_back(a);
    switch (style_.join) {
        case LineJoin::Round: EmitArc(at, n0, turn); break;
        case LineJoin::Miter: {
            const float denom = 1.f + dot;  // 2 cos^2(turn / 2)
            if (denom > 1e-6f) {
                const float ratio = std::sqrt(2.f / denom);  // miter length over half width
                // For a right angle dot is 0, so the ratio is about 1.414 and the tip is at + (n0
                // + n1) * half_. Past the limit no tip is added, which leaves a bevel.
                if (ratio <= style_.miterLimit) out_.push_back(at + (n0 + n1) * (half_ / denom));
            }
            break;
        }
        case LineJoin::Bevel: break;
    }
    out_.push_back(b);
}

// From the left offset of the line's end round to its right offset.
void Stroker::EmitCap(Vec2 at, Vec2 dir) {
    const Vec2 n = Normal(dir);
    switch (style_.cap) {
        case LineCap::Butt: break;
        case LineCap::Square:
            out_.push_back(at + (n + dir) * half_);
            out_.push_back(at + (dir - n) * half_);
            break;
        case LineCap::Round: EmitArc(at, n, -kPi); break;
    }
}

void Stroker::EmitArc(Vec2 centre, Vec2 from, float angle) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(angle) / maxArcStep_)));
    // Both end points are left out because the callers or the neighbouring side add them.
    for (int i = 1; i < steps; ++i) {
        out_.push_back(centre + Rotated(from, angle * i / steps) * half_);
    }
}

void Stroker::EmitDot(Vec2 at) {
    if (style_.cap == LineCap::Square) {
        out_.push_back(at + Vec2(-half_, -half_));
        out_.push_back(at + Vec2(half_, -half_));
        out_.push_back(at + Vec2(half_, half_));
        out_.push_back(at + Vec2(-half_, half_));
        return;
    }
    out_.push_back(at + Vec2(half_, 0.f));
    EmitArc(at, {1.f, 0.f}, 2.f * kPi);
}

}  // namespace eng

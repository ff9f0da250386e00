#pragma once
// Turns a polyline into the closed outline of its stroke, ready to be filled with the non-zero rule.
// An open line gives one contour (left side, end cap, right side back, start cap); a closed line gives
// an outer and an inner contour. Inner corners are joined through the line's own point, which keeps
// the outline free of holes however tight the turn.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    float width = 1.f;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    float miterLimit = 10.f;  // longest miter, in half widths, before a corner falls back to a bevel
};

class Stroker {
public:
    using ContourSink = std::function<void(const std::vector<Vec2>& contour)>;

    // `tolerance` is the largest distance allowed between a round cap or join and its polygon, in the
    // units of the points. A line whose points all coincide gives a dot for round and square caps.
    void Stroke(const Vec2* points, size_t count, bool closed, const StrokeStyle& style, float tolerance,
                const ContourSink& sink);

private:
    void EmitSide(const std::vector<Vec2>& line, bool closed);
    void EmitJoin(Vec2 at, Vec2 dirIn, Vec2 dirOut);
    void EmitCap(Vec2 at, Vec2 dir);
    void EmitArc(Vec2 centre, Vec2 from, float angle);  // the points strictly between the arc's ends
    void EmitDot(Vec2 at);

    StrokeStyle style_;
    float half_ = 0.5f;
    float maxArcStep_ = 0.5f;
    std::vector<Vec2> line_, reversed_, out_;
};

}  // namespace eng

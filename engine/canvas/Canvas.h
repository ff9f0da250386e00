#pragma once
// A small vector drawing surface over an Image, in the manner of an HTML canvas: build a path with
// the current transform, then fill or stroke it with a paint. Edges are anti-aliased by exact pixel
// area; curves and rounds are flattened finely enough for the pixel size they end up at.
//
// Coordinates: user units, x to the right, y down. The canvas starts with user space scaled by
// `pixelsPerUnit`. Angles are in radians, clockwise on screen (from +x towards +y).
// Blending is source-over into the image's straight alpha.
#include <memory>
#include <vector>

#include "engine/canvas/CoverageRasteriser.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Paint.h"
#include "engine/canvas/Stroker.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas {
public:
    Canvas(Image& target, float pixelsPerUnit);

    // State: transform, paints, stroke style, global alpha and clip. Restore without Save does nothing.
    void Save();
    void Restore();
    void Translate(float x, float y);
    void Rotate(float radians);
    void Scale(float sx, float sy);
    void Transform(const Affine2& m);  // applied after (inside) the current transform

    // Path. Points are placed with the transform current when they are added.
    void BeginPath();
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void QuadTo(float cx, float cy, float x, float y);
    void CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    void ClosePath();
    // Joins the current point to the arc's start with a line, if there is a current point.
    void Arc(float cx, float cy, float r, float a0, float a1, bool ccw = false);
    // The shapes below each add a closed sub-path of their own.
    void Circle(float cx, float cy, float r);
    void Ellipse(float cx, float cy, float rx, float ry);
    void RoundRect(float x, float y, float w, float h, float r);
    void Rect(float x, float y, float w, float h);

    void SetFill(const Paint& paint);
    void SetStroke(const Paint& paint, float width, LineCap cap = LineCap::Round, LineJoin join = LineJoin::Round);
    void SetGlobalAlpha(float alpha);

    // The path stays after Fill(), Stroke() and Clip(), so one path can be filled and then stroked.
    void Fill(FillRule rule = FillRule::NonZero);
    void Stroke();
    // Narrows the drawable area to the inside of the current path (with soft, anti-aliased edges).
    void Clip(FillRule rule = FillRule::NonZero);

    Image& Target() { return target_; }

private:
    struct ClipMask {
        PixelRect bounds;
        std::vector<float> coverage;  // bounds-sized, row-major
    };
    struct State {
        Affine2 transform;
        Paint fill;
        Paint stroke;
        StrokeStyle strokeStyle;
        float alpha = 1.f;
        std::shared_ptr<const ClipMask> clip;
    };
    struct SubPath {
        std::vector<Vec2> points;  // in pixels
        bool closed = false;
    };

    Vec2 ToPixels(float x, float y) const { return state_.transform.Apply({x, y}); }
    SubPath& Current();
    void AddPoint(Vec2 pixel);
    float PixelTolerance() const;  // flattening tolerance in pixels
    float MaxScale() const;        // largest stretch of the current transform
    // An arc joined to the current point, or (fullTurn) a whole ellipse starting a sub-path of its own.
    void EllipseArc(float cx, float cy, float rx, float ry, float a0, float sweep, bool fullTurn);
    void Composite(const Paint& paint, FillRule rule);

    Image& target_;
    State state_;
    std::vector<State> stack_;
    std::vector<SubPath> path_;
    bool hasCurrent_ = false;
    Vec2 currentPoint_;  // pixels
    CoverageRasteriser rasteriser_;
    Stroker stroker_;
    std::vector<Vec2> scratch_;
    std::vector<float> offsets_;
};

}  // namespace eng

#pragma once
// Turns closed polygons in pixel coordinates into exact per-pixel area coverage.
// Each edge adds its signed area to an accumulation row (the way font rasterisers do it); a running
// sum along the row then gives the winding-weighted coverage of every pixel, which the fill rule
// folds into 0..1. Work and memory scale with the polygons' bounding box, not with the target.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class FillRule { NonZero, EvenOdd };

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

class CoverageRasteriser {
public:
    // One row of coverage: pixels x .. x + count - 1 of row y, coverage 0..1 each.
    using SpanSink = std::function<void(int y, int x, int count, const float* coverage)>;

    void Reset();
    // Adds a contour; it is closed implicitly (last point back to the first).
    // Points that are not finite drop the whole contour.
    void AddContour(const Vec2* points, size_t count);
    bool HasContours() const { return !ends_.empty(); }

    // Rasterises everything added since Reset() inside `clip` and hands each touched row to `sink`.
    void Rasterise(FillRule rule, PixelRect clip, const SpanSink& sink);

private:
    void AddEdge(float x0, float y0, float x1, float y1);
    void AddClippedEdge(double x0, double y0, double x1, double y1);
    void AccumulateRow(int row, float x0, float x1, float dy);

    std::vector<Vec2> points_;
    std::vector<uint32_t> ends_;  // one past the last point of each contour

    // Scratch for one Rasterise() call, kept between calls so drawing does not allocate.
    std::vector<float> cells_;  // (width + 2) per row, all zero between calls
    std::vector<int> rowMin_, rowMax_;
    std::vector<float> span_;
    int width_ = 0, height_ = 0;
    float originX_ = 0, originY_ = 0;
};

}  // namespace eng

#include "engine/canvas/CoverageRasteriser.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {

namespace {

// Integral of clamp(v, 0, 1) from -infinity to s.
inline float RampIntegral(float s) {
    if (s <= 0.f) return 0.f;
    if (s < 1.f) return 0.5f * s * s;
    return s - 0.5f;
}

}  // namespace

void CoverageRasteriser::Reset() {
    points_.clear();
    ends_.clear();
}

void CoverageRasteriser::AddContour(const Vec2* points, size_t count) {
    if (count < 3) return;  // fewer than three points enclose nothing
    for (size_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return;
    }
    points_.insert(points_.end(), points, points + count);
    ends_.push_back(static_cast<uint32_t>(points_.size()));
}

void CoverageRasteriser::Rasterise(FillRule rule, PixelRect clip, const SpanSink& sink) {
    if (ends_.empty() || clip.Empty()) return;

    float minX = points_[0].x, maxX = minX, minY = points_[0].y, maxY = minY;
    for (const Vec2& p : points_) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Clamp in float before converting, so far-away geometry cannot overflow an int.
    auto clampF = [](float v, int lo, int hi) { return std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)); };
    const int bx0 = static_cast<int>(std::floor(clampF(minX, clip.x0, clip.x1)));
    const int bx1 = static_cast<int>(std::ceil(clampF(maxX, clip.x0, clip.x1)));
    const int by0 = static_cast<int>(std::floor(clampF(minY, clip.y0, clip.y1)));
    const int by1 = static_cast<int>(std::ceil(clampF(maxY, clip.y0, clip.y1)));
    if (bx1 <= bx0 || by1 <= by0) return;

    width_ = bx1 - bx0;
    height_ = by1 - by0;
    originX_ = static_cast<float>(bx0);
    originY_ = static_cast<float>(by0);
    const size_t stride = static_cast<size_t>(width_) + 2;
    if (cells_.size() < stride * height_) cells_.resize(stride * height_, 0.f);
    rowMin_.assign(height_, INT_MAX);
    rowMax_.assign(height_, -1);
    if (span_.size() < static_cast<size_t>(width_)) span_.resize(width_);

    uint32_t start = 0;
    for (uint32_t end : ends_) {
        for (uint32_t i = start; i < end; ++i) {
            const Vec2& a = points_[i];
            const Vec2& b = points_[i + 1 < end ? i + 1 : start];
            AddEdge(a.x - originX_, a.y - originY_, b.x - originX_, b.y - originY_);
        }
        start = end;
    }

    for (int row = 0; row < height_; ++row) {
        if (rowMax_[row] < 0) continue;
        float* cells = &cells_[stride * row];
        const int lo = rowMin_[row];
        const int hi = std::min(rowMax_[row], width_ - 1);
        float acc = 0.f;
        float* out = span_.data();
        if (rule == FillRule::NonZero) {
            for (int x = lo; x <= hi; ++x) {
                acc += cells[x];
                cells[x] = 0.f;
                out[x - lo] = std::min(std::fabs(acc), 1.f);
            }
        } else {
            for (int x = lo; x <= hi; ++x) {
                acc += cells[x];
                cells[x] = 0.f;
                float c = std::fabs(acc);
                c -= 2.f * std::floor(c * 0.5f);
                out[x - lo] = c > 1.f ? 2.f - c : c;
            }
        }
        for (int x = std::max(lo, hi + 1); x <= rowMax_[row]; ++x) cells[x] = 0.f;
        if (hi >= lo) sink(by0 + row, bx0 + lo, hi - lo + 1, span_.data());
    }
}

// Splits an edge at the left and right borders of the box. What lies left of the box still changes the
// winding of everything to its right, so it is kept as a vertical edge on the border; what lies right of
// the box reaches no pixel but still closes the row's running sum, so it is kept on the right border.
void CoverageRasteriser::AddEdge(float fx0, float fy0, float fx1, float fy1) {
    if (fy0 == fy1) return;
    const double x0 = fx0, y0 = fy0, x1 = fx1, y1 = fy1;
    const double w = width_;
    double cuts[4] = {0.0, 0.0, 0.0, 1.0};
    int n = 1;
    if (x0 != x1) {
        for (double border : {0.0, w}) {
            double t = (border - x0) / (x1 - x0);
            if (t > 0.0 && t < 1.0) cuts[n++] = t;
        }
    }
    if (n == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);
    cuts[n++] = 1.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double ta = cuts[i], tb = cuts[i + 1];
        if (tb <= ta) continue;
        const double xa = x0 + (x1 - x0) * ta, xb = x0 + (x1 - x0) * tb;
        const double ya = y0 + (y1 - y0) * ta, yb = y0 + (y1 - y0) * tb;
        const double mid = 0.5 * (xa + xb);
        if (mid <= 0.0) {
            AddClippedEdge(0.0, ya, 0.0, yb);
        } else if (mid >= w) {
            AddClippedEdge(w, ya, w, yb);
        } else {
            AddClippedEdge(std::clamp(xa, 0.0, w), ya, std::clamp(xb, 0.0, w), yb);
        }
    }
}

void CoverageRasteriser::AddClippedEdge(double x0, double y0, double x1, double y1) {
    if (y0 == y1) return;
    float dir = 1.f;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -1.f;
    }
    if (y1 <= 0.0 || y0 >= height_) return;
    const double dxdy = (x1 - x0) / (y1 - y0);
    const int rowFirst = static_cast<int>(std::floor(std::max(0.0, y0)));
    const int rowLast = static_cast<int>(std::ceil(std::min<double>(height_, y1))) - 1;
    for (int row = rowFirst; row <= rowLast; ++row) {
        const double top = std::max<double>(row, y0);
        const double bottom = std::min<double>(row + 1, y1);
        if (bottom <= top) continue;
        const double xt = std::clamp(x0 + (top - y0) * dxdy, 0.0, static_cast<double>(width_));
        const double xb = std::clamp(x0 + (bottom - y0) * dxdy, 0.0, static_cast<double>(width_));
        AccumulateRow(row, static_cast<float>(xt), static_cast<float>(xb), dir * static_cast<float>(bottom - top));
    }
}

// Adds one edge piece that stays inside a single row. Cell j receives the change in the piece's
// contribution between pixel j - 1 and pixel j, so the running sum along the row is the signed area
// of each pixel lying to the right of the piece.
void CoverageRasteriser::AccumulateRow(int row, float xa, float xb, float d) {
    float* cells = &cells_[(static_cast<size_t>(width_) + 2) * row];
    const float xl = std::min(xa, xb), xr = std::max(xa, xb);
    const int k0 = static_cast<int>(std::floor(xl));
    int last;
    if (xr <= static_cast<float>(k0 + 1)) {
        const float inside = 0.5f * (xl + xr) - static_cast<float>(k0);
        cells[k0] += d * (1.f - inside);
        cells[k0 + 1] += d * inside;
        last = k0 + 1;
    } else {
        const float scale = d / (xr - xl);
        const int k1 = static_cast<int>(std::floor(xr)) + 1;
        float prev = 0.f;
        for (int j = k0; j <= k1; ++j) {
            const float edge = static_cast<float>(j + 1);
            const float now = scale * (RampIntegral(edge - xl) - RampIntegral(edge - xr));
            cells[j] += now - prev;
            prev = now;
        }
        last = k1;
    }
    rowMin_[row] = std::min(rowMin_[row], k0);
    rowMax_[row] = std::max(rowMax_[row], last);
}

}  // namespace eng

#pragma once
// World-unit geometry that insulators and lone charges share: both act through distances between
// pictures, never through cells. Cell centres here carry no location offset; the timed board lowers
// everything alike, so distances are the same.
#include <cmath>
#include <optional>

#include "rules/Board.h"

namespace rules {

struct Point {
  float x = 0;
  float y = 0;
};

inline Point CellCentre(const BoardState& state, Cell cell) {
  return Point{CellCentreX(cell.col), CellCentreY(state.gridType, cell.row)};
}

inline float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

namespace detail {

// Which side of `length` Distance(a, b) falls on: +1 further, -1 closer, 0 too close to tell without
// the square root. The squares are exact in double; the margin is far wider than the error of the
// float distance, so only a pair within a hair of `length` needs Distance itself.
inline int SideOfLength(float dx, float dy, float length) {
  if (!(length > 0)) return 0;
  const double squared = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
  const double bound = static_cast<double>(length) * length;
  if (squared > bound * (1 + 1e-5)) return 1;
  if (squared < bound * (1 - 1e-5)) return -1;
  return 0;
}

}  // namespace detail

// Distance(a, b) > length and Distance(a, b) < length, decided alike, mostly without a square root.
inline bool FartherThan(Point a, Point b, float length) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  const int side = detail::SideOfLength(dx, dy, length);
  return side != 0 ? side > 0 : std::hypot(dx, dy) > length;
}
inline bool CloserThan(Point a, Point b, float length) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  const int side = detail::SideOfLength(dx, dy, length);
  return side != 0 ? side < 0 : std::hypot(dx, dy) < length;
}

// The first fraction t in [0, 1] of the straight path from a to b at which the path comes closer
// than `radius` to p (0 when a already is), or none when it never does.
inline std::optional<float> EntryAlongPath(Point a, Point b, Point p, float radius) {
  const float fx = a.x - p.x, fy = a.y - p.y;
  const float c = fx * fx + fy * fy - radius * radius;
  if (c < 0) return 0.f;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float qa = dx * dx + dy * dy;
  if (qa <= 0) return std::nullopt;
  const float qb = 2 * (dx * fx + dy * fy);
  const float disc = qb * qb - 4 * qa * c;
  // A path that only grazes the circle never comes closer than the radius.
  if (disc <= 0) return std::nullopt;
  const float t = (-qb - std::sqrt(disc)) / (2 * qa);
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

}  // namespace rules

/*
 * Converts cells to world points, measures between them, and solves a quadratic for where a
 * straight path first comes within a radius of a point.
 */
#include "rules/FieldGeometry.h"

#include <cmath>

namespace rules {

Point CellCentre(const BoardState& state, Cell cell) {
  return Point{CellCentreX(cell.col), CellCentreY(state.gridType, cell.row)};
}

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::optional<float> EntryAlongPath(Point a, Point b, Point p, float radius) {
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
  // The smaller root is the entry: from x = 0 to 10, with p at 6 and radius 2, t is (120 - 40) /
  // 200 = 0.4.
  const float t = (-qb - std::sqrt(disc)) / (2 * qa);
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

}  // namespace rules

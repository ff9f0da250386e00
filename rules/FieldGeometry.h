#pragma once
// World-unit geometry that insulators and lone charges share: both act through distances between
// pictures, never through cells. Cell centres here carry no location offset; the timed board lowers
// everything alike, so distances are the same.
#include <optional>

#include "rules/Board.h"

namespace rules {

struct Point {
  float x = 0;
  float y = 0;
};

Point CellCentre(const BoardState& state, Cell cell);
float Distance(Point a, Point b);

// The first fraction t in [0, 1] of the straight path from a to b at which the path comes closer
// than `radius` to p (0 when a already is), or none when it never does.
std::optional<float> EntryAlongPath(Point a, Point b, Point p, float radius);

}  // namespace rules

#include "rules/DressingRules.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

int DressingLocation(int currentLocation, int gridType, bool inEditor) {
  if (inEditor) return gridType == 1 ? 1 : 2;
  return std::clamp(currentLocation, 1, 7);
}

float FillerReachY(int location, int gridType) { return location == 1 && gridType == 1 ? 6.f : 9.f; }

std::vector<FillerPlace> FillerPlaces(int location, int gridType, float aspect) {
  const float ratio = aspect == 0.f ? 1.78f : 1.f / aspect;
  const float y = FillerReachY(location, gridType);
  std::vector<FillerPlace> places = {
      {FillerSide::TOP, 0.f, y},
      {FillerSide::BOTTOM, 0.f, -y},
      {FillerSide::LEFT, -6.f, 0.f},
      {FillerSide::RIGHT, 6.f, 0.f},
  };
  if (ratio > TALL_SCREEN_RATIO) {
    places.push_back({FillerSide::TALL_TOP, 0.f, TALL_FILLER_Y});
    places.push_back({FillerSide::TALL_BOTTOM, 0.f, -TALL_FILLER_Y});
  }
  return places;
}

float BGPartGreyLevel(int location) { return location == 2 || location == 3 ? 160.f : 180.f; }

GuideTiles CheckGuideTiles(const BoardState& board) {
  GuideTiles out;
  const Cell red = board.charges[RED_CHARGE].cell;
  const Cell blue = board.charges[BLUE_CHARGE].cell;
  if (red == blue) {
    out.action = GuideTiles::Action::KEEP;
    return out;
  }
  const bool rowAligned = red.row == blue.row && red.row == board.bulb.row;
  const bool colAligned = red.col == blue.col && red.col == board.bulb.col;
  if (!rowAligned && !colAligned) return out;
  if (board.bulbNode < 0 || board.bulbNode >= static_cast<int>(board.nodes.size())) return out;
  const Cell bead = board.nodes[board.bulbNode].cell;
  // Both charges stand on the line, so they are equally far from the bead exactly when they are
  // equally far from it along the line (wherever the bead lies across it).
  auto along = [rowAligned](const Cell& a, const Cell& b) { return rowAligned ? a.col - b.col : a.row - b.row; };
  if (std::abs(along(red, bead)) != std::abs(along(blue, bead))) return out;

  // The string from the red end must reach the blue charge within four beads, all on the line.
  int anchor = board.charges[RED_CHARGE].anchor;
  for (int passed = 0; passed < 4 && anchor != ANCHOR_BLUE_CHARGE; ++passed) {
    if (anchor < 0 || anchor >= static_cast<int>(board.nodes.size())) return out;
    const NodeState& node = board.nodes[anchor];
    if (rowAligned ? node.cell.row != red.row : node.cell.col != red.col) return out;
    anchor = node.anchor;
  }
  if (anchor != ANCHOR_BLUE_CHARGE) return out;

  out.angle = rowAligned ? 0.f : 90.f;
  const int r = std::abs(rowAligned ? red.col - blue.col : red.row - blue.row);
  if (r % 2 != 0) return out;
  out.action = GuideTiles::Action::SHOW;
  out.pairs = r >= 7 ? 3 : r >= 5 ? 2 : r >= 3 ? 1 : 0;
  out.at = bead;
  return out;
}

}  // namespace rules

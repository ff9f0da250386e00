#include "rules/TapsLeft.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rules {

namespace {

constexpr uint8_t kNoZone = 255;

int CellDistance(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }

}  // namespace

TapsLeftBound::TapsLeftBound(const BoardState& start) : m_rows(start.maxRows), m_columns(start.maxColumns) {
  const std::size_t cells = static_cast<std::size_t>(std::max(0, m_rows * m_columns));
  const auto onGrid = [&](Cell c) { return c.row >= 1 && c.row <= m_rows && c.col >= 1 && c.col <= m_columns; };

  // Cells that carry a charge further than one cell a tap, and each cell about them (a charge
  // enters and leaves them from there); lone charges of a charge's own colour for that charge only.
  // Semiconductors carry nobody faster: a crossing takes a tap for each half cell.
  std::vector<Cell> shared;
  const auto mark = [&](std::vector<Cell>& zone, Cell at, int reach) {
    for (int dr = -reach; dr <= reach; ++dr)
      for (int dc = -reach; dc <= reach; ++dc)
        if (onGrid(Cell{at.row + dr, at.col + dc})) zone.push_back(Cell{at.row + dr, at.col + dc});
  };
  for (const ConductorState& c : start.elements.conductors.conductors) {
    mark(shared, c.cell, 1);
    mark(shared, c.bend, 1);
    mark(shared, c.target, 1);
  }
  for (int charge = RED_CHARGE; charge <= BLUE_CHARGE; ++charge) {
    std::vector<Cell> zone = shared;
    const int color = start.charges[static_cast<std::size_t>(charge)].color;
    for (const LoneChargeData& lone : start.elements.loneCharges.list) {
      if (lone.color != color) continue;  // the other colour's lone charges only take a charge
      // Its field at its widest, the cell a move into it was heading for, and the cell the charge is
      // pushed on to from there.
      const float strength = std::max({lone.fieldStrength, lone.fieldStrengthStart, lone.fieldStrengthTarget, 0.f});
      mark(zone, lone.cell, static_cast<int>(std::ceil(strength + 0.375f)) + 2);
    }
    std::vector<uint8_t>& toZone = m_toZone[static_cast<std::size_t>(charge)];
    toZone.assign(cells, kNoZone);
    for (int r = 1; r <= m_rows; ++r) {
      for (int c = 1; c <= m_columns; ++c) {
        int nearest = kNoZone;
        for (const Cell z : zone) nearest = std::min(nearest, CellDistance(Cell{r, c}, z));
        toZone[static_cast<std::size_t>((r - 1) * m_columns + (c - 1))] = static_cast<uint8_t>(nearest);
      }
    }
  }
}

int TapsLeftBound::Walk(int chargeIndex, Cell a, Cell b) const {
  const int direct = CellDistance(a, b);
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return 0;
  const auto onGrid = [&](Cell c) { return c.row >= 1 && c.row <= m_rows && c.col >= 1 && c.col <= m_columns; };
  if (!onGrid(a) || !onGrid(b)) return 0;
  const std::vector<uint8_t>& toZone = m_toZone[static_cast<std::size_t>(chargeIndex)];
  const int za = toZone[static_cast<std::size_t>((a.row - 1) * m_columns + (a.col - 1))];
  const int zb = toZone[static_cast<std::size_t>((b.row - 1) * m_columns + (b.col - 1))];
  if (za == kNoZone || zb == kNoZone) return direct;
  return std::min(direct, za + zb);
}

int TapsLeftBound::operator()(const BoardState& state) const {
  // A charge inside a semiconductor still stands on its entry cell and comes out on its exit cell
  // (or back on the entry): it walks on from the nearer of the two.
  const auto walkFrom = [&](int charge, Cell to) {
    const ChargeState& c = state.charges[static_cast<std::size_t>(charge)];
    const int walk = Walk(charge, c.cell, to);
    return c.inSemiconduction ? std::min(walk, Walk(charge, c.semiconductionTarget, to)) : walk;
  };
  const int bulbNode = state.bulbNode;
  const std::size_t beads = state.nodes.size();
  if (bulbNode < 0 || static_cast<std::size_t>(bulbNode) >= beads)
    return std::max(walkFrom(RED_CHARGE, state.bulb), walkFrom(BLUE_CHARGE, state.bulb));

  // Along the string from the red end: the red charge walks over each bead to the bulb's bead,
  // the blue charge over each bead past it, back from its own end.
  int redWalk = 0;
  int blueWalk = 0;
  bool bulbReached = false;
  bool first = true;
  Cell at;
  int next = state.charges[RED_CHARGE].anchor;
  for (std::size_t steps = 0; steps <= beads; ++steps) {
    if (next == ANCHOR_BLUE_CHARGE) {
      if (!bulbReached) break;
      blueWalk += walkFrom(BLUE_CHARGE, at);
      break;
    }
    if (next < 0 || static_cast<std::size_t>(next) >= beads) break;  // a string cut short: no win ahead anyway
    const NodeState& bead = state.nodes[static_cast<std::size_t>(next)];
    if (first) {
      redWalk += walkFrom(RED_CHARGE, bead.cell);
      first = false;
    } else {
      (bulbReached ? blueWalk : redWalk) += Walk(bulbReached ? BLUE_CHARGE : RED_CHARGE, at, bead.cell);
    }
    at = bead.cell;
    if (next == bulbNode) bulbReached = true;
    next = bead.anchor;
  }
  if (!bulbReached) return std::max(walkFrom(RED_CHARGE, state.bulb), walkFrom(BLUE_CHARGE, state.bulb));
  return std::max(redWalk, blueWalk);
}

}  // namespace rules

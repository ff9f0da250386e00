#include "rules/TapsLeft.h"

#include <algorithm>

#include "rules/ConductorState.h"
#include "rules/LoneChargeState.h"

namespace rules {

namespace {

constexpr uint8_t kFar = 255;
// A walk no taps can make: more than any depth bound.
constexpr int kUnreachable = 1000;

}  // namespace

TapsLeftBound::TapsLeftBound(const BoardState& start) : m_rows(start.maxRows), m_columns(start.maxColumns) {
  const int cells = std::max(0, m_rows * m_columns);
  const auto cellAt = [&](int i) { return Cell{i / m_columns + 1, i % m_columns + 1}; };

  // Where a conductor on a cell lets a charge out: past it, at its bend or its target, or back.
  std::vector<std::vector<Cell>> exits(static_cast<std::size_t>(cells));
  for (const ConductorState& c : start.elements.conductors.conductors) {
    if (!OnGrid(c.cell)) continue;
    std::vector<Cell>& out = exits[Index(c.cell)];
    for (const Cell step : {Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}})
      out.push_back({c.cell.row + step.row, c.cell.col + step.col});
    out.push_back(c.bend);
    out.push_back(c.target);
  }

  for (int charge = RED_CHARGE; charge <= BLUE_CHARGE; ++charge) {
    // Cells about a lone charge of this charge's colour: a move that ends there, or passes within
    // its reach on the way, is pushed on to a cell about it (the other colour's only take a charge).
    std::vector<uint8_t> pushed(static_cast<std::size_t>(cells), 0);
    const int color = start.charges[static_cast<std::size_t>(charge)].color;
    for (const LoneChargeData& lone : start.elements.loneCharges.list) {
      if (lone.color != color) continue;
      const float strength = std::max({lone.fieldStrength, lone.fieldStrengthStart, lone.fieldStrengthTarget, 0.f});
      const float reach = strength + 0.375f + 1.f;  // in cells, a cell's step beyond the field
      for (int i = 0; i < cells; ++i) {
        const Cell c = cellAt(i);
        const float dr = static_cast<float>(c.row - lone.cell.row), dc = static_cast<float>(c.col - lone.cell.col);
        if (dr * dr + dc * dc < reach * reach) pushed[static_cast<std::size_t>(i)] = 1;
      }
    }

    // The cells one tap can take the charge to from each cell.
    std::vector<std::vector<int>> next(static_cast<std::size_t>(cells));
    std::vector<uint8_t> inReach(static_cast<std::size_t>(cells));
    for (int from = 0; from < cells; ++from) {
      std::fill(inReach.begin(), inReach.end(), 0);
      std::vector<int> open;
      const auto add = [&](Cell c) {
        if (!OnGrid(c) || inReach[Index(c)]) return;
        inReach[Index(c)] = 1;
        open.push_back(static_cast<int>(Index(c)));
      };
      const Cell a = cellAt(from);
      for (const Cell step : {Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}})
        add({a.row + step.row, a.col + step.col});
      if (pushed[Index(a)])
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc) add({a.row + dr, a.col + dc});
      for (std::size_t k = 0; k < open.size(); ++k) {
        const Cell c = cellAt(open[k]);
        for (const Cell e : exits[Index(c)]) add(e);
        if (pushed[Index(c)])
          for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) add({c.row + dr, c.col + dc});
      }
      next[static_cast<std::size_t>(from)] = std::move(open);
    }

    // Fewest taps between every two cells, a search from each.
    std::vector<uint8_t>& walk = m_walk[static_cast<std::size_t>(charge)];
    walk.assign(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells), kFar);
    std::vector<int> queue;
    for (int from = 0; from < cells; ++from) {
      uint8_t* row = &walk[static_cast<std::size_t>(from) * static_cast<std::size_t>(cells)];
      row[from] = 0;
      queue.assign(1, from);
      for (std::size_t k = 0; k < queue.size(); ++k) {
        const int at = queue[k];
        for (const int to : next[static_cast<std::size_t>(at)]) {
          if (row[to] != kFar) continue;
          row[to] = static_cast<uint8_t>(row[at] + 1);
          queue.push_back(to);
        }
      }
    }
  }
}

int TapsLeftBound::Walk(int chargeIndex, Cell a, Cell b) const {
  if (chargeIndex != RED_CHARGE && chargeIndex != BLUE_CHARGE) return 0;
  if (!OnGrid(a) || !OnGrid(b)) return 0;
  const std::size_t cells = static_cast<std::size_t>(m_rows * m_columns);
  const uint8_t w = m_walk[static_cast<std::size_t>(chargeIndex)][Index(a) * cells + Index(b)];
  return w == kFar ? kUnreachable : w;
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

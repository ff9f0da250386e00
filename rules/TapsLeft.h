#pragma once
// A lower bound on the taps a win still needs from a position, for searches with a depth bound.
//
// A tap moves each charge one cell at most, except where an element carries it further: through a
// conductor or a pipe, or away from a lone charge of its own colour (a semiconductor's crossing
// takes a tap for each half cell, though the charge's cell changes only at its end). So a
// charge's walk between two cells takes at least their distance in cells, or its distance to the
// nearest cell in reach of those elements plus that cell's to the end, when every such cell is
// taken as one place. Blockers, cages and the volts only make the way longer, and are left out.
//
// A win has both charges on the bulb with the string down to the bulb's bead. Beads are released
// only from the charge's end of the string, each from its own cell, and picked up at that end, so a
// charge still walks over every bead between it and the bulb's bead, in order. The bound is the
// longer of the two charges' walks: one tap moves both.
#include <array>
#include <cstdint>
#include <vector>

#include "rules/Board.h"

namespace rules {

class TapsLeftBound {
public:
  explicit TapsLeftBound(const BoardState& start);

  int operator()(const BoardState& state) const;
  // The fewest taps that walk the charge at `chargeIndex` (RED_CHARGE, BLUE_CHARGE) from `a` to `b`.
  int Walk(int chargeIndex, Cell a, Cell b) const;

private:
  int m_rows = 0;
  int m_columns = 0;
  // Per charge and cell (row-major): the distance to the nearest carrying cell; kNoZone for none.
  std::array<std::vector<uint8_t>, 2> m_toZone;
};

}  // namespace rules

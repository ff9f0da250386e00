#pragma once
// A lower bound on the taps a win still needs from a position, for searches with a depth bound.
//
// A tap moves each charge one cell at most, except where an element carries it further: through a
// conductor or a pipe to the cell it lets out on, or away from a lone charge of its own colour. So
// the cells a charge can reach with one tap are its neighbours, and from there, as often as it
// happens, wherever a conductor on the way lets out and every cell about one inside a lone
// charge's reach. A charge's walk between two cells is the fewest such taps; a semiconductor's
// crossing takes a tap for each half cell and adds nothing. Blockers, cages and the volts only make
// the way longer, and are left out.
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
  std::size_t Index(Cell c) const { return static_cast<std::size_t>((c.row - 1) * m_columns + (c.col - 1)); }
  bool OnGrid(Cell c) const { return c.row >= 1 && c.row <= m_rows && c.col >= 1 && c.col <= m_columns; }

  int m_rows = 0;
  int m_columns = 0;
  std::array<std::vector<uint8_t>, 2> m_walk;  // per charge: cells x cells, row-major, from then to
};

}  // namespace rules

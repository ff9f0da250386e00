#pragma once
// The board state that matters for the rules: small, copyable, and free of anything that draws.
// The timed board keeps one BoardState and lets its visuals read it; the solver copies it freely.

#include <array>
#include <span>
#include <vector>

#include "rules/ElementState.h"
#include "rules/Grid.h"
#include "rules/LevelFile.h"

namespace rules {

// Indices in BoardState::charges. Index 0 is the red end of the string and index 1 the blue end,
// whatever colour their CHARGE records give (a level listing blue first swaps the roles).
inline constexpr int RED_CHARGE = 0;
inline constexpr int BLUE_CHARGE = 1;

// An anchor is the next object toward the blue end of the string: a bead index in
// BoardState::nodes, the blue charge, or nothing (a released bead).
inline constexpr int ANCHOR_NONE = -1;
inline constexpr int ANCHOR_BLUE_CHARGE = -2;

// The last push of a charge (`m_redChargeDir` / `m_blueChargeDir`): x is the column step, y the
// row step (+1 is one row down). (push, 0) for a horizontal push, (0, push) for a vertical one.
struct PushVector {
  int x = 0;
  int y = 0;
  friend bool operator==(const PushVector&, const PushVector&) = default;
};

struct ChargeState {
  int color = COLOR_RED;
  Cell cell;                 // changes only when a movement ends
  int anchor = ANCHOR_NONE;  // used on the red end only: its first bead (or the blue charge)
  PushVector pushDir;

  // Passage through a semiconductor; written by the semiconductor rules, read by the push rule.
  bool inSemiconduction = false;
  int semiconductionDir = 0;  // DIR_HORIZONTAL or DIR_VERTICAL
  int deltasToCover = 0;      // signed half-cell steps from the entry cell to the exit cell
  int deltasCovered = 0;      // signed half-cell steps taken so far
  Cell semiconductionTarget;  // the exit cell
};

// A bead of the string (`m_listNode`), in the order of the NODE records.
struct NodeState {
  Cell cell;                // fixed
  Cell redRelease;          // the cell the red charge steps to, from this bead, to release it
  Cell blueRelease;         // the same for the blue charge
  bool isDiagonal = false;  // a second release cell per colour, set by a pick-up next to a bead
  Cell redRelease2;         // in another row and column
  Cell blueRelease2;
  bool bulbNode = false;  // lay on the bulb's cell when read: never released
  int anchor = ANCHOR_NONE;
  int nodeIndex = -1;  // creation index

  bool Connected() const { return anchor != ANCHOR_NONE; }
};

// A loose bead (`m_listEmptyNode`): lies on the board, never released, picked up or counted.
struct LooseNode {
  Cell cell;
  Cell redRelease;
  Cell blueRelease;
  int nodeIndex = -1;
};

// A battery place around the board. Positions are world units for the grid's own top-left corner
// (no location offset); regions are inclusive cell ranges.
struct BatteryPlace {
  float x = 0;
  float y = 0;
  float angle = 0;  // degrees about the view axis
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int dir = DIR_VERTICAL;
};

// The places in place order: 8 for grid type 1 (`CreateBatteriesLess`), else 10 (`CreateBatteriesMore`).
std::span<const BatteryPlace> BatteryPlaces(int gridType);

struct BatteryState {
  int color = COLOR_PROP;  // 1 red, 2 blue, 3 prop
  int volts = 0;           // -1 unlimited, 0 dead, 1 to 6 taps left
  int place = 0;           // index in BoardState::batteries = battery index of the hints
  // Region of influence, inclusive, and the axis of its push.
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int dir = DIR_VERTICAL;
  // World position (no location offset); decides on which side of a charge the battery stands.
  float x = 0;
  float y = 0;
};

struct BoardState {
  int gridType = 1;
  int maxRows = 6;
  int maxColumns = MAX_COLUMNS;
  Cell bulb;
  std::array<ChargeState, 2> charges;
  std::vector<NodeState> nodes;
  int bulbNode = -1;  // index in nodes of the bulb bead (the last bead read on the bulb's cell), or -1
  std::vector<LooseNode> emptyNodes;
  std::vector<BatteryState> batteries;  // place order
  ElementState elements;
};

// A cell of this board's grid (rows 1..maxRows, columns 1..maxColumns).
inline bool IsOnGrid(const BoardState& state, Cell cell) {
  return cell.row >= 1 && cell.row <= state.maxRows && cell.col >= 1 && cell.col <= state.maxColumns;
}

// The initial board of a level that the reader accepted: the records replayed in file order as the
// loader does (grid, bulb, charges, beads, loose beads, elements), then the batteries from the final
// colour and volt arrays, then the string linked (`SetAnchors`). A level the reader did not check
// gives a board with defaults where data is missing; nothing is read out of range.
BoardState BuildBoard(const LevelData& level);

}  // namespace rules

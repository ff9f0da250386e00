#pragma once
// Grid cells, colour and direction codes, and the board geometry the rules need.
// Everything here is plain data shared by the level reader, the board state and the rule functions.

namespace rules {

// A grid cell, counted from 1: row 1 is the top row, column 1 the left column.
struct Cell {
  int row = 0;
  int col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Colour codes of charges and batteries.
inline constexpr int COLOR_RED = 1;   // the red (female, positive) charge
inline constexpr int COLOR_BLUE = 2;  // the blue (male, negative) charge
inline constexpr int COLOR_PROP = 3;  // a decorative battery

// Direction codes of a battery (`m_dir`) and of a push.
inline constexpr int DIR_HORIZONTAL = 1;  // the push changes the column
inline constexpr int DIR_VERTICAL = 2;    // the push changes the row

// Grid geometry in world units, without the location offset of 6x6 boards in locations 2 to 7
// (the timed board adds that offset to everything it places, so comparisons are unaffected).
inline constexpr int MAX_COLUMNS = 6;
inline constexpr float CELL_SPACING = 2.0f;
inline constexpr float TOP_LEFT_X = -5.0f;

// Grid type 1 is the 6x6 board; any other value builds the 9x6 board.
constexpr int MaxRowsForGridType(int gridType) { return gridType == 1 ? 6 : 9; }
constexpr float TopLeftYForGridType(int gridType) { return gridType == 1 ? 5.0f : 8.0f; }
// Battery places around the board: 8 around a 6x6 board, 10 around a 9x6 board.
constexpr int BatteryCountForGridType(int gridType) { return gridType == 1 ? 8 : 10; }

// World centre of a cell (cells outside the grid extend the formula).
constexpr float CellCentreX(int col) { return TOP_LEFT_X + static_cast<float>(col - 1) * CELL_SPACING; }
constexpr float CellCentreY(int gridType, int row) {
  return TopLeftYForGridType(gridType) - static_cast<float>(row - 1) * CELL_SPACING;
}

// -1, 0 or +1.
constexpr int GetSign(int number) { return (number > 0) - (number < 0); }

}  // namespace rules

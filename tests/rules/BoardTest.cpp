// Building the board: battery places and regions, beads, the bulb bead, the initial chain.

#include <gtest/gtest.h>

#include "rules/Board.h"
#include "rules/PushRule.h"
#include "rules/StringRules.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::LevelText;

enum class Side { Top, Bottom, Left, Right };

// Tells the side from the push axis first, then from one coordinate against the grid's top-left
// corner. It only separates the two opposite sides, so a misplaced battery still gets a side; the
// exact distance is checked separately in the test below.
Side SideOf(const BatteryPlace& place, int gridType) {
  const float top = TopLeftYForGridType(gridType);
  // y grows upwards, so a place above the first row has the larger y.
  if (place.dir == DIR_VERTICAL) return place.y > top ? Side::Top : Side::Bottom;
  return place.x < TOP_LEFT_X ? Side::Left : Side::Right;
}

// IsInRegion takes a BatteryState, so this copies just the four bounds into one. The other fields
// keep their defaults and must not be relied on.
BatteryState RegionOf(const BatteryPlace& place) {
  BatteryState battery;
  battery.left = place.left;
  battery.right = place.right;
  battery.top = place.top;
  battery.bottom = place.bottom;
  return battery;
}

// Works per side because the same cell is covered once from each of the four sides; counting all
// places together would give four.
TEST(BatteryPlaces, EachSideCoversEveryCellOnceAndStandsOffTheGrid) {
  for (int gridType : {1, 2}) {
    const auto places = BatteryPlaces(gridType);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(BatteryCountForGridType(gridType)));
    const int rows = MaxRowsForGridType(gridType);
    const float top = TopLeftYForGridType(gridType);
    const float bottom = CellCentreY(gridType, rows);
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
      for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= MAX_COLUMNS; ++col) {
          int covering = 0;
          for (const BatteryPlace& place : places) {
            if (SideOf(place, gridType) == side && IsInRegion(RegionOf(place), Cell{row, col})) ++covering;
          }
          // Exactly one catches both faults: 0 is a gap between neighbouring regions, 2 an
          // overlap.
          EXPECT_EQ(covering, 1) << "grid " << gridType << " side " << static_cast<int>(side) << " cell " << row << ","
                                 << col;
        }
      }
    }
    // One cell outside the grid on its side, so no charge ever stands level with a battery.
    for (const BatteryPlace& place : places) {
      switch (SideOf(place, gridType)) {
        case Side::Top: EXPECT_FLOAT_EQ(place.y, top + CELL_SPACING); break;
        case Side::Bottom: EXPECT_FLOAT_EQ(place.y, bottom - CELL_SPACING); break;
        case Side::Left: EXPECT_FLOAT_EQ(place.x, TOP_LEFT_X - CELL_SPACING); break;
        case Side::Right: EXPECT_FLOAT_EQ(place.x, CellCentreX(MAX_COLUMNS) + CELL_SPACING); break;
      }
    }
  }
}

// Row 3 is the last row outside the region, so testing it beside rows 4 to 6 pins the upper bound
// at every column.
TEST(BatteryPlaces, SixBySixPlaceFiveActsOnRowsFourToSixOnly) {
  const BoardState board = BoardFromText(LevelText(1, {3, 1}, {3, 5}, {3, 3}, {}));
  const BatteryState& place5 = board.batteries[5];
  EXPECT_EQ(place5.dir, DIR_HORIZONTAL);
  EXPECT_FLOAT_EQ(place5.x, -7.0f);
  EXPECT_FLOAT_EQ(place5.y, -3.0f);
  for (int col = 1; col <= 6; ++col) {
    EXPECT_FALSE(IsInRegion(place5, Cell{3, col}));
    for (int row = 4; row <= 6; ++row) EXPECT_TRUE(IsInRegion(place5, Cell{row, col}));
  }
}

TEST(BuildBoard, BeadsBulbBeadAndInitialChain) {
  const std::string text =
      "GRID_TYPE,2\n"
      "BATTERY_COLORS,1,2,3,1,2,3,1,2,3,1\n"
      "BATTERY_VOLTS,0,1,2,3,4,5,6,-1,-1,-1\n"
      "CHARGE,1,1,1\n"
      "CHARGE,2,9,6\n"
      "BULB,5,5\n"
      "NODE,2,2,2,3,2,1\n"
      "NODE,5,5,5,4,5,6\n"
      "EMPTY_NODE,4,4,4,5,4,3\n"
      "NODE,5,5,5,6,5,4\n"  // a second bead on the bulb's cell: the last one read is the bulb bead
      "NODE,9,5,9,6,9,4\n";
  const BoardState board = BoardFromText(text);
  EXPECT_EQ(board.maxRows, 9);
  EXPECT_EQ(board.bulb, (Cell{5, 5}));
  // Five bead lines give four nodes, since the EMPTY_NODE goes to its own list. The assert is
  // fatal because the lines below index up to nodes[3].
  ASSERT_EQ(board.nodes.size(), 4u);
  EXPECT_EQ(board.bulbNode, 2);
  EXPECT_TRUE(board.nodes[1].bulbNode) << "an earlier bead on the bulb's cell is never released either";
  // A NODE line reads as the bead's cell, then its red release cell, then its blue one: 2,2 then
  // 2,3 then 2,1.
  EXPECT_EQ(board.nodes[0].redRelease, (Cell{2, 3}));
  EXPECT_EQ(board.nodes[0].blueRelease, (Cell{2, 1}));

  // The loose bead takes the next bead index without using it up.
  ASSERT_EQ(board.emptyNodes.size(), 1u);
  // Two NODE lines precede the loose bead, so it gets index 2, and the NODE after it gets 2 as
  // well.
  EXPECT_EQ(board.emptyNodes[0].nodeIndex, 2);
  EXPECT_EQ(board.nodes[2].nodeIndex, 2);

  // The chain runs from red in file order, both beads on the bulb's cell included and the loose
  // one left out.
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{0, 1, 2, 3}));
  // Each anchor names the next link towards blue, so the last bead is tied to the blue charge
  // itself.
  EXPECT_EQ(board.nodes[3].anchor, ANCHOR_BLUE_CHARGE);

  ASSERT_EQ(board.batteries.size(), 10u);
  EXPECT_EQ(board.batteries[2].color, COLOR_PROP);
  EXPECT_EQ(board.batteries[6].volts, 6);
  EXPECT_EQ(board.batteries[9].place, 9);
  // The bounds are inclusive: this region ends on row 9, the last of the taller grid.
  EXPECT_EQ(board.batteries[6].bottom, 9);
}

TEST(BuildBoard, ChargeRolesFollowListOrder) {
  // Blue listed first stands at the red end of the string (index 0) and keeps its colour.
  const BoardState noBeads = BoardFromText(
      "GRID_TYPE,1\nBATTERY_COLORS,2,1,2,1,1,2,1,2\nBATTERY_VOLTS,1,1,1,1,1,1,1,1\n"
      "CHARGE,2,1,1\nCHARGE,1,6,6\nBULB,3,3\n");
  // RED_CHARGE is a slot in the list, not a colour, so code that needs the colour must read the
  // color field.
  EXPECT_EQ(noBeads.charges[RED_CHARGE].color, COLOR_BLUE);
  EXPECT_EQ(noBeads.charges[RED_CHARGE].cell, (Cell{1, 1}));
  EXPECT_EQ(noBeads.charges[RED_CHARGE].anchor, ANCHOR_BLUE_CHARGE) << "no bead: red is tied to blue";
  // The level has a bulb at (3,3) but no bead on it, so -1 must be ruled out before bulbNode is
  // used as an index.
  EXPECT_EQ(noBeads.bulbNode, -1);
}

}  // namespace
}  // namespace rules

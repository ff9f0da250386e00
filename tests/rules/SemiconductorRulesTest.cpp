// Semiconductors: the crossing in half steps, leaving backwards, the axis a charge inside obeys, and
// the pieces that refuse a charge.

#include <gtest/gtest.h>

#include <string>

#include "rules/SemiconductorRules.h"
#include "rules/Tap.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::LevelText;

// Red at `red`, blue out of every battery used here at (6, 6), the bulb bead at (4, 4). Default
// colours: place 4 (left of rows 1-3) pushes red right, place 6 (right) pushes it left, place 0
// (above columns 1-3) pulls it up and place 2 (below) pulls it down.
BoardState Board(Cell red, const std::string& elements) {
  return BoardFromText(LevelText(1, red, {6, 6}, {4, 4}, {{{4, 4}, {4, 4}, {4, 4}}}) + elements);
}

TEST(SemiconductorRules, ASingleIsCrossedInFourHalfStepsAndIgnoresTheOtherAxis) {
  BoardState board = Board({2, 1}, "SEMICONDUCTOR_SINGLE,2,2\n");
  const ChargeState& red = board.charges[RED_CHARGE];

  TapResult tap = ApplyTap(board, 4);
  EXPECT_EQ(tap.charges[RED_CHARGE].kind, ChargeMoveKind::TakenByElement);
  EXPECT_FALSE(tap.charges[RED_CHARGE].landed);
  EXPECT_TRUE(red.inSemiconduction);
  EXPECT_EQ(red.semiconductionDir, DIR_HORIZONTAL);
  EXPECT_EQ(red.deltasToCover, 4);
  EXPECT_EQ(red.deltasCovered, 1);
  EXPECT_EQ(red.cell, (Cell{2, 1})) << "the cell stays the entry cell while inside";

  // A battery of the other axis whose region holds the charge leaves it alone.
  tap = ApplyTap(board, 0);
  EXPECT_EQ(tap.charges[RED_CHARGE].kind, ChargeMoveKind::NotActed);
  EXPECT_EQ(red.deltasCovered, 1);

  for (int covered : {2, 3}) {
    tap = ApplyTap(board, 4);
    EXPECT_EQ(tap.charges[RED_CHARGE].kind, ChargeMoveKind::SemiconductorStep);
    EXPECT_EQ(red.deltasCovered, covered);
    EXPECT_EQ(red.cell, (Cell{2, 1}));
    EXPECT_FALSE(tap.charges[RED_CHARGE].landed);
  }
  tap = ApplyTap(board, 4);
  EXPECT_TRUE(tap.charges[RED_CHARGE].landed);
  EXPECT_FALSE(red.inSemiconduction);
  EXPECT_EQ(red.cell, (Cell{2, 3}));
}

TEST(SemiconductorRules, PushesBackLeaveByTheEntryCell) {
  BoardState board = Board({2, 1}, "SEMICONDUCTOR_SINGLE,2,2\n");
  const ChargeState& red = board.charges[RED_CHARGE];
  ApplyTap(board, 4);
  ApplyTap(board, 4);
  TapResult tap = ApplyTap(board, 6);
  EXPECT_TRUE(red.inSemiconduction);
  EXPECT_EQ(red.deltasCovered, 1);
  tap = ApplyTap(board, 6);
  EXPECT_FALSE(red.inSemiconduction);
  EXPECT_TRUE(tap.charges[RED_CHARGE].landed);
  EXPECT_EQ(red.cell, (Cell{2, 1}));
  // Out again, the next push is an ordinary one that enters afresh.
  ApplyTap(board, 4);
  EXPECT_TRUE(red.inSemiconduction);
  EXPECT_EQ(red.deltasCovered, 1);
}

TEST(SemiconductorRules, RefusingPiecesLeaveTheChargeWhereItIs) {
  const struct Case {
    const char* what;
    const char* elements;
    Cell red;
    int place;
    bool enters;
    int toCover;
  } cases[] = {
      {"blocker", "SEMICONDUCTOR_BLOCKER,2,2\n", {2, 1}, 4, false, 0},
      {"vertical translator, horizontal push", "SEMICONDUCTOR_TRANSLATOR,2,2,5,2,2\n", {2, 1}, 4, false, 0},
      {"vertical translator, vertical pull", "SEMICONDUCTOR_TRANSLATOR,2,2,5,2,2\n", {1, 2}, 2, true, 8},
      {"horizontal translator", "SEMICONDUCTOR_TRANSLATOR,2,2,2,5,1\n", {2, 1}, 4, true, 8},
      {"translator back onto the entry cell: no steps", "SEMICONDUCTOR_TRANSLATOR,2,2,2,1,1\n", {2, 1}, 4, false, 0},
      {"translator straight across the push: no steps", "SEMICONDUCTOR_TRANSLATOR,2,2,5,1,1\n", {2, 1}, 4, false, 0},
      {"single on the edge: its exit is off the grid", "SEMICONDUCTOR_SINGLE,2,6\n", {2, 5}, 4, false, 0},
  };
  for (const Case& c : cases) {
    BoardState board = Board(c.red, c.elements);
    const TapResult tap = ApplyTap(board, c.place);
    const ChargeState& red = board.charges[RED_CHARGE];
    EXPECT_EQ(tap.charges[RED_CHARGE].kind, ChargeMoveKind::TakenByElement) << c.what;
    EXPECT_EQ(red.inSemiconduction, c.enters) << c.what;
    EXPECT_EQ(red.cell, c.red) << c.what;
    if (c.enters) {
      EXPECT_EQ(red.deltasToCover, c.toCover) << c.what;
    }
  }
}

TEST(SemiconductorRules, ATranslatorCarriesTheChargeToItsTarget) {
  BoardState board = Board({2, 1}, "SEMICONDUCTOR_TRANSLATOR,2,2,2,4,1\n");
  const ChargeState& red = board.charges[RED_CHARGE];
  ApplyTap(board, 4);
  ASSERT_EQ(red.deltasToCover, 6);
  for (int i = 0; i < 4; ++i) ApplyTap(board, 4);
  EXPECT_TRUE(red.inSemiconduction);
  const TapResult last = ApplyTap(board, 4);
  EXPECT_TRUE(last.charges[RED_CHARGE].landed);
  EXPECT_EQ(red.cell, (Cell{2, 4}));
}

}  // namespace
}  // namespace rules

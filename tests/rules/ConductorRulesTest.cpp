// Conductors: where each kind carries a charge, the conductor blocker's bump, and the string's part
// at the turning cell.

#include <gtest/gtest.h>

#include <string>

#include "rules/ConductorRules.h"
#include "rules/StringRules.h"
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

TEST(ConductorRules, EachKindCarriesTheChargeToItsCellInOneTap) {
  const struct Case {
    const char* what;
    const char* elements;
    Cell red;
    int place;
    Cell end;
  } cases[] = {
      {"single, pushed right: two cells on", "CONDUCTOR_SINGLE,3,2\n", {3, 1}, 4, {3, 3}},
      {"single, pulled down", "CONDUCTOR_SINGLE,3,2\n", {2, 2}, 2, {4, 2}},
      {"single, pulled up", "CONDUCTOR_SINGLE,3,2\n", {4, 2}, 0, {2, 2}},
      {"translator from the left", "CONDUCTOR_TRANSLATOR,3,2,5,5,0\n", {3, 1}, 4, {5, 5}},
      {"translator from above", "CONDUCTOR_TRANSLATOR,3,2,5,5,0\n", {2, 2}, 2, {5, 5}},
      {"translator from below", "CONDUCTOR_TRANSLATOR,3,2,5,5,0\n", {4, 2}, 0, {5, 5}},
      {"translator from the right", "CONDUCTOR_TRANSLATOR,3,2,5,5,0\n", {3, 3}, 6, {5, 5}},
      {"bender", "CONDUCTOR_BENDER,3,2,3,4,1,4,0\n", {3, 1}, 4, {1, 4}},
      {"a blocker bumps", "CONDUCTOR_BLOCKER,3,2,90,1\n", {3, 1}, 4, {3, 1}},
      {"single listed first on the cell acts", "CONDUCTOR_SINGLE,3,2\nCONDUCTOR_BLOCKER,3,2,0,0\n", {3, 1}, 4, {3, 3}},
      {"blocker listed first on the cell acts", "CONDUCTOR_BLOCKER,3,2,0,0\nCONDUCTOR_SINGLE,3,2\n", {3, 1}, 4, {3, 1}},
      {"a conductor elsewhere leaves the plain step", "CONDUCTOR_SINGLE,3,3\n", {3, 1}, 4, {3, 2}},
  };
  for (const Case& c : cases) {
    BoardState board = Board(c.red, c.elements);
    const TapResult tap = ApplyTap(board, c.place);
    EXPECT_EQ(board.charges[RED_CHARGE].cell, c.end) << c.what;
    EXPECT_EQ(tap.charges[RED_CHARGE].to, c.end) << c.what;
    EXPECT_FALSE(tap.loss) << c.what;
  }
}

TEST(ConductorRules, PassagesNameTheirTurningCellAndPath) {
  BoardState board = Board({3, 1}, "CONDUCTOR_TRANSLATOR,3,2,5,5,0\nCONDUCTOR_BENDER,2,2,2,4,1,4,90\n");
  SetChargePushDirection(board, RED_CHARGE, DIR_HORIZONTAL, +1);
  const ConductorPassage t = DecideConductorMove(board, RED_CHARGE, {3, 2});
  ASSERT_TRUE(t.Moves());
  EXPECT_EQ(t.type, ConductorType::TRANSLATOR);
  EXPECT_EQ(t.turn, (Cell{3, 2}));
  ASSERT_EQ(t.pathLength, 2);
  EXPECT_EQ(t.path[1], (Cell{5, 5}));
  EXPECT_EQ(TurnExitCell(t), (Cell{4, 3})) << "one step from the turning cell toward the target";

  const ConductorPassage b = DecideConductorMove(board, RED_CHARGE, {2, 2});
  ASSERT_TRUE(b.Moves());
  EXPECT_EQ(b.turn, (Cell{2, 4}));
  ASSERT_EQ(b.pathLength, 3);
  EXPECT_EQ(b.path[0], (Cell{2, 2}));
  EXPECT_EQ(b.path[1], (Cell{2, 4}));
  EXPECT_EQ(TurnExitCell(b), (Cell{1, 4}));

  EXPECT_FALSE(DecideConductorMove(board, RED_CHARGE, {3, 3}).Taken());
  EXPECT_EQ(board.elements.conductors.conductors[1].angle, 90);
}

TEST(ConductorRules, TheTurningCellReleasesTheBeadLyingThere) {
  // Red's first bead A lies on the translator's cell, released by a step from there to (3, 3): the
  // charge passes A's cell on its way to (3, 5) and lets A go.
  const std::string text = LevelText(1, {3, 1}, {6, 6}, {4, 4}, {{{3, 2}, {3, 3}, {3, 1}}, {{4, 4}, {4, 4}, {4, 4}}});
  BoardState board = BoardFromText(text + "CONDUCTOR_TRANSLATOR,3,2,3,5,0\n");
  ApplyTap(board, 4);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 5}));
  EXPECT_FALSE(board.nodes[0].Connected());
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{1}));

  // A single conductor jumps over the cell: the bead stays on the string.
  BoardState single = BoardFromText(text + "CONDUCTOR_SINGLE,3,2\n");
  ApplyTap(single, 4);
  EXPECT_EQ(single.charges[RED_CHARGE].cell, (Cell{3, 3}));
  EXPECT_TRUE(single.nodes[0].Connected());
}

TEST(ConductorRules, TheStringIsReleasedBeforeABlockerBumps) {
  // Red on bead B (3,1) whose red release cell is the blocker's cell: the push releases B, then bumps.
  BoardState board =
      BoardFromText(LevelText(1, {3, 1}, {6, 6}, {4, 4}, {{{3, 1}, {3, 2}, {3, 1}}, {{4, 4}, {4, 4}, {4, 4}}}) +
                    "CONDUCTOR_BLOCKER,3,2,0,0\n");
  const TapResult tap = ApplyTap(board, 4);
  EXPECT_EQ(tap.charges[RED_CHARGE].releasedNode, 0);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 1}));
  EXPECT_FALSE(tap.charges[RED_CHARGE].landed);
}

}  // namespace
}  // namespace rules

namespace rules {
namespace {

TEST(ConductorRules, APassageOffTheGridIsRefusedLikeAWall) {
  const struct Case {
    const char* what;
    const char* elements;
    Cell red;
    int place;
  } cases[] = {
      {"single at the edge", "CONDUCTOR_SINGLE,3,6\n", {3, 5}, 4},
      {"translator to a cell below the grid", "CONDUCTOR_TRANSLATOR,3,2,8,2,0\n", {3, 1}, 4},
      {"bender through a cell left of the grid", "CONDUCTOR_BENDER,3,2,3,0,5,2,0\n", {3, 1}, 4},
  };
  for (const Case& c : cases) {
    BoardState state =
        test::BoardFromText(test::LevelText(1, c.red, {6, 6}, {4, 4}, {{{4, 4}, {4, 4}, {4, 4}}}) + c.elements);
    TapResult r = ApplyTap(state, c.place);
    EXPECT_EQ(state.charges[RED_CHARGE].cell, c.red) << c.what;
    EXPECT_FALSE(r.loss.has_value()) << c.what;
  }
}

}  // namespace
}  // namespace rules

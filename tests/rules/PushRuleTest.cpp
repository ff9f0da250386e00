// The push rule: region, sign, direction, bounds, and the order of its checks.

#include <gtest/gtest.h>

#include <optional>

#include "rules/PushRule.h"
#include "rules/Tap.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::LevelText;

// Covers which charges a battery acts on, which way each one goes and when the step is refused.
// Levels are built from inline text and then examined in two ways: DecidePush gives the verdict
// for one charge and one battery, while ApplyTap plays a tap and changes the board. Rows of
// PushCase drive the first test; the later tests arrange boards for the edges, a semiconductor
// crossing and two charges moving at once. Cells are row then column, but push vectors put the
// horizontal part first, so {1, 0} means one column to the right.
struct PushCase {
  const char* what;
  // 1 is the 6x6 board and 2 the 9x6 one.
  int gridType;
  Cell red;
  Cell blue;
  // Index into the board's batteries, 0 to 7 on 6x6 and 0 to 9 on 9x6.
  int place;
  std::optional<int> color;       // battery colour, when not the editor's default
  std::optional<Cell> redTarget;  // none: the battery does not act on red
  std::optional<Cell> blueTarget;
};

TEST(PushRule, RegionSignAndDirection) {
  // Default colours: places 0..7 = 2,1,2,1,1,2,1,2 (6x6) and 2,1,2,1,1,2,1,2,1,2 (9x6).
  const PushCase cases[] = {
      {"red left battery pushes red right, pulls blue left", 1, {3, 2}, {3, 5}, 4, {}, Cell{3, 3}, Cell{3, 4}},
      {"from the edge columns", 1, {3, 1}, {3, 6}, 4, {}, Cell{3, 2}, Cell{3, 5}},
      {"red right battery", 1, {2, 2}, {2, 5}, 6, {}, Cell{2, 1}, Cell{2, 6}},
      {"blue top battery pulls red up, pushes blue down", 1, {2, 2}, {5, 3}, 0, {}, Cell{1, 2}, Cell{6, 3}},
      {"red bottom battery pushes red up, pulls blue down", 1, {2, 5}, {4, 6}, 3, {}, Cell{1, 5}, Cell{5, 6}},
      {"rows 4-6 only", 1, {3, 3}, {5, 3}, 5, {}, std::nullopt, Cell{5, 4}},
      {"columns 1-3 only", 1, {6, 4}, {2, 3}, 2, {}, std::nullopt, Cell{1, 3}},
      {"a prop battery pulls both", 1, {3, 2}, {3, 5}, 4, COLOR_PROP, Cell{3, 1}, Cell{3, 4}},
      {"9x6 lower left battery", 2, {8, 2}, {4, 2}, 6, {}, Cell{8, 3}, std::nullopt},
      {"9x6 top right battery", 2, {8, 5}, {2, 4}, 1, {}, Cell{9, 5}, Cell{1, 4}},
  };
  for (const PushCase& c : cases) {
    // With no beads there is no string to hold a charge back, so the result depends on the battery
    // and the cells alone.
    const BoardState board = BoardFromText(LevelText(c.gridType, c.red, c.blue, {1, 1}, {}));
    // A copy, so the colour override below reaches DecidePush without altering the board.
    BatteryState battery = board.batteries[static_cast<std::size_t>(c.place)];
    if (c.color) battery.color = *c.color;
    const PushDecision red = DecidePush(board, RED_CHARGE, battery);
    const PushDecision blue = DecidePush(board, BLUE_CHARGE, battery);
    // ASSERT rather than EXPECT: a mismatch must end the test before an empty target is
    // dereferenced below.
    ASSERT_EQ(red.acts, c.redTarget.has_value()) << c.what;
    ASSERT_EQ(blue.acts, c.blueTarget.has_value()) << c.what;
    if (red.acts) {
      EXPECT_EQ(red.target, *c.redTarget) << c.what;
      EXPECT_TRUE(red.Possible()) << c.what;
      EXPECT_EQ(red.vector, PushVectorFor(battery.dir, red.push)) << c.what;
    }
    if (blue.acts) {
      EXPECT_EQ(blue.target, *c.blueTarget) << c.what;
    }
  }
}

TEST(PushRule, OffTheBoardIsABumpBeforeAnyStringCheck) {
  // Red stands on its first bead, whose red release cell lies beyond the right edge.
  BoardState board =
      BoardFromText(LevelText(1, {3, 6}, {6, 1}, {6, 1}, {{{3, 6}, {3, 7}, {3, 7}}, {{6, 1}, {6, 2}, {6, 2}}}));
  // Battery 4 pushes red from column 6 to column 7, which is also the bead's red release cell, so
  // only the bounds can refuse here.
  const PushDecision decision = DecidePush(board, RED_CHARGE, board.batteries[4]);
  EXPECT_EQ(decision.target, (Cell{3, 7}));
  EXPECT_EQ(decision.refusal, PushRefusal::OffBoard);

  // Unlike DecidePush, this changes the board, so the checks below read the state after the bump.
  const TapResult tap = ApplyTap(board, 4);
  EXPECT_EQ(tap.charges[RED_CHARGE].kind, ChargeMoveKind::Bumped);
  EXPECT_EQ(tap.charges[RED_CHARGE].releasedNode, -1);
  EXPECT_EQ(board.charges[RED_CHARGE].anchor, 0) << "the bead stays on the string";
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 6}));
  EXPECT_EQ(board.charges[RED_CHARGE].pushDir, (PushVector{1, 0})) << "the push vector is set before the checks";

  // The 9x6 board has nine rows but still six columns.
  const BoardState tall = BoardFromText(LevelText(2, {2, 6}, {9, 1}, {1, 1}, {}));
  EXPECT_EQ(DecidePush(tall, RED_CHARGE, tall.batteries[4]).refusal, PushRefusal::OffBoard);
  const BoardState bottom = BoardFromText(LevelText(2, {9, 6}, {1, 1}, {1, 1}, {}));
  // Battery 3 pushes red up from (9, 6) to (8, 6), a row that a limit of six would refuse.
  EXPECT_EQ(DecidePush(bottom, RED_CHARGE, bottom.batteries[3]).refusal, PushRefusal::None) << "row 8 is on the board";
}

TEST(PushRule, ChargeInsideASemiconductorIsSteppedOnlyAlongItsAxis) {
  BoardState board = BoardFromText(LevelText(1, {3, 6}, {5, 5}, {1, 1}, {}));
  // Set by hand: the level holds no semiconductor, so the decision has only the charge's own state
  // to go by.
  board.charges[RED_CHARGE].inSemiconduction = true;
  board.charges[RED_CHARGE].semiconductionDir = DIR_HORIZONTAL;

  // Column 6 is within this battery's region, so the axis alone rules it out.
  EXPECT_FALSE(DecidePush(board, RED_CHARGE, board.batteries[1]).acts) << "vertical battery, horizontal crossing";
  const PushDecision along = DecidePush(board, RED_CHARGE, board.batteries[4]);
  EXPECT_TRUE(along.acts);
  EXPECT_TRUE(along.semiconducting);
  EXPECT_EQ(along.refusal, PushRefusal::None) << "no bounds check for steps inside a semiconductor";
  // Possible() stays false although nothing was refused, so a refusal of None alone does not mean
  // an ordinary move.
  EXPECT_FALSE(along.Possible());
}

TEST(PushRule, BothChargesPushedFromTheirCellsBeforeTheTap) {
  // Side by side, the red battery on the left pushes red right and pulls blue left: they swap.
  BoardState board = BoardFromText(LevelText(1, {3, 2}, {3, 3}, {1, 1}, {}));
  // A vertical vector seeded so that the {-1, 0} expected below can only come from the tap.
  board.charges[BLUE_CHARGE].pushDir = PushVector{0, -1};
  const TapResult tap = ApplyTap(board, 4);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 3}));
  EXPECT_EQ(board.charges[BLUE_CHARGE].cell, (Cell{3, 2}));
  EXPECT_EQ(board.charges[BLUE_CHARGE].pushDir, (PushVector{-1, 0}));

  // A charge the battery does not act on keeps its last push vector.
  const TapResult lower = ApplyTap(board, 5);
  // Battery 5 covers rows 4 to 6, and after the swap red stands in row 3.
  EXPECT_EQ(lower.charges[RED_CHARGE].kind, ChargeMoveKind::NotActed);
  EXPECT_EQ(board.charges[RED_CHARGE].pushDir, (PushVector{1, 0}));
  // The kept vector still gives a neighbour: {1, 0} from (3, 3) leads to (3, 4).
  EXPECT_EQ(GetAdjacentCellFromPush(board, RED_CHARGE, Cell{3, 3}), (Cell{3, 4}));
  EXPECT_TRUE(tap.accepted);
}

}  // namespace
}  // namespace rules

// Whole taps: solutions, the win test, volts, the string breaking, the tap's snapshot.

#include <gtest/gtest.h>

#include "rules/Tap.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::FixturePath;
using test::LevelText;

// Plays whole taps through ApplyTap and checks both the returned TapResult and the board it leaves
// behind. ApplyTap changes the board in place, so successive taps in a test build on one another
// and their order matters. The cases cover winning, volts, refused taps, string breaks and the
// snapshot; recharging is tested directly on a lone battery. Here the hints of two fixtures are
// replayed as the solution, and the win must come on the final tap and no earlier.
TEST(ApplyTap, FixturesAreSolvedByTheirHints) {
  for (const char* name : {"two_taps_6x6.txt", "vertical_9x6.txt"}) {
    const LevelResult level = LoadLevelFile(FixturePath(name));
    ASSERT_TRUE(level.ok()) << level.error->ToString();
    BoardState board = BuildBoard(level.level);
    const std::vector<int>& hints = level.level.hints;
    ASSERT_FALSE(hints.empty()) << name;
    // Hints are a flat list of pairs, a battery index followed by its number of taps, so the list
    // must have an even length.
    for (std::size_t pair = 0; pair < hints.size(); pair += 2) {
      for (int tap = 0; tap < hints[pair + 1]; ++tap) {
        const bool last = pair + 2 == hints.size() && tap + 1 == hints[pair + 1];
        const TapResult result = ApplyTap(board, hints[pair]);
        ASSERT_TRUE(result.accepted) << name;
        EXPECT_FALSE(result.loss.has_value()) << name;
        EXPECT_EQ(result.won, last) << name << " pair " << pair / 2 << " tap " << tap;
      }
    }
    EXPECT_EQ(CountChargesOnBulb(board), 2);
  }
}

// Both charges on the bulb are not enough to win: a bead before the bulb bead that is still linked
// keeps the level open.
TEST(ApplyTap, WinNeedsTheStringReducedToTheBulbBead) {
  // As the two-tap fixture, but red's first bead releases toward a cell red never steps to.
  BoardState board = BoardFromText(LevelText(
      1, {3, 1}, {3, 5}, {3, 3}, {{{3, 1}, {3, 9}, {3, 2}}, {{3, 3}, {3, 4}, {3, 2}}, {{3, 5}, {3, 4}, {3, 4}}}));
  EXPECT_FALSE(ApplyTap(board, 4).won);
  EXPECT_EQ(CountChargesOnBulb(board), 0);
  // Red goes from column 1 to 2 to 3 and blue from 5 to 4 to 3, so both stand on the bulb now. Red
  // never stepped on (3,9), so bead 0 stays in the chain.
  const TapResult second = ApplyTap(board, 4);
  EXPECT_EQ(CountChargesOnBulb(board), 2);
  EXPECT_FALSE(second.won);
  EXPECT_FALSE(CheckGameWon(board));
  EXPECT_EQ(ChainNodes(board), (std::vector<int>{0, 1}));

  // Moving blue away by hand shows that the count looks at where the charges stand, not at the
  // chain.
  board.charges[BLUE_CHARGE].cell = Cell{1, 1};
  EXPECT_EQ(CountChargesOnBulb(board), 1);
}

TEST(ApplyTap, VoltsAreSpentPerTapAndTheLastKills) {
  BoardState board = BoardFromText(LevelText(1, {3, 2}, {3, 5}, {1, 1}, {}, {}, {2, 1, -1, 1, 1, 3, 1, 1}));

  const TapResult first = ApplyTap(board, 4);  // 1 volt: acts, then dies
  EXPECT_TRUE(first.volts.spent);
  EXPECT_TRUE(first.volts.died);
  EXPECT_EQ(first.charges[RED_CHARGE].kind, ChargeMoveKind::Stepped);
  const Cell red = board.charges[RED_CHARGE].cell;
  // A dead battery still accepts the tap, but spends nothing and moves nothing, which sets it
  // apart from a refused tap.
  const TapResult dead = ApplyTap(board, 4);
  EXPECT_TRUE(dead.accepted);
  EXPECT_TRUE(dead.batteryDead);
  EXPECT_FALSE(dead.volts.spent);
  EXPECT_EQ(dead.charges[RED_CHARGE].kind, ChargeMoveKind::NotActed);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, red);
  EXPECT_EQ(board.batteries[4].volts, 0);

  // A region without a charge still takes the volt.
  const TapResult empty = ApplyTap(board, 5);
  EXPECT_TRUE(empty.volts.spent);
  EXPECT_FALSE(empty.volts.died);
  EXPECT_EQ(board.batteries[5].volts, 2);

  // Unlimited never spends; two volts give two acting taps.
  for (int tap = 0; tap < 10; ++tap) EXPECT_FALSE(ApplyTap(board, 2).volts.spent);
  EXPECT_EQ(board.batteries[2].volts, -1);
  // This battery starts with 2 volts: the first tap leaves 1, the second leaves 0 and reports the
  // death, and the third finds it dead.
  EXPECT_FALSE(ApplyTap(board, 0).volts.died);
  EXPECT_TRUE(ApplyTap(board, 0).volts.died);
  EXPECT_TRUE(ApplyTap(board, 0).batteryDead);
}

TEST(ApplyTap, PropAndMissingBatteriesTakeNoTap) {
  BoardState board =
      BoardFromText(LevelText(1, {3, 2}, {3, 5}, {1, 1}, {}, {2, 1, 2, 1, 3, 2, 1, 2}, {5, 5, 5, 5, 5, 5, 5, 5}));
  // Place 4 has the prop colour, while -1 and 8 lie just outside the eight places 0 to 7.
  for (int index : {4, -1, 8}) {
    const TapResult tap = ApplyTap(board, index);
    EXPECT_FALSE(tap.accepted) << index;
  }
  EXPECT_EQ(board.batteries[4].volts, 5);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 2}));
}

TEST(ApplyTap, Recharging) {
  const struct {
    int color, volts;
    bool accepted;
  } cases[] = {{COLOR_RED, -1, false}, {COLOR_RED, 6, false},  {COLOR_RED, 5, true},  {COLOR_BLUE, 3, true},
               {COLOR_RED, 0, true},   {COLOR_PROP, 0, false}, {COLOR_PROP, 2, false}};
  // A refused charge must leave the volts as they were. Unlimited (-1) and 6 volts are refused, 5
  // is topped up, and a prop is refused whatever it holds.
  for (const auto& c : cases) {
    BatteryState battery;
    battery.color = c.color;
    battery.volts = c.volts;
    EXPECT_EQ(TryChargingBattery(battery), c.accepted) << c.color << "/" << c.volts;
    EXPECT_EQ(battery.volts, c.accepted ? MAX_VOLTS : c.volts) << c.color << "/" << c.volts;
  }
}

// A cell is 2 units wide and the string holds up to 10 units inclusive. The breaking node is -1
// when red's segment breaks, and the bead blue is tied to when blue's does.
TEST(ApplyTap, StringBreaksWhenAnEndSegmentPassesFiveCells) {
  struct Case {
    const char* what;
    std::string level;
    std::optional<Loss> loss;
  };
  const std::vector<int> blueLeft = {2, 1, 2, 1, 2, 2, 1, 2};  // place 4 blue: pulls red left
  // In the third case red's new segment measures about 10.8 units from (3,1) but only 8.9 from
  // (3,2), so checking just the end of the step would miss the break. In the last, the step left
  // stretches exactly 10 units to about 11.3.
  const Case cases[] = {
      {"red releases toward a far bead",
       LevelText(1, {1, 1}, {6, 5}, {6, 6}, {{{1, 1}, {1, 2}, {1, 2}}, {{6, 6}, {6, 5}, {6, 5}}}),
       Loss{1, ScoreBoard_Enemy::STRING, -1}},
      {"blue releases toward a far bead",
       LevelText(1, {6, 2}, {1, 6}, {6, 1}, {{{6, 1}, {6, 2}, {6, 2}}, {{1, 6}, {1, 5}, {1, 5}}}),
       Loss{2, ScoreBoard_Enemy::STRING, 0}},
      {"breaks at the start of the move, shorter at its end",
       LevelText(1, {3, 1}, {4, 6}, {1, 6}, {{{3, 1}, {3, 2}, {3, 2}}, {{1, 6}, {1, 5}, {2, 6}}}),
       Loss{1, ScoreBoard_Enemy::STRING, -1}},
      {"exactly five cells at the start holds",
       LevelText(1, {3, 1}, {4, 6}, {3, 6}, {{{3, 1}, {3, 2}, {3, 2}}, {{3, 6}, {3, 5}, {3, 5}}}), std::nullopt},
      {"red stretched past ten by its step", LevelText(1, {1, 2}, {5, 6}, {5, 5}, {{{5, 5}, {5, 4}, {5, 6}}}, blueLeft),
       Loss{1, ScoreBoard_Enemy::STRING, -1}},
  };
  for (const Case& c : cases) {
    BoardState board = BoardFromText(c.level);
    const TapResult tap = ApplyTap(board, 4);
    // This must stop the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(tap.loss.has_value(), c.loss.has_value()) << c.what;
    if (!c.loss) continue;
    EXPECT_EQ(tap.loss->charge, c.loss->charge) << c.what;
    EXPECT_EQ(tap.loss->enemy, c.loss->enemy) << c.what;
    EXPECT_EQ(tap.loss->breakingNode, c.loss->breakingNode) << c.what;
  }
}

// The snapshot must hold the state before either charge moves or releases, so one tap that frees
// two beads still records the full chain.
TEST(ApplyTap, OneSnapshotPerTapBeforeItsFirstChange) {
  BoardState board = test::BoardFromFixture("two_taps_6x6.txt");
  const TapResult both = ApplyTap(board, 4);  // both ends release a bead
  EXPECT_EQ(both.charges[RED_CHARGE].releasedNode, 0);
  EXPECT_EQ(both.charges[BLUE_CHARGE].releasedNode, 2);
  ASSERT_TRUE(both.snapshotTaken);
  EXPECT_EQ(both.snapshot.chain, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(both.snapshot.red, (Cell{3, 1}));
  EXPECT_EQ(both.snapshot.blue, (Cell{3, 5}));

  // A tap in which every acted-on charge bumps takes none.
  BoardState edge = BoardFromText(LevelText(1, {3, 6}, {5, 5}, {1, 1}, {}));
  // Red is already in the last column and blue's row is outside the battery's region, so nothing
  // changes and there is nothing to restore.
  EXPECT_FALSE(ApplyTap(edge, 4).snapshotTaken);
}

}  // namespace
}  // namespace rules

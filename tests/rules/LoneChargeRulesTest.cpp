// Lone charges: the refused battery move, the pull and push cells, the varying field's swing and
// a movement traced through the fields.

#include <gtest/gtest.h>

#include <optional>

#include "rules/LoneChargeRules.h"
#include "rules/PushRule.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

// Checks what a lone charge does to the red and blue charges, from a single decision up to a whole
// movement. One of the same colour refuses a battery move onto its cell and pushes the charge away
// in its field, while the other colour is pulled in. The later tests fix the reach and swing of
// the field, then follow a charge from cell to cell until it settles or is lost.
TEST(LoneChargeRules, ASameColourLoneChargeRefusesTheBatteryMoveAnOtherColourOneDoesNot) {
  // Red at (3,2) and blue at (3,5); the red left battery (place 4) pushes red right, pulls blue left.
  std::string text = test::LevelText(1, {3, 2}, {3, 5}, {1, 1}, {});
  text += "LONE_CHARGE_STATIC,3,3,1,0.5\nLONE_CHARGE_STATIC,3,4,1,0.5\n";
  const BoardState board = test::BoardFromText(text);
  const BatteryState& battery = board.batteries[4];
  EXPECT_EQ(DecidePush(board, RED_CHARGE, battery).refusal, PushRefusal::LoneCharge);
  EXPECT_EQ(DecidePush(board, BLUE_CHARGE, battery).refusal, PushRefusal::None);
  // Only a lone charge of the asked charge's own colour counts: one does stand on (3,4), but it is
  // red.
  EXPECT_TRUE(IsLoneChargePresent(board, RED_CHARGE, {3, 3}));
  EXPECT_FALSE(IsLoneChargePresent(board, BLUE_CHARGE, {3, 4}));
}

// A push runs from the lone charge through the target: (3,3) to (2,4) is one row up and one column
// right, so the charge goes to (1,5). Where that would leave the grid, it turns along the edge. In
// the diagonal edge case it keeps row 2 of its current cell and takes column 4.
TEST(LoneChargeRules, PullAndPushCells) {
  const BoardState board = test::BoardFromText(test::LevelText(1, {6, 1}, {6, 6}, {1, 3}, {}));
  struct Case {
    const char* what;
    Cell lone;
    int chargeColor;
    Cell target, current;
    std::optional<Cell> sent;
  } cases[] = {
      {"the other colour is pulled onto it", {3, 3}, COLOR_BLUE, {3, 4}, {3, 5}, Cell{3, 3}},
      {"one step further along the row", {3, 3}, COLOR_RED, {3, 4}, {3, 5}, Cell{3, 5}},
      {"one step further along the column", {3, 3}, COLOR_RED, {4, 3}, {5, 3}, Cell{5, 3}},
      {"diagonally when off its row and column", {3, 3}, COLOR_RED, {2, 4}, {2, 5}, Cell{1, 5}},
      {"top edge: along it toward the higher column", {2, 3}, COLOR_RED, {1, 3}, {1, 2}, Cell{1, 4}},
      {"top edge in the last column: toward the lower one", {2, 6}, COLOR_RED, {1, 6}, {1, 5}, Cell{1, 5}},
      {"right edge: along it toward the higher row", {3, 5}, COLOR_RED, {3, 6}, {2, 6}, Cell{4, 6}},
      {"bottom right corner from the row: toward the lower row", {6, 5}, COLOR_RED, {6, 6}, {5, 6}, Cell{5, 6}},
      {"the edge step keeps the row it stands on", {2, 2}, COLOR_RED, {1, 3}, {2, 3}, Cell{2, 4}},
      {"corner, off both lines: nowhere to go", {2, 2}, COLOR_RED, {1, 1}, {1, 2}, std::nullopt},
  };
  for (const Case& c : cases) {
    LoneChargeData lone;
    lone.cell = c.lone;
    lone.color = COLOR_RED;
    lone.fieldStrength = 1;
    const LoneChargeMove move = DecideLoneChargeMove(board, lone, c.chargeColor, c.target, c.current);
    EXPECT_EQ(move.effect, c.chargeColor == COLOR_RED ? LoneChargeEffect::Repel : LoneChargeEffect::Attract) << c.what;
    EXPECT_EQ(move.cell, c.sent) << c.what;
  }
}

TEST(LoneChargeRules, ReachAndTheVaryingFieldsSwing) {
  // Both reaches fit 2 * strength + 0.75, which also gives the 3.75 and 2.15 of the tracing test.
  EXPECT_FLOAT_EQ(LoneChargeReach(1.f), 2.75f);
  EXPECT_FLOAT_EQ(LoneChargeReach(1.5f), 3.75f);
  // 0.5 to 1.5 at 0.1 a second: 10 s up, 10 s down.
  const struct {
    float seconds, strength;
  } swing[] = {{0, 0.5f}, {5, 1.f}, {10, 1.5f}, {15, 1.f}, {20, 0.5f}, {25, 1.f}};
  // The ends are 1 apart, so a full swing takes 20 s: 25 s is 2.5 of travel, a whole cycle of 2
  // and then 0.5 up to 1.0. Swapped ends mirror the curve about 1, hence 2 - strength.
  for (auto s : swing) {
    EXPECT_NEAR(VaryingFieldStrength(0.5f, 1.5f, s.seconds * LONE_CHARGE_SWING_RATE), s.strength, 1e-5f) << s.seconds;
    EXPECT_NEAR(VaryingFieldStrength(1.5f, 0.5f, s.seconds * LONE_CHARGE_SWING_RATE), 2.f - s.strength, 1e-5f)
        << s.seconds;
  }
  // Equal ends leave no range to swing over and must still give the strength itself.
  EXPECT_FLOAT_EQ(VaryingFieldStrength(1.f, 1.f, 3.f), 1.f);
}

TEST(LoneChargeRules, TracingAMovementThroughTheFields) {
  // A red lone charge of reach 3.75 that repels the red charge, a blue one of reach 2.15 that pulls it.
  std::string text = test::LevelText(1, {3, 6}, {6, 6}, {1, 3}, {});
  text += "LONE_CHARGE_STATIC,2,3,1,1.5\nLONE_CHARGE_STATIC,6,2,2,0.7\n";
  const BoardState board = test::BoardFromText(text);
  struct Case {
    const char* what;
    Cell from, to;
    std::vector<Cell> landings;
    bool lost;
  } cases[] = {
      {"a movement outside every field lands", {3, 6}, {2, 6}, {Cell{2, 6}}, false},
      {"seized on the way in, sent back out", {2, 5}, {2, 4}, {Cell{2, 5}}, false},
      {"at rest outside: nothing happens", {6, 6}, {6, 6}, {}, false},
      {"pulled onto the blue lone charge", {5, 1}, {6, 1}, {Cell{6, 2}}, true},
      {"at rest on the edge next to it: along the edge, then again", {1, 3}, {1, 3}, {Cell{1, 4}, Cell{1, 5}}, false},
  };
  for (const Case& c : cases) {
    // A charge seized on its way in has no landing at its goal, so (2,4) is absent from the second
    // case. From (1,3) the push would leave the grid and turns to (1,4), which is still in reach,
    // so a second push follows to (1,5).
    const LoneChargeRun run = TraceLoneCharges(board, RED_CHARGE, c.from, c.to);
    EXPECT_EQ(run.landings, c.landings) << c.what;
    EXPECT_EQ(run.loss.has_value(), c.lost) << c.what;
    if (run.loss) {
      EXPECT_EQ(run.loss->enemy, ScoreBoard_Enemy::LONE_CHARGE) << c.what;
      EXPECT_EQ(run.loss->charge, 1) << c.what;
    }
  }
}

}  // namespace
}  // namespace rules

// A tap's plan: the legs of each movement, what happens on the way, and what the clock moves.
#include <gtest/gtest.h>

#include "rules/InsulatorRules.h"
#include "rules/LevelFile.h"
#include "rules/TapPlan.h"

namespace rules {
namespace {

// Places: 4 (left of rows 1-3) pushes red right.
BoardState Board(const std::string& extra, Cell red = {3, 1}, Cell blue = {6, 6}) {
  const std::string text = "GRID_TYPE,1,\nCHARGE,1," + std::to_string(red.row) + "," + std::to_string(red.col) +
                           ",\nCHARGE,2," + std::to_string(blue.row) + "," + std::to_string(blue.col) +
                           ",\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,4,4,\n" +
                           "NODE,4,4,4,4,4,4,\n" + extra;
  const LevelResult read = ParseLevelText(text, "plan");
  EXPECT_TRUE(read.ok()) << (read.error ? read.error->ToString() : "");
  return BuildBoard(read.level);
}

int Count(const TapPlan& plan, TapEventKind kind) {
  int n = 0;
  for (const TapEvent& e : plan.events) n += e.kind == kind;
  return n;
}

// Stars the charge passes on its way are taken, not only those where it lands.
TEST(TapPlan, StarsOnTheWayAreTaken) {
  struct Case {
    const char* what;
    std::string extra;
    int taps;
  } cases[] = {
      {"on a single conductor's cell", "CONDUCTOR_SINGLE,3,2,\nCOLLECTABLE_COLORED,3,2,3,100,\n", 1},
      {"on a bender's bend", "CONDUCTOR_BENDER,3,2,3,4,1,4,0,\nCOLLECTABLE_COLORED,3,4,3,100,\n", 1},
      {"inside a semiconductor", "SEMICONDUCTOR_SINGLE,3,2,\nCOLLECTABLE_COLORED,3,2,3,100,\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardState board = Board(c.extra);
    int stars = 0;
    for (int t = 0; t < c.taps; ++t) stars += PlanTap(board, 4, {}).result.stars;
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(board.elements.collectables.starsCollected, 1);
  }
}

TEST(TapPlan, ABenderTravelsItsLegsAndTurnsAtTheBend) {
  BoardState board = Board("CONDUCTOR_BENDER,3,2,3,4,1,4,0,\n");
  PlanOptions options;
  options.keepStages = true;
  const TapPlan plan = PlanTap(board, 4, options);
  ASSERT_EQ(plan.legs[RED_CHARGE].size(), 3u);
  EXPECT_FLOAT_EQ(plan.end, 3 * BENDER_LEG_TIME);
  EXPECT_EQ(Count(plan, TapEventKind::Turned), 1);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{1, 4}));
  // Every event names the board after it; the last is the board the plan ends with.
  ASSERT_FALSE(plan.events.empty());
  EXPECT_EQ(plan.stages[static_cast<std::size_t>(plan.events.back().stage)].charges[RED_CHARGE].cell, (Cell{1, 4}));
}

TEST(TapPlan, AShuttlingInsulatorFollowsTheClock) {
  BoardState board = Board("INSULATOR_TWO_POINT,2,1,2,3,0.5,1,\n");
  const InsulatorData& ins = board.elements.insulators.list.at(0);
  // A leg takes 2 s, then it waits 1 s at each end.
  const struct {
    float clock;
    float x;
  } table[] = {{0, CellCentreX(1)}, {1, CellCentreX(2)},    {2.5f, CellCentreX(3)},
               {4, CellCentreX(2)}, {5.5f, CellCentreX(1)}, {7, CellCentreX(2)}};
  for (const auto& row : table) EXPECT_NEAR(TwoPointInsulatorAt(board, ins, row.clock).x, row.x, 1e-4f) << row.clock;
}

TEST(TapPlan, AShuttlingInsulatorReachesAChargeAtRestOnItsTrack) {
  BoardState board = Board("INSULATOR_TWO_POINT,2,1,2,3,0.5,1,\n", {2, 3});
  // It sets out from (2, 1): red on (2, 3) is reached once it is closer than the touching distance.
  EXPECT_FALSE(AnythingAtRest(board, 0.5f, {}));
  std::optional<TapPlan> plan;
  float clock = 0;
  for (; clock < 3.f && !plan; clock += CLOCK_SAMPLE) plan = PlanAtRest(board, clock, {});
  ASSERT_TRUE(plan.has_value());
  ASSERT_TRUE(plan->result.loss.has_value());
  EXPECT_EQ(plan->result.loss->enemy, ScoreBoard_Enemy::INSULATOR);
  EXPECT_NEAR(clock, (4.f - INSULATOR_COLLISION_DIST) / 2.f, 2 * CLOCK_SAMPLE);
  // In hint mode nothing touches.
  BoardState quiet = Board("INSULATOR_TWO_POINT,2,1,2,3,0.5,1,\n", {2, 3});
  PlanOptions hints;
  hints.hintsMode = true;
  EXPECT_FALSE(AnythingAtRest(quiet, 1.9f, hints));
}

}  // namespace
}  // namespace rules

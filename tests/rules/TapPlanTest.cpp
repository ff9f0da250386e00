// A tap's plan: the legs of each movement, what happens on the way, and what the clock moves.
#include <gtest/gtest.h>

#include <cmath>

#include "rules/FieldGeometry.h"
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

// The string, the insulators and the fields compare distances without their square roots: the
// answers must be Distance's own, also a hair either side of the length and on the way of a leg.
TEST(FieldGeometry, DistanceComparisonsAgreeWithTheDistance) {
  struct Case {
    Point a;
    Point b;
    float length;
  };
  const float ten = 10.f;
  std::vector<Case> cases = {
      {{0, 0}, {6, 8}, ten},                         // exactly the length
      {{0, 0}, {6, 8}, std::nextafter(ten, 0.f)},    // a hair shorter
      {{0, 0}, {6, 8}, std::nextafter(ten, 20.f)},   // a hair longer
      {{-5, 5}, {5, 5}, ten},                        // five cells along a row
      {{0, 0}, {std::nextafter(6.f, 7.f), 8}, ten},  // one step of the float past it
      {{1, 1}, {1, 1}, 0.f},                         // no length at all
      {{0, 0}, {3, 4}, -1.f},                        // a length no distance falls short of
      {{-3.3f, 1.7f}, {4.1f, -5.05f}, 10.0010f},
  };
  // Points along an eased leg of ten units from a bead, where the string is measured.
  Leg leg;
  leg.kind = LegKind::Step;
  leg.from = {-5, 5};
  leg.to = {5, 5 - 1e-3f};
  leg.duration = STEP_TIME;
  for (int i = 0; i <= 3000; ++i) {
    cases.push_back({leg.At(STEP_TIME * static_cast<float>(i) / 3000.f), {-5, 5}, ten});
    cases.push_back({leg.At(STEP_TIME * static_cast<float>(i) / 3000.f), {-5, 5}, 9.99f});
  }
  for (const Case& c : cases) {
    const float d = Distance(c.a, c.b);
    SCOPED_TRACE(testing::Message() << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y
                                    << ") against " << c.length);
    EXPECT_EQ(FartherThan(c.a, c.b, c.length), d > c.length);
    EXPECT_EQ(CloserThan(c.a, c.b, c.length), d < c.length);
  }
}

}  // namespace
}  // namespace rules

// Collectables: who takes which kind, and the stars a charge collects where it stands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/CollectableRules.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::LevelText;

TEST(CollectableRules, TheTakerDependsOnKindColourAndCloseness) {
  struct Case {
    int code;
    std::array<bool, 2> close;
    int taker;
  } cases[] = {
      {COLLECTABLE_RED_STAR, {true, false}, RED_CHARGE},
      {COLLECTABLE_RED_STAR, {false, true}, -1},
      {COLLECTABLE_RED_STAR, {true, true}, RED_CHARGE},
      {COLLECTABLE_BLUE_STAR, {true, false}, -1},
      {COLLECTABLE_BLUE_STAR, {true, true}, BLUE_CHARGE},
      {COLLECTABLE_GOLD_STAR, {true, false}, RED_CHARGE},
      {COLLECTABLE_GOLD_STAR, {true, true}, BLUE_CHARGE},  // the later close charge is remembered
      {COLLECTABLE_SPIN_TOKEN, {false, true}, BLUE_CHARGE},
      {COLLECTABLE_VOLTS, {true, false}, RED_CHARGE},
      {9, {true, false}, RED_CHARGE},
      {COLLECTABLE_GOLD_STAR, {false, false}, -1},
      {0, {true, true}, -1},
      {-3, {true, true}, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CollectableTaker(c.code, {COLOR_RED, COLOR_BLUE}, c.close), c.taker)
        << "code " << c.code << " close " << c.close[0] << c.close[1];
  // Colour is the charge's own, not its end of the string.
  EXPECT_EQ(CollectableTaker(COLLECTABLE_RED_STAR, {COLOR_BLUE, COLOR_RED}, {false, true}), BLUE_CHARGE);
}

TEST(CollectableRules, StarsAreCountedForTheChargeThatMayTakeThem) {
  const std::string text = LevelText(1, {3, 2}, {3, 5}, {6, 1}, {}) +
                           "COLLECTABLE_COLORED,3,3,1,0\nCOLLECTABLE_COLORED,3,3,2,0\nCOLLECTABLE_COLORED,3,4,3,0\n"
                           "COLLECTABLE_COLORED,3,4,3,0\nCOLLECTABLE_COLORED,4,4,6,0\n";
  BoardState board = BoardFromText(text);
  const std::vector<CollectableItem>& items = board.elements.collectables.items;
  ASSERT_EQ(items.size(), 5u);
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].id, static_cast<int>(i) + 1);

  // Blue passing over (3,3) takes the blue star only; red then takes the red one.
  EXPECT_EQ(CollectAt(board, BLUE_CHARGE, {3, 3}), 1);
  EXPECT_FALSE(items[0].picked);
  EXPECT_TRUE(items[1].picked);
  EXPECT_EQ(CollectAt(board, RED_CHARGE, {3, 3}), 1);
  EXPECT_EQ(CollectAt(board, RED_CHARGE, {3, 3}), 0);
  // Two golden stars on one cell, and a photograph that is no star.
  const std::vector<Cell> path{{3, 4}, {4, 4}};
  EXPECT_EQ(CollectAlong(board, BLUE_CHARGE, path), 2);
  EXPECT_TRUE(items[4].picked);
  EXPECT_EQ(board.elements.collectables.starsCollected, 4);

  // The timed board's pick-up counts a star once.
  BoardState fresh = BoardFromText(text);
  EXPECT_TRUE(MarkCollectableTaken(fresh, 3));
  EXPECT_FALSE(MarkCollectableTaken(fresh, 3));
  EXPECT_TRUE(MarkCollectableTaken(fresh, 5));
  EXPECT_FALSE(MarkCollectableTaken(fresh, 42));
  EXPECT_EQ(fresh.elements.collectables.starsCollected, 1);
}

TEST(CollectableRules, KindCodes) {
  EXPECT_EQ(PhotographNumber(6), 1);
  EXPECT_EQ(PhotographNumber(15), 10);
  EXPECT_EQ(PhotographNumber(16), 0);
  EXPECT_EQ(PhotographNumber(5), 0);
  for (int code : {4, 5, 6, 15}) EXPECT_TRUE(IsRememberedReward(code)) << code;
  for (int code : {1, 2, 3, 16}) EXPECT_FALSE(IsRememberedReward(code)) << code;
}

}  // namespace
}  // namespace rules

// Blockers, the cage rule, the cage button and the merging of cage walls.

#include <gtest/gtest.h>

#include <string>

#include "rules/BlockerRules.h"
#include "rules/Tap.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::LevelText;

// Red and blue on beads that no step here releases; default battery colours
// (places 0..7 = 2,1,2,1,1,2,1,2), so place 4 is red and stands left of rows 1-3.
BoardState Board(Cell red, Cell blue, const std::string& elements) {
  const std::string text =
      LevelText(1, red, blue, {6, 1}, {{red, {9, 9}, {9, 9}}, {{6, 1}, {6, 1}, {6, 1}}, {blue, {9, 9}, {9, 9}}});
  return BoardFromText(text + elements);
}

TEST(BlockerRules, BlockersCoverTheirCellsOnly) {
  const BoardState board = Board({1, 1}, {1, 6}, "BLOCKER_2,2,3,3,3\nBLOCKER_2,5,1,5,2\nBLOCKER_4,3,5\n");
  struct Case {
    Cell cell;
    bool blocked;
  } cases[] = {
      {{2, 3}, true},  {{3, 3}, true},  {{4, 3}, false}, {{2, 4}, false},  // vertical pair
      {{5, 1}, true},  {{5, 2}, true},  {{5, 3}, false},                   // horizontal pair
      {{3, 5}, true},  {{3, 6}, true},  {{4, 5}, true},  {{4, 6}, true},   // the 2 x 2 square
      {{5, 6}, false}, {{3, 4}, false}, {{2, 5}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsChargeBlocked(board, c.cell), c.blocked) << c.cell.row << "," << c.cell.col;
}

TEST(BlockerRules, APushOntoABlockerIsABumpInPlace) {
  // Place 4 (red, left of rows 1-3) pushes red right into the vertical pair and pulls blue left
  // onto the bottom-right cell of the square.
  BoardState board = Board({3, 2}, {3, 6}, "BLOCKER_2,2,3,3,3\n");
  TapResult tap = ApplyTap(board, 4);
  EXPECT_EQ(tap.charges[RED_CHARGE].decision.refusal, PushRefusal::Blocked);
  EXPECT_EQ(tap.charges[RED_CHARGE].kind, ChargeMoveKind::Bumped);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 2}));
  EXPECT_EQ(board.charges[BLUE_CHARGE].cell, (Cell{3, 5}));

  BoardState square = Board({1, 1}, {4, 6}, "BLOCKER_4,3,4\n");
  tap = ApplyTap(square, 5);  // blue battery left of rows 4-6 pushes blue right... off the board
  EXPECT_EQ(tap.charges[BLUE_CHARGE].decision.refusal, PushRefusal::OffBoard);
  tap = ApplyTap(square, 7);  // blue battery right of rows 4-6 pushes blue left onto (4, 5)
  EXPECT_EQ(tap.charges[BLUE_CHARGE].decision.refusal, PushRefusal::Blocked);
  EXPECT_EQ(square.charges[BLUE_CHARGE].cell, (Cell{4, 6}));
}

TEST(BlockerRules, TheLockedCageHoldsOneChargeInAndTheOtherOut) {
  // Red is caged in (3,2) + (3,3); the button at (2,4).
  const std::string cage = "BUTTON_CAGE,2,4,3,2,1\nCAGE_ONLY,3,3,1\n";
  const BoardState board = Board({3, 2}, {3, 5}, cage);
  struct Case {
    int charge;
    Cell cell;
    bool allowed;
  } cases[] = {
      {RED_CHARGE, {3, 3}, true},  {RED_CHARGE, {3, 2}, true},   {RED_CHARGE, {3, 4}, false},
      {RED_CHARGE, {2, 2}, false}, {BLUE_CHARGE, {3, 3}, false}, {BLUE_CHARGE, {3, 2}, false},
      {BLUE_CHARGE, {3, 4}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsChargeCageMoveAllowed(board, c.charge, c.cell), c.allowed)
        << c.charge << " to " << c.cell.row << "," << c.cell.col;

  BoardState open = board;
  open.elements.blockers.buttonCage->unlocked = true;
  for (const Case& c : cases) EXPECT_TRUE(IsChargeCageMoveAllowed(open, c.charge, c.cell));

  // Cage-only cells without a button cage hold nobody.
  const BoardState noButton = Board({3, 2}, {3, 5}, "CAGE_ONLY,3,3,1\n");
  EXPECT_TRUE(IsChargeCageMoveAllowed(noButton, RED_CHARGE, {3, 4}));
  EXPECT_TRUE(IsChargeCageMoveAllowed(noButton, BLUE_CHARGE, {3, 3}));
}

TEST(BlockerRules, TheButtonOpensTheCageForGoodFromEitherCharge) {
  // Taps on place 4: red moves within the cage, blue comes left; the second tap is refused for
  // both. Place 1 (red, above columns 4-6) pulls blue up onto the button; then place 4 lets both go.
  BoardState board = Board({3, 2}, {3, 5}, "BUTTON_CAGE,2,4,3,2,1\nCAGE_ONLY,3,3,1\n");
  ApplyTap(board, 4);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 3}));
  EXPECT_EQ(board.charges[BLUE_CHARGE].cell, (Cell{3, 4}));
  TapResult tap = ApplyTap(board, 4);
  EXPECT_EQ(tap.charges[RED_CHARGE].decision.refusal, PushRefusal::Cage);
  EXPECT_EQ(tap.charges[BLUE_CHARGE].decision.refusal, PushRefusal::Cage);
  EXPECT_TRUE(IsCageLocked(board.elements.blockers));
  ApplyTap(board, 1);
  EXPECT_EQ(board.charges[BLUE_CHARGE].cell, (Cell{2, 4}));
  EXPECT_FALSE(IsCageLocked(board.elements.blockers));
  ApplyTap(board, 4);
  EXPECT_EQ(board.charges[RED_CHARGE].cell, (Cell{3, 4}));
  EXPECT_EQ(board.charges[BLUE_CHARGE].cell, (Cell{2, 3}));

  // Only the press that opens it says so; a charge elsewhere presses nothing.
  BoardState press = Board({2, 4}, {3, 5}, "BUTTON_CAGE,2,4,3,2,2\n");
  EXPECT_FALSE(PressCageButton(press, BLUE_CHARGE));
  EXPECT_TRUE(PressCageButton(press, RED_CHARGE));
  EXPECT_FALSE(PressCageButton(press, RED_CHARGE));
}

TEST(BlockerRules, ALaterButtonCageReplacesTheEarlierOne) {
  const BoardState board = Board({3, 2}, {3, 5}, "BUTTON_CAGE,1,1,3,2,1\nBUTTON_CAGE,6,6,5,5,2\n");
  ASSERT_TRUE(board.elements.blockers.buttonCage.has_value());
  EXPECT_EQ(board.elements.blockers.buttonCage->cage, (Cell{5, 5}));
  EXPECT_EQ(board.elements.blockers.buttonCage->chargeColor, COLOR_BLUE);
  EXPECT_TRUE(IsChargeCageMoveAllowed(board, RED_CHARGE, {3, 3}));
}

TEST(BlockerRules, CageWallsMergeInLocationFourOnly) {
  // Cage cell (3,2); cage-only cells (3,3) right of it and (4,3) below that; (1,6) stands apart.
  const BoardState board =
      Board({3, 2}, {3, 5}, "BUTTON_CAGE,2,4,3,2,1\nCAGE_ONLY,3,3,1\nCAGE_ONLY,4,3,1\nCAGE_ONLY,1,6,1\n");
  const CageWalls all{};
  const CageWallPlan merged = PlanCageWalls(board.elements.blockers, 4);
  EXPECT_EQ(merged.cage, (CageWalls{true, false, true, true}));
  ASSERT_EQ(merged.cageOnly.size(), 3u);
  EXPECT_EQ(merged.cageOnly[0], (CageWalls{true, true, false, false}));
  EXPECT_EQ(merged.cageOnly[1], (CageWalls{false, true, true, true}));
  EXPECT_EQ(merged.cageOnly[2], all);

  for (int location : {1, 3, 5}) {
    const CageWallPlan kept = PlanCageWalls(board.elements.blockers, location);
    EXPECT_EQ(kept.cage, all) << location;
    for (const CageWalls& w : kept.cageOnly) EXPECT_EQ(w, all) << location;
  }
  const BoardState noButton = Board({3, 2}, {3, 5}, "CAGE_ONLY,3,3,1\nCAGE_ONLY,4,3,1\n");
  for (const CageWalls& w : PlanCageWalls(noButton.elements.blockers, 4).cageOnly) EXPECT_EQ(w, all);
}

}  // namespace
}  // namespace rules

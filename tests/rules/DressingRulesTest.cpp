// The board's dressing decided on board data: the art's location, the fillers' places, the grey
// level and the guide tiles of the first levels.

#include <gtest/gtest.h>

#include <string>

#include "rules/DressingRules.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::BoardFromText;
using test::LevelText;

TEST(DressingRules, TheArtComesFromTheCurrentLocationOrTheEditorsChoice) {
  struct Case {
    int location, gridType;
    bool editor;
    int art;
  } cases[] = {
      {1, 1, false, 1}, {4, 2, false, 4}, {7, 1, false, 7},
      {0, 1, false, 1}, {9, 1, false, 7},                   // out of range clamps to the seven rooms
      {5, 1, true, 1},  {5, 2, true, 2},  {1, 2, true, 2},  // the editor: 1, or 2 for a 9x6 board
  };
  for (const Case& c : cases)
    EXPECT_EQ(DressingLocation(c.location, c.gridType, c.editor), c.art)
        << c.location << " grid " << c.gridType << (c.editor ? " in the editor" : "");
}

TEST(DressingRules, FillersStandAroundTheBoardAndTallScreensGetTwoMore) {
  struct Case {
    int location, gridType;
    float aspect;  // width / height
    float topY;
    bool tall;
  } cases[] = {
      {1, 1, 9.f / 16.f, 6.f, false},                                    // 6x6 of location 1
      {1, 2, 9.f / 16.f, 9.f, false},                                    // 9x6 of location 1
      {3, 1, 9.f / 16.f, 9.f, false},                                    // 6x6 of location 3 (the lowered board)
      {6, 2, 9.f / 16.f, 9.f, false}, {1, 1, 1.f / 1.775f, 6.f, false},  // just under the tall ratio of 1.78
      {1, 1, 1.f / 1.79f, 6.f, true},                                    // just over it
      {1, 1, 0.f, 6.f, false},                                           // an unknown aspect counts as 16:9
      {2, 1, 3.f / 4.f, 9.f, false},                                     // a tablet
      {1, 1, 9.f / 19.5f, 6.f, true}, {5, 2, 9.f / 20.f, 9.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("location " + std::to_string(c.location) + " grid " + std::to_string(c.gridType) + " aspect " +
                 std::to_string(c.aspect));
    const std::vector<FillerPlace> places = FillerPlaces(c.location, c.gridType, c.aspect);
    ASSERT_EQ(places.size(), c.tall ? 6u : 4u);
    EXPECT_EQ(places[0].side, FillerSide::TOP);
    EXPECT_FLOAT_EQ(places[0].x, 0.f);
    EXPECT_FLOAT_EQ(places[0].y, c.topY);
    EXPECT_EQ(places[1].side, FillerSide::BOTTOM);
    EXPECT_FLOAT_EQ(places[1].y, -c.topY);
    EXPECT_EQ(places[2].side, FillerSide::LEFT);
    EXPECT_FLOAT_EQ(places[2].x, -6.f);
    EXPECT_FLOAT_EQ(places[2].y, 0.f);
    EXPECT_EQ(places[3].side, FillerSide::RIGHT);
    EXPECT_FLOAT_EQ(places[3].x, 6.f);
    if (c.tall) {
      EXPECT_EQ(places[4].side, FillerSide::TALL_TOP);
      EXPECT_EQ(places[5].side, FillerSide::TALL_BOTTOM);
      EXPECT_GT(places[4].y, 0.f);
      EXPECT_FLOAT_EQ(places[5].y, -places[4].y);
    }
  }
}

TEST(DressingRules, GreyLevelPerLocation) {
  const float expected[] = {180, 160, 160, 180, 180, 180, 180};
  for (int location = 1; location <= 7; ++location)
    EXPECT_FLOAT_EQ(BGPartGreyLevel(location), expected[location - 1]) << "location " << location;
}

// A straight string from red to blue through `beads` (release cells off the board).
BoardState LineBoard(int gridType, Cell red, Cell blue, Cell bulb, const std::vector<Cell>& beads) {
  std::vector<test::TestBead> list;
  for (const Cell& b : beads) list.push_back({b, {9, 9}, {9, 9}});
  return BoardFromText(LevelText(gridType, red, blue, bulb, list));
}

TEST(DressingRules, GuideTilesShowWhenTheChargesLineUpEvenlyAroundTheBulb) {
  using Action = GuideTiles::Action;
  struct Case {
    const char* what;
    int gridType;
    Cell red, blue, bulb;
    std::vector<Cell> beads;
    Action action;
    float angle;
    int pairs;
  } cases[] = {
      {"row, 4 apart", 1, {4, 1}, {4, 5}, {4, 3}, {{4, 2}, {4, 3}, {4, 4}}, Action::SHOW, 0.f, 1},
      {"row, 2 apart", 1, {4, 2}, {4, 4}, {4, 3}, {{4, 3}}, Action::SHOW, 0.f, 0},
      {"column, 4 apart", 1, {1, 3}, {5, 3}, {3, 3}, {{2, 3}, {3, 3}, {4, 3}}, Action::SHOW, 90.f, 1},
      {"column, 6 apart", 2, {2, 3}, {8, 3}, {5, 3}, {{5, 3}}, Action::SHOW, 90.f, 2},
      {"column, 8 apart", 2, {1, 3}, {9, 3}, {5, 3}, {{3, 3}, {5, 3}, {7, 3}}, Action::SHOW, 90.f, 3},
      {"bulb off the line", 1, {4, 1}, {4, 5}, {3, 3}, {{4, 2}, {3, 3}, {4, 4}}, Action::HIDE, 0.f, 0},
      {"not midway", 1, {4, 1}, {4, 6}, {4, 3}, {{4, 3}}, Action::HIDE, 0.f, 0},
      {"string leaves the row", 1, {4, 1}, {4, 5}, {4, 3}, {{5, 2}, {4, 3}, {4, 4}}, Action::HIDE, 0.f, 0},
      {"five beads to blue", 2, {1, 3}, {9, 3}, {5, 3}, {{2, 3}, {3, 3}, {5, 3}, {7, 3}, {8, 3}}, Action::HIDE, 0.f, 0},
      {"diagonal", 1, {1, 1}, {5, 5}, {3, 3}, {{3, 3}}, Action::HIDE, 0.f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GuideTiles tiles = CheckGuideTiles(LineBoard(c.gridType, c.red, c.blue, c.bulb, c.beads));
    EXPECT_EQ(tiles.action, c.action);
    if (c.action != Action::SHOW) continue;
    EXPECT_FLOAT_EQ(tiles.angle, c.angle);
    EXPECT_EQ(tiles.pairs, c.pairs);
    EXPECT_EQ(tiles.at, c.bulb);
  }
}

TEST(DressingRules, GuideTilesFollowTheStringAsItStandsNow) {
  // Four beads between the charges hide the tiles; once one is released the walk reaches blue.
  BoardState board = LineBoard(2, {1, 3}, {9, 3}, {5, 3}, {{2, 3}, {4, 3}, {5, 3}, {6, 3}, {8, 3}});
  EXPECT_EQ(CheckGuideTiles(board).action, GuideTiles::Action::HIDE);
  board.charges[RED_CHARGE].anchor = board.nodes[0].anchor;  // the bead at (2,3) let go
  board.nodes[0].anchor = ANCHOR_NONE;
  const GuideTiles tiles = CheckGuideTiles(board);
  EXPECT_EQ(tiles.action, GuideTiles::Action::SHOW);
  EXPECT_EQ(tiles.pairs, 3);

  // Without a bead on the bulb there is nothing to stand the tiles on.
  board.bulbNode = -1;
  EXPECT_EQ(CheckGuideTiles(board).action, GuideTiles::Action::HIDE);
}

TEST(DressingRules, GuideTilesStayAsTheyAreWhileTheChargesShareACell) {
  BoardState board = LineBoard(1, {4, 3}, {4, 3}, {4, 3}, {{4, 3}});
  EXPECT_EQ(CheckGuideTiles(board).action, GuideTiles::Action::KEEP);
}

}  // namespace
}  // namespace rules

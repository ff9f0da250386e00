// Insulators: the mood and contact bands of one check, and the contacts a solver reads off a move.

#include <gtest/gtest.h>

#include <vector>

#include "rules/InsulatorRules.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

// Runs tables of cases through the insulator rules and compares each result with the one worked
// out by hand. The first test turns the red and blue distances into a touched index, a change of
// mood and a count. The second builds a board from level text and asks which insulator, by its
// index in the list, a move touches. In both, -1 means no contact.
struct MoodCase {
  const char* what;
  bool angry;
  std::vector<float> distances;  // red, blue
  bool hints;
  int touched;
  bool turnsAngry;
  int counted;
};

TEST(InsulatorRules, MoodAndContactBands) {
  // Red is checked before blue, and a touch ends the check. With {3, 1.5} a calm insulator is
  // angered and counts red, then blue touches as index 1, so counted stays at 1.
  const MoodCase cases[] = {
      {"a charge resting next to it angers, never touches", false, {2.0f, 9.f}, false, -1, true, 1},
      {"just inside the contact distance touches", false, {1.95f, 9.f}, false, 0, false, 0},
      {"exactly the contact distance does not touch", true, {1.96f, 9.f}, false, -1, false, 1},
      {"the blue charge touches after the red one angered it", false, {3.f, 1.5f}, false, 1, true, 1},
      {"red touching ends the check before blue is counted", true, {1.f, 3.f}, false, 0, false, 0},
      {"an angry one keeps counting in the slack", true, {4.2f, 9.f}, false, -1, false, 1},
      {"a calm one is not angered in the slack", false, {4.2f, 9.f}, false, -1, false, 0},
      {"beyond the slack nothing counts", true, {4.31f, 9.f}, false, -1, false, 0},
      {"hint mode: a charge passing through never touches", true, {0.5f, 9.f}, true, -1, false, 1},
      {"hint mode: that close does not anger a calm one", false, {0.5f, 9.f}, true, -1, false, 0},
  };
  for (const MoodCase& c : cases) {
    const InsulatorCheck check = CheckInsulatorDistances(c.angry, c.distances, c.hints);
    EXPECT_EQ(check.touched, c.touched) << c.what;
    EXPECT_EQ(check.turnsAngry, c.turnsAngry) << c.what;
    EXPECT_EQ(check.counted, c.counted) << c.what;
  }
}

TEST(InsulatorRules, ContactsOfAMove) {
  std::string text = test::LevelText(1, {6, 1}, {6, 6}, {1, 3}, {});
  // The second insulator shuttles along row 5 between columns 2 and 4, so (5,3) lies on its path
  // although neither end is there.
  text += "INSULATOR_STATIC,3,4\nINSULATOR_TWO_POINT,5,2,5,4,0.5,1\n";
  const BoardState board = test::BoardFromText(text);
  ASSERT_EQ(board.elements.insulators.list.size(), 2u);
  EXPECT_EQ(board.elements.insulators.list[1].target, (Cell{5, 4}));
  struct Case {
    const char* what;
    Cell from, to;
    int insulator;
  } cases[] = {
      {"toward the static insulator", {3, 3}, {3, 4}, 0},
      {"away from it", {3, 5}, {3, 6}, -1},
      {"along the next row", {2, 3}, {2, 5}, -1},
      {"resting on the shuttle's path", {4, 3}, {5, 3}, 1},
      {"resting beside the shuttle's path", {3, 3}, {4, 3}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindInsulatorTouching(board, c.from, c.to), c.insulator) << c.what;
}

}  // namespace
}  // namespace rules

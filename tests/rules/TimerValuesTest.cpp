// Time limits of the timed objective.

#include <gtest/gtest.h>

#include "rules/TimerValues.h"

namespace rules {
namespace {

// Checks the time limits at both edges of the runs of levels, such as 30 seconds at level 7 and 45
// at level 8, through the table and the lookup function alike. Entry 0 holds -1, so level numbers
// index the table directly.
TEST(TimerValues, RunsFollowTheLevelSets) {
  static_assert(TimerValues::MAX_LEVELS == 105);
  static_assert(TimerValues::timerForLevel.size() == 106);
  const std::pair<int, int> cases[] = {{0, -1},   {1, 30},   {7, 30},   {8, 45},   {12, 45},  {15, 45},
                                       {16, 60},  {22, 60},  {23, 75},  {30, 75},  {31, 90},  {38, 90},
                                       {39, 105}, {45, 105}, {46, 120}, {53, 120}, {54, 150}, {105, 150}};
  for (const auto& [level, seconds] : cases) {
    EXPECT_EQ(TimerValues::timerForLevel[static_cast<std::size_t>(level)], seconds) << level;
    EXPECT_EQ(TimerValues::TimeLimitForLevel(level), seconds) << level;
  }
  // Just outside the table only the function is asked, since indexing there would be out of
  // bounds.
  for (int level : {-1, 106}) EXPECT_EQ(TimerValues::TimeLimitForLevel(level), -1) << level;
}

}  // namespace
}  // namespace rules

#pragma once
// Time limits of the "stars in time" objective, in seconds, indexed by level number.

#include <array>
#include <cstddef>

namespace rules {

struct TimerValues {
  static constexpr int MAX_LEVELS = 105;

  // timerForLevel[level] for levels 0 to MAX_LEVELS; index 0 holds -1 (no limit).
  static constexpr std::array<int, MAX_LEVELS + 1> timerForLevel = [] {
    struct Run {
      int lastLevel;
      int seconds;
    };
    // The limits come in runs that follow the level sets.
    constexpr Run runs[] = {{7, 30}, {15, 45}, {22, 60}, {30, 75}, {38, 90}, {45, 105}, {53, 120}, {105, 150}};
    std::array<int, MAX_LEVELS + 1> table{};
    table[0] = -1;
    int level = 1;
    for (const Run& run : runs) {
      for (; level <= run.lastLevel; ++level) table[level] = run.seconds;
    }
    return table;
  }();

  // The limit of a level, or -1 (no limit) for tutorial levels and numbers outside the table.
  static constexpr int TimeLimitForLevel(int level) {
    if (level < 0 || level > MAX_LEVELS) return -1;
    return timerForLevel[static_cast<std::size_t>(level)];
  }
};

}  // namespace rules

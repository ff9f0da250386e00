// The teaching levels' HINTS against their tutorial: level A's four panels and level B's four
// regions each wait for two taps of one battery, and level A's panels name that battery's colour.
#include <string>
#include <vector>

#include "guidance/TutorialManager.h"
#include "rules/Grid.h"
#include "tools/levels/LevelTools.h"

namespace levels {

namespace {

// Any colour but red or blue reads as "no"; the battery's own colour is filtered before it gets
// here, so just the panel's wanted colour could come out that way.
const char* ColorName(int color) {
  return color == rules::COLOR_RED ? "red" : color == rules::COLOR_BLUE ? "blue" : "no";
}

}  // namespace

// HINTS is a flat list of battery, taps, battery, taps; an empty result means no problem, or a
// level other than these two.
std::vector<std::string> CheckTutorialSequence(const std::string& name, const rules::LevelData& level) {
  using game::TutorialManager;
  const bool levelA = name == "a_1";
  if (!levelA && name != "b_1") return {};
  std::vector<std::string> problems;
  const std::vector<int>& hints = level.hints;
  const size_t pairs = hints.size() / 2;
  // The odd test is needed because the division drops a remainder: nine numbers would still pass
  // as 4 pairs. Returning here also keeps p below SEQUENCE_PAIRS in the panel colour lookup.
  if (hints.size() % 2 != 0 || pairs != static_cast<size_t>(TutorialManager::SEQUENCE_PAIRS)) {
    problems.push_back("the tutorial plays " + std::to_string(TutorialManager::SEQUENCE_PAIRS) + " pairs of " +
                       std::to_string(TutorialManager::TAPS_PER_PAIR) + " taps; HINTS holds " +
                       std::to_string(hints.size()) + " numbers");
    return problems;
  }
  for (size_t p = 0; p < pairs; ++p) {
    const int battery = hints[2 * p], taps = hints[2 * p + 1];
    const std::string which = "pair " + std::to_string(p + 1) + " (battery " + std::to_string(battery) + ")";
    // No continue here, so one pair can report both a wrong tap count and a wrong battery.
    if (taps != TutorialManager::TAPS_PER_PAIR)
      problems.push_back(which + " taps " + std::to_string(taps) + " times; the tutorial waits for " +
                         std::to_string(TutorialManager::TAPS_PER_PAIR));
    // Places count from 0, so with 3 places battery 3 is refused; this must come before the colour
    // lookup.
    if (battery < 0 || static_cast<size_t>(battery) >= level.batteryColors.size()) {
      problems.push_back(which + " names no battery place of the board");
      continue;
    }
    const int color = level.batteryColors[static_cast<size_t>(battery)];
    if (color != rules::COLOR_RED && color != rules::COLOR_BLUE) {
      problems.push_back(which + " names a place with no battery");
      continue;
    }
    const int wanted = TutorialManager::LEVEL_A_PANEL_COLORS[p];
    if (levelA && color != wanted)
      problems.push_back(which + " is " + ColorName(color) + "; its panel asks for the " + ColorName(wanted) +
                         " battery");
  }
  return problems;
}

}  // namespace levels

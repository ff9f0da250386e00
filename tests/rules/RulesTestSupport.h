#pragma once
// Small helpers for the rules tests: fixture paths and levels written inline.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/LevelFile.h"

namespace rules::test {

inline std::string FixturePath(const std::string& name) {
  return std::string(VOLTINA_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TestBead {
  Cell cell;
  Cell red;   // red release cell
  Cell blue;  // blue release cell
};

// A level text with LF line ends: the grid, both charges (red first), the batteries (the editor's
// default colours and unlimited volts unless given), the bulb and the beads in string order.
inline std::string LevelText(int gridType, Cell red, Cell blue, Cell bulb, const std::vector<TestBead>& beads,
                             std::vector<int> colors = {}, std::vector<int> volts = {}) {
  const std::size_t count = static_cast<std::size_t>(BatteryCountForGridType(gridType));
  if (colors.empty()) {
    colors = gridType == 1 ? std::vector<int>{2, 1, 2, 1, 1, 2, 1, 2} : std::vector<int>{2, 1, 2, 1, 1, 2, 1, 2, 1, 2};
  }
  if (volts.empty()) volts.assign(count, -1);
  auto list = [](const char* keyword, const std::vector<int>& values) {
    std::string line = keyword;
    for (int v : values) line += "," + std::to_string(v);
    return line + "\n";
  };
  auto cell = [](Cell c) { return std::to_string(c.row) + "," + std::to_string(c.col); };
  std::string text = "GRID_TYPE," + std::to_string(gridType) + "\n";
  text += "CHARGE,1," + cell(red) + "\n";
  text += "CHARGE,2," + cell(blue) + "\n";
  text += list("BATTERY_COLORS", colors);
  text += list("BATTERY_VOLTS", volts);
  text += "BULB," + cell(bulb) + "\n";
  for (const TestBead& bead : beads)
    text += "NODE," + cell(bead.cell) + "," + cell(bead.red) + "," + cell(bead.blue) + "\n";
  return text;
}

inline LevelData ParseOk(const std::string& text, const std::string& name = "test") {
  LevelResult result = ParseLevelText(text, name);
  EXPECT_TRUE(result.ok()) << (result.error ? result.error->ToString() : "");
  return result.level;
}

inline BoardState BoardFromText(const std::string& text) { return BuildBoard(ParseOk(text)); }

inline BoardState BoardFromFixture(const std::string& name) {
  LevelResult result = LoadLevelFile(FixturePath(name));
  EXPECT_TRUE(result.ok()) << (result.error ? result.error->ToString() : "");
  return BuildBoard(result.level);
}

}  // namespace rules::test

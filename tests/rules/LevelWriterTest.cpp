// Writing levels back in the editor's form.

#include <gtest/gtest.h>

#include <string>

#include "rules/LevelFile.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::FixturePath;
using test::ParseOk;
using test::ReadBytes;

TEST(LevelWriter, WriterFilesReadAndWriteBackByteForByte) {
  // Recorded hints, a kept HINTS line, no hints; every element record; both grids.
  for (const char* name : {"two_taps_6x6.txt", "vertical_9x6.txt", "diagonal_6x6.txt", "elements_6x6.txt"}) {
    const std::string bytes = ReadBytes(FixturePath(name));
    ASSERT_FALSE(bytes.empty()) << name;
    const LevelResult result = LoadLevelFile(FixturePath(name));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    EXPECT_EQ(WriteLevelFile(result.level), bytes) << name;
  }
}

TEST(LevelWriter, AnyReadableFileComesOutInWriterOrderAndForm) {
  const LevelData level = ParseOk(
      "HINTS,2, 1\n"  // not last in the file: kept as text
      "GRID_TYPE,2\n"
      "INSULATOR_STATIC,1,1\n"
      "BUTTON_CAGE,1,1,2,2,1\n"
      "BULB,+5,3\n"
      "CONDUCTOR_FACE,3.14159265,-0.50,1e1\n"
      "EMPTY_NODE,1,2,1,3,1,1\n"
      "CHARGE,1,2,3\n"
      "BATTERY_COLORS,1,2,2,1,1,2,1,2,1,2,3\n"
      "CHARGE,2,8,3\n"
      "BUTTON_CAGE,4,4,5,5,2\n"
      "BATTERY_VOLTS,3,-1,-1,-1,-1,-1,-1,-1,-1,-1\n"
      "NODE,5,3,6,3,4,3\n"
      "LONE_CHARGE_VARY_FIELD,4,4,2,0.5,1.5\n"
      "BLOCKER_4,7,1\n");
  const std::string written = WriteLevelFile(level);
  EXPECT_EQ(written,
            "GRID_TYPE,2,\r\n"
            "CHARGE,1,2,3,\r\n"
            "CHARGE,2,8,3,\r\n"
            "BATTERY_COLORS,1,2,2,1,1,2,1,2,1,2,\r\n"
            "BATTERY_VOLTS,3,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\n"
            "BULB,5,3,\r\n"
            "NODE,5,3,6,3,4,3,\r\n"
            "BLOCKER_4,7,1,\r\n"
            "BUTTON_CAGE,4,4,5,5,2,\r\n"  // the level's one cage: the later record
            "EMPTY_NODE,1,2,1,3,1,1,\r\n"
            "LONE_CHARGE_VARY_FIELD,4,4,2,0.5 ,1.5,\r\n"
            "CONDUCTOR_FACE,3.141593,-0.5,10,\r\n"
            "INSULATOR_STATIC,1,1,\r\n"
            "HINTS,2, 1\r\n");
  // Once written, it stays put.
  EXPECT_EQ(WriteLevelFile(ParseOk(written)), written);
}

TEST(LevelWriter, FloatForms) {
  const std::pair<float, const char*> cases[] = {
      {0.5f, "0.5"}, {-4.0f, "-4"},   {3.14159265f, "3.141593"},     {1.0f, "1"},         {0.1f, "0.1"},
      {-0.0f, "-0"}, {1e8f, "1e+08"}, {12345678.0f, "1.234568e+07"}, {1.5e-7f, "1.5e-07"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatLevelFloat(value), text) << value;
}

TEST(LevelWriter, HintsForms) {
  const std::string header = test::LevelText(1, {3, 1}, {3, 5}, {3, 3}, {});
  struct Case {
    std::string hintsText;
    HintsForm form;
    std::string written;  // the tail the writer gives
  };
  const Case cases[] = {
      {"HINTS,3,2,5,3,0,1", HintsForm::Recorded, "HINTS,3,2,5,3,0,1"},  // fresh steps, last, no line end
      {"HINTS,3,2\r\n", HintsForm::Kept, "HINTS,3,2\r\n"},              // kept: CR LF, never a second CR
      {"HINTS,3,2\n", HintsForm::Kept, "HINTS,3,2\r\n"},
      {"HINTS,3,2\r\r\n", HintsForm::Kept, "HINTS,3,2\r\r\n"},       // as read, less its own CR
      {"HINTS,+3,2", HintsForm::Kept, "HINTS,+3,2\r\n"},             // not the writer's text
      {"HINTS,3,2\nBULB,3,3\n", HintsForm::Kept, "HINTS,3,2\r\n"},   // not the file's last text
      {"HINTS\nBULB,3,3\n", HintsForm::Kept, "BULB,3,3,\r\nHINTS"},  // "HINTS\r" would be no keyword
      {"HINTS,3,2,HINTS\nBULB,3,3\n", HintsForm::Kept, "BULB,3,3,\r\nHINTS,3,2,HINTS"},  // nor a last field
      {"", HintsForm::None, ""},
  };
  for (const Case& c : cases) {
    const LevelData level = ParseOk(header + c.hintsText);
    EXPECT_EQ(level.hintsForm, c.form) << c.hintsText;
    const std::string written = WriteLevelFile(level);
    if (c.form == HintsForm::None) {
      EXPECT_EQ(written.find("HINTS"), std::string::npos);
      continue;
    }
    ASSERT_GE(written.size(), c.written.size());
    EXPECT_EQ(written.substr(written.size() - c.written.size()), c.written) << c.hintsText;
    EXPECT_EQ(WriteLevelFile(ParseOk(written)), written) << "a second save changes nothing: " << c.hintsText;
  }
}

TEST(LevelWriter, EditorBuiltLevel) {
  // What the editor hands over for "New 6x6" with one bead and recorded steps (3, 2), (5, 3), (0, 1).
  LevelData level;
  level.gridType = 1;
  level.charges = {{1, 3, 1, 0}, {2, 3, 5, 0}};
  level.batteryColors = {2, 1, 2, 1, 1, 2, 1, 2};
  level.batteryVolts = std::vector<int>(8, -1);
  level.bulb = BulbRecord{3, 3, 0};
  level.nodes = {{3, 3, 3, 4, 3, 2, 0}};
  level.hints = {3, 2, 5, 3, 0, 1};
  level.hintsForm = HintsForm::Recorded;
  EXPECT_EQ(WriteLevelFile(level),
            "GRID_TYPE,1,\r\nCHARGE,1,3,1,\r\nCHARGE,2,3,5,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
            "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\nNODE,3,3,3,4,3,2,\r\nHINTS,3,2,5,3,0,1");
}

}  // namespace
}  // namespace rules

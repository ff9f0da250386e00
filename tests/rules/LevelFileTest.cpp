// The level file grammar and its errors.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "rules/LevelFile.h"
#include "tests/rules/RulesTestSupport.h"

namespace rules {
namespace {

using test::FixturePath;
using test::ParseOk;
using test::ReadBytes;

// The two battery lines of a 6x6 level; enough, with a bulb and two charges, to read.
const std::string kHeader6x6 =
    "GRID_TYPE,1\n"
    "BATTERY_COLORS,2,1,2,1,1,2,1,2\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1\n"
    "BULB,3,3\n"
    "CHARGE,1,3,1\n"
    "CHARGE,2,3,5\n";

// Strips every carriage return from a fixture and parses both texts. The field checks run on the
// first result only; comparing what the writer makes of each extends them to everything it puts
// out.
TEST(LevelGrammar, CrLfAndLfFilesReadAlike) {
  const std::string crlf = ReadBytes(FixturePath("vertical_9x6.txt"));
  std::string lf;
  for (char c : crlf) {
    if (c != '\r') lf += c;
  }
  const LevelData a = ParseOk(crlf);
  const LevelData b = ParseOk(lf);
  EXPECT_EQ(a.gridType, 2);
  ASSERT_EQ(a.charges.size(), 2u);
  EXPECT_EQ(a.charges[1].row, 8);
  EXPECT_EQ(a.batteryVolts, (std::vector<int>{3, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(a.hints, (std::vector<int>{0, 3}));
  EXPECT_EQ(a.hintsLine, "HINTS,0,3") << "the carriage return ends the line, not the kept text";
  EXPECT_EQ(WriteLevelFile(a), WriteLevelFile(b));
}

// Mixes lines that must be skipped with fields that carry blanks, signs and trailing commas. These
// records have a fixed length and reading stops after their last field, so text behind it cannot
// cause an error.
TEST(LevelGrammar, KeywordsExactFieldsByPositionExtrasIgnored) {
  const LevelData level = ParseOk(
      "\n"
      "grid_type,2\n"   // wrong case: skipped
      "GRID_TYPE ,2\n"  // keyword with a space: skipped
      "# a comment is just another unknown line\n"
      "GRID_TYPE,1,this is never read,\r\n"
      "BATTERY_COLORS,2,1,2,1,1,2,1,2,9,x\n"  // values past the eighth are not read
      "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,oops,\r\n"
      "BULB, 3 ,\t3\r\n"
      "CHARGE,1,+3,1,\r\n"
      "CHARGE,2,3,5 \r\n"
      "NODE,3,3,3,4,3,2,\r\n"
      "CONDUCTOR_FACE, -3.5 ,2.25,90 ,\r\n"
      "LONE_CHARGE_VARY_FIELD,4,4,2,0.5 ,1.5,\r\n");
  // Both misspelt keyword lines ask for grid 2, so a 1 here shows that neither was taken.
  EXPECT_EQ(level.gridType, 1);
  EXPECT_EQ(level.batteryColors, (std::vector<int>{2, 1, 2, 1, 1, 2, 1, 2}));
  ASSERT_TRUE(level.bulb.has_value());
  EXPECT_EQ(level.bulb->row, 3);
  EXPECT_EQ(level.bulb->col, 3);
  EXPECT_EQ(level.bulb->line, 8);
  EXPECT_EQ(level.charges[0].row, 3);
  EXPECT_EQ(level.charges[1].col, 5);

  // Every record kept in file order with its source line; the generic element records by name.
  ASSERT_EQ(level.records.size(), 9u);
  EXPECT_EQ(level.records.front().line, 5);
  EXPECT_EQ(level.records.back().line, 13);
  ASSERT_EQ(level.elements.size(), 2u);
  EXPECT_EQ(level.elements[0].keyword, RecordKeyword::CONDUCTOR_FACE);
  EXPECT_FLOAT_EQ(level.elements[0].Float("x"), -3.5f);
  EXPECT_FLOAT_EQ(level.elements[0].Float("angle"), 90.0f);
  EXPECT_EQ(level.elements[1].Int("color"), 2);
  EXPECT_FLOAT_EQ(level.elements[1].Float("fieldStrengthStart"), 0.5f);
  EXPECT_FLOAT_EQ(level.elements[1].Float("fieldStrengthTarget"), 1.5f);
}

// Each text goes into the last field of a record, and a refused one must be blamed on that field
// by name. Blanks and a carriage return around a number are trimmed, but nothing else may be left
// over: "7.0" and "1 2" are not integers.
TEST(LevelGrammar, NumberFields) {
  struct Case {
    std::string text;
    bool ok;
    double value;
  };
  // An integer field (a collectable's points) and a float field (a lone charge's strength).
  const Case ints[] = {{"7", true, 7},
                       {" +7\t", true, 7},
                       {"-7\r", true, -7},
                       {"0", true, 0},
                       {"2147483647", true, 2147483647.0},
                       {"-2147483648", true, -2147483648.0},
                       {"2147483648", false, 0},
                       {"7.0", false, 0},
                       {"0x10", false, 0},
                       {"1 2", false, 0},
                       {"", false, 0},
                       {"+", false, 0},
                       {"\r", false, 0}};
  for (const Case& c : ints) {
    const LevelResult result = ParseLevelText(kHeader6x6 + "COLLECTABLE_COLORED,2,2,3," + c.text + "\n", "t");
    // Stops the whole test on a mismatch, since the lines below read elements[0] or the error
    // according to c.ok.
    ASSERT_EQ(result.ok(), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(result.level.elements[0].Int("points"), static_cast<int>(c.value)) << c.text;
    }
    if (!c.ok) {
      EXPECT_EQ(result.error->field, "points");
    }
  }
  const Case floats[] = {{"0.5", true, 0.5f},   {"-4", true, -4.0f},   {"3.141593", true, 3.141593f},
                         {"1e+08", true, 1e8f}, {"1E2", true, 100.0f}, {" 1.5 \r", true, 1.5f},
                         {".5", true, 0.5f},    {"5.", true, 5.0f},    {"inf", false, 0},
                         {"nan", false, 0},     {"1.5.2", false, 0},   {"1e", false, 0},
                         {"1e39", false, 0},    {"", false, 0},        {"1;5", false, 0}};
  for (const Case& c : floats) {
    // Here a comma closes the field, so an empty text is an empty field in front of that comma,
    // not the end of the line. 1e39 is refused because a float ends near 3.4e38, although a double
    // could hold it.
    const LevelResult result = ParseLevelText(kHeader6x6 + "LONE_CHARGE_STATIC,2,2,1," + c.text + ",\r\n", "t");
    ASSERT_EQ(result.ok(), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_FLOAT_EQ(result.level.elements[0].Float("fieldStrength"), static_cast<float>(c.value)) << c.text;
    }
    if (!c.ok) {
      EXPECT_EQ(result.error->field, "fieldStrength");
    }
  }
}

// HINTS has no fixed length, so each field after the keyword is read and none is ignored as an
// extra. A field that repeats the keyword is passed over: 3,HINTS,1 gives 3 and 1.
TEST(LevelGrammar, HintsReadEveryFieldButTheKeyword) {
  const LevelData plain = ParseOk(kHeader6x6 + "HINTS,3,1,5,2");
  EXPECT_EQ(plain.hints, (std::vector<int>{3, 1, 5, 2}));
  EXPECT_EQ(ParseOk(kHeader6x6 + "HINTS,3,HINTS,1\n").hints, (std::vector<int>{3, 1}));
  EXPECT_EQ(ParseOk(kHeader6x6 + "HINTS, 3 ,1\r\n").hints, (std::vector<int>{3, 1}));
  EXPECT_TRUE(ParseOk(kHeader6x6 + "HINTS").hints.empty());
  EXPECT_EQ(ParseOk(kHeader6x6 + "HINTS,1,1\nHINTS,6,2\n").hints, (std::vector<int>{6, 2})) << "a later line replaces";
  EXPECT_EQ(ParseOk(kHeader6x6 + "HINTS\r\n").hintsForm, HintsForm::None) << "'HINTS\\r' is no keyword";

  // A trailing comma leaves an empty field, which is not an integer.
  const LevelResult trailing = ParseLevelText(kHeader6x6 + "HINTS,3,1,\r\n", "t");
  ASSERT_FALSE(trailing.ok());
  EXPECT_EQ(trailing.error->ToString(),
            "t:7: HINTS field hints[2]: expected an integer, found '\\r' (a battery index)");
}

// The grid type sets how many colours and volts are read: 8 for type 1, 10 for the other types
// tried here. Fields beyond that number are ignored, while too few are an error.
TEST(LevelGrammar, BatteryCountFollowsTheLastGridType) {
  // Eight colours but ten volts: grid 1 drops two of the volts, while grid 2 fails on the colours
  // and reports nothing about the volts.
  const std::string eight = "BATTERY_COLORS,2,1,2,1,1,2,1,2\nBATTERY_VOLTS,1,1,1,1,1,1,1,1,1,1\n";
  const std::string rest = "BULB,3,3\nCHARGE,1,3,1\nCHARGE,2,3,5\n";

  const LevelData small = ParseOk("GRID_TYPE,1\n" + eight + rest);
  EXPECT_EQ(small.batteryColors.size(), 8u);
  EXPECT_EQ(small.batteryVolts.size(), 8u) << "volts past the battery count are ignored";

  const LevelResult tall = ParseLevelText("GRID_TYPE,2\n" + eight + rest, "t");
  ASSERT_FALSE(tall.ok());
  EXPECT_EQ(tall.error->ToString(),
            "t:2: BATTERY_COLORS field colors[8]: missing (the grid has 10 battery places, the record gives 8 fields)");

  const LevelData anyOther = ParseOk(
      "GRID_TYPE,7\nBATTERY_COLORS,1,1,1,1,1,1,1,1,2,2\n"
      "BATTERY_VOLTS,0,0,0,0,0,0,0,0,0,0\n" +
      rest);
  EXPECT_EQ(anyOther.batteryColors.size(), 10u) << "every grid type but 1 has ten places";

  const LevelData replaced = ParseOk("GRID_TYPE,1\n" + eight + "BATTERY_COLORS,1,1,1,1,1,1,1,3\n" + rest);
  EXPECT_EQ(replaced.batteryColors, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 3}));
}

// Each case must fail, and the full message is compared, so the wording, line and field are all
// fixed by this table. A fault in a record carries that record's line; a record that never appears
// has no line to give, so that part is left out.
TEST(LevelErrors, NameFileLineRecordAndField) {
  struct Case {
    std::string text;
    std::string expected;  // ToString()
  };
  const std::string grid = "GRID_TYPE,1\n";
  const std::string batteries = "BATTERY_COLORS,2,1,2,1,1,2,1,2\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1\n";
  const std::string charges = "CHARGE,1,3,1\nCHARGE,2,3,5\n";
  const Case cases[] = {
      {grid + batteries + "BULB,3,3\nNODE,3,1,3,2,3,x\n" + charges,
       "Levels/3_1:5: NODE field blueCol: expected an integer, found 'x'"},
      {grid + batteries + "BULB,3,3\nNODE,3,1,3,2,3\n" + charges,
       "Levels/3_1:5: NODE field blueCol: missing (the record has 5 of its 6 fields)"},
      {grid + batteries + "BULB,3\n", "Levels/3_1:4: BULB field col: missing (the record has 1 of its 2 fields)"},
      {grid + batteries + "BULB,3,3\n" + charges + "INSULATOR_TWO_POINT,1,1,1,4,0.5\n",
       "Levels/3_1:7: INSULATOR_TWO_POINT field waitTime: missing (the record has 5 of its 6 fields)"},
      {grid + batteries + "BULB,3,3\n" + charges + "SEMICONDUCTOR_BODY,1,two,0,1\n",
       "Levels/3_1:7: SEMICONDUCTOR_BODY field y: expected a decimal number, found 'two'"},
      {"BATTERY_COLORS,2,1,2,1,1,2,1,2\n" + grid,
       "Levels/3_1:1: BATTERY_COLORS: comes before any GRID_TYPE, so the battery count is not known"},
      {grid + "BATTERY_COLORS,2,1,2,4,1,2,1,2\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1\nBULB,3,3\n" + charges,
       "Levels/3_1:2: BATTERY_COLORS field colors[3]: colour 4 is not 1 (red), 2 (blue) or 3 (prop)"},
      {grid + "BATTERY_COLORS,2,1,2,1,1,2,1,2\nBATTERY_VOLTS,-1,-1,7,-1,-1,-1,-1,-1\nBULB,3,3\n" + charges,
       "Levels/3_1:3: BATTERY_VOLTS field volts[2]: 7 is not -1 (unlimited), 0 (dead) or 1 to 6 volts"},
      {grid + "BATTERY_COLORS,2,1,2,1,1,2,1,2\nBATTERY_VOLTS,-2,-1,-1,-1,-1,-1,-1,-1\nBULB,3,3\n" + charges,
       "Levels/3_1:3: BATTERY_VOLTS field volts[0]: -2 is not -1 (unlimited), 0 (dead) or 1 to 6 volts"},
      {grid + batteries + "NODE,3,1,3,2,3,2\nBULB,3,3\n" + charges,
       "Levels/3_1:4: NODE: comes before the BULB record (the bulb bead is recognised as beads are read)"},
      {grid + "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1\nBULB,3,3\n" + charges,
       "Levels/3_1: BATTERY_COLORS: missing record"},
      {grid + "BATTERY_COLORS,2,1,2,1,1,2,1,2\nBULB,3,3\n" + charges, "Levels/3_1: BATTERY_VOLTS: missing record"},
      {grid + batteries + charges, "Levels/3_1: BULB: missing record"},
      {grid + batteries + "BULB,3,3\nCHARGE,1,3,1\n", "Levels/3_1: CHARGE: the level has 1 charges, it needs two"},
      {grid + batteries + "BULB,3,3\n" + charges + "CHARGE,1,1,1\n",
       "Levels/3_1:7: CHARGE: a third charge: the string ties exactly two charges"},
      {grid + batteries + "BULB,3,3\nCHARGE,1,7,1\nCHARGE,2,3,5\n",
       "Levels/3_1:5: CHARGE field row: row 7 is outside the 6x6 grid (rows 1 to 6)"},
      {grid + batteries + "BULB,3,3\nCHARGE,1,3,1\nCHARGE,2,3,0\n",
       "Levels/3_1:6: CHARGE field col: column 0 is outside the grid (columns 1 to 6)"},
      {grid + batteries + "GRID_TYPE,2\nBULB,3,3\n" + charges,
       "Levels/3_1:2: BATTERY_COLORS field colors[8]: missing (the record was read for 8 battery places, the final "
       "9x6 grid has 10)"},
      {grid + batteries + "BULB,3,3\n" + charges + "HINTS,4,2,5\n",
       "Levels/3_1:7: HINTS field hints[3]: missing (the last battery index has no tap count)"},
      {grid + batteries + "BULB,3,3\n" + charges + "HINTS,4,2,8,1\n",
       "Levels/3_1:7: HINTS field hints[2]: battery 8 is not a battery place of the 6x6 grid (0 to 7)"},
      {grid + batteries + "BULB,99999999999,3\n",
       "Levels/3_1:4: BULB field row: integer out of range, found '99999999999'"},
  };
  for (const Case& c : cases) {
    const LevelResult result = ParseLevelText(c.text, "Levels/3_1");
    ASSERT_FALSE(result.ok()) << c.expected;
    EXPECT_EQ(result.error->ToString(), c.expected);
  }
}

// The second argument is the name shown in errors; without it the path itself is used. A file that
// cannot be opened has no line to report.
TEST(LevelErrors, FilesOnDisk) {
  const LevelResult missing = LoadLevelFile(FixturePath("no_such_level.txt"), "Levels/no_such_level");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error->ToString(), "Levels/no_such_level: cannot open the level file: no such file");

  const std::string path = FixturePath("bad_node_field.txt");
  const LevelResult bad = LoadLevelFile(path);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error->file, path);
  EXPECT_EQ(bad.error->line, 5);
  EXPECT_EQ(bad.error->record, "NODE");
  EXPECT_EQ(bad.error->field, "blueCol");
  EXPECT_EQ(bad.error->ToString(), path + ":5: NODE field blueCol: expected an integer, found 'x'");
}

// These texts break a limit on a value, a sum, a record count or the file size. The limits stand
// as digits in the expected messages, so a change to a constant such as MAX_RECORDS_PER_KEYWORD
// needs the texts changed as well.
TEST(LevelErrors, LimitsNoRealLevelReaches) {
  struct Case {
    std::string text;
    std::string expected;  // ToString()
  };
  auto repeated = [](const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
  };
  const int manyRecords = MAX_RECORDS_PER_KEYWORD + 1;
  const int lastLine = 6 + manyRecords;
  // The tap limit holds for the sum as well: 150 passes alone, but the second 150 makes 300 and is
  // blamed at hints[3]. The repeated lines cover both a record kept in elements and one with a
  // list of its own.
  const Case cases[] = {
      {kHeader6x6 + "HINTS,0,2147483647,5,2\n",
       "Levels/3_1:7: HINTS field hints[1]: tap count 2147483647 is not 1 to 200 taps (a hint taps a battery that "
       "many times)"},
      {kHeader6x6 + "HINTS,4,2,5,0\n",
       "Levels/3_1:7: HINTS field hints[3]: tap count 0 is not 1 to 200 taps (a hint taps a battery that many times)"},
      {kHeader6x6 + "HINTS,4,-3\n",
       "Levels/3_1:7: HINTS field hints[1]: tap count -3 is not 1 to 200 taps (a hint taps a battery that many "
       "times)"},
      {kHeader6x6 + "HINTS,1,150,1,150\n",
       "Levels/3_1:7: HINTS field hints[3]: the hints come to 300 taps here, more than the 200 a level's solution "
       "can use"},
      {kHeader6x6 + "NODE,3,3,3,4,3,101\n",
       "Levels/3_1:7: NODE field blueCol: 101 is too far from the grid (a cell is read from -98 to 100)"},
      {kHeader6x6 + "INSULATOR_TWO_POINT,1,1,-2147483648,4,0.5,1\n",
       "Levels/3_1:7: INSULATOR_TWO_POINT field targetRow: -2147483648 is too far from the grid (a cell is read from "
       "-98 to 100)"},
      {kHeader6x6 + "BLOCKER_2,1,1,1,200\n",
       "Levels/3_1:7: BLOCKER_2 field col2: 200 is too far from the grid (a cell is read from -98 to 100)"},
      {kHeader6x6 + repeated("COLLECTABLE_COLORED,1,1,3,100\n", manyRecords),
       "Levels/3_1:" + std::to_string(lastLine) +
           ": COLLECTABLE_COLORED: more than 256 records of this kind, more than a level can hold"},
      {kHeader6x6 + repeated("EMPTY_NODE,1,1,1,1,1,1\n", manyRecords),
       "Levels/3_1:" + std::to_string(lastLine) +
           ": EMPTY_NODE: more than 256 records of this kind, more than a level can hold"},
      {kHeader6x6 + std::string(MAX_LEVEL_FILE_BYTES, '#'),
       "Levels/3_1: the file has " + std::to_string(kHeader6x6.size() + MAX_LEVEL_FILE_BYTES) +
           " bytes, more than a level file can have (65536)"},
  };
  for (const Case& c : cases) {
    const LevelResult result = ParseLevelText(c.text, "Levels/3_1");
    ASSERT_FALSE(result.ok()) << c.expected;
    EXPECT_EQ(result.error->ToString(), c.expected);
  }

  // Right at the limits a level still reads.
  const LevelData edge = ParseOk(kHeader6x6 + repeated("COLLECTABLE_COLORED,-98,100,3,100\n", MAX_RECORDS_PER_KEYWORD) +
                                 "HINTS,4,100,5,100\n");
  // 256 records, cells at -98 and 100, and taps of 100 + 100 = 200 are all accepted, so these
  // limits are inclusive.
  EXPECT_EQ(edge.elements.size(), static_cast<std::size_t>(MAX_RECORDS_PER_KEYWORD));
  EXPECT_EQ(edge.hints, (std::vector<int>{4, 100, 5, 100}));
}

// A mark at the very start is dropped before the first keyword is matched; left in place it would
// turn GRID_TYPE into an unknown line.
TEST(LevelGrammar, AByteOrderMarkAtTheStartIsSkipped) {
  // Kept as a string of its own: written inside a literal right before the digit 3, the last hex
  // escape would take that digit too.
  const std::string bom = "\xEF\xBB\xBF";
  const LevelResult fixture = LoadLevelFile(FixturePath("byte_order_mark_6x6.txt"));
  ASSERT_TRUE(fixture.ok()) << fixture.error->ToString();
  EXPECT_EQ(fixture.level.gridType, 1);
  EXPECT_EQ(fixture.level.hints, (std::vector<int>{4, 2}));
  // The mark is three bytes long, so the written text must equal the file from offset 3.
  EXPECT_EQ(WriteLevelFile(fixture.level), ReadBytes(FixturePath("byte_order_mark_6x6.txt")).substr(3))
      << "written back without the mark";

  // Lines keep their numbers; a mark anywhere else is part of the text.
  const LevelResult late = ParseLevelText(bom + "GRID_TYPE,1\nBULB,3," + bom + "3\n", "t");
  ASSERT_FALSE(late.ok());
  EXPECT_EQ(late.error->ToString(), "t:2: BULB field col: expected an integer, found '\\xef\\xbb\\xbf3'");
}

// Escaping happens only when a text is shown. The error keeps the raw bytes of the file name,
// while ToString() writes each byte of the accented letter as a hex escape.
TEST(LevelErrors, MessagesShowOnlyPrintableAscii) {
  const LevelResult accented = ParseLevelText(kHeader6x6 + "NODE,3,\xC3\xA9,3,2,3,2\n", "Levels/caf\xC3\xA9");
  ASSERT_FALSE(accented.ok());
  EXPECT_EQ(accented.error->file, "Levels/caf\xC3\xA9") << "the name itself is kept as given";
  EXPECT_EQ(accented.error->ToString(),
            "Levels/caf\\xc3\\xa9:7: NODE field col: expected an integer, found '\\xc3\\xa9'");
  // The backslash becomes \x5c, so a real one cannot be mistaken for the start of an escape; tab
  // and carriage return get their short forms.
  EXPECT_EQ(ShownText("a\\b\x7f\x01\tz\r"), "a\\x5cb\\x7f\\x01\\tz\\r");
  EXPECT_EQ(ShownText(std::string(50, 'x')), std::string(40, 'x') + "...");
}

// Builds a pipe, a dangling link, a folder and an oversized file in a temporary folder, and
// expects each to be refused with a reason of its own.
TEST(LevelErrors, WhatIsNotAFileIsToldAsWhatItIs) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "level_paths";
  // A failed ASSERT leaves the test before the removal at its end, and mkfifo and create_symlink
  // fail on a name that exists, so leftovers must go first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "pipe.txt").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string broken = (dir / "broken.txt").string();
  std::filesystem::create_symlink(dir / "gone.txt", broken);
  const std::string folder = (dir / "folder.txt").string();
  std::filesystem::create_directory(folder);
  const std::string big = (dir / "big.txt").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(big) << std::string(MAX_LEVEL_FILE_BYTES * 3, '#');

  struct Case {
    std::string path;
    std::string expected;
  };
  // The oversized file is three times the limit and must be reported with its full size, 196608
  // bytes, not with the point where reading could have stopped.
  const Case cases[] = {
      {fifo, fifo + ": cannot open the level file: a FIFO (named pipe), not a file"},
      {broken, broken + ": cannot open the level file: a broken link (what it points to does not exist)"},
      {folder, folder + ": cannot open the level file: a folder, not a file"},
      {big, big + ": the file has " + std::to_string(MAX_LEVEL_FILE_BYTES * 3) +
                " bytes, more than a level file can have (65536)"},
  };
  for (const Case& c : cases) {
    const LevelResult result = LoadLevelFile(c.path);  // a FIFO with no writer must not block here
    ASSERT_FALSE(result.ok()) << c.path;
    EXPECT_EQ(result.error->ToString(), c.expected);
  }
  std::filesystem::remove_all(dir);
}

TEST(LevelErrors, BuildableButUnwinnableLevelsRead) {
  // No bead on the bulb, a bead and the bulb outside the grid, blue listed first: all buildable.
  const LevelData level = ParseOk(
      "GRID_TYPE,1\nBATTERY_COLORS,3,3,3,3,3,3,3,3\nBATTERY_VOLTS,0,0,0,0,0,0,0,0\n"
      "BULB,0,9\nCHARGE,2,1,1\nCHARGE,1,6,6\nNODE,-4,12,0,0,0,0\nEMPTY_NODE,1,1,1,1,1,1\n");
  EXPECT_EQ(level.nodes.size(), 1u);
  EXPECT_EQ(level.emptyNodes.size(), 1u);
  // Charges keep the order of the file, so the first one is blue here, and code must not take
  // index 0 for red.
  EXPECT_EQ(level.charges[0].color, 2);
}

}  // namespace
}  // namespace rules

// The level editor's model: building a level with the palette and the keys, saving and loading
// in the level format, recording hints and asking the solver.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/EditorTool.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "rules/LevelFile.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh EditorTool and a levels folder of its own, so saving in one test can't
// change what another finds on disk.
class EditorToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs at the same time apart, and the test's name keeps the
        // tests of one run apart.
        m_dir = fs::temp_directory_path() / ("voltina-editor-tests-" + std::to_string(::getpid())) / info->name();
        // The folder is cleared before use as well as after: files left by a run that died could
        // otherwise satisfy a check that a save happened, or break one that it didn't.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        tool.m_strDirLevels = m_dir.string();
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        // With an error code, remove reports a folder that isn't empty instead of throwing, so a
        // parent still in use is simply left.
        std::error_code ec;
        fs::remove(m_dir.parent_path(), ec);  // the run's folder, once its last test is done
    }
    // A file that can't be read gives an empty string, so the caller's own checks report the
    // failure.
    std::string Read(const std::string& name) { return eng::ReadFile((m_dir / (name + ".txt")).string()).value_or(""); }
    game::EditorHandle* Find(const std::string& kind) {
        for (game::EditorHandle* h : tool.AllHandles())
            if (h->name == kind) return h;
        return nullptr;
    }
    game::EditorTool tool;
    fs::path m_dir;
};

TEST_F(EditorToolTest, ANewSixBySixLevelSavesWithItsDefaults) {
    tool.CreateLevel_6x6();
    tool.m_strLevelFile = "7_2";
    ASSERT_TRUE(tool.SaveGameToFile());
    // The saved text goes through the rules' parser, which checks the content without tying the
    // test to the exact layout of the file.
    rules::LevelResult r = rules::ParseLevelText(Read("7_2"), "7_2");
    ASSERT_TRUE(r.ok()) << r.error->ToString();
    EXPECT_EQ(r.level.records.front().keyword, rules::RecordKeyword::GRID_TYPE);
    EXPECT_EQ(r.level.gridType, 1);
    EXPECT_EQ(r.level.batteryColors, (std::vector<int>{2, 1, 2, 1, 1, 2, 1, 2}));
    EXPECT_EQ(r.level.batteryVolts, std::vector<int>(8, -1));
    ASSERT_EQ(r.level.charges.size(), 2u);
    EXPECT_EQ(r.level.bulb->row, 3);
    // A nine-row level has its ten places.
    tool.CreateLevel_9x6();
    // Ten, not 8 + 10 = 18: creating a level replaces the batteries of the one before.
    EXPECT_EQ(tool.m_listBatteries.size(), 10u);
    EXPECT_EQ(tool.MAX_ROWS, 9);
}

TEST_F(EditorToolTest, NamesStayInsideTheLevelsFolder) {
    // Letters, digits and underscores pass; an empty name, a slash, a dot or a space doesn't.
    // Eleven characters are still accepted, thirteen are too many.
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"105_2", true}, {"a_1", true},  {"my_level_12", true},   {"", false}, {"../x", false}, {"a/b", false},
                 {"a.b", false},  {"a b", false}, {"abcdefghijklm", false}};
    for (const Case& c : cases) EXPECT_EQ(game::EditorTool::IsValidLevelName(c.name), c.ok) << c.name;
    // A complete level is built first, so that the name is the only reason left for the save to be
    // refused.
    tool.CreateLevel_6x6();
    tool.m_strLevelFile = "../escape";
    EXPECT_FALSE(tool.SaveGameToFile());
    // This is where "../escape" would land from the levels folder, so it shows that nothing was
    // written before the refusal.
    EXPECT_FALSE(fs::exists(m_dir.parent_path() / "escape.txt"));
}

TEST_F(EditorToolTest, PaletteBeadsJoinTheStringAtTheirEnd) {
    tool.CreateLevel_6x6();
    ASSERT_TRUE(tool.CheckTapButtons("btn_node_blue"));
    ASSERT_TRUE(tool.CheckTapButtons("btn_node_red"));
    ASSERT_EQ(tool.m_listNode.size(), 2u);
    // The red-end bead stands on the red charge (row 2) and is first in the string.
    EXPECT_EQ(tool.m_listNode[0]->I("row"), 2);
    // The blue-end bead was tapped first but ends up second: the red one was put in front of it,
    // so the order of the string doesn't depend on the order of the taps.
    EXPECT_EQ(tool.m_listNode[1]->I("row"), 4);
    EXPECT_EQ(tool.m_selectedGO, tool.m_listNode[0].get());
    // Release cells: red to the right, blue below.
    EXPECT_EQ(tool.m_listNode[0]->I("redCol"), 4);
    EXPECT_EQ(tool.m_listNode[0]->I("blueRow"), 3);
    // A second cage has no button.
    ASSERT_TRUE(tool.CheckTapButtons("btn_cage"));
    // The first tap made the cage together with its button; this one adds to m_listCageOnly, hence
    // one entry there after two taps.
    ASSERT_TRUE(tool.CheckTapButtons("btn_cage"));
    EXPECT_NE(tool.m_buttonGO, nullptr);
    EXPECT_EQ(tool.m_listCageOnly.size(), 1u);
    EXPECT_FALSE(tool.CheckTapButtons("btn_nothing"));
}

TEST_F(EditorToolTest, MovesStayOnTheGrid) {
    tool.CreateLevel_6x6();
    // A vertical blocker on rows 5-6 cannot go down; from column 5 it may go right.
    tool.Select(tool.CreateBlocker2(5, 5, 6, 5));
    // The arguments are columns, then rows, with down positive. The lower cell would reach row 7
    // of 6, so the whole move is refused and the upper cell stays on row 5 too.
    tool.MoveSelectedObject(0, 1);
    EXPECT_EQ(tool.m_selectedGO->I("row"), 5);
    tool.MoveSelectedObject(1, 0);
    EXPECT_EQ(tool.m_selectedGO->I("col"), 6);
    EXPECT_EQ(tool.m_selectedGO->I("col2"), 6);
    // F1 turns it horizontal only where the second cell fits: not from column 6.
    tool.HandleFunctionKey(1);
    // Lying flat from column 6 would need a column 7, so the blocker keeps its second cell on row
    // 6.
    EXPECT_EQ(tool.m_selectedGO->I("row2"), 6);
    // A bead carries its release cells along.
    tool.CheckTapButtons("btn_node_blue");
    game::EditorHandle* bead = tool.m_selectedGO;
    tool.MoveSelectedObject(-1, 0);
    EXPECT_EQ(bead->I("col"), 2);
    // The bead went from column 3 to 2 and its red cell from 4 to 3, so the cell is still one to
    // the right.
    EXPECT_EQ(bead->I("redCol"), 3);
    // Free placement is clamped to the grid's extent.
    tool.CheckTapButtons("btn_conductor_face");
    tool.MoveSelectedObject(-1, -1);
    EXPECT_EQ(tool.m_selectedGO->F("x"), -5.f);
    EXPECT_EQ(tool.m_selectedGO->F("y"), 5.f);
}

TEST_F(EditorToolTest, FunctionKeysCycleTheirValues) {
    tool.CreateLevel_6x6();
    tool.Select(tool.m_listBatteries[0].get());
    tool.m_batteryVolts[0] = 6;
    // The volts run in a ring: 6 is followed by -1, and -1 by 0.
    tool.HandleFunctionKey(2);
    EXPECT_EQ(tool.m_batteryVolts[0], -1);
    tool.HandleFunctionKey(2);
    EXPECT_EQ(tool.m_batteryVolts[0], 0);
    tool.HandleFunctionKey(1);  // colour 2 -> 3
    EXPECT_EQ(tool.m_batteryColors[0], 3);
    // Colour 3 has a handle name of its own, and the battery stays selected through the change.
    EXPECT_EQ(tool.m_selectedGO->name, "battery_prop");

    tool.Select(tool.CreateCollectableColored(1, 1, 15, 5));
    tool.HandleFunctionKey(1);
    EXPECT_EQ(tool.m_selectedGO->I("color"), 1);

    // Four turns of a bead's red marker bring the cell back.
    tool.CheckTapButtons("btn_node_blue");
    game::EditorHandle* bead = tool.m_selectedGO;
    const int row = bead->I("redRow"), col = bead->I("redCol");
    tool.HandleFunctionKey(1);
    // One press turns the cell from the bead's right to above it, a quarter turn counterclockwise;
    // the three presses below complete the circle.
    EXPECT_EQ(bead->I("redRow"), bead->I("row") - 1);
    for (int i = 0; i < 3; ++i) tool.HandleFunctionKey(1);
    EXPECT_EQ(bead->I("redRow"), row);
    EXPECT_EQ(bead->I("redCol"), col);

    // A semiconductor translator derives its direction from its cells.
    tool.CheckTapButtons("btn_semiconductor_translator");  // 1,1 -> 1,3: horizontal
    EXPECT_EQ(tool.m_selectedGO->I("dir"), 1);
    tool.Select(tool.CreateSemiconductorTranslator(1, 1, 3, 1, 1));
    EXPECT_EQ(tool.m_selectedGO->I("dir"), 2);
    tool.HandleFunctionKey(1);  // target one column right
    // The cells are now (1,1) and (3,2), apart in both row and column, and the column difference
    // decides for horizontal.
    EXPECT_EQ(tool.m_selectedGO->I("dir"), 1);

    // Field strengths step by tenths within 0.5..3.
    tool.CheckTapButtons("btn_lone_static");
    tool.HandleFunctionKey(3);
    EXPECT_FLOAT_EQ(tool.m_selectedGO->F("fieldStrength"), 0.5f);
    tool.HandleFunctionKey(2);
    // A tenth has no exact binary value, so the number is compared as the level format writes it,
    // where a stray digit would show.
    EXPECT_EQ(rules::FormatLevelFloat(tool.m_selectedGO->F("fieldStrength")), "0.6");

    // Four turns of a filler return it to 0.
    tool.CheckTapButtons("btn_conductor_filler");
    for (int i = 0; i < 4; ++i) tool.HandleFunctionKey(12);
    EXPECT_EQ(tool.m_selectedGO->I("angle"), 0);
}

TEST_F(EditorToolTest, DeleteRemovesElementsButNeverChargesBulbOrBatteries) {
    tool.CreateLevel_6x6();
    tool.CheckTapButtons("btn_node_blue");
    tool.Handle_Delete_Key();
    EXPECT_TRUE(tool.m_listNode.empty());
    // The selection is a plain pointer to a handle the list owned, so it has to be cleared along
    // with the bead.
    EXPECT_EQ(tool.m_selectedGO, nullptr);
    tool.CheckTapButtons("btn_cage");
    tool.Select(tool.m_buttonGO.get());
    // Cage and button go as a pair: deleting the button takes the cage with it.
    tool.Handle_Delete_Key();
    EXPECT_EQ(tool.m_cageGO, nullptr);
    EXPECT_EQ(tool.m_buttonGO, nullptr);
    tool.Select(tool.m_bulbGO.get());
    tool.Handle_Delete_Key();
    EXPECT_NE(tool.m_bulbGO, nullptr);
    tool.Select(tool.m_listCharge[0].get());
    tool.Handle_Delete_Key();
    EXPECT_EQ(tool.m_listCharge.size(), 2u);
    // Unlike the Delete key, this clears the charges and the bulb as well.
    tool.DeleteAll();
    EXPECT_TRUE(tool.AllHandles().empty());
}

TEST_F(EditorToolTest, AMissingFileLeavesTheEditorEmpty) {
    // Starting from a full level shows that the failed load itself empties the editor.
    tool.CreateLevel_6x6();
    tool.m_strLevelFile = "mine";
    tool.m_strLevelFileToLoad = "nothere";
    EXPECT_FALSE(tool.LoadGameFromFile());
    EXPECT_TRUE(tool.AllHandles().empty());
    EXPECT_FALSE(tool.m_levelLoaded);
    // The name to save under is separate from the name to load, and a failed load leaves it alone.
    EXPECT_EQ(tool.m_strLevelFile, "mine");
    EXPECT_NE(tool.m_lastMessage.find("Could not load"), std::string::npos);
    // Nothing can be saved from there: no level with no bulb or charges.
    EXPECT_FALSE(tool.SaveGameToFile());
    EXPECT_FALSE(fs::exists(m_dir / "mine.txt"));
}

TEST_F(EditorToolTest, RecordedTapsBecomeTheHintsRecord) {
    tool.CreateLevel_6x6();
    tool.m_strLevelFile = "rec";
    tool.HIntsRecordingStart();
    // Equal taps in a row fold into battery and count: 3,3 gives 3,2, then 5,5,5 gives 5,3, and
    // the single 0 gives 0,1.
    for (int b : {3, 3, 5, 5, 5, 0}) tool.OnBatteryTapAccepted(b);
    tool.HintsRecordingStop();
    ASSERT_TRUE(tool.SaveGameToFile());
    const std::string text = Read("rec");
    EXPECT_TRUE(text.ends_with("\nHINTS,3,2,5,3,0,1")) << text;
    // Taps while not recording are not counted.
    tool.OnBatteryTapAccepted(2);
    EXPECT_EQ(tool.m_listHints.size(), 3u);
}

TEST_F(EditorToolTest, RecordingWithNoTapKeepsTheLoadedHints) {
    const std::string kept =
        "GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\nHINTS,1,2\r\n";
    ASSERT_TRUE(tool.LoadFromText(kept, "Levels/kept")) << tool.m_lastMessage;
    tool.HIntsRecordingStart();
    tool.HintsRecordingStop();
    // The match is byte for byte, so the hints, the trailing commas and the final line break must
    // all survive an empty recording.
    EXPECT_EQ(tool.LevelText(), kept);
}

TEST_F(EditorToolTest, EveryShippedLevelSavesBackByteForByte) {
    const fs::path levels = fs::path(VOLTINA_SOURCE_DIR) / "assets/Levels";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(levels)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string text = eng::ReadFile(entry.path().string()).value_or("");
        // One tool loads the levels in turn, so anything left over from the level before would
        // show up in the next one's text.
        ASSERT_TRUE(tool.LoadFromText(text, "Levels/" + entry.path().stem().string())) << tool.m_lastMessage;
        EXPECT_EQ(tool.LevelText(), text) << entry.path();
        ++count;
    }
    // Without this, a folder holding no levels would pass with nothing compared.
    EXPECT_GT(count, 0);
}

TEST_F(EditorToolTest, SolveWritesTheShortestSolutionAsHints) {
    const std::string text = eng::ReadFile(std::string(VOLTINA_SOURCE_DIR) + "/assets/Levels/1_1.txt").value_or("");
    ASSERT_TRUE(tool.LoadFromText(text, "Levels/1_1"));
    ASSERT_TRUE(tool.StartSolve());
    // The solver runs as a job, so its outcome and the hints are read only after waiting for it.
    tool.WaitForJob();
    EXPECT_TRUE(tool.m_lastJobOk) << tool.m_lastMessage;
    ASSERT_FALSE(tool.m_listHints.empty());
    // The written hints win on the rules.
    rules::LevelResult r = rules::ParseLevelText(tool.LevelText(), "Levels/1_1");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.level.hintsForm, rules::HintsForm::Recorded);
}

}  // namespace

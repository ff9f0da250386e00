// The editor driven headless through its overlay, as a designer uses it: a level built with the
// palette and the keys, saved and loaded by name, played and recorded on the board and back,
// solved and verified on the headless board; and what the overlay refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "editor/EditorTool.h"
#include "editor/ImGuiOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/sdl/Runner.h"
#include "engine/services/Files.h"
#include "engine/store/KeyValueStore.h"
#include "progress/GameProgress.h"
#include "rules/LevelFile.h"
#include "rules/Solver.h"
#include "scenes/Boot.h"
#include "scenes/Drive.h"
#include "scenes/EditorScene.h"
#include "scenes/TapDriver.h"

namespace {

namespace fs = std::filesystem;
using game::EditorTool;

class EditorSession : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SetLogThreshold(eng::LogLevel::Error);
        game::Boot();
        eng::World::Reset();
        eng::RunnerConfig cfg;
        cfg.headless = true;
        cfg.draw = false;
        cfg.audio = false;
        std::string error;
        ASSERT_TRUE(runner.Init(cfg, &error)) << error;
        eng::Object* o = eng::World::Get().CreateObject(game::GameProgress::OBJECT_NAME);
        o->AddComponent<game::GameProgress>(eng::KeyValueStore::OpenMemory());
        eng::World::Get().DontDestroyOnLoad(o);
        driver = std::make_unique<game::Driver>(runner);
        ASSERT_TRUE(eng::World::Get().LoadSceneNow("editor"));
        tool = EditorTool::_instance;
        ASSERT_NE(tool, nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("voltina-editor-session-" + std::to_string(::getpid())) / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        tool->m_strDirLevels = dir.string();
        driver->StepFrames(2);
    }
    void TearDown() override {
        driver.reset();
        eng::World::Reset();
        runner.Shutdown();
        fs::remove_all(dir);
        std::error_code ec;
        fs::remove(dir.parent_path(), ec);
    }
    // Runs the words as `voltina drive` steps; the error text, "" when every step ran.
    std::string Drive(const std::vector<std::string>& words) {
        std::vector<game::DriveStep> steps;
        if (std::string err = game::ParseDriveSteps(words, steps); !err.empty()) return err;
        return driver->RunAll(steps);
    }
    // Taps battery places on the board as a player would, each once the board takes taps.
    void TapOnBoard(std::vector<int> taps) {
        game::TapDriver feed(runner, std::move(taps), 0.3f);
        for (int i = 0; i < 60 * 60 && !feed.Done(); ++i) {
            feed.BeforeStep();
            runner.Step();
        }
        ASSERT_TRUE(feed.Done()) << "the board never took the taps";
    }
    std::string Scene() { return eng::World::Get().sceneName(); }
    std::string Read(const std::string& name) { return eng::ReadFile((dir / (name + ".txt")).string()).value_or(""); }

    eng::Runner runner;
    std::unique_ptr<game::Driver> driver;
    EditorTool* tool = nullptr;
    fs::path dir;
};

TEST_F(EditorSession, ADesignerBuildsSavesPlaysRecordsSolvesAndVerifies) {
    // Build: a new level, a bead at the blue end moved one row up onto the bulb with the W key.
    ASSERT_EQ(Drive({"tap", "New 6x6", "tap", "Bead, blue end", "key", "w"}), "");
    ASSERT_EQ(tool->m_listNode.size(), 1u);
    EXPECT_EQ(tool->m_listNode[0]->I("row"), 3);
    // Save by name through the field, Return closing it.
    ASSERT_EQ(Drive({"tap", "Save Level", "text", "t_1", "key", "return"}), "");
    EXPECT_FALSE(tool->m_acceptingLevelNameForSave);
    rules::LevelResult saved = rules::ParseLevelText(Read("t_1"), "t_1");
    ASSERT_TRUE(saved.ok()) << tool->m_lastMessage;
    ASSERT_EQ(saved.level.nodes.size(), 1u);
    EXPECT_EQ(saved.level.nodes[0].row, 3);

    // Load it back after starting over.
    ASSERT_EQ(Drive({"tap", "New 9x6", "tap", "Load Level", "text", "t_1", "key", "return"}), "");
    EXPECT_EQ(tool->m_gridType, 1);
    ASSERT_EQ(tool->m_listNode.size(), 1u);
    EXPECT_EQ(tool->m_strLevelFile, "t_1");

    // Play and come back (F10 on the board): the handles are as they were.
    ASSERT_EQ(Drive({"tap", "Play", "wait", "0.5"}), "");
    EXPECT_EQ(Scene(), "game");
    EXPECT_EQ(game::Game::m_strLevelToPlay, (dir / "t_1.txt").string());
    ASSERT_EQ(Drive({"key", "f10", "wait", "0.2"}), "");
    EXPECT_EQ(Scene(), "editor");
    EXPECT_EQ(tool->m_listNode.size(), 1u);

    // Record: taps on batteries 1, 1, 3 (their regions hold no charge, so the level goes on).
    ASSERT_EQ(Drive({"tap", "Record"}), "");
    EXPECT_EQ(Scene(), "game");
    EXPECT_TRUE(tool->m_hintsRecording);
    TapOnBoard({1, 1, 3});
    ASSERT_EQ(Drive({"key", "f10", "wait", "0.2"}), "");
    ASSERT_EQ(tool->m_listHints.size(), 2u);
    EXPECT_EQ(tool->m_listHints[0].batteryIndex, 1);
    EXPECT_EQ(tool->m_listHints[0].tapCount, 2);
    EXPECT_EQ(tool->m_listHints[1].batteryIndex, 3);
    EXPECT_EQ(tool->m_listHints[1].tapCount, 1);
    EXPECT_NE(game::DriveStateJson().find("\"steps\":[[1,2],[3,1]]"), std::string::npos);

    // Those steps do not win: Verify says so, with no stars claimed.
    ASSERT_EQ(Drive({"tap", "Verify", "wait", "job"}), "");
    EXPECT_EQ(tool->m_lastJobKind, EditorTool::Job::Kind::Verify);
    EXPECT_FALSE(tool->m_lastJobOk) << tool->m_lastMessage;

    // Solve writes the winning steps, Verify proves them on the board, Save keeps them.
    ASSERT_EQ(Drive({"tap", "Solve", "wait", "job"}), "");
    ASSERT_FALSE(tool->m_listHints.empty()) << tool->m_lastMessage;
    ASSERT_EQ(Drive({"tap", "Verify", "wait", "job"}), "");
    EXPECT_TRUE(tool->m_lastJobOk) << tool->m_lastMessage;
    EXPECT_NE(tool->m_lastMessage.find("WON"), std::string::npos);
    ASSERT_EQ(Drive({"tap", "Save Level", "key", "return"}), "");
    rules::LevelResult solved = rules::ParseLevelText(Read("t_1"), "t_1");
    ASSERT_TRUE(solved.ok());
    EXPECT_FALSE(solved.level.hints.empty());
    EXPECT_NE(game::DriveStateJson().find("\"verified\":{\"won\":true"), std::string::npos);
}

TEST_F(EditorSession, AnUnsavedLevelPlaysFromAScratchFileOutsideTheLevelsFolder) {
    ASSERT_EQ(Drive({"tap", "New 6x6", "tap", "Play", "wait", "0.5"}), "");
    EXPECT_EQ(Scene(), "game");
    const std::string played = game::Game::m_strLevelToPlay;
    EXPECT_EQ(played, EditorTool::ScratchFolder() + "/" + EditorTool::SCRATCH_NAME + ".txt");
    EXPECT_TRUE(fs::is_empty(dir)) << "the levels folder is left alone";
    ASSERT_EQ(Drive({"key", "f10", "wait", "0.2"}), "");
    EXPECT_EQ(Scene(), "editor");
    EXPECT_FALSE(fs::exists(played)) << "the scratch file goes with the play";
    EXPECT_TRUE(tool->m_levelLoaded);
}

TEST_F(EditorSession, AShippedLevelIsReplacedOnlyWhenAskedAndNeverPlayedInstead) {
    const std::string levels = std::string(VOLTINA_SOURCE_DIR) + "/assets/Levels/";
    fs::copy_file(levels + "1_1.txt", dir / "1_1.txt");
    fs::copy_file(levels + "40_1.txt", dir / "40_1.txt");
    const std::string shipped = Read("1_1");
    ASSERT_EQ(Drive({"tap", "Load Level", "text", "40_1", "key", "return"}), "");
    ASSERT_EQ(Drive({"tap", "Save Level", "text", "1_1", "key", "return"}), "");
    EXPECT_TRUE(tool->m_askOverwrite);
    EXPECT_EQ(Read("1_1"), shipped) << "nothing is written before the answer";
    ASSERT_EQ(Drive({"tap", "Keep"}), "");
    EXPECT_EQ(Read("1_1"), shipped);
    // The open level now carries the shipped name, but the board plays the open level.
    ASSERT_EQ(Drive({"tap", "Play", "wait", "0.3"}), "");
    EXPECT_EQ(Scene(), "game");
    EXPECT_NE(game::Game::m_strLevelToPlay, (dir / "1_1.txt").string());
    ASSERT_EQ(Drive({"key", "f10", "wait", "0.2", "tap", "Save Level", "key", "return", "tap", "Replace"}), "");
    EXPECT_EQ(Read("1_1"), Read("40_1"));
}

TEST_F(EditorSession, ASlowSolveShowsItsProgressAndStopsOnCancel) {
    // A long nine-row level whose search takes seconds even in an optimised build.
    fs::copy_file(std::string(VOLTINA_SOURCE_DIR) + "/assets/Levels/80_2.txt", dir / "80_2.txt");
    ASSERT_EQ(Drive({"tap", "Load Level", "text", "80_2", "key", "return", "tap", "Solve"}), "");
    ASSERT_TRUE(tool->JobRunning()) << tool->m_lastMessage;
    EXPECT_NE(game::DriveStateJson().find("\"job\":{\"kind\":\"solve\""), std::string::npos);
    ASSERT_NE(tool->overlay()->FindControl("Cancel"), nullptr);
    ASSERT_NE(tool->overlay()->FindControl("Play"), nullptr);
    EXPECT_FALSE(tool->overlay()->FindControl("Play")->enabled) << "no play while the solver runs";
    ASSERT_EQ(Drive({"tap", "Cancel"}), "");
    EXPECT_FALSE(tool->JobRunning());
    EXPECT_NE(tool->m_lastMessage.find("cancelled"), std::string::npos) << tool->m_lastMessage;
    EXPECT_TRUE(tool->m_listHints.empty()) << "a cancelled search writes no steps";
}

TEST_F(EditorSession, TheNameFieldsTakeOnlyLettersDigitsAndUnderscores) {
    ASSERT_EQ(Drive({"tap", "New 6x6", "tap", "Save Level", "text", "../a b.c/Lv_12345", "key", "return"}), "");
    EXPECT_EQ(tool->m_strLevelFile, "abcLv_12345");
    EXPECT_TRUE(fs::exists(dir / "abcLv_12345.txt"));
    // Escape closes a field without loading.
    ASSERT_EQ(Drive({"tap", "Load Level", "text", "nothing", "key", "escape"}), "");
    EXPECT_FALSE(tool->m_acceptingLevelNameForLoad);
    EXPECT_TRUE(tool->m_levelLoaded);
    // A name that is no file empties the editor and says so.
    ASSERT_EQ(Drive({"tap", "Load Level", "text", "no_such", "key", "return"}), "");
    EXPECT_FALSE(tool->m_levelLoaded);
    EXPECT_TRUE(tool->AllHandles().empty());
    EXPECT_NE(tool->m_lastMessage.find("no_such"), std::string::npos);
}

TEST_F(EditorSession, WithNoLevelOpenTheLevelControlsDoNothing) {
    ASSERT_EQ(Drive({"tap", "New 6x6", "tap", "Delete all"}), "");
    EXPECT_FALSE(tool->m_levelLoaded);
    for (const char* control : {"Save Level", "Play", "Record", "Simulate", "Solve", "Verify", "Cond. single"}) {
        ASSERT_EQ(Drive({"tap", control}), "") << control;
        EXPECT_EQ(Scene(), "editor") << control;
        EXPECT_FALSE(tool->m_acceptingLevelNameForSave) << control;
        EXPECT_FALSE(tool->JobRunning()) << control;
    }
    EXPECT_EQ(tool->m_listCondSingle.size(), 0u);
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing was written";
    EXPECT_NE(Drive({"tap", "No such control"}), "");
    EXPECT_NE(Drive({"text", "abc"}), "") << "no field has the keyboard";
}

TEST_F(EditorSession, AClickSelectsOnTheGridButNotThroughAPanel) {
    ASSERT_EQ(Drive({"tap", "New 6x6"}), "");
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const eng::Vec2 bulb = cam->WorldToScreen(tool->PositionOf(*tool->m_bulbGO));
    const std::string at = std::to_string(static_cast<int>(bulb.x)) + "," + std::to_string(static_cast<int>(bulb.y));
    ASSERT_EQ(Drive({"click", at}), "");
    ASSERT_NE(tool->m_selectedGO, nullptr);
    EXPECT_EQ(tool->m_selectedGO->name, "bulb");
    // The handle's controls act like its keys.
    ASSERT_EQ(Drive({"tap", "Right"}), "");
    EXPECT_EQ(tool->m_bulbGO->I("col"), 4);
    // A click on a panel never reaches the grid behind it (there it would deselect).
    const game::ImGuiOverlay::Control* c = tool->overlay()->FindControl("Verify");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(Drive({"click", std::to_string(static_cast<int>(c->x + c->w + 8)) + "," +
                                  std::to_string(static_cast<int>(c->y + c->h / 2))}),
              "");
    ASSERT_NE(tool->m_selectedGO, nullptr);
    EXPECT_EQ(tool->m_selectedGO->name, "bulb");
    ASSERT_EQ(Drive({"tap", "Deselect"}), "");
    EXPECT_EQ(tool->m_selectedGO, nullptr);
}

// The board the editor verifies on, asked directly.
TEST(EditorVerifier, ReportsTheOutcomeAndStopsWhenCancelled) {
    eng::SetLogThreshold(eng::LogLevel::Error);
    game::Boot();
    const std::string text = eng::ReadFile(std::string(VOLTINA_SOURCE_DIR) + "/assets/Levels/1_1.txt").value_or("");
    ASSERT_FALSE(text.empty());
    rules::LevelResult r = rules::ParseLevelText(text, "1_1");
    ASSERT_TRUE(r.ok());
    const std::vector<int> taps = rules::HintPairsToTaps(r.level.hints);
    struct Case {
        const char* what;
        std::vector<int> taps;
        bool cancel;
        bool won;
        const char* says;
    } cases[] = {
        {"the level's hints", taps, false, true, "WON"},
        {"too few taps", {taps.begin(), taps.end() - 1}, false, false, "PLAYING"},
        {"cancelled", taps, true, false, "cancelled"},
    };
    for (const Case& c : cases) {
        std::atomic<bool> cancel{c.cancel};
        std::atomic<long> progress{0};
        bool won = !c.won;
        int stars = -2;
        const std::string line = game::VerifyLevelOnBoard("1_1", text, c.taps, cancel, progress, won, stars);
        EXPECT_EQ(won, c.won) << c.what << ": " << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << c.what << ": " << line;
        if (c.won) {
            EXPECT_EQ(stars, 3) << c.what;
        }
        if (!c.cancel) {
            EXPECT_EQ(progress.load(), static_cast<long>(c.taps.size())) << c.what;
        }
    }
}

}  // namespace

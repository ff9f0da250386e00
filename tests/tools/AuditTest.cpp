// The level audit on small folders of level files, each made to keep or to break one criterion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <string>
#include <vector>

#include "engine/services/Files.h"
#include "rules/BatteryRules.h"
#include "rules/Solver.h"
#include "rules/Tap.h"
#include "tools/levels/Audit.h"
#include "tools/levels/LevelTools.h"

namespace {

using levels::audit::Report;

// Built on the source directory, so the fixtures are found from whatever directory the tests are
// run in.
std::string Folder(const std::string& name) {
    return std::string(VOLTINA_SOURCE_DIR) + "/tests/fixtures/levels/audit/" + name;
}

// Uses EXPECT rather than ASSERT because a function that returns a value cannot contain the fatal
// macros. An unreadable or empty folder is therefore recorded as a failure and the audit still
// runs.
Report AuditFolder(const std::string& name) {
    std::string error;
    const std::vector<std::string> files = levels::LevelFilesIn(Folder(name), &error);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(files.empty()) << name;
    levels::audit::Settings settings;
    settings.jobs = 2;
    return levels::audit::AuditFiles(files, settings);
}

// The result refers into the report, so the report must outlive it; the tests keep theirs in a
// local variable for that reason.
const levels::audit::FileAudit& FileNamed(const Report& report, const std::string& name) {
    for (const auto& f : report.files)
        if (f.name == name) return f;
    ADD_FAILURE() << "no file " << name;
    // Some reference has to be returned after the failure is recorded, so the first file stands
    // in. This needs a report with at least one file.
    return report.files.front();
}

// Joins the misses one to a line for failure messages; a criterion that holds gives an empty
// string.
std::string Misses(const levels::audit::Criterion& c) {
    std::string text;
    for (const std::string& m : c.misses) text += m + "\n";
    return text;
}

// One expectation: whether the criterion of this number holds on this folder. The folder's other
// criteria are left open, as a folder may break more than one.
struct Case {
    const char* folder;
    int criterion;
    bool pass;
};

class AuditCriterion : public testing::TestWithParam<Case> {};

TEST_P(AuditCriterion, HoldsOrFailsOnItsFolder) {
    const Case& c = GetParam();
    const Report report = AuditFolder(c.folder);
    const levels::audit::Criterion* criterion = report.Find(c.criterion);
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(criterion, nullptr);
    EXPECT_EQ(criterion->pass, c.pass) << c.folder << ", criterion " << c.criterion << ":\n" << Misses(*criterion);
    // The verdict and the list must agree: a pass has no misses, and a failure names at least one.
    EXPECT_EQ(criterion->pass, criterion->misses.empty());
    // For a row expected to fail this demands that the whole report fails. For a row expected to
    // pass it compares Pass with itself and so always holds, since another criterion may still
    // fail in that folder.
    EXPECT_EQ(report.Pass(), c.pass && report.Pass()) << "a failing criterion fails the report";
}

INSTANTIATE_TEST_SUITE_P(Folders, AuditCriterion,
                         testing::Values(
                             // 1: the insulators of the insulator's first level change nothing; the conductor's first
                             // level needs its conductor; the first 9x6 board must need its rows.
                             Case{"idle_introduction", 1, false}, Case{"needed_introduction", 1, true},
                             Case{"short_tall_board", 1, false}, Case{"tall_board", 1, true},
                             // 2: planned insulators that change nothing.
                             Case{"idle_planned", 2, false}, Case{"needed_introduction", 2, true},
                             // 3: objective 2 solved by the very taps of objective 1.
                             Case{"alike_objectives", 3, false}, Case{"unlike_objectives", 3, true},
                             // 4: a location whose levels get easier; a sudden drop outside a breather; the same drop
                             // at a breather.
                             Case{"falling_location", 4, false}, Case{"rising_location", 4, true},
                             Case{"sudden_drop", 4, false}, Case{"drop_at_breather", 4, true},
                             // 5: first taps after which no win remains.
                             Case{"fatal_first_tap", 5, false}, Case{"no_dead_ends", 5, true},
                             // 6: a 9x6 board played in four rows; coloured stars all on the way.
                             Case{"short_tall_board", 6, false}, Case{"tall_board", 6, true},
                             Case{"stars_on_the_way", 6, false}, Case{"stars_off_the_way", 6, true},
                             // 7: four taps in a row on one battery; insulators that only ever trap.
                             Case{"long_run", 7, false}, Case{"one_role", 7, false}, Case{"no_dead_ends", 7, true},
                             // 8: two levels of one location with the same figure.
                             Case{"same_figures", 8, false}, Case{"different_figures", 8, true}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Names a case such as long_run_7. The number is needed because a
                             // folder can appear under several criteria, as needed_introduction
                             // does under 1 and 2, and test names must be unique.
                             return std::string(info.param.folder) + "_" + std::to_string(info.param.criterion);
                         });

TEST(Audit, ALongRunFailsOnlyTheRunCriterion) {
    // Battery 0 pushes the red charge down and pulls the blue one up, four rows each, onto the bulb.
    const Report report = AuditFolder("long_run");
    const auto& f = FileNamed(report, "1_1");
    EXPECT_EQ(f.shortest, 4);
    EXPECT_EQ(f.solution, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(f.longestRun, 4);
    // Four rows above the bulb, the bulb's own row and four below it: 4 + 1 + 4 = 9.
    EXPECT_EQ(f.rowsSpanned, 9);
    // Compares each verdict with whether the number differs from 7, so one line demands both that
    // criterion 7 fails and that the rest hold.
    for (const auto& c : report.criteria) EXPECT_EQ(c.pass, c.number != 7) << c.number << ":\n" << Misses(c);
    EXPECT_EQ(report.Find(7)->misses, (std::vector<std::string>{"1_1: 4 taps in a row on one battery"}));
}

TEST(Audit, IdleInsulatorsAreNamedWithWhatTheyDoNot) {
    const Report report = AuditFolder("idle_planned");
    const auto& f = FileNamed(report, "7_1");
    // Fatal, because with no uses the loop below would check nothing and the test would say
    // little.
    ASSERT_EQ(f.uses.size(), 2u);
    for (const auto& use : f.uses) {
        EXPECT_TRUE(use.planned) << use.what;
        EXPECT_TRUE(use.solutionStillWins) << use.what;
        // Taking the insulator away leaves the shortest solution as long as before, which together
        // with the solution still winning is what makes it idle.
        EXPECT_EQ(use.shortestWithout, f.shortest) << use.what;
        EXPECT_TRUE(use.changesNothing) << use.what;
    }
    // The total of the whole report equals the uses of this one file, so no other use in the
    // folder is counted as idle.
    EXPECT_EQ(report.usesChangingNothing, 2);
}

TEST(Audit, AConductorThatCarriesTheSolutionIsNeeded) {
    const Report report = AuditFolder("needed_introduction");
    const auto& f = FileNamed(report, "23_1");
    ASSERT_EQ(f.uses.size(), 1u);
    const auto& use = f.uses[0];
    // The opposite of the idle insulators: without the conductor the known solution no longer wins
    // and the shortest length is not the same.
    EXPECT_FALSE(use.solutionStillWins);
    EXPECT_FALSE(use.changesNothing);
    EXPECT_NE(use.shortestWithout, f.shortest);
    // The roles are searched rather than compared as a whole, so the conductor may have others
    // besides this one.
    EXPECT_NE(std::find(use.roles.begin(), use.roles.end(), "carry"), use.roles.end());
}

TEST(Audit, FatalFirstTapsAreTheDeadEndsOfTheFirstStep) {
    const Report report = AuditFolder("fatal_first_tap");
    const auto& f = FileNamed(report, "6_1");
    EXPECT_FALSE(f.fatalFirstTaps.empty());
    // Dead ends are counted along the whole solution, and the fatal first taps are those of its
    // first step, so they can be at most as many.
    EXPECT_LE(static_cast<int>(f.fatalFirstTaps.size()), f.deadEnds);
    // Wrong taps that still leave a win belong to neither count, hence at most and not equal.
    EXPECT_LE(f.deadEnds + f.undecided, f.wrongTaps);
    EXPECT_EQ(f.undecided, 0);
    // The solution's first tap leads to a win, so it can never be fatal.
    for (int b : f.fatalFirstTaps) EXPECT_NE(b, f.solution.front());
    // The solver, searching every position, agrees: no win after a fatal first tap, one after the others.
    rules::LevelData level;
    rules::BoardState board;
    std::string error;
    ASSERT_TRUE(levels::LoadBoard(f.path, level, board, error)) << error;
    rules::SolveOptions options;
    // Asks for a bare win, with no stars required, because a tap is fatal only when no win of any
    // kind remains.
    options.goal = {rules::StarKinds::Any, 0};
    for (std::size_t b = 0; b < board.batteries.size(); ++b) {
        // Leaves out batteries that cannot be tapped and the solution's own first tap, which is
        // not a wrong one.
        if (!rules::IsTappable(board.batteries[b]) || static_cast<int>(b) == f.solution.front()) continue;
        // Each tap is tried on a fresh copy, so every battery is judged from the starting
        // position.
        rules::BoardState after = board;
        const rules::TapResult tap = rules::ApplyTap(after, static_cast<int>(b));
        // A tap that loses or wins at once ends the game, leaving no position for the solver to
        // search.
        if (tap.loss || tap.won) continue;
        const bool fatal =
            std::find(f.fatalFirstTaps.begin(), f.fatalFirstTaps.end(), static_cast<int>(b)) != f.fatalFirstTaps.end();
        // Both directions are checked: a listed tap must have no solution and an unlisted one must
        // have one. Any other status of the solver fails as well.
        EXPECT_EQ(rules::Solve(after, options).status,
                  fatal ? rules::SolveStatus::NoSolution : rules::SolveStatus::Solved)
            << "battery " << b;
    }
}

TEST(Audit, ObjectiveTwoIsComparedWithObjectiveOne) {
    const Report alike = AuditFolder("alike_objectives");
    EXPECT_DOUBLE_EQ(FileNamed(alike, "1_2").likeness, 1.0);
    // A negative likeness means that there was no comparison, which keeps it apart from 0, the
    // likeness of two solutions with nothing in common.
    EXPECT_LT(FileNamed(alike, "1_1").likeness, 0) << "objective 1 has nothing to be compared with";
    const Report unlike = AuditFolder("unlike_objectives");
    EXPECT_LT(FileNamed(unlike, "3_2").likeness, 0.8);
    EXPECT_GE(FileNamed(unlike, "3_2").starsAskingDetour, 1);
}

TEST(Audit, ALevelInMemoryMissesWhatItsFileMisses) {
    // The campaign keeps a board by the misses of the level it holds in memory: they must be the
    // file's misses in the report (the curve's, which need the other levels, aside).
    for (const char* folder : {"fatal_first_tap", "long_run", "idle_planned", "alike_objectives", "stars_on_the_way",
                               "short_tall_board", "idle_introduction", "no_dead_ends"}) {
        const Report report = AuditFolder(folder);
        // Holds each file's audit made from the level alone, keyed by file name so that an
        // objective 2 can find its objective 1.
        std::map<std::string, levels::audit::FileAudit> alone;
        for (const auto& f : report.files) {
            rules::LevelData level;
            rules::BoardState board;
            std::string error;
            ASSERT_TRUE(levels::LoadBoard(f.path, level, board, error)) << error;
            alone[f.name] = levels::audit::AuditLevel(f.name, level, levels::audit::Settings{});
        }
        // A second pass is needed because the misses of an objective 2 are judged against the
        // audit of objective 1, which must be complete whatever the order of the files.
        for (const auto& f : report.files) {
            levels::audit::FileAudit& mine = alone[f.name];
            // Objective 1 of the same level has the variant 1 in its name: for 7_2 the key is 7_1.
            const auto one = alone.find(std::to_string(f.level) + "_1");
            // Null for a file that is not an objective 2 or has no objective 1 beside it. The
            // pointer goes into the map, which gets no new entries in this loop because every name
            // was added in the first.
            const levels::audit::FileAudit* objective1 = f.variant == 2 && one != alone.end() ? &one->second : nullptr;
            // Sets, because one criterion can be missed several times in a file and only which
            // ones are missed is compared.
            std::set<int> got;
            for (const auto& m : levels::audit::FileMisses(mine, objective1)) got.insert(m.criterion);
            std::set<int> want(f.misses.begin(), f.misses.end());
            // Criterion 4 judges the curve across levels, which a single level in memory cannot
            // know.
            want.erase(4);
            EXPECT_EQ(got, want) << folder << "/" << f.name;
            EXPECT_DOUBLE_EQ(mine.difficulty, f.difficulty) << folder << "/" << f.name;
            EXPECT_EQ(mine.fatalFirstTaps, f.fatalFirstTaps) << folder << "/" << f.name;
        }
    }
}

TEST(Audit, WithoutTheDeadEndSearchNoTapIsFatal) {
    const Report report = AuditFolder("fatal_first_tap");
    const auto& f = FileNamed(report, "6_1");
    rules::LevelData level;
    rules::BoardState board;
    std::string error;
    ASSERT_TRUE(levels::LoadBoard(f.path, level, board, error)) << error;
    levels::audit::Settings quick;
    // Turns off only the search after each wrong tap. The wrong taps are still counted, but none
    // is followed to see whether a win remains.
    quick.deadEnds = false;
    const levels::audit::FileAudit q = levels::audit::AuditLevel(f.name, level, quick);
    EXPECT_TRUE(q.fatalFirstTaps.empty());
    EXPECT_EQ(q.deadEnds, 0);
    EXPECT_EQ(q.wrongTaps, f.wrongTaps) << "the wrong taps are the same; only their fate is not searched";
    // Each dead end adds 0.1 to the difficulty, so a level with three comes out 0.3 lower when
    // they are not searched. The tolerance allows for rounding in the subtraction.
    EXPECT_NEAR(q.difficulty, f.difficulty - 0.1 * f.deadEnds, 1e-9);
}

TEST(Audit, TapLikenessIsOneLessTheShareOfEdits) {
    using levels::audit::TapLikeness;
    struct Row {
        std::vector<int> a, b;
        double likeness;
    };
    // The edits are divided by the longer length. From 1 2 to 1 2 3 4 takes two insertions, so 1 -
    // 2/4 = 0.5. Dropping the first of four taps is one edit and gives 0.75, although no position
    // matches any more. Two empty lists count as equal instead of dividing by zero.
    const std::vector<Row> rows = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 1.0},
        {{1, 2, 3, 4}, {1, 2, 5, 4}, 0.75},
        {{1, 2, 3, 4}, {5, 6, 7, 0}, 0.0},
        {{1, 2}, {1, 2, 3, 4}, 0.5},
        {{1, 2, 3, 4}, {2, 3, 4}, 0.75},
        {{}, {}, 1.0},
        {{}, {1}, 0.0},
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(TapLikeness(r.a, r.b), r.likeness);
}

TEST(Audit, RankCorrelationOfOrders) {
    using levels::audit::RankCorrelation;
    // Only the order counts: the second list rises unevenly and still gives a full 1.
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2, 3, 4}, {1, 5, 9, 20}), 1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2, 3, 4}, {9, 7, 3, 1}), -1.0);
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2, 3}, {5, 5, 5}), 0.0) << "a flat curve has no order";
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2}, {1, 2}), 0.0) << "two points make no order";
    // Two neighbours change places, so the rank differences are 0, 1, 1, 0 and their squares sum
    // to 2: 1 - 6 * 2 / (4 * 15) = 0.8.
    EXPECT_NEAR(RankCorrelation({1, 2, 3, 4}, {1, 3, 2, 4}), 0.8, 1e-12);
}

TEST(Audit, ExitCodes) {
    struct Row {
        std::vector<std::string> args;
        int code;
    };
    // The code is 0 when the audit holds, 1 when a criterion fails and 2 when the command cannot
    // be carried out: an unknown option, a second folder, a folder that does not exist or zero
    // jobs.
    const std::vector<Row> rows = {
        {{"audit", Folder("no_dead_ends")}, 0},
        {{"audit", Folder("long_run"), "--json"}, 1},
        {{"audit", Folder("no_dead_ends"), "--frobnicate", "3"}, 2},
        {{"audit", Folder("no_dead_ends"), Folder("long_run")}, 2},
        {{"audit", Folder("no_such_folder")}, 2},
        {{"audit", Folder("no_dead_ends"), "--jobs", "0"}, 2},
    };
    for (const Row& r : rows) {
        std::vector<std::string> words = r.args;
        // The program name takes the first place, as in a real argv, so the folder is words[2].
        words.insert(words.begin(), "voltina-levels");
        std::vector<char*> argv;
        // The pointers go into the strings of words, so words must not change from here until the
        // command returns.
        for (std::string& w : words) argv.push_back(w.data());
        testing::internal::CaptureStdout();
        const int code = levels::RunAudit(static_cast<int>(argv.size()), argv.data());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, r.code) << words[2];
        if (r.code == 1) {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // the beginning of the output. It expects JSON, so a row with code 1 must also pass
            // --json.
            EXPECT_EQ(out.rfind("{\"pass\":false,", 0), 0u) << out.substr(0, 80);
        }
    }
}

}  // namespace

TEST(Tidy, TakesOffTheExtrasThatChangeNothingInEitherFileAndKeepsTheHints) {
    // Level 12 is about its blockers; of its two insulators the one at (4,6) neither blocks a way
    // nor changes the shortest solution of either file, while (3,6) does. A third one in the corner,
    // written ahead of them, is idle too: once it is off, the records after it sit a line higher,
    // and the next one taken off must still be the one the audit named.
    namespace fs = std::filesystem;
    struct Case {
        bool cornerInsulator;
        // The cells whose insulators must be gone afterwards, listed in the order in which the
        // report names them.
        std::vector<std::pair<int, int>> off;
        const char* report;  // what the command says it took off
    };
    const Case cases[] = {
        {false, {{4, 6}}, "12: took off INSULATOR_STATIC (4,6)\n"},
        {true, {{1, 1}, {4, 6}}, "12: took off INSULATOR_STATIC (1,1), INSULATOR_STATIC (4,6)\n"},
    };
    const fs::path fixtures = fs::path(VOLTINA_SOURCE_DIR) / "tests/fixtures/levels/tidy";
    // Finds a record by keyword and cell in the parsed level, so the check does not depend on line
    // numbers or on how the file is laid out.
    auto insulatorAt = [](const rules::LevelData& level, int row, int col) {
        return std::any_of(level.elements.begin(), level.elements.end(), [&](const rules::LevelRecord& r) {
            return r.keyword == rules::RecordKeyword::INSULATOR_STATIC && r.Int("row") == row && r.Int("col") == col;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cornerInsulator ? "with a corner insulator" : "as shipped");
        const fs::path dir = fs::path(testing::TempDir()) / "tidy_12";
        // Both cases use the same folder, and an aborted run may have left files in it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* name : {"12_1.txt", "12_2.txt"}) {
            std::string text = eng::ReadFile((fixtures / name).string()).value_or("");
            if (c.cornerInsulator) {
                // Fatal if the record is not found, because the insertion below needs its
                // position. A file that could not be read gives an empty text and stops here as
                // well.
                const std::size_t at = text.find("INSULATOR_STATIC,4,6,");
                ASSERT_NE(at, std::string::npos);
                // Put directly before the record of (4,6), which moves one line down and comes
                // back up when the corner insulator is taken off.
                text.insert(at, "INSULATOR_STATIC,1,1,\r\n");
            }
            ASSERT_TRUE(eng::WriteFileAtomic((dir / name).string(), text));
        }

        std::vector<std::string> words = {"voltina-levels", "tidy", dir.string(), "--only", "12", "--jobs", "2"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        // args is made from pointers into words, which therefore stays untouched until RunTidy is
        // done.
        levels::Args args = eng::ParseArgs(static_cast<int>(argv.size()), argv.data(), {});
        testing::internal::CaptureStdout();
        const int code = levels::RunTidy(args);
        const std::string said = testing::internal::GetCapturedStdout();
        ASSERT_EQ(code, 0);
        // Compares the first line of the output only. If there is no line break, find gives npos,
        // adding one wraps to 0 and the empty result does not match.
        EXPECT_EQ(said.substr(0, said.find('\n') + 1), c.report);

        for (const char* name : {"12_1.txt", "12_2.txt"}) {
            SCOPED_TRACE(name);
            // Read from the fixture, not from the working copy, so it never contains the corner
            // insulator.
            const rules::LevelResult before = rules::LoadLevelFile((fixtures / name).string());
            const rules::LevelResult after = rules::LoadLevelFile((dir / name).string());
            ASSERT_TRUE(before.ok() && after.ok());
            EXPECT_EQ(after.level.hints, before.level.hints);
            for (const auto& [row, col] : c.off) EXPECT_FALSE(insulatorAt(after.level, row, col)) << row << "," << col;
            // The insulator that does change the shortest solution must stay, so removing
            // everything would not pass.
            EXPECT_TRUE(insulatorAt(after.level, 3, 6));
            // One fewer than the fixture in both cases. With n records there, the plain case goes
            // from n to n - 1; the corner case starts at n + 1 and loses two, which is again n -
            // 1.
            EXPECT_EQ(after.level.elements.size() + 1, before.level.elements.size());
        }
        fs::remove_all(dir);
    }
}

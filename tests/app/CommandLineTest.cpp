// The command lines of `voltina` and `voltina-levels`: what they refuse, and how they say it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the command could not be started or did not exit normally, which matches none
    // of the codes the tests expect.
    int code = -1;
    std::string output;  // stdout and stderr together
};

// Keeps the shell from splitting or expanding a path; the text must not contain a single quote
// itself.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Runs the line through the shell and collects its output until the pipe closes. When the time
// limit strikes, timeout exits with 124, so a hang shows up as a wrong exit code.
Outcome RunCommand(const std::string& line) {
    Outcome r;
    // A hang (a level read that waits on a FIFO) ends as a failure instead of stalling the suite.
    FILE* p = popen(("timeout 60 " + line + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) r.output.append(buffer.data(), n);
    // pclose waits for the shell and returns a wait status, not the exit code, so the code has to
    // be unpacked from it.
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cli-XXXXXX").string();
        // mkdtemp replaces the X's in place with a unique name, so it needs the string's own
        // writable buffer, and the pattern then holds the real folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string m_dir;
};

// The paths of the two programs and of the source tree are macros that must be defined when this
// test is compiled.
const std::string kVoltina = VOLTINA_BIN;
const std::string kLevels = VOLTINA_LEVELS_BIN;
const std::string kLevel = std::string(VOLTINA_SOURCE_DIR) + "/tests/fixtures/levels/two_taps_6x6.txt";

TEST_F(CommandLineTest, VoltinaRefusesWhatItCannotDoWithExitCodeTwo) {
    const std::string fifo = m_dir + "/pipe.txt";
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. The program has to recognise it and refuse, or the run ends at the time limit.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string args;
        int code;
        std::string says;
    };
    // The first case is the control: the level loads and tapping battery 4 twice wins, so the
    // refusals after it come from their arguments. The valid places are 0 to 7, which makes 8 the
    // nearest one outside. The misspelt options are the input under test and must stay misspelt.
    const Case cases[] = {
        {"simulate " + Quoted(kLevel) + " --taps 4,4", 0, "\"state\":\"WON\""},
        {"simulate " + Quoted(kLevel) + " --taps 4,99", 2,
         "--taps: battery 99 is not a battery place of " + kLevel + " (0 to 7)"},
        {"simulate " + Quoted(kLevel) + " --taps 8", 2, "battery 8 is not a battery place"},
        {"simulate " + Quoted(kLevel) + " --taps -1", 2, "--taps wants battery indices"},
        {"simulate " + Quoted(kLevel) + " --tapz 4", 2, "voltina simulate: unknown option --tapz"},
        {"simulate " + Quoted(kLevel) + " --taps 4 extra", 2, "voltina simulate: unexpected argument 'extra'"},
        {"simulate " + Quoted(fifo), 2, fifo + ": cannot open the level file: a FIFO (named pipe), not a file"},
        {"screenshot --level 1_1 --taps 12 --out " + Quoted(m_dir + "/a.png"), 2,
         "battery 12 is not a battery place of 1_1"},
        {"screenshot --levle 1_1 --out " + Quoted(m_dir + "/a.png"), 2, "voltina screenshot: unknown option --levle"},
        {"--sceen game", 2, "voltina: unknown option --sceen"},
        {"--level " + Quoted(fifo), 2, "voltina: " + fifo + ": cannot open the level file: a FIFO"},
        {"bench --rnus 2", 2, "voltina bench: unknown option --rnus"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunCommand(Quoted(kVoltina) + " " + c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
        // The expected text is searched for anywhere in the output, so a case may give only part
        // of a message.
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

// Tells two exit codes apart: 1 when the folder exists but its check fails, 2 when the path itself
// does not exist.
TEST_F(CommandLineTest, VerifyOfAFolderWithoutLevelsFails) {
    const std::string empty = m_dir + "/empty";
    fs::create_directories(empty);
    {
        // The folder holds a file, but not a .txt one, so it still counts as having no levels.
        FILE* f = std::fopen((empty + "/README.md").c_str(), "w");
        std::fclose(f);
    }
    const Outcome none = RunCommand(Quoted(kLevels) + " verify " + Quoted(empty));
    EXPECT_EQ(none.code, 1) << none.output;
    EXPECT_NE(none.output.find("no level files (*.txt) in " + empty), std::string::npos) << none.output;

    // A broken link named like a level is a level that fails, not one that is left out.
    const std::string broken = m_dir + "/broken";
    fs::create_directories(broken);
    // A valid level sits beside the broken link, so the failure must come from the link, and the
    // count of 2 shows that the link was counted as well.
    fs::copy_file(kLevel, broken + "/two_taps_6x6.txt");
    // The link can be created although its target does not exist.
    fs::create_symlink(broken + "/gone.txt", broken + "/3_1.txt");
    const Outcome link = RunCommand(Quoted(kLevels) + " verify " + Quoted(broken) + " --no-require-stars --jobs 1");
    EXPECT_EQ(link.code, 1) << link.output;
    EXPECT_NE(link.output.find("a broken link"), std::string::npos) << link.output;
    EXPECT_NE(link.output.find("2 levels in"), std::string::npos) << link.output;

    const Outcome missing = RunCommand(Quoted(kLevels) + " verify " + Quoted(m_dir + "/nowhere"));
    EXPECT_EQ(missing.code, 2) << missing.output;
    EXPECT_NE(missing.output.find("no such folder or file"), std::string::npos) << missing.output;
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty string, which the caller's check for an empty
// picture catches.
std::string FileBytes(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::array<char, 4096> buffer{};
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) bytes.append(buffer.data(), n);
        std::fclose(f);
    }
    return bytes;
}

TEST_F(CommandLineTest, ScreenshotAndDriveShowTheLanguageAsked) {
    // The first launch opens the settings page, whose title and language row are lettered.
    std::string pictures[3];
    // The numbers go straight to --language and into the file names, so each run writes a picture
    // of its own.
    const int languages[3] = {0, 1, 5};
    for (int i = 0; i < 3; ++i) {
        const std::string out = m_dir + "/settings_" + std::to_string(languages[i]) + ".png";
        const Outcome r = RunCommand(Quoted(kVoltina) + " screenshot --language " + std::to_string(languages[i]) +
                                     " --out " + Quoted(out));
        ASSERT_EQ(r.code, 0) << r.output;
        pictures[i] = FileBytes(out);
        ASSERT_FALSE(pictures[i].empty());
    }
    // All three pairs are compared, because two languages could both differ from the first and
    // still show the same lettering. Whole files are compared, so one differing byte is enough.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);

    const Outcome german = RunCommand(Quoted(kVoltina) + " drive --language 1 wait 1");
    EXPECT_EQ(german.code, 0) << german.output;
    // The drive command reports the language in its output, so here the choice can be checked
    // without a picture.
    EXPECT_NE(german.output.find("\"language\":1"), std::string::npos) << german.output;
    // 7 and -1 lie just outside either end of the range 0 to 6, and both commands must refuse them
    // with the same message.
    for (const char* bad : {"7", "-1"}) {
        for (const char* command : {"drive", "screenshot --out x.png"}) {
            const Outcome r = RunCommand(Quoted(kVoltina) + " " + command + " --language " + bad + " wait 1");
            EXPECT_EQ(r.code, 2) << command << " " << bad << "\n" << r.output;
            EXPECT_NE(r.output.find("--language wants 0 to 6"), std::string::npos) << r.output;
        }
    }
}

}  // namespace

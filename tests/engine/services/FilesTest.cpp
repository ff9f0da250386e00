/*
 * Exercises the file helpers on a real disk: folder creation, whole-file replacement, reading, and
 * the choice of the user data folder. Each test works in a temporary folder of its own that the
 * fixture makes and removes, so counting its entries shows whether a write left anything behind.
 * The data folder tests change process-wide environment variables and put the old values back.
 */
#include "engine/services/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and m_dir is
        // taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // With an error_code a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    size_t EntriesIn(const std::string& folder) const {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
        return n;
    }
    std::string m_dir;
};

TEST_F(FilesTest, ExistenceAndFolderCreation) {
    const std::string nested = m_dir + "/Levels/Location 2/deep";
    EXPECT_FALSE(eng::FolderExists(nested));
    EXPECT_TRUE(eng::CreateFolders(nested));
    EXPECT_TRUE(eng::CreateFolders(nested));  // already there
    EXPECT_TRUE(eng::FolderExists(nested));
    EXPECT_FALSE(eng::FileExists(nested));

    const std::string file = nested + "/12_1.txt";
    ASSERT_TRUE(eng::WriteFileAtomic(file, "grid,1\n"));
    EXPECT_TRUE(eng::FileExists(file));
    EXPECT_FALSE(eng::FolderExists(file));
    EXPECT_FALSE(eng::CreateFolders(file + "/below"));  // a file stands in the way
    EXPECT_FALSE(eng::CreateFolders(""));
    EXPECT_FALSE(eng::FileExists(m_dir + "/absent"));
    EXPECT_FALSE(eng::FolderExists(m_dir + "/absent"));
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporaries) {
    const std::string file = m_dir + "/level.txt";
    // Length 15 counts the NUL: 6 for the text, 2 for the line end, 1 each for NUL and 0xff, 5 for
    // the tail. It follows 100000 bytes, so an overwrite in place without truncation would leave
    // old bytes behind.
    const std::string binary("line 1\r\n\0\xff tail", 15);
    std::string error;
    ASSERT_TRUE(eng::WriteFileAtomic(file, std::string(100000, 'a'), &error)) << error;
    ASSERT_TRUE(eng::WriteFileAtomic(file, binary, &error)) << error;
    EXPECT_EQ(eng::ReadFile(file), binary);
    ASSERT_TRUE(eng::WriteFileAtomic(file, "", &error));
    // An empty file reads as an empty string, which is not the same as the nullopt of a failed
    // read.
    EXPECT_EQ(eng::ReadFile(file), std::string());
    EXPECT_EQ(EntriesIn(m_dir), 1u);
    EXPECT_EQ(error, "");
}

TEST_F(FilesTest, AtomicWriteKeepsThePermissionsOfTheFileItReplaces) {
    const std::string file = m_dir + "/kept.txt";
    ASSERT_TRUE(eng::WriteFileAtomic(file, "old"));
    // 0640 differs from the 0644 that a common umask of 022 gives a new file, so a replacement
    // that took default permissions would show.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(eng::WriteFileAtomic(file, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FilesTest, FailedWritesReportWhyAndChangeNothing) {
    const std::string file = m_dir + "/keep.txt";
    ASSERT_TRUE(eng::WriteFileAtomic(file, "original"));
    struct Case {
        std::string path;
    };
    // A missing parent, a folder as the target, no path at all, and a file used as a folder.
    for (const Case& c : {Case{m_dir + "/no/such/folder/x.txt"}, Case{m_dir}, Case{""}, Case{file + "/x.txt"}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(eng::WriteFileAtomic(c.path, "text", &error));
        EXPECT_NE(error, "");
        EXPECT_FALSE(eng::WriteFileAtomic(c.path, "text"));  // no error wanted: no crash either
    }
    EXPECT_EQ(eng::ReadFile(file), "original");
    EXPECT_EQ(EntriesIn(m_dir), 1u);
}

TEST_F(FilesTest, ReadingWhatCannotBeReadGivesNothing) {
    EXPECT_EQ(eng::ReadFile(m_dir + "/absent.txt"), std::nullopt);
    EXPECT_EQ(eng::ReadFile(m_dir), std::nullopt);
    EXPECT_EQ(eng::ReadFile(""), std::nullopt);
}

TEST_F(FilesTest, PlatformFolders) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer getenv returned. The variable is restored
    // before the first ASSERT, which could leave the test early.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    const std::string data = eng::UserDataFolder("some-team", "some-app");
    if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    ASSERT_FALSE(data.empty());
    EXPECT_EQ(data.back(), '/');
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(data.rfind(m_dir, 0), 0u) << data;
    EXPECT_NE(data.find("some-app"), std::string::npos);
    EXPECT_TRUE(eng::FolderExists(data));

    const std::string exe = eng::ExecutableFolder();
    EXPECT_EQ(exe.back(), '/');
    EXPECT_TRUE(eng::FolderExists(exe));
}

TEST_F(FilesTest, TheDataFolderIsOneFolderOrNoneWithAReason) {
    struct Env {
        const char* name;
        std::optional<std::string> old;
        void Set(const std::optional<std::string>& value) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    };
    Env xdg{"XDG_DATA_HOME", {}}, home{"HOME", {}};
    for (Env* e : {&xdg, &home})
        if (const char* v = std::getenv(e->name)) e->old = v;
    const std::string homeDir = m_dir + "/home";
    fs::create_directories(homeDir);
    { std::ofstream(m_dir + "/file") << "x"; }

    struct Case {
        const char* what;
        std::optional<std::string> xdgValue, homeValue;
        std::string folder;  // expected; empty: none
        std::string errorHas;
    };
    // The third row has a usable HOME but still expects no folder: once XDG_DATA_HOME is set, a
    // failure there is reported and HOME is not tried instead.
    const Case cases[] = {
        {"XDG_DATA_HOME first", m_dir + "/xdg", homeDir, m_dir + "/xdg/team/app/", ""},
        {"HOME without it", std::nullopt, homeDir, homeDir + "/.local/share/team/app/", ""},
        {"a file in the way", m_dir + "/file", homeDir, "", "cannot make the data folder " + m_dir + "/file/team/app/"},
        {"no variables", std::nullopt, std::nullopt, "", "neither XDG_DATA_HOME nor HOME"},
    };
    for (const Case& c : cases) {
        xdg.Set(c.xdgValue);
        home.Set(c.homeValue);
        std::string error;
        const std::string folder = eng::UserDataFolder("team", "app", &error);
        EXPECT_EQ(folder, c.folder) << c.what;
        if (c.folder.empty()) {
            EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.what << ": " << error;
        } else {
            EXPECT_TRUE(eng::FolderExists(folder)) << c.what;
        }
    }
    xdg.Set(xdg.old);
    home.Set(home.old);
    EXPECT_FALSE(fs::exists(homeDir + "/.local/share/app")) << "never a second folder";
}

}  // namespace

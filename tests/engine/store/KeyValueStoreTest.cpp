/*
 * Tests the SQLite-backed key-value store through its file: values are written, the store is
 * closed, and a second one opened on the same path shows what reached the disk. Changes stay
 * pending until Save or a normal close; Abandon drops them and stands in for a crash. A store
 * holds its file alone, so one is closed before the next is opened, unless the clash is the point.
 * Further tests damage, lock or block the file and check whether its data is moved aside, carried
 * over or left alone, and what LastMessage says.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;

// Gives each test an empty folder and a store path in it. Tests with a table of cases call
// TearDown and SetUp themselves between cases, so both have to work repeatedly within one test.
class KeyValueStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_path = (fs::path(m_dir) / "prefs.db").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Finds the files a recovery moved aside, by their name prefix. Names with -journal in them
    // are left out, so the count is one per recovery. The order is that of the directory listing,
    // which is unspecified.
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-journal") == std::string::npos) {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }

    std::string m_dir;
    std::string m_path;
};

TEST_F(KeyValueStoreFile, ValuesAndArbitraryKeysSurviveReopen) {
    // Built with a length so that the NUL and the b after it stay part of the key.
    const std::string nul("a\0b", 3);
    // Keys are arbitrary bytes: empty, with SQL in them, with a NUL, not ASCII. The values reach
    // both ends of int.
    const std::vector<std::pair<std::string, int>> ints = {
        {"run_count", 1}, {"levels_unlocked", -1},           {"min", INT_MIN}, {"max", INT_MAX},
        {"", 42},         {"it's; DROP TABLE prefs; --", 7}, {nul, 9},         {"ключ", 11}};
    const std::vector<std::pair<std::string, std::string>> strings = {{"level_replaying", "a_1"},
                                                                      {"empty", ""},
                                                                      {"date_time", "-8586000000000000000"},
                                                                      {"quote", "'\"\\%_"},
                                                                      {"binary", std::string("\0\xff\x01", 3)}};
    {
        auto store = KeyValueStore::OpenFile(m_path);
        ASSERT_TRUE(store->IsPersistent());
        for (const auto& [k, v] : ints) store->SetInt(k, v);
        for (const auto& [k, v] : strings) store->SetString(k, v);
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = KeyValueStore::OpenFile(m_path);
    EXPECT_EQ(store->LastMessage(), "");
    for (const auto& [k, v] : ints) {
        EXPECT_TRUE(store->HasKey(k)) << k;
        // 12345 and the def below are stored nowhere, so a lost key cannot pass for a stored
        // value; this matters for the key whose string is empty.
        EXPECT_EQ(store->GetInt(k, 12345), v) << k;
    }
    for (const auto& [k, v] : strings) EXPECT_EQ(store->GetString(k, "def"), v) << k;
    // A key that differs only after an embedded NUL is a different key.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey(std::string("a\0c", 3)));
}

TEST_F(KeyValueStoreFile, IntAndStringShareOneKeyAndDefaultsFillTheGaps) {
    {
        auto store = KeyValueStore::OpenFile(m_path);
        // Reading with a default stores nothing: HasKey is still false after four reads.
        EXPECT_EQ(store->GetInt("never"), 0);
        EXPECT_EQ(store->GetInt("never", -5), -5);
        EXPECT_EQ(store->GetString("never"), "");
        EXPECT_EQ(store->GetString("never", "x"), "x");
        EXPECT_FALSE(store->HasKey("never"));

        store->SetInt("a", 5);
        store->SetString("a", "five");  // replaces the integer
        store->SetString("b", "two");
        store->SetInt("b", 2);  // replaces the string
        store->Save();
    }
    auto store = KeyValueStore::OpenFile(m_path);
    EXPECT_EQ(store->GetString("a"), "five");
    // No conversion between the types: the key exists, but as a string, so the integer read gives
    // its default.
    EXPECT_EQ(store->GetInt("a", 77), 77);
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_EQ(store->GetString("b", "none"), "none");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
}

TEST_F(KeyValueStoreFile, DeleteKeyAndDeleteAllReachTheFile) {
    {
        auto store = KeyValueStore::OpenFile(m_path);
        store->SetInt("keep", 1);
        store->SetInt("drop", 2);
        store->SetString("text", "t");
        store->Save();
        store->DeleteKey("drop");
        store->DeleteKey("absent");
        EXPECT_FALSE(store->HasKey("drop"));
        store->Save();
    }
    {
        auto store = KeyValueStore::OpenFile(m_path);
        EXPECT_TRUE(store->HasKey("keep"));
        EXPECT_FALSE(store->HasKey("drop"));
        // The reset pattern: read what to carry over, wipe, write it back and the new values.
        const int keep = store->GetInt("keep");
        // The wipe and the writes after it go out in one Save, and their order has to hold:
        // applied last, the wipe would take keep and after with it. The key fresh is set and
        // deleted within the batch and must leave nothing.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("keep"));
        EXPECT_FALSE(store->HasKey("text"));
        store->SetInt("keep", keep);
        store->SetInt("fresh", 3);
        store->DeleteKey("fresh");
        store->SetInt("after", 4);
        store->Save();
    }
    auto store = KeyValueStore::OpenFile(m_path);
    EXPECT_EQ(store->GetInt("keep"), 1);
    EXPECT_EQ(store->GetInt("after"), 4);
    EXPECT_FALSE(store->HasKey("text"));
    EXPECT_FALSE(store->HasKey("fresh"));
}

TEST_F(KeyValueStoreFile, OnlySavedChangesSurviveACrash) {
    {
        auto store = KeyValueStore::OpenFile(m_path);
        store->SetInt("hints_left", 3);
        store->SetString("s", "saved");
        ASSERT_TRUE(store->Save());
        // Three kinds of pending change over a saved state: an overwrite, a new key and a
        // deletion. Abandon has to undo each of them in memory as well.
        store->SetInt("hints_left", 2);
        store->SetInt("unsaved", 1);
        store->DeleteKey("s");
        store->Abandon();  // the process dies here
        // What the store shows now is what the file holds.
        EXPECT_EQ(store->GetInt("hints_left"), 3);
        EXPECT_FALSE(store->HasKey("unsaved"));
        EXPECT_EQ(store->GetString("s"), "saved");
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    {
        auto store = KeyValueStore::OpenFile(m_path);
        EXPECT_EQ(store->GetInt("hints_left"), 3);
        EXPECT_FALSE(store->HasKey("unsaved"));
        EXPECT_EQ(store->GetString("s"), "saved");
        store->DeleteAll();
        store->Abandon();  // a wipe that never reached the disk
    }
    {
        auto store = KeyValueStore::OpenFile(m_path);
        EXPECT_EQ(store->GetInt("hints_left"), 3);
        // A normal close writes what is pending.
        store->SetInt("on_close", 8);
    }
    auto store = KeyValueStore::OpenFile(m_path);
    EXPECT_EQ(store->GetInt("on_close"), 8);
}

// Writes enough to spread the table over many pages: the values alone take 2000 times 40, or 80000
// bytes. The store is closed on return, so the caller may change the file.
std::string ValidStoreWithManyKeys(const std::string& path) {
    auto store = KeyValueStore::OpenFile(path);
    for (int i = 0; i < 2000; ++i)
        store->SetString("level_progress_objective_" + std::to_string(i), std::string(40, 'x'));
    store->Save();
    return path;
}

// One way to spoil the store file. Each function creates what it needs at the path and closes it
// again before returning, since the test then reads and opens the file itself.
struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

const Damage kDamages[] = {
    {"garbage bytes",
     [](const std::string& p) {
         std::string bytes;
         // A fixed pattern, the same on every run: the first bytes are 0, 239 and 222, so no
         // SQLite header.
         for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) & 0xff);
         std::ofstream(p, std::ios::binary) << bytes;
     }},
    {"text file", [](const std::string& p) { std::ofstream(p) << "run_count=3\nhints_left=2\n"; }},
    {"database of another layout",
     [](const std::string& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"store from a later layout",
     [](const std::string& p) {
         {
             auto s = KeyValueStore::OpenFile(p);
             s->SetInt("a", 1);
         }
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         // The rows stay as the store wrote them; only the layout number changes, and that alone
         // has to make the store turn the file down.
         sqlite3_exec(db, "PRAGMA user_version=2;", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"integer out of range",
     [](const std::string& p) {
         {
             auto s = KeyValueStore::OpenFile(p);
             s->SetInt("a", 1);
         }
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         // SQLite integers have up to 64 bits, so the file accepts a value above INT_MAX,
         // 2147483647, that the store cannot return as an int.
         sqlite3_exec(db, "UPDATE prefs SET int_value = 5000000000;", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"overwritten pages",
     [](const std::string& p) {
         ValidStoreWithManyKeys(p);
         // Opened for reading and writing, the file keeps its contents. Bytes 12288 to 28671 are
         // overwritten, well inside a file of more than 80000; the header at the start stays
         // intact, so SQLite still recognises a database.
         std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096 * 3);
         f << std::string(4096 * 4, '\x5a');
     }},
};

TEST_F(KeyValueStoreFile, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // A new folder for each kind of damage, so that exactly one moved copy can be expected
        // below.
        TearDown();
        SetUp();
        damage.make(m_path);
        const std::string before = ReadBytes(m_path);

        ::testing::internal::CaptureStderr();
        auto store = KeyValueStore::OpenFile(m_path);
        const std::string log = ::testing::internal::GetCapturedStderr();

        const std::vector<std::string> aside = DamagedCopies();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), before);  // kept whole for a look later
        // Only a store of ours with pages intact gives keys up to the fresh one.
        const bool carried = std::string(damage.name) == "overwritten pages";
        const std::string expected = "progress store " + m_path + " was damaged; moved aside to " + aside[0] +
                                     (carried ? "; the " : "; starting fresh");
        EXPECT_EQ(store->LastMessage().substr(0, expected.size()), expected);
        // Either end of the key range will do, because the overwritten pages may hold one of the
        // two keys.
        EXPECT_EQ(store->HasKey("level_progress_objective_0") || store->HasKey("level_progress_objective_1999"),
                  carried);
        EXPECT_NE(log.find(expected), std::string::npos) << log;
        EXPECT_TRUE(store->IsPersistent());
        // Two of the damaged files do hold a key named a; it must not come through from either.
        EXPECT_FALSE(store->HasKey("a"));

        // The fresh file is a working store.
        store->SetInt("run_count", 1);
        EXPECT_TRUE(store->Save());
        store.reset();
        auto again = KeyValueStore::OpenFile(m_path);
        EXPECT_EQ(again->GetInt("run_count"), 0 + 1);
        EXPECT_EQ(again->LastMessage(), "");
    }
}

TEST_F(KeyValueStoreFile, ADamagedPageCostsOnlyTheKeysOnIt) {
    std::map<std::string, std::string> truth;
    {
        auto store = KeyValueStore::OpenFile(m_path);
        for (int i = 0; i < 2000; ++i) {
            const std::string key = "level_progress_objective_" + std::to_string(i);
            truth[key] = "value " + std::to_string(i * 7) + std::string(30, 'x');
            store->SetString(key, truth[key]);
        }
        store->SetInt("run_count", 12);
    }
    // Pick leaf pages of the table in the middle and at the end, and note how many keys they hold.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &db), SQLITE_OK);
    std::vector<std::pair<int, int>> leaves;  // page, cells
    long long pageSize = 0;
    sqlite3_stmt* st = nullptr;
    // dbstat lists the pages of a database and is present only when SQLite was built with it,
    // hence the skip.
    if (sqlite3_prepare_v2(db,
                           "SELECT pageno, ncell FROM dbstat WHERE name='prefs' AND pagetype='leaf' ORDER BY pageno",
                           -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        GTEST_SKIP() << "this SQLite has no dbstat table";
    }
    while (sqlite3_step(st) == SQLITE_ROW) leaves.emplace_back(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1));
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW) pageSize = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_GT(leaves.size(), 10u);
    // More than 10 leaves keep the three picks apart: with 11 they are numbers 5, 8 and 10,
    // counted from 0.
    const std::pair<int, int> damaged[] = {leaves[leaves.size() / 2], leaves[leaves.size() / 2 + 3], leaves.back()};
    {
        std::fstream f(m_path, std::ios::binary | std::ios::in | std::ios::out);
        for (auto [page, cells] : damaged) {
            // SQLite numbers pages from 1, so with pages of 4096 bytes page 5 starts at 16384.
            f.seekp((page - 1) * pageSize);
            f << std::string(static_cast<size_t>(pageSize), '\x5a');
        }
    }

    ::testing::internal::CaptureStderr();
    auto store = KeyValueStore::OpenFile(m_path);
    ::testing::internal::GetCapturedStderr();
    const std::vector<std::string> aside = DamagedCopies();
    ASSERT_EQ(aside.size(), 1u);

    // A key is readable when a lookup of it in the damaged copy still answers.
    ASSERT_EQ(sqlite3_open(aside[0].c_str(), &db), SQLITE_OK);
    sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?1", -1, &st, nullptr);
    size_t kept = 0, readable = 0, lost = 0;
    // Each key is looked up in the damaged copy and in the recovered store. A key the store lost
    // must be unreadable in the copy too, and a key it kept must have its old value.
    for (const auto& [key, value] : truth) {
        // A statement that has been stepped must be reset before new values are bound. The key
        // goes in as a blob with its length, since SQLite does not treat a blob and a text of the
        // same bytes as equal.
        sqlite3_reset(st);
        sqlite3_bind_blob(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const bool answers = sqlite3_step(st) == SQLITE_ROW;
        readable += answers ? 1 : 0;
        if (!store->HasKey(key)) {
            ++lost;
            EXPECT_FALSE(answers) << key << " could be read but was not carried over";
            continue;
        }
        ++kept;
        EXPECT_EQ(store->GetString(key), value) << key;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_GT(lost, 0u) << "the damage cost some keys";
    EXPECT_EQ(kept, readable);
    EXPECT_EQ(store->GetInt("run_count"), 12);
    // run_count is not in truth but is part of the number in the message.
    kept += 1;
    EXPECT_NE(store->LastMessage().find("the " + std::to_string(kept) + " keys that could be read were carried over"),
              std::string::npos)
        << store->LastMessage();

    // They are in the fresh file, not only in memory.
    store.reset();
    auto again = KeyValueStore::OpenFile(m_path);
    EXPECT_EQ(again->LastMessage(), "");
    size_t reread = 0;
    for (const auto& [key, value] : truth) reread += again->GetString(key) == value ? 1 : 0;
    EXPECT_EQ(reread + (again->GetInt("run_count") == 12 ? 1 : 0), kept);
}

TEST_F(KeyValueStoreFile, OneStoreOwnsAFileAtATime) {
    auto owner = KeyValueStore::OpenFile(m_path);
    owner->SetInt("coins", 500);
    ASSERT_TRUE(owner->Save());

    ::testing::internal::CaptureStderr();
    auto second = KeyValueStore::OpenFile(m_path);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(second->IsPersistent());
    EXPECT_TRUE(second->IsHeldElsewhere());
    EXPECT_NE(second->LastMessage().find("in use by another running copy"), std::string::npos) << second->LastMessage();
    EXPECT_NE(log.find(m_path), std::string::npos);
    // The refused store still takes values in memory, but Save reports that they are not kept.
    second->SetInt("coins", 1);
    EXPECT_FALSE(second->Save());
    second.reset();

    // Closing the second store must not disturb the owner's hold on the file.
    owner->SetInt("hints_left", 4);
    EXPECT_TRUE(owner->Save());
    owner.reset();
    auto next = KeyValueStore::OpenFile(m_path);  // the owner is gone: the file is free again
    EXPECT_TRUE(next->IsPersistent());
    EXPECT_FALSE(next->IsHeldElsewhere());
    EXPECT_EQ(next->GetInt("coins"), 500) << "the second one's write never reached the file";
    EXPECT_EQ(next->GetInt("hints_left"), 4);
}

TEST_F(KeyValueStoreFile, PathsThatCannotHoldAStoreLeaveAMemoryStoreThatSaysSo) {
    struct Case {
        const char* what;
        // A function rather than a ready path, because m_dir and m_path change with each SetUp and
        // must be read after it.
        std::function<std::string()> make;  // returns the store path
    };
    const Case cases[] = {
        {"a broken link",
         [this] {
             fs::create_symlink(m_dir + "/elsewhere/prefs.db", m_path);
             return m_path;
         }},
        {"a broken link into an existing folder",
         [this] {
             // The target's folder exists here, so opening through the link could create gone.db;
             // the check in the loop shows that it did not.
             fs::create_symlink(m_dir + "/gone.db", m_path);
             return m_path;
         }},
        {"a folder",
         [this] {
             fs::create_directory(m_path);
             return m_path;
         }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const std::string path = c.make();
        ::testing::internal::CaptureStderr();
        auto store = KeyValueStore::OpenFile(path);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store->IsPersistent()) << c.what;
        EXPECT_FALSE(store->IsHeldElsewhere()) << c.what;
        EXPECT_NE(store->LastMessage().find("progress will not be kept"), std::string::npos) << c.what;
        store->SetInt("a", 1);
        EXPECT_EQ(store->GetInt("a"), 1) << c.what;
        EXPECT_FALSE(fs::exists(m_dir + "/gone.db")) << c.what << ": nothing made through the link";
        EXPECT_TRUE(DamagedCopies().empty()) << c.what;
    }
}

TEST_F(KeyValueStoreFile, EveryRecoveryKeepsItsOwnDamagedCopy) {
    for (const char* garbage : {"first damaged file", "second damaged file"}) {
        // Replaces the whole file, including the fresh store that the first round left at the
        // path.
        WriteBytes(m_path, garbage);
        ::testing::internal::CaptureStderr();
        KeyValueStore::OpenFile(m_path).reset();
        ::testing::internal::GetCapturedStderr();
    }
    // Both recoveries fall within the same second; neither copy overwrote the other.
    std::vector<std::string> contents;
    for (const std::string& p : DamagedCopies()) contents.push_back(ReadBytes(p));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(KeyValueStoreFile, FileDamagedWhileOpenIsRewrittenFromMemoryOnSave) {
    auto store = KeyValueStore::OpenFile(m_path);
    store->SetInt("coins", 500);
    store->SetString("date_time", "123");
    ASSERT_TRUE(store->Save());

    // Something outside the game overwrites the file in place.
    {
        std::fstream f(m_path, std::ios::binary | std::ios::in | std::ios::out);
        // These 200 bytes cover the 100-byte SQLite header at the start, while the rest of the
        // file stays.
        f << std::string(200, '\x11');
    }
    store->SetInt("hints_left", 2);
    ::testing::internal::CaptureStderr();
    // The save finds the file damaged, moves it aside and writes a new one. That one must hold
    // coins and date_time too, which were saved before and are not pending, so everything in
    // memory is written out and not just hints_left.
    EXPECT_TRUE(store->Save());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(DamagedCopies().size(), 1u);
    store.reset();

    auto again = KeyValueStore::OpenFile(m_path);
    EXPECT_EQ(again->GetInt("coins"), 500);
    EXPECT_EQ(again->GetString("date_time"), "123");
    EXPECT_EQ(again->GetInt("hints_left"), 2);
}

TEST_F(KeyValueStoreFile, StoreHeldByAnotherConnectionIsNotTakenForDamaged) {
    {
        auto store = KeyValueStore::OpenFile(m_path);
        store->SetInt("coins", 500);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps the store out of a file that is not damaged. Moving it aside
    // would lose the player's progress, so the store falls back to memory and leaves the file
    // where it is.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    ::testing::internal::CaptureStderr();
    auto store = KeyValueStore::OpenFile(m_path);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(DamagedCopies().empty());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(store->LastMessage(), "");
    store.reset();

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(KeyValueStore::OpenFile(m_path)->GetInt("coins"), 500);
}

TEST_F(KeyValueStoreFile, UnopenableFileLeavesAWorkingMemoryStore) {
    // The folder is not created for the store: the path still does not exist at the end.
    const std::string path = m_dir + "/missing/folder/prefs.db";
    ::testing::internal::CaptureStderr();
    auto store = KeyValueStore::OpenFile(path);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(store->LastMessage().find(path), std::string::npos);
    EXPECT_NE(log.find(path), std::string::npos);
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->Save());  // nothing is kept
    EXPECT_FALSE(fs::exists(path));
}

TEST(KeyValueStoreMemory, BehavesLikeAFileStore) {
    auto store = KeyValueStore::OpenMemory();
    // Unlike the memory store that replaces an unusable file, one asked for as such counts as
    // persistent and its Save succeeds.
    EXPECT_TRUE(store->IsPersistent());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    store->SetInt("a", 2);
    store->SetString("b", "x");
    store->Abandon();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->HasKey("b"));
    store->DeleteAll();
    // The wipe is saved this time, so Abandon goes back to an empty store, not to the earlier
    // value.
    EXPECT_TRUE(store->Save());
    store->Abandon();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->LastMessage(), "");
}

}  // namespace

#include "engine/store/KeyValueStore.h"

#include <algorithm>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

// Durability. The file runs with a rollback journal (journal_mode DELETE) and synchronous EXTRA.
// Saves are rare (a handful per level), so WAL's cheaper commits buy little, while a rollback
// journal leaves the store as one file at rest, which keeps moving a damaged store aside exact.
// In this mode a transaction commits when its journal is unlinked; FULL syncs the journal and the
// database but not the folder that held the journal, so a power cut right after a commit could
// bring the journal back and roll the save back. EXTRA adds that folder sync, which makes every
// successful Save() durable.

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

constexpr int kApplicationId = 0x4B565331;  // marks the file as one of our stores
constexpr int kLayoutVersion = 1;

enum Status { kUsable = 0, kDamaged = 1, kUnusable = 2 };

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return m_rc == SQLITE_OK && m_stmt != nullptr; }
    int PrepareCode() const { return m_rc; }
    sqlite3_stmt* Get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

// Runs one statement that needs no parameters, ignoring any rows it returns.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int QueryInt(sqlite3* db, const char* sql, long long& out) {
    Statement st(db, sql);
    if (!st.Ok()) return st.PrepareCode() == SQLITE_OK ? SQLITE_ERROR : st.PrepareCode();
    const int rc = sqlite3_step(st.Get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(st.Get(), 0);
    return SQLITE_OK;
}

std::string ColumnBytes(sqlite3_stmt* st, int col) {
    const void* p = sqlite3_column_blob(st, col);
    const int n = sqlite3_column_bytes(st, col);
    if (!p || n <= 0) return {};
    return std::string(static_cast<const char*>(p), static_cast<size_t>(n));
}

void BindBytes(sqlite3_stmt* st, int index, const std::string& bytes) {
    // A non-null pointer keeps an empty string an empty value rather than NULL.
    sqlite3_bind_blob(st, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool PathPresent(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool IsBrokenLink(const std::string& path) {
    std::error_code ec;
    namespace fs = std::filesystem;
    return fs::is_symlink(fs::symlink_status(path, ec)) && !fs::exists(fs::status(path, ec));
}

// Start keys past a damaged stretch of the key order, in rising order: the last key read with its
// last byte raised step by step, then the same one byte further up, and so on. The first of them
// that lies beyond the damage lands on a readable page.
std::vector<std::string> KeysPast(const std::string& last) {
    std::vector<std::string> out;
    for (size_t len = last.size(); len >= 1; --len) {
        const std::string prefix = last.substr(0, len - 1);
        for (int b = static_cast<unsigned char>(last[len - 1]) + 1; b <= 0xff; ++b)
            out.push_back(prefix + static_cast<char>(b));
    }
    if (last.empty())
        for (int b = 0; b <= 0xff; ++b) out.push_back(std::string(1, static_cast<char>(b)));
    return out;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& path) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->m_path = path;
    store->OpenOrRecover();
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->m_path = ":memory:";
    store->m_memory = true;
    store->OpenOrRecover();
    return store;
}

KeyValueStore::~KeyValueStore() {
    if (HasUnsavedChanges()) Save();
    CloseDatabase();
    ReleaseLock();
}

// ---------------------------------------------------------------------------------------------
// One owner at a time

bool KeyValueStore::TakeLock(std::string& reason) {
    // The lock lives on a file of its own beside the store, which is never moved aside or
    // replaced, so every instance locks the same file whatever happens to the store.
    const std::string lockPath = m_path + ".lock";
    m_lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lockFd < 0) {
        // A folder we cannot write in: SQLite will say so about the store itself.
        return true;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) return true;
    const int err = errno;
    ReleaseLock();
    if (err == EWOULDBLOCK) {
        m_heldElsewhere = true;
        reason = "in use by another running copy of the game, which keeps the progress";
    } else {
        reason = std::string("cannot be locked: ") + std::strerror(err);
    }
    return false;
}

void KeyValueStore::ReleaseLock() {
    if (m_lockFd >= 0) ::close(m_lockFd);  // closing drops the lock
    m_lockFd = -1;
}

// ---------------------------------------------------------------------------------------------
// Opening and recovery

void KeyValueStore::OpenOrRecover() {
    if (m_memory) return;  // what a Save keeps is a copy of the values, no database

    std::string reason;
    if (IsBrokenLink(m_path)) {
        // Whatever the link pointed at is gone (an unmounted disk, a moved folder); a fresh store
        // made through it would hide that until the old one came back.
        reason = "a link to a file that does not exist";
    } else if (!TakeLock(reason)) {
        // reason says who holds it
    } else if (OpenDatabase(m_path)) {
        const int status = PrepareSchemaAndLoad();
        if (status == kUsable) return;
        reason = sqlite3_errmsg(m_db);
        if (status == kDamaged) {
            std::unordered_map<std::string, Value> salvaged;
            Salvage(salvaged);
            CloseDatabase();
            reason = "damaged and could not be moved aside";
            if (MoveAside(salvaged.size())) {
                if (OpenDatabase(m_path) && PrepareSchemaAndLoad() == kUsable) {
                    if (!salvaged.empty()) {
                        m_values = std::move(salvaged);
                        MarkEverythingDirty();
                        Save();
                    }
                    return;
                }
                reason = m_db ? sqlite3_errmsg(m_db) : "cannot open";
            }
        }
    } else {
        reason = m_db ? sqlite3_errmsg(m_db) : "cannot open";
    }
    CloseDatabase();
    ReleaseLock();

    // Keep the game running on a store that forgets everything at exit.
    m_persistent = false;
    m_values.clear();
    if (OpenDatabase(":memory:")) PrepareSchemaAndLoad();
    Note("progress store " + m_path + " cannot be used (" + reason + "); progress will not be kept");
}

bool KeyValueStore::OpenDatabase(const std::string& target) {
    CloseDatabase();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(target.c_str(), &m_db, flags, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(m_db, 2000);
    return true;
}

void KeyValueStore::CloseDatabase() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int KeyValueStore::PrepareSchemaAndLoad() {
    auto classify = [](int rc) { return IsDamageCode(rc) ? kDamaged : kUnusable; };

    // The first statements read the file header, so a file that is not a database fails here.
    int rc = Exec(m_db, "PRAGMA journal_mode=DELETE");
    if (rc != SQLITE_OK) return classify(rc);
    rc = Exec(m_db, "PRAGMA synchronous=EXTRA");
    if (rc != SQLITE_OK) return classify(rc);

    {
        Statement check(m_db, "PRAGMA quick_check");
        if (!check.Ok()) return classify(check.PrepareCode());
        rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) return classify(rc);
        const std::string verdict = ColumnBytes(check.Get(), 0);
        if (verdict != "ok") return kDamaged;
    }

    long long appId = 0, version = 0, objects = 0;
    if ((rc = QueryInt(m_db, "PRAGMA application_id", appId)) != SQLITE_OK) return classify(rc);
    if ((rc = QueryInt(m_db, "PRAGMA user_version", version)) != SQLITE_OK) return classify(rc);
    if ((rc = QueryInt(m_db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) return classify(rc);

    if (appId == 0 && version == 0 && objects == 0) {
        // A new (or empty) file: lay it out in one transaction.
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, int_value INTEGER, text_value BLOB) WITHOUT ROWID;"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) +
            ";"
            "PRAGMA user_version=" +
            std::to_string(kLayoutVersion) +
            ";"
            "COMMIT;";
        rc = Exec(m_db, create.c_str());
        if (rc != SQLITE_OK) {
            if (!sqlite3_get_autocommit(m_db)) Exec(m_db, "ROLLBACK");
            return classify(rc);
        }
    } else if (appId != kApplicationId || version != kLayoutVersion) {
        return kDamaged;  // some other database, or a layout we do not know
    }

    std::unordered_map<std::string, Value> loaded;
    const int status = LoadAll(loaded);
    if (status != kUsable) return status;
    m_values = std::move(loaded);
    m_dirty.clear();
    m_clearPending = false;
    return kUsable;
}

// Reads every row: kDamaged when the table is missing or a row is malformed.
int KeyValueStore::LoadAll(std::unordered_map<std::string, Value>& into) {
    Statement st(m_db, "SELECT key, int_value, text_value FROM prefs");
    if (!st.Ok()) {
        // A missing table or column is a layout we cannot read.
        const int rc = st.PrepareCode();
        return IsDamageCode(rc) || (rc & 0xff) == SQLITE_ERROR ? kDamaged : kUnusable;
    }
    int rc;
    while ((rc = sqlite3_step(st.Get())) == SQLITE_ROW) {
        sqlite3_stmt* s = st.Get();
        if (sqlite3_column_type(s, 0) == SQLITE_NULL) return kDamaged;
        const int intType = sqlite3_column_type(s, 1);
        const int textType = sqlite3_column_type(s, 2);
        std::string key = ColumnBytes(s, 0);
        if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 1);
            if (v < INT_MIN || v > INT_MAX) return kDamaged;
            into[std::move(key)] = static_cast<int>(v);
        } else if (intType == SQLITE_NULL && (textType == SQLITE_BLOB || textType == SQLITE_TEXT)) {
            into[std::move(key)] = ColumnBytes(s, 2);
        } else {
            return kDamaged;
        }
    }
    if (rc == SQLITE_DONE) return kUsable;
    return IsDamageCode(rc) ? kDamaged : kUnusable;
}

// Reads what can still be read from a damaged store of our layout, in key order. A scan that
// meets a page it cannot read starts again at the smallest key past the damage it can find: a
// seek to a key fails while the key lies on the damaged page, and works once it lies beyond, so
// the start is narrowed a byte at a time. Rows that are malformed themselves are left out.
void KeyValueStore::Salvage(std::unordered_map<std::string, Value>& into) {
    long long appId = 0, version = 0;
    if (QueryInt(m_db, "PRAGMA application_id", appId) != SQLITE_OK || appId != kApplicationId) return;
    if (QueryInt(m_db, "PRAGMA user_version", version) != SQLITE_OK || version != kLayoutVersion) return;
    Statement st(m_db, "SELECT key, int_value, text_value FROM prefs WHERE key >= ?1 ORDER BY key");
    if (!st.Ok()) return;
    int budget = 200000;  // seeks; a store is a few hundred keys, so only a wrecked file runs out
    auto seek = [&](const std::string& from) {
        --budget;
        sqlite3_reset(st.Get());
        BindBytes(st.Get(), 1, from);
        return sqlite3_step(st.Get());
    };
    auto readable = [](int rc) { return rc == SQLITE_ROW || rc == SQLITE_DONE; };

    std::string last;
    bool any = false;
    std::string from;
    while (budget > 0) {
        int rc = seek(from);
        for (; rc == SQLITE_ROW; rc = sqlite3_step(st.Get())) {
            sqlite3_stmt* s = st.Get();
            std::string key = ColumnBytes(s, 0);
            if (any && key <= last) continue;
            last = key;
            any = true;
            const int intType = sqlite3_column_type(s, 1);
            const int textType = sqlite3_column_type(s, 2);
            if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
                const sqlite3_int64 v = sqlite3_column_int64(s, 1);
                if (v >= INT_MIN && v <= INT_MAX) into[std::move(key)] = static_cast<int>(v);
            } else if (intType == SQLITE_NULL && (textType == SQLITE_BLOB || textType == SQLITE_TEXT)) {
                into[std::move(key)] = ColumnBytes(s, 2);
            }
        }
        if (rc == SQLITE_DONE) return;  // read to the end from here

        // A first start past the damage: keys that share less and less of the last one read.
        std::string lo = any ? last : std::string();
        std::string hi;
        bool found = false;
        for (const std::string& start : KeysPast(lo)) {
            if (budget <= 0) return;
            if (readable(seek(start))) {
                hi = start;
                found = true;
                break;
            }
            lo = start;
        }
        if (!found) return;
        // Everything between lo (damaged) and hi (readable) begins with lo: narrow it down.
        for (int depth = 0; depth < 64 && budget > 0; ++depth) {
            int b = 0;
            while (b <= 0xff && budget > 0 && !readable(seek(lo + static_cast<char>(b)))) ++b;
            if (b > 0xff || budget <= 0) break;
            hi = lo + static_cast<char>(b);
            if (b == 0) break;  // nothing lies between lo and lo + "\0"
            lo += static_cast<char>(b - 1);
        }
        from = hi;
    }
}

bool KeyValueStore::MoveAside(size_t carriedOver) {
    const std::string base = m_path + ".damaged-" + TimeStamp();
    std::string target = base;
    for (int n = 2; PathPresent(target) || PathPresent(target + "-journal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(m_path.c_str(), target.c_str()) != 0) {
        Note("progress store " + m_path + " is damaged and could not be moved aside");
        return false;
    }
    // Leftover journals belong to the damaged file; next to a fresh file they would be replayed.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string side = m_path + suffix;
        if (PathPresent(side) && std::rename(side.c_str(), (target + suffix).c_str()) != 0) {
            Note("progress store " + m_path + " is damaged and its journal " + side + " could not be moved aside");
            return false;
        }
    }
    if (carriedOver == 0) {
        Note("progress store " + m_path + " was damaged; moved aside to " + target + "; starting fresh");
    } else {
        Note("progress store " + m_path + " was damaged; moved aside to " + target + "; the " +
             std::to_string(carriedOver) + " keys that could be read were carried over");
    }
    return true;
}

void KeyValueStore::Note(const std::string& message) {
    m_lastMessage = message;
    std::fprintf(stderr, "%s\n", message.c_str());
}

// ---------------------------------------------------------------------------------------------
// Values

int KeyValueStore::GetInt(const std::string& key, int def) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

bool KeyValueStore::HasKey(const std::string& key) const { return m_values.count(key) != 0; }

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool KeyValueStore::IsString(const std::string& key) const {
    auto it = m_values.find(key);
    return it != m_values.end() && std::holds_alternative<std::string>(it->second);
}

void KeyValueStore::Touch(const std::string& key) { m_dirty.insert(key); }

void KeyValueStore::SetInt(const std::string& key, int value) {
    m_values[key] = value;
    Touch(key);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
    Touch(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    // A key missing from memory is missing from the file too, or its deletion is already pending.
    if (m_values.erase(key) != 0) Touch(key);
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    m_dirty.clear();
    m_clearPending = true;
}

bool KeyValueStore::HasUnsavedChanges() const { return m_clearPending || !m_dirty.empty(); }

// ---------------------------------------------------------------------------------------------
// Saving

void KeyValueStore::MarkEverythingDirty() {
    m_clearPending = true;
    m_dirty.clear();
    for (const auto& [key, value] : m_values) m_dirty.insert(key);
}

// One transaction with every pending change. Returns SQLITE_OK, or the code of the step that
// failed (the transaction is then rolled back and the changes stay pending).
int KeyValueStore::WriteChanges(std::string& error) {
    if (!HasUnsavedChanges()) return SQLITE_OK;
    if (!m_db) {
        error = "not open";
        return SQLITE_CANTOPEN;
    }

    int rc = SQLITE_OK;
    auto fail = [this, &error](int code) {
        error = sqlite3_errmsg(m_db);
        if (!sqlite3_get_autocommit(m_db)) Exec(m_db, "ROLLBACK");
        return code;
    };

    if ((rc = Exec(m_db, "BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc);
    if (m_clearPending && (rc = Exec(m_db, "DELETE FROM prefs")) != SQLITE_OK) return fail(rc);

    Statement put(m_db, "INSERT OR REPLACE INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3)");
    if (!put.Ok()) return fail(put.PrepareCode());
    Statement del(m_db, "DELETE FROM prefs WHERE key = ?1");
    if (!del.Ok()) return fail(del.PrepareCode());

    for (const std::string& key : m_dirty) {
        auto it = m_values.find(key);
        sqlite3_stmt* st = nullptr;
        if (it == m_values.end()) {
            if (m_clearPending) continue;  // already gone with the rest
            st = del.Get();
            BindBytes(st, 1, key);
        } else {
            st = put.Get();
            BindBytes(st, 1, key);
            if (const int* v = std::get_if<int>(&it->second)) {
                sqlite3_bind_int(st, 2, *v);
                sqlite3_bind_null(st, 3);
            } else {
                sqlite3_bind_null(st, 2);
                BindBytes(st, 3, std::get<std::string>(it->second));
            }
        }
        rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) return fail(rc);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if ((rc = Exec(m_db, "COMMIT")) != SQLITE_OK) return fail(rc);
    return SQLITE_OK;
}

bool KeyValueStore::Save() {
    if (!HasUnsavedChanges()) return m_persistent;
    if (m_memory) {
        m_saved = m_values;
        m_dirty.clear();
        m_clearPending = false;
        return true;
    }

    std::string error;
    int rc = WriteChanges(error);
    if (rc != SQLITE_OK && IsDamageCode(rc) && !m_memory && m_persistent) {
        // The file went bad while we held it: everything we know is in memory, so move the
        // file aside and write all of it into a fresh one.
        CloseDatabase();
        if (MoveAside() && OpenDatabase(m_path)) {
            std::unordered_map<std::string, Value> keep = std::move(m_values);
            const bool fresh = PrepareSchemaAndLoad() == kUsable;
            m_values = std::move(keep);
            MarkEverythingDirty();
            rc = fresh ? WriteChanges(error) : SQLITE_CANTOPEN;
            if (!fresh) error = sqlite3_errmsg(m_db);
        } else {
            error = "damaged and could not be replaced";
        }
    }
    if (rc != SQLITE_OK) {
        Note("progress store " + m_path + " could not be saved (" + error + "); will try again");
        return false;
    }
    m_dirty.clear();
    m_clearPending = false;
#ifdef __EMSCRIPTEN__
    // The browser's files live in memory: the page writes them to its persistent storage now.
    if (m_persistent && !m_memory)
        EM_ASM({
            if (Module.voltinaSyncFiles) Module.voltinaSyncFiles();
        });
#endif
    return m_persistent;
}

void KeyValueStore::Abandon() {
    m_dirty.clear();
    m_clearPending = false;
    std::unordered_map<std::string, Value> saved;
    if (m_memory) {
        m_values = m_saved;
    } else if (m_db && LoadAll(saved) == kUsable) {
        m_values = std::move(saved);
    } else {
        m_values.clear();
    }
}

}  // namespace eng

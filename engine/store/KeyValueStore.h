#pragma once
// Persistent key-value store of 32-bit integers and strings, kept in one SQLite file.
//
// Reads are answered from an in-memory copy; writes change that copy at once and reach the
// file in one transaction on Save() (and when the store is destroyed). Whatever a Save()
// reported as written survives a crash or a power cut.
//
// One key holds one value, either an integer or a string: GetInt of a key that holds a string
// returns the default, and so does GetString of a key that holds an integer.
//
// A file that is not a store of ours (not a database, corrupt, another layout) is never
// deleted: it is renamed to "<path>.damaged-<YYYYmmdd-HHMMSS>" and the store starts afresh.
// A store of ours with damaged pages first gives up every key that can still be read; those go
// into the fresh file.
//
// One store object owns a file at a time: it holds an advisory lock (flock) on "<path>.lock"
// while it lives. A second one opened on the same path, in this process or another, works in
// memory only and says so (IsHeldElsewhere, LastMessage); so does a store whose path is a
// broken link, a folder, or a file that cannot be opened.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;

namespace eng {

class KeyValueStore {
public:
    // Opens the store file, creating it when absent. Never fails: when the file cannot be
    // opened at all (missing folder, no permission, locked) the store keeps its values in
    // memory only, Save() returns false and LastMessage() tells why.
    static std::unique_ptr<KeyValueStore> OpenFile(const std::string& path);
    // A store that lives in memory only; Save() behaves as for a file and returns true.
    static std::unique_ptr<KeyValueStore> OpenMemory();

    ~KeyValueStore();  // saves what is unsaved
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int GetInt(const std::string& key, int def = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    // Every key held, in alphabetical order, and whether a key holds a text.
    std::vector<std::string> Keys() const;
    bool IsString(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Makes every change since the last Save durable. Returns false when the changes could not
    // be written (they stay pending and the next Save tries again) or the store is memory-only
    // because its file could not be opened.
    bool Save();
    // True when a Save() would have something to write.
    bool HasUnsavedChanges() const;
    // The latest notice about the file (recovery from damage, a failed save), empty if none.
    const std::string& LastMessage() const { return m_lastMessage; }
    const std::string& Path() const { return m_path; }
    // False when the store was opened with OpenFile but its file could not be used.
    bool IsPersistent() const { return m_persistent; }
    // True when the file could not be used because another store object owns it.
    bool IsHeldElsewhere() const { return m_heldElsewhere; }

    // Test hook standing for a crash: forgets every change since the last Save and reloads what
    // the file holds; the destructor then has nothing to write.
    void Abandon();

private:
    using Value = std::variant<int, std::string>;

    KeyValueStore() = default;
    void OpenOrRecover();
    bool OpenDatabase(const std::string& target);
    void CloseDatabase();
    // 0 = usable, 1 = damaged (move aside), 2 = cannot be used for another reason.
    int PrepareSchemaAndLoad();
    int LoadAll(std::unordered_map<std::string, Value>& into);
    bool MoveAside(size_t carriedOver = 0);
    void Salvage(std::unordered_map<std::string, Value>& into);
    bool TakeLock(std::string& reason);
    void ReleaseLock();
    int WriteChanges(std::string& error);
    void MarkEverythingDirty();
    void Note(const std::string& message);
    void Touch(const std::string& key);

    std::string m_path;  // ":memory:" for a memory store
    bool m_memory = false;
    bool m_persistent = true;
    bool m_heldElsewhere = false;
    int m_lockFd = -1;
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, Value> m_values;
    std::unordered_map<std::string, Value> m_saved;  // a memory store's values as of its last Save
    std::unordered_set<std::string> m_dirty;         // keys changed (set or deleted) since the last Save
    bool m_clearPending = false;                     // DeleteAll since the last Save
    std::string m_lastMessage;
};

}  // namespace eng

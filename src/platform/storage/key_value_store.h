#pragma once
// The persistent store of strings and integers: one SQLite database file holding one table,
// key -> string or integer.
//
// Contract: writes (Set*, DeleteKey, DeleteAll) are staged in memory and reads see them at once;
// Save() commits everything staged in one transaction, so the file holds either all of it or
// none of it, whenever the process stops. A failed Save keeps what was staged, for a later one.
// Destroying the store saves what is still staged (a failure is logged, not thrown).
// Staging a key written before reuses that key's memory, so saving the same records again and
// again allocates nothing once their texts have grown to their size (SQLite's own work aside).
// A key holds one kind of value: GetInt of a string (or GetString of an integer) gives the
// fallback. Values written by other programs are read where they can be: a blob as the text
// it holds, a real number that is a whole 32-bit number as that integer; any other value (a
// fraction, an integer beyond 32 bits) is kept but reads as neither kind, and DescribeValue
// says what it is. Keys and values reach SQL only as bound parameters. Main thread only.
//
// Opening checks the file (SQLite's integrity check, the table of values and its key). A
// table that lost its primary key is rebuilt in place. A file that cannot be opened, is not a
// database, fails the check or lacks the table is replaced by a copy of what can still be read
// from it and kept beside it, dated (store_recovery.h); Recovery() then says what happened, so
// that the player can be told once.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/store_recovery.h"
#include "platform/storage/store_salvage.h"

struct sqlite3;

namespace Platform {

/// The store file could not be opened, read or written; the message names the file.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyValueStore {
public:
    /// The name SQLite gives a database that lives only in memory (for tests).
    static constexpr std::string_view InMemory = ":memory:";
    /// The file name of the store inside the data folder.
    static constexpr std::string_view FileName = "store.sqlite3";

    /// Opens (or creates) the database file `file`, or an in-memory one for InMemory, recovering
    /// a damaged file as described above (`recoveryHook` sees each step). Throws StorageError
    /// naming the file when it cannot be used even so: its folder is missing or not writable,
    /// it is a folder, another program holds it, or the damaged file cannot be replaced.
    explicit KeyValueStore(const std::filesystem::path& file, const RecoveryHook& recoveryHook = {});

    /// Opens `folder`/FileName, creating the folder first when it is missing.
    static KeyValueStore InFolder(const std::filesystem::path& folder);

    /// A moved-from store may only be destroyed.
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) = delete;
    ~KeyValueStore();

    /// The string under `key`, or none when the key is absent or holds an integer.
    std::optional<std::string> FindString(std::string_view key) const;
    /// The string under `key`, or `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The integer under `key`, or none when the key is absent or holds a string.
    std::optional<std::int32_t> FindInt(std::string_view key) const;
    /// The integer under `key`, or `fallback`.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    /// True when `key` holds a value, readable or not.
    bool HasKey(std::string_view key) const;
    /// True when `key` holds exactly the string `text` (compared in place: nothing is copied).
    bool HoldsString(std::string_view key, std::string_view text) const;
    /// What `key` holds, for messages: "a text", "an integer", "a real number 5.5", "nothing".
    std::string DescribeValue(std::string_view key) const;

    /// What opening did with a damaged file, if it had to replace it.
    const std::optional<StoreRecovery>& Recovery() const { return _recovery; }

    /// Stages `value` as the string under `key`, replacing any earlier value.
    void SetString(std::string_view key, std::string_view value);
    /// Stages `value` as the integer under `key`, replacing any earlier value.
    void SetInt(std::string_view key, std::int32_t value);
    /// Stages the removal of `key`.
    void DeleteKey(std::string_view key);
    /// Stages the removal of every key.
    void DeleteAll();

    /// True when writes are staged and not yet saved.
    bool HasUnsavedChanges() const;
    /// Commits every staged write in one transaction. Throws StorageError naming the file.
    void Save();

    /// The file this store was opened on (InMemory for an in-memory store).
    const std::filesystem::path& File() const { return _file; }

private:
    struct Deleted {};
    /// A stored value of no kind this store reads, described.
    struct Unreadable {
        std::string description;
    };
    using StagedValue = std::variant<Deleted, std::string, std::int32_t>;
    /// A key's latest write; kept after it is saved (no longer pending), so that the key's next
    /// write reuses its memory.
    struct Staged {
        StagedValue value;
        bool pending = true;
    };
    using StoredValue = std::variant<std::monostate, std::string, std::int32_t, Unreadable>;
    struct Connection;
    struct Entry {
        std::string key;
        SalvagedValue value;
    };

    /// Opens the file and checks it; the fault that makes it unusable, if any.
    std::optional<std::string> Open();
    std::optional<std::string> CheckIntegrity() const;
    std::optional<std::string> CheckTable();
    static std::string Damage(sqlite3* database);
    std::vector<Entry> ReadableEntries() const;
    void WriteCopy(const std::filesystem::path& copy, const std::vector<Entry>& entries) const;

    StoredValue Read(std::string_view key) const;
    /// The pending write of `key`, if any.
    const StagedValue* Pending(std::string_view key) const;
    /// The entry for a new write of `key`, pending.
    Staged& Stage(std::string_view key);
    StoredValue ReadCommitted(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    std::optional<StoreRecovery> _recovery;
    std::map<std::string, Staged, std::less<>> _staged;
    std::size_t _pendingCount = 0;
    bool _deleteAllStaged = false;
};

} // namespace Platform

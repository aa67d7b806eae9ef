#pragma once
// The persistent store of strings and integers: one SQLite database file holding one table,
// key -> string or integer.
//
// Contract: writes (Set*, DeleteKey, DeleteAll) are staged in memory and reads see them at once;
// Save() commits everything staged in one transaction, so the file holds either all of it or
// none of it, whenever the process stops. A failed Save keeps what was staged, for a later one.
// Destroying the store saves what is still staged (a failure is logged, not thrown).
// A key holds one kind of value: GetInt of a string (or GetString of an integer) gives the
// fallback; values of other kinds, written by other programs, count as absent. Keys and values
// reach SQL only as bound parameters. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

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

    /// Opens (or creates) the database file `file`, or an in-memory one for InMemory.
    /// Throws StorageError naming the file when it cannot be opened or is not a database.
    explicit KeyValueStore(const std::filesystem::path& file);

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
    /// True when `key` holds a value of either kind.
    bool HasKey(std::string_view key) const;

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
    using StagedValue = std::variant<Deleted, std::string, std::int32_t>;
    using StoredValue = std::variant<std::monostate, std::string, std::int32_t>;
    struct Connection;

    StoredValue Read(std::string_view key) const;
    StoredValue ReadCommitted(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    std::map<std::string, StagedValue, std::less<>> _staged;
    bool _deleteAllStaged = false;
};

} // namespace Platform

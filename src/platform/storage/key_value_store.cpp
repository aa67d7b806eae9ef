/*
 * Layers staged writes over a SQLite table. The setters and deletions touch only a map and a
 * delete-all flag; a read looks in the map, then at the flag, then in the table. The constructor
 * opens the file, creates the table, sets the journal mode and prepares the statements that reads
 * and saves reuse. Save replays the flag and then the map inside one transaction, and empties both
 * only once the commit has succeeded, so a failed save changes no answer.
 */
#include "platform/storage/key_value_store.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "platform/log.h"

namespace Platform {
namespace {

// Another process holding the file (a second instance of the game) gets this long to finish.
constexpr int BusyTimeoutMilliseconds = 2000;

// The value column has no declared type, so SQLite keeps each value in the kind it was bound with:
// the text "5" stays text and the integer 5 stays an integer. ReadCommitted relies on this to tell
// them apart.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* JournalSql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* SelectSql = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* UpsertSql = "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)";
constexpr const char* DeleteSql = "DELETE FROM entries WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM entries";
// Takes the write lock at the start, so waiting for another writer happens here, before any staged
// change has been run.
constexpr const char* BeginSql = "BEGIN IMMEDIATE";
constexpr const char* CommitSql = "COMMIT";
constexpr const char* RollbackSql = "ROLLBACK";

constexpr int KeyParameter = 1;
constexpr int ValueParameter = 2;
constexpr int ValueColumn = 0;

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

// SQLite expects file names in UTF-8, while string() on a path uses the platform's narrow
// encoding, which can differ on Windows.
std::string Utf8(const std::filesystem::path& file) {
    const std::u8string text = file.u8string();
    return std::string(text.begin(), text.end());
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// Resets a cached statement and drops its bindings when the use ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator*() const { return _statement; }

private:
    sqlite3_stmt* _statement;
};

int BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
    // SQLITE_STATIC: the text outlives the statement's use, which resets the binding.
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

// Members are destroyed in reverse order, so the statements are finalized before the database
// closes; keep the database first.
struct KeyValueStore::Connection {
    Database database;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    sqlite3* Handle() const { return database.get(); }
};

KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : _file(file), _connection(std::make_unique<Connection>()) {
    sqlite3* opened = nullptr;
    const int openResult = sqlite3_open_v2(Utf8(file).c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the result is checked: SQLite usually hands out a handle even when opening
    // fails, and that handle carries the error message and must still be closed.
    _connection->database.reset(opened);
    if (openResult != SQLITE_OK)
        throw StorageError("Cannot open the key-value store " + Quoted(file) + ": " +
                           (opened ? sqlite3_errmsg(opened) : sqlite3_errstr(openResult)) +
                           ". Check that its folder exists and is writable, or choose another "
                           "data folder with --data-dir.");
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);

    // The first statement reads the file's header: a file that is not a database fails here.
    const int createResult = sqlite3_exec(opened, CreateTableSql, nullptr, nullptr, nullptr);
    if (createResult == SQLITE_NOTADB || createResult == SQLITE_CORRUPT)
        throw StorageError("The key-value store " + Quoted(file) + " is not a database (" +
                           sqlite3_errmsg(opened) +
                           "). Move the file away or delete it to start with an empty store.");
    if (createResult != SQLITE_OK) Fail("Preparing");
    // A write-ahead log with normal sync keeps every commit atomic when the process is killed,
    // and costs one sequential append per save instead of a journal plus two fsyncs; a power
    // cut may drop the latest commits but never leaves a torn one.
    if (sqlite3_exec(opened, JournalSql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Preparing");

    // Used only after the table exists, because preparing a statement that names a missing table
    // fails.
    auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(opened, sql, -1, &prepared, nullptr) != SQLITE_OK)
            Fail("Preparing");
        statement.reset(prepared);
    };
    prepare(_connection->select, SelectSql);
    prepare(_connection->upsert, UpsertSql);
    prepare(_connection->remove, DeleteSql);
    prepare(_connection->removeAll, DeleteAllSql);
}

KeyValueStore KeyValueStore::InFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StorageError("Cannot create the data folder " + Quoted(folder) + ": " +
                           error.message() + ". Choose another data folder with --data-dir.");
    return KeyValueStore(folder / FileName);
}

KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;

KeyValueStore::~KeyValueStore() {
    // The defaulted move empties _connection but leaves _deleteAllStaged as it was, so the pointer
    // has to be tested before the staged state.
    if (!_connection || !HasUnsavedChanges()) return;
    try {
        Save();
    } catch (const StorageError& error) {
        Log::Error(error.what());
    }
}

// Reports the connection's latest error, so it must be called right after the failing SQLite call,
// before another call on the same connection replaces the message.
void KeyValueStore::Fail(std::string_view action) const {
    throw StorageError(std::string(action) + " the key-value store " + Quoted(_file) +
                       " failed: " + sqlite3_errmsg(_connection->Handle()) +
                       ". Check free disk space and the file's permissions.");
}

KeyValueStore::StoredValue KeyValueStore::ReadCommitted(std::string_view key) const {
    // The key is the primary key, so one step finds the row or its absence. Stepping stops there,
    // and the reset at the end of the scope is what ends the read.
    StatementUse use(_connection->select.get());
    if (BindText(*use, KeyParameter, key) != SQLITE_OK) Fail("Reading");
    const int step = sqlite3_step(*use);
    if (step == SQLITE_DONE) return std::monostate{};
    if (step != SQLITE_ROW) Fail("Reading");
    switch (sqlite3_column_type(*use, ValueColumn)) {
    case SQLITE_TEXT: {
        // The text is asked for before its size, so the size counts UTF-8 bytes. Using that size
        // keeps zero bytes inside the string, and the copy is made before the reset invalidates
        // the pointer.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*use, ValueColumn));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(*use, ValueColumn));
        return std::string(text, size);
    }
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(*use, ValueColumn);
        // An integer outside 32 bits counts as absent instead of being cut: 2147483647 is
        // returned, 2147483648 is not.
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::monostate{};
        return static_cast<std::int32_t>(value);
    }
    default:
        // Written by something else than this store: not a value it knows.
        return std::monostate{};
    }
}

KeyValueStore::StoredValue KeyValueStore::Read(std::string_view key) const {
    // A staged entry decides the answer even when it is a deletion. With a = 1 in the file,
    // DeleteAll followed by SetInt of a to 5 reads 5 for a and nothing for the other keys.
    if (auto staged = _staged.find(key); staged != _staged.end()) {
        if (const auto* text = std::get_if<std::string>(&staged->second)) return *text;
        if (const auto* number = std::get_if<std::int32_t>(&staged->second)) return *number;
        return std::monostate{};
    }
    if (_deleteAllStaged) return std::monostate{};
    return ReadCommitted(key);
}

std::optional<std::string> KeyValueStore::FindString(std::string_view key) const {
    StoredValue value = Read(key);
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::nullopt;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::int32_t> KeyValueStore::FindInt(std::string_view key) const {
    const StoredValue value = Read(key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    return std::nullopt;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return FindInt(key).value_or(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(Read(key));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    _staged.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    _staged.insert_or_assign(std::string(key), value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    // Leaves a marker instead of erasing the entry, since erasing would let the value in the file
    // show through again.
    _staged.insert_or_assign(std::string(key), Deleted{});
}

void KeyValueStore::DeleteAll() {
    // Writes staged earlier are superseded and dropped; those made afterwards are staged anew and
    // survive, because Save clears the table first.
    _staged.clear();
    _deleteAllStaged = true;
}

bool KeyValueStore::HasUnsavedChanges() const { return _deleteAllStaged || !_staged.empty(); }

void KeyValueStore::Save() {
    if (!HasUnsavedChanges()) return;
    sqlite3* database = _connection->Handle();
    if (sqlite3_exec(database, BeginSql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Saving");
    try {
        auto run = [&](const StatementUse& use) {
            if (sqlite3_step(*use) != SQLITE_DONE) Fail("Saving");
        };
        // Must come before the loop, or it would wipe the entries just written.
        if (_deleteAllStaged) run(StatementUse(_connection->removeAll.get()));
        for (const auto& [key, staged] : _staged) {
            if (std::holds_alternative<Deleted>(staged)) {
                StatementUse use(_connection->remove.get());
                if (BindText(*use, KeyParameter, key) != SQLITE_OK) Fail("Saving");
                run(use);
                continue;
            }
            StatementUse use(_connection->upsert.get());
            int bound = BindText(*use, KeyParameter, key);
            if (bound == SQLITE_OK) {
                // The text lives in a std::string, so an empty one is bound as empty text and not
                // as NULL, which the column refuses.
                if (const auto* text = std::get_if<std::string>(&staged))
                    bound = BindText(*use, ValueParameter, *text);
                else
                    bound = sqlite3_bind_int64(*use, ValueParameter,
                                               std::get<std::int32_t>(staged));
            }
            if (bound != SQLITE_OK) Fail("Saving");
            run(use);
        }
        if (sqlite3_exec(database, CommitSql, nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail("Saving");
    } catch (...) {
        // Fail has already copied the error message into the exception, so the rollback cannot
        // replace it. The staged state is untouched, and a later Save starts over.
        sqlite3_exec(database, RollbackSql, nullptr, nullptr, nullptr);
        throw;
    }
    _staged.clear();
    _deleteAllStaged = false;
}

} // namespace Platform

/*
 * Keeps texts and 32-bit integers by key in one SQLite table, holding changes in memory until Save
 * commits them in a single transaction. A read looks at the staged change for its key first, then
 * at a staged delete-all, and only then at the committed row through a cached statement. Opening
 * checks the file's integrity and the shape of its table; when a file on disk fails, its readable
 * rows go into a copy that takes its place, and the store is opened once more. The destructor
 * saves whatever is still staged.
 */
#include "platform/storage/key_value_store.h"

#include <sqlite3.h>

#include <cmath>
#include <type_traits>
#include <limits>
#include <system_error>

#include "platform/log.h"

namespace Platform {
namespace {

// Another process holding the file (a second instance of the game) gets this long to finish.
constexpr int BusyTimeoutMilliseconds = 2000;

constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* IntegrityCheckSql = "PRAGMA integrity_check";
constexpr const char* TableInfoSql = "PRAGMA table_info(entries)";
// Positions in a table_info row, counted from 0: the column's name, and its place in the primary
// key.
constexpr int TableInfoName = 1;
constexpr int TableInfoPrimaryKey = 5;
constexpr const char* CountObjectsSql = "SELECT count(*) FROM sqlite_master";
// Rowid order delivers older rows first, so when a key occurs twice ReadableEntries ends up with
// the newer value.
constexpr const char* SelectAllSql = "SELECT key, value FROM entries ORDER BY rowid";
// All in one transaction, so an interruption leaves the old table in place. Rows with a NULL key
// or value are filtered out because the new columns refuse them, and OR REPLACE in rowid order
// lets the newest duplicate win.
constexpr const char* RebuildTableSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE entries_rebuilt (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "INSERT OR REPLACE INTO entries_rebuilt (key, value) SELECT key, value FROM entries "
    "WHERE key IS NOT NULL AND value IS NOT NULL ORDER BY rowid;"
    "DROP TABLE entries;"
    "ALTER TABLE entries_rebuilt RENAME TO entries;"
    "COMMIT";
constexpr const char* JournalSql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* SelectSql = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* UpsertSql = "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)";
constexpr const char* DeleteSql = "DELETE FROM entries WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM entries";
// IMMEDIATE takes the write lock at the start, so another writer is noticed here and not halfway
// through the changes.
constexpr const char* BeginSql = "BEGIN IMMEDIATE";
constexpr const char* CommitSql = "COMMIT";
constexpr const char* RollbackSql = "ROLLBACK";

// SQLite numbers bound parameters from 1 but result columns from 0.
constexpr int KeyParameter = 1;
constexpr int ValueParameter = 2;
constexpr int ValueColumn = 0;

std::string Quoted(const std::filesystem::path& file) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + text + "\"".
    std::string quoted(1, '"');
    quoted += file.string();
    quoted += '"';
    return quoted;
}

// SQLite expects file names in UTF-8, while path::string() gives the platform's narrow encoding,
// which on Windows can differ. The bytes are copied because u8string() returns a string of
// char8_t.
std::string Utf8(const std::filesystem::path& file) {
    const std::u8string text = file.u8string();
    return std::string(text.begin(), text.end());
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// sqlite3_close_v2 accepts a null handle, and with statements still open it delays the close until
// the last one is finalized.
struct DatabaseDeleter {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// Resets a cached statement and drops its bindings when the use ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        // Until the reset, a SELECT that stopped on a row keeps its read transaction open. The
        // reset does not touch bindings, so they are cleared separately; otherwise the cached
        // statement would go on pointing at text of a caller that has returned.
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

// Gives an empty Statement on failure and leaves the error on the connection, where Damage or the
// caller's message picks it up.
Statement PrepareOrNull(sqlite3* database, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK) return nullptr;
    return Statement(prepared);
}

} // namespace

// Members are destroyed in reverse order, so the statements are finalized before the database
// closes. Keep `database` first.
struct KeyValueStore::Connection {
    Database database;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    sqlite3* Handle() const { return database.get(); }
};

KeyValueStore::KeyValueStore(const std::filesystem::path& file, const RecoveryHook& recoveryHook)
    : _file(file), _connection(std::make_unique<Connection>()) {
    const bool onDisk = file != std::filesystem::path(InMemory);
    // This has to come before Open, which creates an empty database when the file is missing and
    // so would hide that a recovery was under way.
    if (onDisk) _recovery = FinishInterruptedRecovery(file, recoveryHook);
    std::optional<std::string> broken = Open();
    if (!broken) return;
    // An in-memory store has no file to put aside or rebuild from.
    if (!onDisk) throw StorageError("The key-value store " + Quoted(file) + " " + *broken + ".");

    // Keep what can be read, put the damaged file aside, and start again from the copy.
    std::vector<Entry> readable = ReadableEntries();
    // Dropping the old connection closes the damaged file before it is moved, as Windows refuses
    // to rename a file that SQLite holds open. The rows must have been read by now, since
    // ReadableEntries uses that connection.
    _connection = std::make_unique<Connection>();
    const std::string stamp = StoreFiles::NewStamp(file);
    try {
        // The copy is written under one name and renamed once complete, so a file with the
        // finished name is whole even if the process dies during the writing.
        WriteCopy(StoreFiles::CopyBeingWritten(file), readable);
        std::filesystem::rename(StoreFiles::CopyBeingWritten(file), StoreFiles::FinishedCopy(file, stamp));
        if (recoveryHook) recoveryHook(RecoveryStep::CopyWritten);
        InstallFinishedCopy(file, stamp, recoveryHook);
    } catch (const std::filesystem::filesystem_error& error) {
        throw StorageError("The key-value store " + Quoted(file) + " " + *broken +
                           ", and it could not be replaced: " + error.what() +
                           ". Check the data folder's permissions, or choose another one with --data-dir.");
    }
    _recovery = StoreRecovery{*broken, StoreFiles::KeptAs(file, stamp), readable.size()};
    // The recovery is tried once: a second fault is thrown, so a disk that keeps failing cannot
    // cause an endless loop.
    if (const std::optional<std::string> still = Open())
        throw StorageError("The key-value store " + Quoted(file) + " " + *still + " even after its recovery.");
}

// Returns nothing when the store is ready, or a phrase that completes "The key-value store "file"
// ...", such as "is damaged (...)", when recovery may help. Faults that replacing the file would
// not cure are thrown as StorageError.
std::optional<std::string> KeyValueStore::Open() {
    sqlite3* opened = nullptr;
    const int openResult = sqlite3_open_v2(Utf8(_file).c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed too, so it
    // is owned before the result is checked. It also carries the error message; it is null only
    // when SQLite could not allocate it.
    _connection->database.reset(opened);
    if (openResult != SQLITE_OK) {
        const std::string reason = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(openResult);
        // Only a file that is there and not a folder is worth setting aside; anything else
        // (a missing or read-only folder) is the data folder's fault.
        std::error_code error;
        if (std::filesystem::is_regular_file(_file, error)) return "cannot be opened (" + reason + ")";
        throw StorageError("Cannot open the key-value store " + Quoted(_file) + ": " + reason +
                           ". Check that its folder exists and is writable, or choose another "
                           "data folder with --data-dir.");
    }
    // Set before the checks below, because they are the first to read the file and may already
    // meet another process's lock.
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);

    // The first statement reads the file's header: a file that is not a database fails here.
    if (std::optional<std::string> fault = CheckIntegrity()) return fault;
    if (std::optional<std::string> fault = CheckTable()) return fault;
    // A write-ahead log with normal sync keeps every commit atomic when the process is killed,
    // and costs one sequential append per save instead of a journal plus two fsyncs; a power
    // cut may drop the latest commits but never leaves a torn one.
    if (sqlite3_exec(opened, JournalSql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Preparing");

    auto prepare = [&](Statement& statement, const char* sql) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(opened, sql, -1, &prepared, nullptr) != SQLITE_OK) Fail("Preparing");
        statement.reset(prepared);
    };
    // The statements are prepared last: preparing fails while the table is missing, and CheckTable
    // creates it in a new file.
    prepare(_connection->select, SelectSql);
    prepare(_connection->upsert, UpsertSql);
    prepare(_connection->remove, DeleteSql);
    prepare(_connection->removeAll, DeleteAllSql);
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::CheckIntegrity() const {
    sqlite3* database = _connection->Handle();
    Statement check = PrepareOrNull(database, IntegrityCheckSql);
    if (!check) return Damage(database);
    std::string problems;
    for (int step = sqlite3_step(check.get()); step != SQLITE_DONE; step = sqlite3_step(check.get())) {
        if (step != SQLITE_ROW) return Damage(database);
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        const std::string text = line ? line : "";
        if (text == "ok") continue;
        if (!problems.empty()) problems += "; ";
        problems += text;
    }
    if (problems.empty()) return std::nullopt;
    return "failed its integrity check (" + problems + ")";
}

// Accepts a table with both columns and `key` as primary key, creates it in an empty database, and
// rebuilds it when only the primary key is missing. Other shapes are returned as a fault, which
// leads to recovery.
std::optional<std::string> KeyValueStore::CheckTable() {
    sqlite3* database = _connection->Handle();
    bool hasKey = false, hasValue = false, keyIsPrimary = false;
    {
        Statement columns = PrepareOrNull(database, TableInfoSql);
        if (!columns) return Damage(database);
        for (int step = sqlite3_step(columns.get()); step == SQLITE_ROW; step = sqlite3_step(columns.get())) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), TableInfoName));
            const std::string column = name ? name : "";
            if (column == "key") {
                hasKey = true;
                // The field is 0 for a column outside the primary key, otherwise its position in
                // the key counted from 1.
                keyIsPrimary = sqlite3_column_int(columns.get(), TableInfoPrimaryKey) == 1;
            }
            if (column == "value") hasValue = true;
        }
    }
    if (!hasKey && !hasValue) {
        Statement objects = PrepareOrNull(database, CountObjectsSql);
        if (!objects || sqlite3_step(objects.get()) != SQLITE_ROW) return Damage(database);
        // A database of something else: not this store's, so it is set aside untouched.
        if (sqlite3_column_int(objects.get(), 0) != 0) return "is a database without the table of saved values";
        // Reached only when the database holds no objects at all, as a newly created file does. An
        // `entries` table with neither column counts as an object and was turned away above.
        if (sqlite3_exec(database, CreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Preparing");
        return std::nullopt;
    }
    if (!hasKey || !hasValue) return "has a table of saved values without its key or value column";
    if (keyIsPrimary) return std::nullopt;
    // Without its primary key every save would add a row: rebuild the table with it, the
    // latest row of each key winning as it did for reads.
    Log::Warning("The key-value store " + Quoted(_file) + " had lost its primary key; it is rebuilt with it.");
    if (sqlite3_exec(database, RebuildTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(database, RollbackSql, nullptr, nullptr, nullptr);
        Fail("Repairing");
    }
    return std::nullopt;
}

// Puts the connection's most recent error into words, so call it directly after the call that
// failed, before another one replaces the error.
std::string KeyValueStore::Damage(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    const std::string message = sqlite3_errmsg(database);
    if (code == SQLITE_NOTADB) return "is not a database (" + message + ")";
    if (code == SQLITE_CORRUPT) return "is damaged (" + message + ")";
    // A locked file may be perfectly healthy, so this throws instead of returning a fault that
    // would have the file replaced.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw StorageError("The key-value store " + Quoted(std::filesystem::path(sqlite3_db_filename(database, "main"))) +
                           " is in use by another program (" + message + "). Close the other copy of the game.");
    return "cannot be read (" + message + ")";
}

// Whatever rows the damaged file still gives: through SQLite as far as it reads, then, for the
// keys it could not reach, from the file's pages themselves.
std::vector<KeyValueStore::Entry> KeyValueStore::ReadableEntries() const {
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> indexOf;
    // A repeated key overwrites the value but keeps its first place: a=1, b=2, a=3 gives a=3, b=2.
    // The key is copied into the index before it is moved into the entry.
    auto keep = [&](std::string key, SalvagedValue value) {
        if (auto found = indexOf.find(key); found != indexOf.end()) {
            entries[found->second].value = std::move(value);
            return;
        }
        indexOf.emplace(key, entries.size());
        entries.push_back(Entry{std::move(key), std::move(value)});
    };
    // There may be no handle at all if opening failed early; the file's pages are then the only
    // source.
    if (sqlite3* database = _connection->Handle()) {
        if (Statement rows = PrepareOrNull(database, SelectAllSql)) {
            while (sqlite3_step(rows.get()) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
                if (!key) continue;
                std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 1));
                switch (sqlite3_column_type(rows.get(), 1)) {
                // Kept in full 64 bits, so the recovery does not cut a number that ReadCommitted
                // would call unreadable.
                case SQLITE_INTEGER: keep(std::move(name), std::int64_t{sqlite3_column_int64(rows.get(), 1)}); break;
                case SQLITE_FLOAT: keep(std::move(name), sqlite3_column_double(rows.get(), 1)); break;
                case SQLITE_TEXT:
                    keep(std::move(name),
                         std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1)), size));
                    break;
                case SQLITE_BLOB: {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), 1));
                    // For a blob of length zero SQLite returns a null pointer, hence the stand-by
                    // empty text.
                    keep(std::move(name), SalvagedBlob{std::string(bytes ? bytes : "", size)});
                    break;
                }
                // NULL values are left out; the copy's value column would refuse them.
                default: break;
                }
            }
        }
    }
    if (_file != std::filesystem::path(InMemory)) {
        // A value SQLite could still read takes precedence over one found in the pages. Since
        // `keep` also adds to the index, the first of several salvaged rows with the same key is
        // the one that stays.
        for (SalvagedRow& row : SalvageRows(_file))
            if (!indexOf.contains(row.key)) keep(std::move(row.key), std::move(row.value));
    }
    return entries;
}

void KeyValueStore::WriteCopy(const std::filesystem::path& copy, const std::vector<Entry>& entries) const {
    std::error_code removeError;
    // A leftover from an interrupted attempt would be opened and added to, because the table is
    // created only if it does not exist. The error is ignored, as the file is normally absent.
    std::filesystem::remove(copy, removeError);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(Utf8(copy).c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owns the handle before the result is checked, and closes it when the function returns or
    // throws, so that the constructor can rename the file.
    Database database(opened);
    auto fail = [&] {
        throw StorageError("Writing the recovered copy " + Quoted(copy) + " of the key-value store failed: " +
                           (opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result)) +
                           ". Check free disk space and the data folder's permissions.");
    };
    if (result != SQLITE_OK) fail();
    if (sqlite3_exec(opened, CreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    // One transaction for all rows avoids a commit for each. Write-ahead logging is not switched
    // on here, so by default the finished copy is a single file that can be renamed on its own.
    if (sqlite3_exec(opened, BeginSql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    Statement insert = PrepareOrNull(opened, UpsertSql);
    if (!insert) fail();
    for (const Entry& entry : entries) {
        // Made anew for each row: its destructor resets the statement, which SQLite requires
        // before new values can be bound.
        StatementUse use(insert.get());
        // Each kind of value is bound as its own SQLite type, so a blob stays a blob and a real
        // number stays real. Text and bytes are not copied; they live in `entries`, which outlasts
        // the step.
        const int bound = std::visit(
            [&](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::int64_t>) return sqlite3_bind_int64(*use, ValueParameter, value);
                else if constexpr (std::is_same_v<Value, double>) return sqlite3_bind_double(*use, ValueParameter, value);
                else if constexpr (std::is_same_v<Value, std::string>) return BindText(*use, ValueParameter, value);
                else
                    return sqlite3_bind_blob64(*use, ValueParameter, value.bytes.data(), value.bytes.size(),
                                               SQLITE_STATIC);
            },
            entry.value);
        if (BindText(*use, KeyParameter, entry.key) != SQLITE_OK || bound != SQLITE_OK || sqlite3_step(*use) != SQLITE_DONE)
            fail();
    }
    if (sqlite3_exec(opened, CommitSql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

KeyValueStore KeyValueStore::InFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StorageError("Cannot create the data folder " + Quoted(folder) + ": " +
                           error.message() + ". Choose another data folder with --data-dir.");
    return KeyValueStore(folder / FileName);
}

KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;

KeyValueStore::~KeyValueStore() {
    // A moved-from store has no connection and nothing to save, so that is tested first.
    if (!_connection || !HasUnsavedChanges()) return;
    try {
        Save();
    } catch (const StorageError& error) {
        // An exception leaving a destructor would end the program, so a failed save is logged and
        // the staged changes are lost.
        Log::Error(error.what());
    }
}

// `action` opens the sentence: Fail("Saving") gives "Saving the key-value store "file" failed:
// ..." followed by the connection's error message.
void KeyValueStore::Fail(std::string_view action) const {
    throw StorageError(std::string(action) + " the key-value store " + Quoted(_file) +
                       " failed: " + sqlite3_errmsg(_connection->Handle()) +
                       ". Check free disk space and the file's permissions.");
}

// Looks only at the database and ignores staged changes. A missing key gives monostate; a row
// whose value is neither text nor a 32-bit integer gives Unreadable with a description, so callers
// can tell it from no row.
KeyValueStore::StoredValue KeyValueStore::ReadCommitted(std::string_view key) const {
    StatementUse use(_connection->select.get());
    if (BindText(*use, KeyParameter, key) != SQLITE_OK) Fail("Reading");
    const int step = sqlite3_step(*use);
    if (step == SQLITE_DONE) return std::monostate{};
    if (step != SQLITE_ROW) Fail("Reading");
    switch (sqlite3_column_type(*use, ValueColumn)) {
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // A blob is read as the text it holds: some tools store text that way.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(*use, ValueColumn));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(*use, ValueColumn));
        // Copied out here because SQLite's pointer is no longer valid once `use` resets the
        // statement.
        return std::string(bytes ? bytes : "", size);
    }
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(*use, ValueColumn);
        // SQLite stores integers in up to 64 bits. 2147483647 is returned as a number, while
        // 2147483648 is described as unreadable and not wrapped round.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return Unreadable{"an integer beyond 32 bits (" + std::to_string(value) + ")"};
        return static_cast<std::int32_t>(value);
    }
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(*use, ValueColumn);
        // A real without a fraction counts as an integer: 5.0 reads as 5, but 5.5 is unreadable.
        // The range test comes before the cast, whose result would be undefined for a larger
        // value, and it also turns away infinity.
        if (std::trunc(value) == value && value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(value);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*use, ValueColumn));
        return Unreadable{"a real number (" + std::string(text ? text : "") + ")"};
    }
    default: return Unreadable{"an empty value"};
    }
}

// Returns null for a key without an unsaved change. Entries that were saved or discarded stay in
// the map with `pending` false, and their old values must not be used.
const KeyValueStore::StagedValue* KeyValueStore::Pending(std::string_view key) const {
    const auto staged = _staged.find(key);
    return staged != _staged.end() && staged->second.pending ? &staged->second.value : nullptr;
}

KeyValueStore::StoredValue KeyValueStore::Read(std::string_view key) const {
    if (const StagedValue* pending = Pending(key)) {
        if (const auto* text = std::get_if<std::string>(pending)) return *text;
        if (const auto* number = std::get_if<std::int32_t>(pending)) return *number;
        // What remains is a staged deletion, which hides the committed row before it is saved.
        return std::monostate{};
    }
    // Checked after the pending entry, so a key set since DeleteAll is still found.
    if (_deleteAllStaged) return std::monostate{};
    return ReadCommitted(key);
}

// Answers as a comparison with Read would, but compares the stored bytes in place and so does not
// copy a long text.
bool KeyValueStore::HoldsString(std::string_view key, std::string_view text) const {
    if (const StagedValue* pending = Pending(key)) {
        const auto* staged = std::get_if<std::string>(pending);
        // A staged integer or deletion leaves `staged` null, which gives false.
        return staged && *staged == text;
    }
    if (_deleteAllStaged) return false;
    StatementUse use(_connection->select.get());
    if (BindText(*use, KeyParameter, key) != SQLITE_OK) Fail("Reading");
    const int step = sqlite3_step(*use);
    if (step == SQLITE_DONE) return false;
    if (step != SQLITE_ROW) Fail("Reading");
    const int type = sqlite3_column_type(*use, ValueColumn);
    // Blobs count as text here just as in ReadCommitted; the two must agree.
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) return false;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(*use, ValueColumn));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(*use, ValueColumn));
    return std::string_view(bytes ? bytes : "", size) == text;
}

// Empty for a missing key, for an integer and for an unreadable value alike; HasKey and
// DescribeValue tell these apart.
std::optional<std::string> KeyValueStore::FindString(std::string_view key) const {
    StoredValue value = Read(key);
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::nullopt;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

// No conversion takes place: a stored text "12" is not an integer and gives an empty result.
std::optional<std::int32_t> KeyValueStore::FindInt(std::string_view key) const {
    const StoredValue value = Read(key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    return std::nullopt;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return FindInt(key).value_or(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    // True for an unreadable value as well, as the row is there even though neither FindString nor
    // FindInt returns it.
    return !std::holds_alternative<std::monostate>(Read(key));
}

std::string KeyValueStore::DescribeValue(std::string_view key) const {
    const StoredValue value = Read(key);
    if (std::holds_alternative<std::string>(value)) return "a text";
    if (std::holds_alternative<std::int32_t>(value)) return "an integer";
    if (const auto* unreadable = std::get_if<Unreadable>(&value)) return unreadable->description;
    return "nothing";
}

// Finds or makes the entry for a key and counts it as pending once: setting "a" twice leaves the
// count at 1. A reused entry still holds its earlier value, so the caller has to assign a new one.
KeyValueStore::Staged& KeyValueStore::Stage(std::string_view key) {
    auto staged = _staged.find(key);
    if (staged == _staged.end()) staged = _staged.emplace(std::string(key), Staged{}).first;
    else if (!staged->second.pending) staged->second.pending = true;
    else return staged->second;
    ++_pendingCount;
    return staged->second;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    StagedValue& staged = Stage(key).value;
    // When the entry already holds a text its buffer is reused, even if that text has been saved;
    // an integer or a deletion is replaced by an empty string first.
    auto* text = std::get_if<std::string>(&staged);
    if (!text) text = &staged.emplace<std::string>();
    // Room to grow by half, so that a record a few characters longer next time still fits.
    if (value.size() > text->capacity()) text->reserve(value.size() + value.size() / 2);
    text->assign(value);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) { Stage(key).value = value; }

// The key need not exist: on Save the DELETE then simply matches no row.
void KeyValueStore::DeleteKey(std::string_view key) { Stage(key).value = Deleted{}; }

void KeyValueStore::DeleteAll() {
    // Changes staged so far are discarded, but their entries and text buffers stay for reuse.
    // SetInt("a"), DeleteAll, SetInt("b") leaves only b after Save.
    for (auto& [key, staged] : _staged) staged.pending = false;
    _pendingCount = 0;
    _deleteAllStaged = true;
}

bool KeyValueStore::HasUnsavedChanges() const { return _deleteAllStaged || _pendingCount > 0; }

void KeyValueStore::Save() {
    if (!HasUnsavedChanges()) return;
    sqlite3* database = _connection->Handle();
    // Outside the try block, because when BEGIN fails there is no transaction to roll back.
    if (sqlite3_exec(database, BeginSql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("Saving");
    try {
        auto run = [&](const StatementUse& use) {
            if (sqlite3_step(*use) != SQLITE_DONE) Fail("Saving");
        };
        // Must run before the entries below, or it would delete the values set after DeleteAll.
        // The temporary StatementUse ends with this statement and resets it straight away.
        if (_deleteAllStaged) run(StatementUse(_connection->removeAll.get()));
        for (const auto& [key, entry] : _staged) {
            if (!entry.pending) continue;
            const StagedValue& staged = entry.value;
            if (std::holds_alternative<Deleted>(staged)) {
                StatementUse use(_connection->remove.get());
                // The key is bound without a copy; it belongs to `_staged`, which this loop does
                // not change.
                if (BindText(*use, KeyParameter, key) != SQLITE_OK) Fail("Saving");
                run(use);
                continue;
            }
            StatementUse use(_connection->upsert.get());
            int bound = BindText(*use, KeyParameter, key);
            if (bound == SQLITE_OK) {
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
        // The StatementUse objects have been unwound by now, so no statement is left running. The
        // staged changes are still marked pending, so reads go on seeing them and a later Save can
        // try again.
        sqlite3_exec(database, RollbackSql, nullptr, nullptr, nullptr);
        throw;
    }
    // Only after the commit: from here on reads go to the database. The entries are kept so that
    // the next SetString can reuse their buffers.
    for (auto& [key, staged] : _staged) staged.pending = false;
    _pendingCount = 0;
    _deleteAllStaged = false;
}

} // namespace Platform

#pragma once
// What the key-value store does with a store file it cannot use: one that cannot be opened, is
// not a database, fails SQLite's integrity check or lacks the table of saved values.
//
// The values that can still be read are copied into a new database first; then the damaged
// file (with its write-ahead log and shared-memory files) is moved aside, dated, beside the
// store, for support; then the copy takes the store's place. Every step is a rename, so a
// process killed at any point leaves either the damaged store in place (the next start
// recovers again) or a finished copy waiting beside it, which the next start moves into place
// before anything else (FinishInterruptedRecovery).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// A store file that was replaced by what could be read from it.
struct StoreRecovery {
    /// What was wrong with the file: "is not a database (file is not a database)".
    std::string reason;
    /// Where the damaged file is kept now.
    std::filesystem::path keptAs;
    /// How many keys were read from it into the new store.
    std::size_t recoveredKeys = 0;
};

/// The points of a recovery between which a process may be stopped.
enum class RecoveryStep {
    CopyWritten,             ///< the copy of the readable values is complete beside the store
    LogMovedAside,           ///< the write-ahead log is moved aside
    SharedMemoryMovedAside,  ///< the shared-memory file is moved aside
    StoreMovedAside,         ///< the damaged file is moved aside
    Installed,               ///< the copy is the store
};

/// Called at each step of a recovery (tests stop the process there).
using RecoveryHook = std::function<void(RecoveryStep)>;

namespace StoreFiles {

/// The store's write-ahead log and shared-memory files.
std::filesystem::path LogOf(const std::filesystem::path& store);
std::filesystem::path SharedMemoryOf(const std::filesystem::path& store);
/// The copy being written, and the finished copy whose name carries the stamp of the name the
/// damaged file is kept under.
std::filesystem::path CopyBeingWritten(const std::filesystem::path& store);
std::filesystem::path FinishedCopy(const std::filesystem::path& store, const std::string& stamp);
/// "store.sqlite3.damaged-<stamp>" beside the store.
std::filesystem::path KeptAs(const std::filesystem::path& store, const std::string& stamp);
/// A stamp of the current time (UTC) for a name not yet taken beside `store`.
std::string NewStamp(const std::filesystem::path& store);

} // namespace StoreFiles

/// Moves the damaged store's files aside under `stamp`'s names and the finished copy into the
/// store's place. Throws std::filesystem::filesystem_error when a rename fails.
void InstallFinishedCopy(const std::filesystem::path& store, const std::string& stamp, const RecoveryHook& hook);

/// When a recovery was stopped after its copy was finished, completes it and returns what it
/// did (reason "a recovery was interrupted"); otherwise removes a half-written copy, if any, and
/// returns nothing.
std::optional<StoreRecovery> FinishInterruptedRecovery(const std::filesystem::path& store,
                                                       const RecoveryHook& hook);

} // namespace Platform

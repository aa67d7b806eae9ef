/*
 * Names the files that sit beside a store during a recovery and does the renames that put a
 * finished copy in the place of a damaged store. One stamp ties a recovery together: the finished
 * copy and the kept damaged file both carry it, so either name leads to the other.
 * FinishInterruptedRecovery finds a waiting copy by its name and runs the same InstallFinishedCopy
 * again, which passes over the files that were already moved.
 */
#include "platform/storage/store_recovery.h"

#include <ctime>
#include <system_error>

namespace Platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view LogSuffix = "-wal";
constexpr std::string_view SharedMemorySuffix = "-shm";
constexpr std::string_view CopyBeingWrittenSuffix = ".recovering";
constexpr std::string_view FinishedCopyInfix = ".recovered-";
constexpr std::string_view KeptAsInfix = ".damaged-";
constexpr std::string_view InterruptedReason = "a recovery was interrupted";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// A missing source is skipped, so a second run can repeat the moves of a stopped one. The link
// itself is examined, not its target, so a dangling symbolic link is moved too. A rename that
// fails throws.
void MoveIfPresent(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(from, error))) return;
    fs::rename(from, to);
}

} // namespace

namespace StoreFiles {

// Also applied to the kept name, so the moved log still matches its database file by name.
fs::path LogOf(const fs::path& store) { return WithSuffix(store, LogSuffix); }
fs::path SharedMemoryOf(const fs::path& store) { return WithSuffix(store, SharedMemorySuffix); }
fs::path CopyBeingWritten(const fs::path& store) { return WithSuffix(store, CopyBeingWrittenSuffix); }
fs::path FinishedCopy(const fs::path& store, const std::string& stamp) {
    return WithSuffix(store, std::string(FinishedCopyInfix) + stamp);
}
fs::path KeptAs(const fs::path& store, const std::string& stamp) {
    return WithSuffix(store, std::string(KeptAsInfix) + stamp);
}

// Both names must be free, because one stamp serves both. When the plain time is taken, the
// suffixes "-2", "-3" and so on are tried.
std::string NewStamp(const fs::path& store) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &utc);
    std::string stamp = text;
    std::error_code error;
    for (int n = 2; fs::exists(KeptAs(store, stamp), error) || fs::exists(FinishedCopy(store, stamp), error); ++n)
        stamp = std::string(text) + "-" + std::to_string(n);
    return stamp;
}

} // namespace StoreFiles

void InstallFinishedCopy(const fs::path& store, const std::string& stamp, const RecoveryHook& hook) {
    const fs::path keptAs = StoreFiles::KeptAs(store, stamp);
    auto step = [&](RecoveryStep done) {
        if (hook) hook(done);
    };
    // The log and shared-memory files go first: a log left beside the new store would be
    // replayed into it.
    MoveIfPresent(StoreFiles::LogOf(store), StoreFiles::LogOf(keptAs));
    step(RecoveryStep::LogMovedAside);
    MoveIfPresent(StoreFiles::SharedMemoryOf(store), StoreFiles::SharedMemoryOf(keptAs));
    step(RecoveryStep::SharedMemoryMovedAside);
    MoveIfPresent(store, keptAs);
    step(RecoveryStep::StoreMovedAside);
    // Not optional like the moves above: a missing copy throws here.
    fs::rename(StoreFiles::FinishedCopy(store, stamp), store);
    step(RecoveryStep::Installed);
}

std::optional<StoreRecovery> FinishInterruptedRecovery(const fs::path& store, const RecoveryHook& hook) {
    std::error_code error;
    fs::remove(StoreFiles::CopyBeingWritten(store), error);
    // A bare file name has an empty parent path, which cannot be listed.
    const fs::path folder = store.has_parent_path() ? store.parent_path() : fs::path(".");
    const std::string prefix = store.filename().string() + std::string(FinishedCopyInfix);
    // A folder that cannot be listed ends the loop and counts as no waiting copy.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string stamp = name.substr(prefix.size());
        InstallFinishedCopy(store, stamp, hook);
        // The key count stays 0 because the copy is moved without being opened.
        return StoreRecovery{std::string(InterruptedReason), StoreFiles::KeptAs(store, stamp), 0};
    }
    return std::nullopt;
}

} // namespace Platform

/*
 * Builds the new content in a neighbouring temporary file and moves it over the target by
 * renaming, so a reader finds either the old text or the new one. Filesystem faults are turned
 * into FileReplaceError, and both handlers remove the temporary file before throwing.
 */
#include "platform/storage/file_replace.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Appends to the full name, so notes.json gives notes.json.partial in the same folder, where a
// rename does not cross file systems.
fs::path Partial(const fs::path& file) {
    fs::path partial = file;
    partial += PartialFileExtension;
    return partial;
}

void WriteWhole(const fs::path& target, const fs::path& file, std::string_view text) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) throw FileReplaceError(target.string() + ": can't be written: " + std::strerror(errno));
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so a full disk may show only in the check after it.
    stream.close();
    if (!stream) throw FileReplaceError(target.string() + ": writing failed (is the disk full?)");
}

} // namespace

void ReplaceFile(const fs::path& file, std::string_view text, const std::optional<fs::path>& backup) {
    const fs::path temporary = Partial(file);
    std::error_code ignored;
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        WriteWhole(file, temporary, text);
        if (backup && fs::exists(file, ignored)) {
            // The backup also gets a temporary file: a copy that fails halfway leaves the earlier
            // backup whole.
            const fs::path backupTemporary = Partial(*backup);
            fs::copy_file(file, backupTemporary, fs::copy_options::overwrite_existing);
            fs::rename(backupTemporary, *backup);
        }
        fs::rename(temporary, file);
    } catch (const fs::filesystem_error& fault) {
        fs::remove(temporary, ignored);
        throw FileReplaceError(file.string() + ": can't be saved: " + fault.code().message() + " (" +
                               fault.path1().string() + ")");
    } catch (const FileReplaceError&) {
        fs::remove(temporary, ignored);
        throw;
    }
}

} // namespace Platform

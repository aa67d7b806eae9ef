#pragma once
// A whole file read in one go (designer data, sounds): the size first, then one read, instead of
// a character at a time; and a file's stamp, to tell whether something read from it still holds.

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

/// The file's bytes; none when it cannot be opened or read. Callers name the file in their error.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

/// When a file was last written and how long it is: what was read from the file at one stamp
/// still holds while the stamp is the same (for readings kept to be used again).
struct FileStamp {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

/// None when the file cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

} // namespace Platform

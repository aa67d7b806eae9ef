#pragma once
// A whole file read in one go (designer data, sounds): the size first, then one read, instead of
// a character at a time.

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

/// The file's bytes; none when it cannot be opened or read. Callers name the file in their error.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace Platform

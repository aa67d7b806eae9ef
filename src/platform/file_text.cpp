/*
 * Reads whole files as bytes and stamps them by time and size, reporting file errors as an empty
 * optional.
 */
#include "platform/file_text.h"

#include <fstream>

namespace Platform {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    // Opening at the end makes tellg the length in bytes; binary mode rules out newline
    // translation that would change it.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return std::nullopt;
    const std::streamoff size = stream.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    stream.seekg(0);
    // A file that shrank since tellg fails here instead of returning padded text.
    if (!stream.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return FileStamp{modified, size};
}

} // namespace Platform

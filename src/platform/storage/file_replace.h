#pragma once
// Replacing a file of designer data or records so that at every moment a whole file is there:
// the new text goes to <file>.partial beside it, the previous file is copied to the backup (when
// one is asked for), then the temporary file is renamed over the target.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Platform {

class FileReplaceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view PartialFileExtension = ".partial";

/// Writes `text` as the whole of `file`, creating its folder. Throws FileReplaceError naming the
/// file and the cause; the target is then as it was and no temporary file is left.
void ReplaceFile(const std::filesystem::path& file, std::string_view text,
                 const std::optional<std::filesystem::path>& backup = std::nullopt);

} // namespace Platform

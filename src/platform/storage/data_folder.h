#pragma once
// Where the player's data (the key-value store, analytics lines) lives: the platform's default
// folder unless the command line (--data-dir PATH or --data-dir=PATH) or the environment
// (RUNNER_DATA_DIR) names another. The command line wins over the environment; an empty
// environment value counts as unset.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Platform {

inline constexpr std::string_view DataDirOption = "--data-dir";
inline constexpr std::string_view DataDirVariable = "RUNNER_DATA_DIR";

/// The data folder from `arguments` (program name excluded), `environmentValue` (the value of
/// RUNNER_DATA_DIR, none when unset) and `defaultFolder`; the last --data-dir counts. Throws
/// std::invalid_argument when --data-dir has no folder after it (an option is not a folder).
std::filesystem::path ResolveDataFolder(std::span<const std::string_view> arguments,
                                        std::optional<std::string_view> environmentValue,
                                        const std::filesystem::path& defaultFolder);

/// The same, reading RUNNER_DATA_DIR from this process's environment.
std::filesystem::path ResolveDataFolder(std::span<const std::string_view> arguments,
                                        const std::filesystem::path& defaultFolder);

} // namespace Platform

#pragma once
// The designers' command that regenerates the lava meshes of every road with lava from the
// level data (assets/levels/LevelsData.json) into assets/meshes/:
//
//   runner-lava-meshes [--assets DIR] [--check] [--cell-width W] [--cell-length L] [--depth D]
//
// --check writes nothing and fails when a mesh file is missing or differs from a fresh
// generation. Mesh files of roads that no longer have lava are reported, never deleted.

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace LevelEditor::Tools {

/// Exit codes of the command.
inline constexpr int ToolSucceeded = 0;
inline constexpr int ToolFailed = 1;
inline constexpr int ToolUsageError = 2;

/// Runs the command with its arguments (without the program name); `defaultAssets` is used
/// without --assets. Messages go to `out` and `errors`.
int RunLavaMeshTool(std::span<const std::string_view> arguments, const std::filesystem::path& defaultAssets,
                    std::ostream& out, std::ostream& errors);

} // namespace LevelEditor::Tools

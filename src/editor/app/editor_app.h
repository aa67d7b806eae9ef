#pragma once
// The whole runner-editor program: parses the command line, opens the host (a window, an
// offscreen picture or no window), starts the editor on the level data file, runs the scripted
// work the command line asks for (open, save, save as, a popup, a screenshot) and the editor
// itself until its window closes. Prints errors to stderr; returns the exit code (0 success, 1
// failure, 2 a bad command line).
//
// The editor keeps its last level and tool in a store of its own, editor_store.sqlite3 in the
// data folder (never the player's store.sqlite3); batch work (--headless) and screenshots use
// a store in memory, so they change nothing of it.

#include <filesystem>
#include <span>
#include <string_view>

namespace LevelEditor {

inline constexpr std::string_view EditorStoreFileName = "editor_store.sqlite3";

int RunEditor(std::span<const std::string_view> arguments, const std::filesystem::path& executable,
              const std::filesystem::path& compiledInAssets);

} // namespace LevelEditor

#pragma once
// The command line of runner-editor. ParseEditorOptions never exits or prints; RunEditor does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/foundation/constants/level_types.h"

namespace LevelEditor {

/// Which popup a screenshot shows.
enum class EditorPopup { None, New, Open, Save, Insert, Dialog };

struct EditorOptions {
    bool help = false;
    bool headless = false;
    /// The level data to edit; the assets folder's levels/LevelsData.json when not given.
    std::optional<std::filesystem::path> levelsFile;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> dataDir;
    /// --open regular:N or gemrush:N, N from 1 as designers count: the level opened at start.
    std::optional<Game::Constants::LevelType> openType;
    std::int32_t openNumber = 0;
    /// --save: save the opened level into the level data file; --save-as FILE: into FILE.
    bool save = false;
    std::optional<std::filesystem::path> saveAs;
    /// Render offscreen and write the last frame as a PNG.
    std::optional<std::filesystem::path> screenshot;
    /// Run this many frames, then exit.
    std::optional<std::int64_t> frames;
    EditorPopup popup = EditorPopup::None;
    /// --play TYPE:N: open level N of TYPE and play-test it in the game scene (as Play does).
    bool play = false;
    /// --autoplay (with --play): the game's steering bot plays the level and prints its line.
    bool autoplay = false;
};

struct EditorOptionsError {
    std::string message;
};

std::variant<EditorOptions, EditorOptionsError> ParseEditorOptions(std::span<const std::string_view> arguments);

/// The text of --help.
std::string_view EditorUsage();

} // namespace LevelEditor

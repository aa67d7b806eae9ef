#pragma once
// The text of a settings asset file and its JSON, with errors that name the file.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::Configs {

/// The whole text of `file`. SettingsError when the file does not exist, is a folder or cannot
/// be read.
std::string ReadSettingsText(const std::filesystem::path& file);

/// The JSON of `text`, which came from `file` (named in errors). SettingsError when the text is
/// not JSON (naming the line and column, counted from 1) or an object holds a key twice (which
/// would silently drop one of the values).
nlohmann::json ParseSettingsJson(std::string_view text, const std::string& file);

} // namespace Game::Configs

#pragma once
// The file names the authoring aids write: a designer's name (a template's, an asset's) must be
// a plain name, so the picture stays inside its folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace Game::Components {

/// `folder` / (`name` + `extension`). Throws std::invalid_argument naming `what` and the name when
/// it is empty, holds a path separator ('/' or '\\'), or is "." or holds "..".
std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name,
                                   std::string_view extension, std::string_view what);

/// `name` without a trailing "(Clone)", the mark of an instantiated copy.
std::string WithoutCloneSuffix(std::string_view name);

} // namespace Game::Components

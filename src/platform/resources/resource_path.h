#pragma once
// Logical resource paths ("Meshes/lava_mesh_3", "Hats/LowPoly/Cap"): '/'-separated names,
// relative to the assets folder, without extension. They come from designer data, so they are
// checked before they touch the file system: no empty, "." or ".." segment, no leading '/',
// no '\\', ':' or NUL. A file that a path reaches must also lie inside the assets folder once
// symbolic links are followed.

#include <filesystem>
#include <string_view>

namespace Platform {

/// Throws ResourceError naming `logicalPath` and the rule it breaks; `what` names the kind of
/// path in the message ("Resource path", "Resource folder").
void ValidateLogicalPath(std::string_view logicalPath, std::string_view what);

/// True when `file`, with every symbolic link followed, lies inside `confinedRoot` (itself
/// canonical). A file that does not exist is judged by the part of its path that does.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& confinedRoot);

} // namespace Platform

#pragma once
// The user's data folder of an application, where its stores live when the command line and
// the environment name none (see data_folder.h): on Linux ~/.local/share/<organisation>/<app>/.

#include <filesystem>

namespace Platform {

/// The platform's data folder for the application (made when missing); the working folder's
/// "data" when the platform has none.
std::filesystem::path UserDataFolder(const char* organisation, const char* application);

} // namespace Platform

/*
 * Asks SDL for the user's folder, copies the path before freeing SDL's string, and falls back to
 * the working folder.
 */
#include "platform/storage/user_data_folder.h"

#include <SDL.h>

namespace Platform {

std::filesystem::path UserDataFolder(const char* organisation, const char* application) {
    char* path = SDL_GetPrefPath(organisation, application);
    if (!path) return std::filesystem::current_path() / "data";
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

} // namespace Platform

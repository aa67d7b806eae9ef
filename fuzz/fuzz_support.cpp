/*
 * Resolves the assets folder at run time, with a build-time fallback, and mutes the log's echo.
 */
#include "fuzz_support.h"

#include <cstdlib>

#include "platform/log.h"

namespace Fuzz {

std::filesystem::path AssetsFolder() {
    // An empty RUNNER_ASSETS counts as unset.
    if (const char* folder = std::getenv("RUNNER_ASSETS"); folder && *folder) return folder;
    return RUNNER_SOURCE_ASSETS;
}

void QuietLog() { Platform::Log::SetEcho(false); }

} // namespace Fuzz

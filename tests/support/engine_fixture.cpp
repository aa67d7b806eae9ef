#include "support/engine_fixture.h"

#include <cstdlib>
#include <stdexcept>

namespace TestSupport {

std::filesystem::path AssetsFolder() {
    const char* folder = std::getenv("RUNNER_ASSETS");
    if (!folder || !*folder)
        throw std::runtime_error("RUNNER_ASSETS is not set; run the tests through ctest, or set it to the repository's "
                                 "assets folder");
    return folder;
}

} // namespace TestSupport

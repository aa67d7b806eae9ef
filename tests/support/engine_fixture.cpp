/*
 * Finds the assets folder through the environment and builds live objects from JSON text through
 * the engine's own template loader.
 */
#include "support/engine_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/scene/instantiate.h"

namespace TestSupport {

std::filesystem::path AssetsFolder() {
    const char* folder = std::getenv("RUNNER_ASSETS");
    // An empty value counts as unset; it would otherwise become an empty path.
    if (!folder || !*folder)
        throw std::runtime_error("RUNNER_ASSETS is not set; run the tests through ctest, or set it to the repository's "
                                 "assets folder");
    return folder;
}

Platform::GameObject& EngineFixture::InstantiateTemplate(const std::string& name, std::string_view json) {
    return Platform::Instantiate(engine.Templates().Load(name, nlohmann::json::parse(json), name + ".json"));
}

} // namespace TestSupport

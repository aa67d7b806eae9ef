// Object templates: a tree of objects with transforms, tags, layers and components read into a
// template library, then instantiated.

#include <filesystem>

#include "fuzz_support.h"
#include "platform/json_text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template_library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Platform::SceneManager manager;
    static Platform::ComponentRegistry registry;
    nlohmann::json document;
    try {
        document = Platform::ParseJsonText(Fuzz::Text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    // Other templates the input names ("template": "MobView") come from the shipped assets.
    Platform::TemplateLibrary library(manager, registry, Fuzz::AssetsFolder());
    try {
        (void)library.Load("Fuzz", document, "templates/Fuzz.json");
    } catch (const std::exception&) {
    }
    return 0;
}

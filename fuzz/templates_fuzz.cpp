// Object templates: a tree of objects with transforms, tags, layers and the engine's physics and
// animation components read into a template library.

#include <filesystem>

#include "fuzz_support.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/components/animation_components.h"
#include "platform/json_text.h"
#include "platform/physics/components/physics_components.h"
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
    // The engine's physics and animation components, whose fields templates set most.
    static const Platform::AnimationAssets animations =
        Platform::AnimationAssets::LoadFolder(Fuzz::AssetsFolder() / "animations");
    static Platform::ComponentRegistry registry = [] {
        Platform::ComponentRegistry made;
        Platform::RegisterPhysicsComponents(made);
        Platform::RegisterAnimationComponents(made, animations);
        return made;
    }();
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

/*
 * Turns the missions and chest-room templates into loadable scenes, with the same function
 * templates serving both modules through their context type. The check pass reads the template
 * objects and throws at the first fault. The registration pass only stores a builder for each
 * scene, and a builder instantiates its template when it runs. Builders look at neither settings
 * rules nor UI documents, so the check has to come before registration.
 */
#include "game/feature_modules/feature_scenes.h"

#include <stdexcept>
#include <string>

#include "features/chestroom/chest_room_context.h"
#include "features/chestroom/views/chest_room_views.h"
#include "features/missions/missions_context.h"
#include "features/missions/views/missions_views.h"
#include "features/views/module_document_view.h"
#include "game/feature_modules/feature_settings.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace Game::FeatureModules {

namespace {

using Tavix::Hyper::Features::ChestRoom::ChestRoomContext;
using Tavix::Hyper::Features::Missions::MissionsContext;

constexpr const char* TemplateFolder = "templates";

// Looks for the context on the root object itself, not on its children, and throws instead of
// returning null, so callers can use the reference directly.
template <class Context>
Context& RequireContext(const Platform::Engine& engine, Platform::GameObject& root, const char* templateName) {
    Context* context = root.GetComponent<Context>();
    if (!context) {
        // Only the last part of the assets path goes into the message: a folder ending in "assets"
        // gives "assets/templates/MissionsContext.json" for the missions context.
        const auto file = engine.AssetsFolder().filename() / TemplateFolder / (std::string(templateName) + ".json");
        throw std::runtime_error(file.generic_string() + ": the root object '" + root.name() + "' must carry a " +
                                 Context::TemplateTypeName + " component.");
    }
    return *context;
}

template <class Context>
void CheckModuleScene(Platform::Engine& engine) {
    const char* templateName = Context::TemplateTypeName;
    // Despite its name this is the object Templates() holds, the one the scene builder
    // instantiates from, so the check must leave it unchanged.
    Platform::GameObject& copy = engine.Templates().Get(templateName);
    RequireContext<Context>(engine, copy, templateName);
    for (auto* view : copy.GetComponentsInChildren<Tavix::Hyper::Features::Views::ModuleDocumentView>(true))
        view->CheckDocument(engine.AssetsFolder());
}

template <class Context, class Settings>
void RegisterModuleScene(Platform::Engine& engine, const char* sceneName, int buildIndex,
                         std::shared_ptr<const Configs::SettingsSet> settings, Tavix::Essence::ApplicationHost host) {
    const char* templateName = Context::TemplateTypeName;
    // The builder outlives this call. It shares ownership of the settings and copies the host, but
    // holds the engine by reference and both names as bare pointers, so those must stay valid as
    // long as the registration does.
    engine.Scenes().RegisterScene(sceneName, buildIndex, [&engine, settings, host, sceneName, templateName](Platform::Scene& scene) {
        Platform::GameObject& holder = scene.CreateGameObject(sceneName);
        Platform::GameObject& root = Platform::Instantiate(engine.Templates().Get(templateName), &holder.transform());
        Context& context = RequireContext<Context>(engine, root, templateName);
        // The cast drops const without copying the settings, so a change made through the context
        // would reach the object GetShared returned.
        context.AddSettingsAsset(std::const_pointer_cast<Settings>(settings->template GetShared<Settings>()));
        context.SetHost(host);
    });
}

} // namespace

void RegisterFeatureComponents(Platform::Engine& engine) {
    Tavix::Hyper::Features::Missions::Views::RegisterMissionsComponents(engine.Components());
    Tavix::Hyper::Features::ChestRoom::Views::RegisterChestRoomComponents(engine.Components());
}

void CheckFeatureScenes(Platform::Engine& engine, const Configs::SettingsSet& settings) {
    Configs::CheckFeatureSettings(settings);
    CheckModuleScene<MissionsContext>(engine);
    CheckModuleScene<ChestRoomContext>(engine);
}

void RegisterFeatureScenes(Platform::Engine& engine, std::shared_ptr<const Configs::SettingsSet> settings,
                           Tavix::Essence::ApplicationHost host) {
    RegisterModuleScene<MissionsContext, Tavix::Hyper::Features::Missions::Data::MissionsSettings>(
        engine, MissionsSceneName, MissionsBuildIndex, settings, host);
    RegisterModuleScene<ChestRoomContext, Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings>(
        engine, ChestRoomSceneName, ChestRoomBuildIndex, settings, host);
}

} // namespace Game::FeatureModules

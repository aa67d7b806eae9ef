/*
 * Turns the startup options into scenes that an engine can load. Registration sets the build
 * flags, makes the component types known, then loads and checks the settings and templates. Only
 * when those checks pass does it register the Preloader and Main scenes, each with a callback that
 * builds the scene from its template. The callbacks share one GameScenes object, which carries the
 * options and checked settings from registration to the later build of the main scene. Data faults
 * found during registration are thrown as StartupError, while faults raised as a scene is built or
 * its context starts are kept as the failure message.
 */
#include "game/composition/startup.h"

#include "platform/ui/canvas_component.h"

#include <exception>
#include <stdexcept>

#include "game/components/item_image_maker.h"
#include "game/components/ragdoll_recorder.h"
#include "game/components/screenshot_component.h"
#include "game/components/trigger_component.h"
#include "game/debugging/console_view.h"
#include "game/debugging/debug_panel_view.h"
#include "game/debugging/fps_counter_view.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/finish_track/finish_track_checks.h"
#include "game/finale/finish_track/finish_track_views.h"
#include "game/finale/gem_rush/gem_rush_view.h"
#include "game/finale/rage/rage_bar_view.h"
#include "game/finale/rage/rage_view.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/feature_modules/feature_buttons_view.h"
#include "game/feature_modules/feature_scenes.h"
#include "game/foundation/data/player_state_data.h"
#include "game/foundation/preloader.h"
#include "game/finale/health_bars/health_bars_view.h"
#include "game/gameplay/camera/camera_view.h"
#include "game/gameplay/characters/character_views.h"
#include "game/gameplay/environment/effects_initializer.h"
#include "game/gameplay/environment/environment_view.h"
#include "game/gameplay/environment/scenery_assets.h"
#include "game/gameplay/obstacles/obstacle_views.h"
#include "game/level/factory/level_object_views.h"
#include "game/level/build/level_resources_check.h"
#include "game/level/factory/prefab_templates.h"
#include "game/level/path/path_views.h"
#include "game/hud/canvas/canvas_view.h"
#include "game/hud/energy_bar/energy_bar_view.h"
#include "game/hud/restart_button/restart_button_view.h"
#include "game/hud/settings_menu/settings_menu_view.h"
#include "game/hud/tutorial/tutorial_view.h"
#include "game/progression/progression_views.h"
#include "platform/camera/camera_components.h"
#include "platform/log.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "ui/components/ui_components.h"

namespace Game {

namespace {

// Templates are fetched by name through the engine; here this folder only helps to spell the file
// path handed to error messages and to the hero tag check.
constexpr const char* TemplateFolder = "templates";

// Any host other than Editor counts as a device. The main context and the feature scenes both get
// their host through this mapping, so they agree.
Tavix::Essence::ApplicationHost ContextHost(DataTypes::Host host) {
    return host == DataTypes::Host::Editor ? Tavix::Essence::ApplicationHost::Editor
                                           : Tavix::Essence::ApplicationHost::Device;
}

// Templates refer to components by their type names, so this has to run before RegisterGameScenes
// fetches the first template.
void RegisterComponents(Platform::Engine& engine) {
    Platform::ComponentRegistry& registry = engine.Components();
    const std::filesystem::path& assetsFolder = engine.AssetsFolder();
    // The Find tests let an engine that already knows a type keep its registration. Where one call
    // registers a group, a single name stands for the whole group: if "CameraBrain" is present,
    // none of the camera components are registered here. A type added to such a group therefore
    // needs no test of its own.
    if (!registry.Find("CameraBrain")) Platform::RegisterCameraComponents(registry);
    if (!registry.Find("MeshRenderer")) Platform::RegisterRenderComponents(registry, assetsFolder);
    if (!registry.Find("Canvas")) Platform::Ui::RegisterCanvasComponent(registry);
    if (!registry.Find(GameplayContext::TemplateTypeName)) GameplayContext::Register(registry);
    if (!registry.Find(Components::PreloaderComponent::TemplateTypeName))
        Components::PreloaderComponent::Register(registry);
    if (!registry.Find("RoadView")) Views::Gameplay::RegisterPathViews(registry);
    if (!registry.Find("LevelView")) Views::Gameplay::RegisterLevelObjectViews(registry);
    if (!registry.Find(Components::TriggerComponent::TemplateTypeName)) Components::TriggerComponent::Register(registry);
    if (!registry.Find("WallView")) Views::Gameplay::RegisterObstacleViews(registry);
    if (!registry.Find("HeroView")) Views::Gameplay::RegisterCharacterViews(registry, engine.AnimationData());
    if (!registry.Find("FinishSegmentView")) Views::Gameplay::RegisterFinishTrackViews(registry);
    if (!registry.Find(Views::Canvas::CanvasView::TemplateTypeName)) Views::Canvas::CanvasView::Register(registry);
    if (!registry.Find(Views::Canvas::FeatureButtonsView::TemplateTypeName))
        Views::Canvas::FeatureButtonsView::Register(registry);
    FeatureModules::RegisterFeatureComponents(engine);
    if (!registry.Find(Views::Canvas::HealthBarsView::TemplateTypeName)) Views::Canvas::HealthBarsView::Register(registry);
    if (!registry.Find(Views::Canvas::RestartButtonView::TemplateTypeName))
        Views::Canvas::RestartButtonView::Register(registry);
    if (!registry.Find(Views::Canvas::SettingsMenuView::TemplateTypeName))
        Views::Canvas::SettingsMenuView::Register(registry);
    if (!registry.Find(Views::Canvas::TutorialView::TemplateTypeName)) Views::Canvas::TutorialView::Register(registry);
    if (!registry.Find(Views::Canvas::EnergyBarView::TemplateTypeName)) Views::Canvas::EnergyBarView::Register(registry);
    if (!registry.Find(Views::Canvas::GemRushView::TemplateTypeName)) Views::Canvas::GemRushView::Register(registry);
    if (!registry.Find(Views::Canvas::RageBarView::TemplateTypeName)) Views::Canvas::RageBarView::Register(registry);
    if (!registry.Find(Views::Gameplay::RageView::TemplateTypeName)) Views::Gameplay::RageView::Register(registry);
    if (!registry.Find(Views::Canvas::ConsoleView::TemplateTypeName)) Views::Canvas::ConsoleView::Register(registry);
    if (!registry.Find(Views::Canvas::DebugPanelView::TemplateTypeName))
        Views::Canvas::DebugPanelView::Register(registry);
    if (!registry.Find(Views::Canvas::FpsCounterView::TemplateTypeName))
        Views::Canvas::FpsCounterView::Register(registry);
    // Authoring aids, for templates made to author content.
    if (!registry.Find(Components::ItemImageMaker::TemplateTypeName)) Components::ItemImageMaker::Register(registry);
    if (!registry.Find(Components::ScreenshotComponent::TemplateTypeName))
        Components::ScreenshotComponent::Register(registry);
    if (!registry.Find(Components::RagdollRecorder::TemplateTypeName)) Components::RagdollRecorder::Register(registry);
    Views::Canvas::RegisterProgressionViews(registry);
    if (!registry.Find(Views::Gameplay::CameraView::TemplateTypeName)) Views::Gameplay::CameraView::Register(registry);
    if (!registry.Find(Views::Gameplay::EnvironmentView::TemplateTypeName))
        Views::Gameplay::EnvironmentView::Register(registry);
    if (!registry.Find(Components::EffectsInitializer::TemplateTypeName)) Components::EffectsInitializer::Register(registry);
    Components::RegisterUiComponents(registry);
}

/// The one component of type T on the template's root; a StartupError otherwise.
template <class T>
T& RequireOnRoot(const Platform::Engine& engine, Platform::GameObject& root, const char* templateName,
                 const char* typeName) {
    // Looks at the root object alone, so a component placed on a child does not count.
    // BuildMainScene relies on this too, to find the context on the copy it has just made.
    T* found = root.GetComponent<T>();
    if (!found) {
        // Only the last part of the assets path is used, which keeps messages short and the same
        // on every machine: a folder ending in "assets" and the template "Main" give
        // "assets/templates/Main.json".
        const auto file = engine.AssetsFolder().filename() / TemplateFolder / (std::string(templateName) + ".json");
        throw StartupError(file.generic_string() + ": the root object '" + root.name() + "' must carry a " +
                           typeName + " component.");
    }
    return *found;
}

/// The motion library of the ragdoll model of the scene's boss, if it has one.
std::shared_ptr<const Platform::ClipLibrary> BossMotions(const Platform::Engine& engine, Platform::GameObject& main) {
    auto* boss = main.GetComponentInChildren<Views::Gameplay::BossView>(true);
    if (!boss) return nullptr;
    auto* ragdoll = boss->gameObject().GetComponentInChildren<Platform::RecordedMotionComponent>(true);
    if (!ragdoll) return nullptr;
    return engine.AnimationData().FindMotions(ragdoll->libraryName());
}

// Levels are stored from 0 and shown from 1, so stored level 4 reads "Level 5".
std::string ShownLevel(std::int32_t level) { return "Level " + std::to_string(level + 1); }

/// The start the options ask for, checked against the loaded settings.
void CheckLevelStart(const DataTypes::LevelStartData& start, const Configs::SettingsSet& settings) {
    // An unset level passes both range checks, as the run then starts from the stored record. A
    // stored level of -1 is reported as "Level 0", the number the player would have asked for.
    if (start.Level && *start.Level < 0)
        throw StartupError("The start level must be Level 1 or later, not " + ShownLevel(*start.Level) + ".");
    // The rejected level can be as large as the type allows, so it is widened to 64 bits before 1
    // is added: 2147483647 is printed as 2147483648, where the 32-bit sum in ShownLevel would
    // overflow. MaxLevel itself is accepted.
    if (start.Level && *start.Level > DataTypes::PlayerStateData::MaxLevel)
        throw StartupError("The start level must be " + ShownLevel(DataTypes::PlayerStateData::MaxLevel) +
                           " or earlier, not " + std::to_string(static_cast<std::int64_t>(*start.Level) + 1) + ".");
    if (!start.IsGemRushMode) return;
    if (!start.Level)
        throw StartupError("A gem-rush start needs the regular level it follows (--bonus goes with --level N).");
    const auto& gemRush = settings.Get<Configs::GemRushSettings>();
    // The stored level is passed, not the shown one. By the rule in the message below, with
    // LevelsBetweenGemRush at 3 a start at Level 6 (stored 5) is accepted, while Level 7 (stored
    // 6) is refused and the message offers Levels 3, 6, 9 and further multiples of 3.
    if (gemRush.IsFollowedByGemRush(*start.Level)) return;
    const std::int32_t every = gemRush.LevelsBetweenGemRush;
    throw StartupError("--bonus: no gem-rush level follows " + ShownLevel(*start.Level) + ". With " +
                       "LevelsBetweenGemRush " + std::to_string(every) + " (" +
                       Configs::SettingsAssetPath<Configs::GemRushSettings>().generic_string() +
                       ") one follows Level " + std::to_string(every) + ", " + std::to_string(2 * every) +
                       ", " + std::to_string(3 * every) + " and every multiple of " + std::to_string(every) +
                       ".");
}

} // namespace

// Does no range check: a shown level of 0 becomes -1 and is refused later by CheckLevelStart.
// Level 6 with the bonus becomes stored level 5 in gem-rush mode.
DataTypes::LevelStartData LevelStartAt(std::int32_t shownLevel, bool bonus) {
    return DataTypes::LevelStartData{shownLevel - 1, bonus};
}

std::shared_ptr<GameScenes> RegisterGameScenes(Platform::Engine& engine, const StartupOptions& options) {
    // The flags come first so that everything called below already runs under the chosen host and
    // profile.
    DataTypes::GameFlags::Configure(options.host, options.profile);
    RegisterComponents(engine);

    if (!options.ads)
        throw StartupError("The game needs the host's ads provider: StartupOptions::ads is not set.");
    auto scenes = std::make_shared<GameScenes>();
    scenes->_options = options;
    // Created ahead of the checks, because they are what reads the UI documents it is there to
    // hold.
    scenes->_documents = std::make_unique<Components::UiDocumentKeeper>();
    try {
        Configs::SettingsRegistry registry;
        GameplayContext::RegisterSettings(registry);
        auto settings = std::make_shared<Configs::SettingsSet>(registry.LoadAll(engine.AssetsFolder()));
        // Replacement levels go in before the settings are prepared and checked, so edited levels
        // pass through the same steps as those from the assets folder.
        if (options.levels) settings->Replace(options.levels);
        GameplayContext::PrepareSettings(*settings);
        Services::CheckPrefabTemplates(*settings, engine.Templates());
        Services::CheckSceneryAssets(*settings, engine.AssetsFolder());
        Services::CheckLevelResources(*settings, engine.Templates(), engine.AssetsFolder());
        CheckLevelStart(options.start, *settings);
        // From here on the settings are shared as const. The local pointer is empty after the
        // move, so later steps must read them through `scenes`.
        scenes->_settings = std::move(settings);
        FeatureModules::CheckFeatureScenes(engine, *scenes->_settings);

        Platform::GameObject& preloader = engine.Templates().Get(GameScenes::PreloaderTemplate);
        // Works on the template itself, not on a copy, so a faulty layout is found before any
        // scene exists.
        RequireOnRoot<Components::PreloaderComponent>(engine, preloader, GameScenes::PreloaderTemplate,
                                                      Components::PreloaderComponent::TemplateTypeName)
            .LoadUi(engine.AssetsFolder());
        Platform::GameObject& main = engine.Templates().Get(GameScenes::MainTemplate);
        RequireOnRoot<GameplayContext>(engine, main, GameScenes::MainTemplate, GameplayContext::TemplateTypeName);
        // A missing boss or ragdoll gives a null library here. The shared pointer is a temporary
        // that lasts until the end of this statement, so the check may use the raw pointer only
        // during the call.
        Services::CheckFinishTrackAssets(*scenes->_settings, engine.Templates(), BossMotions(engine, main).get());
        Services::CheckHeroTag(main, (engine.AssetsFolder().filename() / TemplateFolder /
                                      (std::string(GameScenes::MainTemplate) + ".json"))
                                         .generic_string());
        // A main template without a HUD canvas is accepted; the document check is then skipped.
        if (auto* hud = main.GetComponentInChildren<Views::Canvas::CanvasView>(true))
            hud->CheckDocument(engine.AssetsFolder());
        for (auto* part : main.GetComponentsInChildren<Views::Canvas::HudDocumentView>(true))
            part->CheckDocument(engine.AssetsFolder());
    } catch (const StartupError&) {
        // StartupError is itself a std::exception, so it needs this earlier handler to pass
        // through untouched. Other standard exceptions are rethrown as StartupError with their
        // text kept, which leaves callers one type to catch.
        throw;
    } catch (const std::exception& fault) {
        throw StartupError(fault.what());
    }

    Platform::SceneManager& manager = engine.Scenes();
    // Reached only after all the checks above, so a failed check registers no scenes. Each
    // callback holds a share of `scenes`, keeping it alive even if the caller drops the returned
    // pointer, but holds the engine by reference, so the engine must outlive the callbacks.
    manager.RegisterScene(GameScenes::PreloaderSceneName, GameScenes::PreloaderBuildIndex,
                          [scenes, &engine](Platform::Scene& scene) { scenes->BuildPreloaderScene(engine, scene); });
    manager.RegisterScene(GameScenes::MainSceneName, GameScenes::MainBuildIndex,
                          [scenes, &engine](Platform::Scene& scene) { scenes->BuildMainScene(engine, scene); });
    FeatureModules::RegisterFeatureScenes(engine, scenes->_settings, ContextHost(options.host));
    return scenes;
}

// Needs RegisterGameScenes to have succeeded on the same engine, since that is what ties this
// build index to a scene.
void StartGame(Platform::Engine& engine) {
    engine.Scenes().LoadSceneAsync(GameScenes::PreloaderBuildIndex, Platform::LoadSceneMode::Single);
}

// The first message wins. A later fault is often just a result of the first, and would otherwise
// hide the cause.
void GameScenes::Fail(const std::string& message) {
    if (!_failure) _failure = message;
}

// A scene is built as one copy of its template, a root of the scene being loaded.
void GameScenes::BuildPreloaderScene(Platform::Engine& engine, Platform::Scene& scene) {
    try {
        Platform::GameObject& holder = scene.CreateGameObject(PreloaderSceneName);
        Platform::Instantiate(engine.Templates().Get(PreloaderTemplate), &holder.transform());
    } catch (const std::exception& fault) {
        Fail(fault.what());
        // Recording the message does not handle the fault: it is thrown on so that the scene's
        // loader learns of it too.
        throw;
    }
}

void GameScenes::BuildMainScene(Platform::Engine& engine, Platform::Scene& scene) {
    try {
        Platform::GameObject& holder = scene.CreateGameObject(MainSceneName);
        Platform::GameObject& copy = Platform::Instantiate(engine.Templates().Get(MainTemplate), &holder.transform());
        // The context is looked up again on the copy, because the one checked at registration
        // belongs to the template and must stay without run data.
        GameplayContext& context =
            RequireOnRoot<GameplayContext>(engine, copy, MainTemplate, GameplayContext::TemplateTypeName);
        // The context needs its settings and ads provider before it starts, so everything is
        // handed over here, as the scene is built. Each build of the main scene gets the same
        // options again.
        context.SetSettings(_settings);
        // The pointer can be dereferenced because registration refuses options without an ads
        // provider.
        context.SetAdsSdk(*_options.ads);
        context.SetLevelStart(_options.start);
        context.SetDebugToolsStart(_options.debugToolsStart);
        context.SetAutoplay(_options.autoplay);
        context.SetHost(ContextHost(_options.host));
        // Captures the bare `this`, which stays valid while the registered scene callbacks share
        // ownership of this object.
        context.OnStartupFailed = [this](const std::string& message) { Fail(message); };
        // Set last, so a build that throws earlier leaves the previous reference in place. A later
        // successful build replaces it.
        _context = Platform::ObjectRef<GameplayContext>(&context);
    } catch (const std::exception& fault) {
        Fail(fault.what());
        throw;
    }
}

} // namespace Game

/*
 * Wires the main scene together: it puts settings, models, services, views and controllers into
 * one container, then creates the controllers. InstallBindings installs the settings first,
 * because later bindings read them back, and binds the controllers last. The wall builder and the
 * hat models are made only when first asked for, so they may depend on things bound after them.
 * OnInitialized creates the singleton controllers and then listens to the main loop, whose focus
 * and pause changes are passed to the player state controller until OnDispose. Failures at start
 * and faults reported during the run both reach OnStartupFailed.
 */
#include "game/composition/gameplay_context.h"

#include <exception>
#include <memory>

#include "framework/core/tavix_exception.h"
#include "game/autoplay/autoplay_controller.h"
#include "game/debugging/console_controller.h"
#include "game/debugging/console_view.h"
#include "game/debugging/debug_controller.h"
#include "game/debugging/debug_panel_controller.h"
#include "game/debugging/debug_panel_view.h"
#include "game/debugging/fps_counter_controller.h"
#include "game/debugging/fps_counter_view.h"
#include "features/data/local_data_service.h"
#include "features/data/localization_service.h"
#include "game/feature_modules/ads_rewarded_video_service.h"
#include "game/feature_modules/feature_buttons_controller.h"
#include "game/feature_modules/feature_modules_controller.h"
#include "game/feature_modules/feature_settings.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/data/game_failure.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "game/foundation/player_state_controller.h"
#include "game/foundation/settings/settings_error.h"
#include "game/gameplay/camera/camera_controller.h"
#include "game/gameplay/camera/camera_settings.h"
#include "game/gameplay/camera/camera_view.h"
#include "game/gameplay/characters/character_scale_util.h"
#include "game/gameplay/characters/color_util.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/environment/environment_controller.h"
#include "game/gameplay/environment/environment_settings.h"
#include "game/gameplay/environment/environment_view.h"
#include "game/gameplay/gems/gems_controller.h"
#include "game/gameplay/haptics/taptic_controller.h"
#include "game/gameplay/slowmo/slow_mo_controller.h"
#include "game/gameplay/slowmo/slow_mo_settings.h"
#include "game/gameplay/sound/sound_controller.h"
#include "game/gameplay/sound/sound_player.h"
#include "game/gameplay/sound/sound_settings.h"
#include "game/gameplay/hero/hero_controller.h"
#include "game/gameplay/mobs/mobs_controller.h"
#include "game/gameplay/lava/lava_controller.h"
#include "game/gameplay/obstacles/lava_settings.h"
#include "game/gameplay/obstacles/obstacles_controller.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/gameplay/painters/painters_controller.h"
#include "game/gameplay/walls/walls_controller.h"
#include "game/hud/canvas/canvas_controller.h"
#include "game/hud/canvas/canvas_util.h"
#include "game/hud/canvas/canvas_view.h"
#include "game/hud/energy_bar/energy_bar_controller.h"
#include "game/hud/energy_bar/energy_bar_view.h"
#include "game/hud/restart_button/restart_button_controller.h"
#include "game/hud/settings_menu/settings_menu_controller.h"
#include "game/hud/tutorial/tutorial_controller.h"
#include "game/input/keyboard_controller.h"
#include "game/input/mouse_controller.h"
#include "game/input/touch_controller.h"
#include "game/level/data/levels_data.h"
#include "game/level/factory/objects_factory.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/flow/level_controller.h"
#include "game/level/walls/wall_settings.h"
#include "game/level/walls/wall_view.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/attribution_controller.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/input/current_input.h"
#include "game/finale/boss/boss_controller.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/fighting/hero_fighting_controller.h"
#include "game/finale/health_bars/fighting_settings.h"
#include "game/finale/health_bars/health_bars_controller.h"
#include "game/finale/health_bars/health_bars_view.h"
#include "game/finale/chest/chest_controller.h"
#include "game/finale/chest/chest_view.h"
#include "game/finale/gem_rush/gem_rush_controller.h"
#include "game/finale/gem_rush/gem_rush_view.h"
#include "game/finale/gem_rush/hero_gem_rush_controller.h"
#include "game/finale/rage/rage_bar_controller.h"
#include "game/finale/rage/rage_bar_view.h"
#include "game/finale/rage/rage_controller.h"
#include "game/finale/rage/rage_settings.h"
#include "game/finale/rage/rage_view.h"
#include "game/finale/crown/flying_crown_view.h"
#include "game/finale/crown/hero_crown_controller.h"
#include "game/finale/crown/hero_crown_view.h"
#include "game/finale/finish_track/finish_track_controller.h"
#include "game/finale/finish_track/finish_track_settings.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "game/gameplay/obstacles/rotating_circles_controller.h"
#include "game/level/build/build_level_controller.h"
#include "game/level/build/level_resources_check.h"
#include "game/level/path/path_controller.h"
#include "game/level/path/path_view.h"
#include "game/level/path/road_profile_library.h"
#include "game/level/walls/wall_builder.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/progression/upgrades/upgrade_settings.h"
#include "game/progression/upgrades/upgrade_util.h"
#include "game/progression/balance/balance_controller.h"
#include "game/progression/balance/balance_view.h"
#include "game/hud/collectables/collectables_controller.h"
#include "game/hud/collectables/collectables_view.h"
#include "game/progression/popups/fail_popup_controller.h"
#include "game/progression/popups/fail_popup_view.h"
#include "game/progression/popups/win_popup_controller.h"
#include "game/progression/popups/win_popup_settings.h"
#include "game/progression/popups/win_popup_view.h"
#include "game/progression/upgrades/upgrade_controller.h"
#include "game/progression/upgrades/upgrade_view.h"
#include "game/services/sprites/sprite_library.h"
#include "game/hud/feedback/feedback_controller.h"
#include "game/hud/feedback/feedback_view.h"
#include "game/hud/flash/flash_controller.h"
#include "game/hud/flash/flash_view.h"
#include "game/hud/level_number/level_number_controller.h"
#include "game/hud/level_number/level_number_view.h"
#include "game/hud/message/message_controller.h"
#include "game/hud/message/message_view.h"
#include "game/progression/skins/hat_models.h"
#include "game/progression/skins/skin_controller.h"
#include "game/progression/skins/skin_shop_controller.h"
#include "game/progression/skins/skin_shop_view.h"
#include "game/progression/skins/skin_unlock_controller.h"
#include "game/progression/skins/skin_unlock_view.h"
#include "game/progression/skins/skin_view.h"
#include "platform/engine/engine.h"
#include "platform/log.h"
#include "platform/loop/main_loop.h"
#include "platform/render/mesh_file.h"
#include "platform/resources/json_document.h"
#include "platform/resources/resources.h"
#include "platform/time/time.h"

namespace Game {

namespace {

constexpr int TargetFrameRate = 60;
/// The hats' models and sprites ("Hats/LowPoly/Cap", "Hats/Sprites/Cap") and the emojis.
constexpr std::string_view HatsLogicalFolder = "Hats";
constexpr std::string_view HatsFolder = "hats";
constexpr std::string_view EmojisLogicalFolder = "Emojis";
constexpr std::string_view EmojisFolder = "emojis";

} // namespace

using Controllers::Gameplay::BuildLevelController;
using Controllers::Gameplay::LevelController;
using Controllers::Gameplay::MobsController;
using Controllers::Gameplay::PaintersController;
using Controllers::Gameplay::PathController;
using Controllers::Gameplay::PlayerStateController;
using Controllers::Gameplay::WallsController;
using Controllers::Infra::AdsController;

// Carries over what the context was given from outside: the camera reference, the settings, the
// ads SDK, the start data, the autoplay object and the host. The wall builder, the hat models and
// the main loop connections are not copied, as they belong to one context's container and
// lifetime; a copy makes its own when it starts. A new field that is set before Start has to be
// added here, or copies lose it.
std::unique_ptr<Platform::Component> GameplayContext::Clone() const {
    auto copy = std::make_unique<GameplayContext>();
    copy->_mainCamera = _mainCamera;
    copy->_settings = _settings;
    copy->_adsSdk = _adsSdk;
    copy->_levelStart = _levelStart;
    copy->_debugToolsStart = _debugToolsStart;
    copy->_autoplay = _autoplay;
    copy->SetHost(Host());
    return copy;
}

// Every settings asset the main scene reads; start-up loads and checks them all before anything runs.
void GameplayContext::RegisterSettings(Configs::SettingsRegistry& registry) {
    // InstallSettings only passes on the set it was given, and the bindings below look settings up
    // by type. BuildLevelSettings, HeroSettings, DebugSettings and WallSettings are read in this
    // very class, so they must stay in the list along with those the controllers need.
    registry.Register<Configs::BuildLevelSettings>();
    registry.Register<Configs::CameraSettings>();
    registry.Register<Configs::ColorSettings>();
    registry.Register<Configs::CommonSettings>();
    registry.Register<Configs::DebugSettings>();
    registry.Register<Configs::EnvironmentSettings>();
    registry.Register<Configs::FightingSettings>();
    registry.Register<Configs::FinishTrackSettings>();
    registry.Register<Configs::GemRushSettings>();
    registry.Register<Configs::HeroSettings>();
    registry.Register<Configs::LavaSettings>();
    registry.Register<Configs::LevelsData>();
    registry.Register<Configs::ObstaclesSettings>();
    registry.Register<Configs::PrefabsSettings>();
    registry.Register<Configs::RageSettings>();
    registry.Register<Configs::ScaleSettings>();
    registry.Register<Configs::SkinShopSettings>();
    registry.Register<Configs::SlowMoSettings>();
    registry.Register<Configs::SoundSettings>();
    registry.Register<Configs::UpgradeSettings>();
    registry.Register<Configs::WallSettings>();
    registry.Register<Configs::WinPopupSettings>();
    // The feature modules add their own settings types to the same registry, so they are loaded
    // and checked together with the game's.
    Configs::RegisterFeatureSettings(registry);
}

// Finishes the loaded settings in place, so it has to run before the context hands them out. Only
// LevelsData needs this step; other entries are passed over, and a set without LevelsData goes
// through untouched.
void GameplayContext::PrepareSettings(Configs::SettingsSet& settings) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries()) {
        if (entry.Type != typeid(Configs::LevelsData)) continue;
        try {
            settings.Get<Configs::LevelsData>().Initialize();
        } catch (const std::invalid_argument& fault) {
            // A std::invalid_argument from Initialize knows nothing of the asset it came from, so
            // it is turned into a SettingsError that carries the entry's file. Exceptions of other
            // types pass through as they are.
            throw Configs::SettingsError(entry.File, {}, fault.what());
        }
    }
}

void GameplayContext::LoadFields(GameplayContext& context, Platform::FieldReader& fields) {
    // The camera is only read here; whether it was set is checked in InstallBindings, which
    // refuses to go on without it.
    fields.ReadReference("_mainCamera", context._mainCamera);
}

void GameplayContext::Register(Platform::ComponentRegistry& registry) {
    registry.Register<GameplayContext>(TemplateTypeName, &GameplayContext::LoadFields);
}

// Reports a failed start to OnStartupFailed, if one is set, and still lets the exception travel
// on, so the caller learns of it too. The bare throw keeps the exception's own type, which a throw
// of the caught std::exception reference would cut down to the base. Exceptions not derived from
// std::exception pass through without a report.
void GameplayContext::Start() {
    try {
        ContextBase::Start();
    } catch (const std::exception& failure) {
        if (OnStartupFailed) OnStartupFailed(failure.what());
        throw;
    }
}

void GameplayContext::InstallSettings() {
    // The set comes from outside through SetSettings, so a missing one is stopped here with the
    // object's name, before the pointer is used and before any binding looks for a setting.
    if (!_settings)
        throw Tavix::TavixException("GameplayContext on '" + gameObject().name() +
                                    "' has no settings assets: the scene's builder must call SetSettings "
                                    "before the context starts.");
    _settings->InstallInto(Container());
}

// The builder takes the level's obstacle container and the template store, which the container
// does not hold: it is made here on first request, from the bindings above.
void GameplayContext::BindWallBuilder() {
    // The container only gets a way to reach the builder, while _wallBuilder owns it. The function
    // captures this, so it may be called only while the context is alive.
    Container().Bind<Services::WallBuilder>([this]() -> Services::WallBuilder& {
        // Later requests skip this block and get the same builder. Building on first request
        // matters: the LevelView and the list of walls it takes are bound further down in
        // InstallBindings, after this function has run, so making the builder at once would look
        // for them too early.
        if (!_wallBuilder) {
            Platform::Engine* engine = Platform::Engine::Current();
            if (!engine)
                throw Tavix::TavixException("GameplayContext: the wall builder needs a running engine for the wall "
                                            "and brick templates.");
            _wallBuilder = std::make_unique<Services::WallBuilder>(
                Container().GetInstance<Views::Gameplay::LevelView>().ObstacleContainer(),
                Container().GetInstance<std::vector<Views::Gameplay::WallView*>>(),
                Container().GetInstance<Configs::WallSettings>(), engine->Templates());
        }
        return *_wallBuilder;
    });
}

// Road meshes are shaped for the road's width and the hero's steering limit; lava meshes are
// resources of the assets folder.
void GameplayContext::BindLevelResources() {
    // Unlike the wall builder, these resources are made straight away. The two settings must
    // therefore already be in the container, and an engine must be running when InstallBindings
    // gets here.
    const auto& build = Container().GetInstance<Configs::BuildLevelSettings>();
    const auto& hero = Container().GetInstance<Configs::HeroSettings>();
    Views::Gameplay::RoadProfileShape shape;
    shape.HalfWidth = build.RoadHalfWidth;
    shape.MaxOffsetX = hero.MaxMoveOffsetX;
    BindInstance(std::make_shared<Views::Gameplay::RoadProfileLibrary>(shape));

    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine)
        throw Tavix::TavixException("GameplayContext: level resources need a running engine for the assets folder.");
    // The level resources read from the running engine's assets folder, which is why this step
    // cannot do without an engine even though the road library above can.
    std::shared_ptr<Platform::Resources> resources = Services::MakeLevelResources(engine->AssetsFolder());
    // Asset names begin with the logical folder and the files lie under the other one, so a name
    // such as "Hats/Sprites/Cap" is looked for under "hats". Names and folders can then differ in
    // case on file systems that tell case apart.
    resources->MapFolder(HatsLogicalFolder, HatsFolder);
    resources->MapFolder(EmojisLogicalFolder, EmojisFolder);
    // Both loaders are registered before the resources are bound, so whoever gets them from the
    // container can already read JSON documents and pictures.
    Platform::RegisterJsonDocumentLoader(*resources);
    Services::SpriteLibrary::RegisterPictureLoader(*resources);
    BindInstance(resources);
}

// A fault of the running game ends the run like a fault of its start.
void GameplayContext::BindFailure() {
    auto failure = std::make_shared<DataTypes::GameFailure>();
    // The message is logged first, so it is kept even when no OnStartupFailed is set. Nothing is
    // thrown here: the code that reported the fault carries on after the call, and ending the run
    // is left to the callback. The function captures this and must not be called once the context
    // is gone.
    failure->OnReported = [this](const std::string& message) {
        Platform::Log::Error(message);
        if (OnStartupFailed) OnStartupFailed(message);
    };
    BindInstance(failure);
}

// The hats are templates of their own, read through the level resources into the engine's
// template library.
void GameplayContext::BindHatModels() {
    Container().Bind<Services::HatModels>([this]() -> Services::HatModels& {
        // Made on first request and then kept, as the wall builder is. The engine is needed only
        // at that moment, so a missing one shows up when the hats are first asked for and not
        // while the bindings are installed.
        if (!_hatModels) {
            Platform::Engine* engine = Platform::Engine::Current();
            if (!engine)
                throw Tavix::TavixException("GameplayContext: the hat models need a running engine for its templates.");
            _hatModels = std::make_unique<Services::HatModels>(Container().GetInstance<Platform::Resources>(),
                                                               engine->Templates());
        }
        return *_hatModels;
    });
}

// The host's providers, bound under their interfaces as the ads SDK is.
void GameplayContext::BindAnalyticsSdks() {
    // The members of this struct are references, so the addresses taken below are those of the
    // host's providers and not of the local struct, which ends with this function. Each binding
    // keeps its pointer by value for the same reason; capturing the struct by reference would
    // leave it dangling.
    const Platform::AnalyticsProviders providers = Platform::CurrentAnalyticsProviders();
    Container().Bind<Platform::PublisherAnalyticsSdk>(
        [sdk = &providers.publisher]() -> Platform::PublisherAnalyticsSdk& { return *sdk; });
    Container().Bind<Platform::DesignAnalyticsSdk>(
        [sdk = &providers.design]() -> Platform::DesignAnalyticsSdk& { return *sdk; });
    Container().Bind<Platform::AttributionSdk>(
        [sdk = &providers.attribution]() -> Platform::AttributionSdk& { return *sdk; });
}

void GameplayContext::BindAdsSdk() {
    // Checked here so that a start without a provider fails at once with a clear message, and not
    // at the first request, where the binding below would dereference a null pointer.
    if (!_adsSdk)
        throw Tavix::TavixException("GameplayContext on '" + gameObject().name() +
                                    "' has no ads SDK: start-up must hand the host's provider over "
                                    "(StartupOptions::ads) before the context starts.");
    // Bound under the interface: an instance binding would go under the provider's own type.
    Container().Bind<Platform::AdsSdk>([sdk = _adsSdk]() -> Platform::AdsSdk& { return *sdk; });
}

// The order of this list is the order of controller creation, ticks and events.
void GameplayContext::InstallBindings() {
    // Has to come first: the debug settings are read two statements further down, and
    // BindLevelResources needs the road and hero settings.
    InstallSettings();

    // Sets up the flags before the IsDevVersion calls further down, which decide whether the frame
    // rate counter and the debugging controllers are bound at all.
    DataTypes::GameFlags::Initialize(Container().GetSharedInstance<Configs::DebugSettings>());
    Platform::Time::SetTargetFrameRate(TargetFrameRate);
    // The social SDK: nothing in the game uses it, and the desktop has none to initialise.

    // Models.
    Bind<Models::GameModel>();
    // Bound ahead of the services and controllers, so the shared failure object is there for
    // whichever of them has a fault to report.
    BindFailure();
    Bind<Models::SkinShopModel>();
    BindInstance(_levelStart);

    // Services.
    BindAdsSdk();
    Bind<Services::AdsService>();
    BindAnalyticsSdks();
    // The feature modules' shared services, for the modules' contexts too.
    Bind<Tavix::Hyper::Game::Services::LocalDataService>().CrossContext();
    // Bound under the base type with the game's own class behind it: a module asks for
    // RewardedVideoService and gets AdsRewardedVideoService, without knowing the game's ads code.
    Bind<Tavix::Hyper::Game::Services::RewardedVideoService, Services::AdsRewardedVideoService>().CrossContext();
    Bind<Tavix::Hyper::Game::Services::LocalizationService>().CrossContext();
    Bind<Services::CharacterScaleUtil>();
    Bind<Services::CanvasUtil>();
    Bind<Services::ColorUtil>();
    Bind<Services::SoundPlayer>();
    Bind<Services::UpgradeUtil>();
    Bind<Services::ObjectsFactory>();
    // Only registers the function that makes the builder. Nothing may ask for a WallBuilder before
    // the views further down are bound.
    BindWallBuilder();
    BindLevelResources();
    Bind<Services::SpriteLibrary>();
    BindHatModels();

    // Shared view lists (BindEmptyList):
    BindEmptyList<Views::Gameplay::GemView>();
    // Each list is shared through the container by its element type, so code that fills a list and
    // code that reads it meet in the same object. They start empty because the level's objects do
    // not exist yet.
    BindEmptyList<Views::Gameplay::LavaView>();
    BindEmptyList<Views::Gameplay::LavaColliderView>();
    BindEmptyList<Views::Gameplay::MobView>();
    BindEmptyList<Views::Gameplay::ObstacleView>();
    BindEmptyList<Views::Gameplay::PainterView>();
    BindEmptyList<Views::Gameplay::PathSegmentView>();
    BindEmptyList<Views::Gameplay::RotatingCircleView>();
    // The wall builder's function asks for this list, a vector of WallView pointers, when the
    // builder is first made.
    BindEmptyList<Views::Gameplay::WallView>();

    // Views.
    if (!_mainCamera)
        throw Tavix::TavixException("GameplayContext on '" + gameObject().name() +
                                    "': _mainCamera is not set; the scene's template must name the main "
                                    "camera's object.");
    // Binds the camera object itself, hence the dereference, which the check above makes possible.
    BindInstance(*_mainCamera);
    BindFromHierarchy<Views::Gameplay::BossView>();
    BindFromHierarchy<Views::Gameplay::CameraView>();
    BindFromHierarchy<Views::Gameplay::ChestView>();
    BindFromHierarchy<Views::Gameplay::EnvironmentView>();
    BindFromHierarchy<Views::Gameplay::FlyingCrownView>();
    BindFromHierarchy<Views::Gameplay::HeroView>();
    BindFromHierarchy<Views::Gameplay::HeroCrownView>();
    // The wall builder takes its obstacle container from this view, so the binding must stay even
    // if no controller asks for the view directly.
    BindFromHierarchy<Views::Gameplay::LevelView>();
    BindFromHierarchy<Views::Gameplay::PathView>();
    BindFromHierarchy<Views::Gameplay::RageView>();
    BindFromHierarchy<Views::Gameplay::SkinView>();
    BindFromHierarchy<Views::Canvas::BalanceView>();
    BindFromHierarchy<Views::Canvas::CanvasView>();
    BindFromHierarchy<Views::Canvas::CollectablesView>();
    BindFromHierarchy<Views::Canvas::ConsoleView>();
    BindFromHierarchy<Views::Canvas::DebugPanelView>();
    BindFromHierarchy<Views::Canvas::FeedbackView>();
    BindFromHierarchy<Views::Canvas::FlashView>();
    BindFromHierarchy<Views::Canvas::FpsCounterView>();
    BindFromHierarchy<Views::Canvas::GemRushView>();
    BindFromHierarchy<Views::Canvas::HealthBarsView>();
    BindFromHierarchy<Views::Canvas::LevelNumberView>();
    BindFromHierarchy<Views::Canvas::MessageView>();
    BindFromHierarchy<Views::Canvas::FailPopupView>();
    BindFromHierarchy<Views::Canvas::EnergyBarView>();
    BindFromHierarchy<Views::Canvas::SkinShopView>();
    BindFromHierarchy<Views::Canvas::SkinUnlockView>();
    BindFromHierarchy<Views::Canvas::RageBarView>();
    BindFromHierarchy<Views::Canvas::FeatureButtonsView>();
    BindFromHierarchy<Views::Canvas::RestartButtonView>();
    BindFromHierarchy<Views::Canvas::SettingsMenuView>();
    BindFromHierarchy<Views::Canvas::TutorialView>();
    BindFromHierarchy<Views::Canvas::UpgradeView>();
    BindFromHierarchy<Views::Canvas::WinPopupView>();

    // Input: the editor host reads keyboard and mouse, devices the touches; the bot steers with a
    // finger in either (a play-test from the editor with --autoplay).
    BindInstance(Platform::CurrentInput());
    // Gives three set-ups: the editor without autoplay gets the keyboard and mouse controllers,
    // the editor with autoplay the keyboard and touch controllers, and other hosts touch alone.
    // Mouse and touch are never bound together, so a single controller handles the pointer.
    if (Host() == Tavix::Essence::ApplicationHost::Editor) {
        // The screenshot service is bound in the editor branch only, so code that runs on devices
        // must not ask the container for it.
        BindInstance(std::make_shared<Services::ScreenshotService>(Services::ScreenshotService::ForRunningApplication()));
        BindController<Controllers::Input::KeyboardController>();
        if (_autoplay) BindController<Controllers::Input::TouchController>();
        else BindController<Controllers::Input::MouseController>();
    } else {
        BindController<Controllers::Input::TouchController>();
    }
    // Autoplay runs: the steering bot, whose finger the program feeds into the input.
    if (_autoplay) {
        // The controller is bound only together with the autoplay object it steers by. It stands
        // after the touch controller, so by the order of this list touch input is ticked before
        // the bot in the same tick.
        BindInstance(_autoplay);
        BindController<Controllers::Debugging::AutoplayController>();
    }

    // The controllers from here to the mode controllers are created once, by
    // CreateSingletonControllers. Moving a line changes the order in which they are created,
    // ticked and told of events, so a controller that relies on another's work in the same tick
    // depends on its place here.
    BindController<Controllers::Infra::AttributionController>();
    BindController<AdsController>();
    BindController<Controllers::Infra::AnalyticsController>();
    BindController<Controllers::Infra::FeatureModulesController>();
    BindController<BuildLevelController>();
    BindController<Controllers::Gameplay::CameraController>();
    BindController<Controllers::Gameplay::EnvironmentController>();
    BindController<Controllers::Gameplay::GemsController>();
    BindController<Controllers::Gameplay::HeroController>();
    BindController<Controllers::Gameplay::HeroCrownController>();
    BindController<Controllers::Gameplay::LavaController>();
    BindController<LevelController>();
    BindController<MobsController>();
    BindController<Controllers::Gameplay::ObstaclesController>();
    BindController<PaintersController>();
    BindController<PathController>();
    // OnApplicationBackground searches the root controller's direct children for this type. Bound
    // elsewhere or as a child of another controller, it would no longer be found, and going to the
    // background would pass without notice.
    BindController<PlayerStateController>();
    BindController<Controllers::Gameplay::RageController>();
    BindController<Controllers::Gameplay::RotatingCirclesController>();
    BindController<Controllers::Gameplay::SkinController>();
    BindController<Controllers::Gameplay::SlowMoController>();
    BindController<Controllers::Gameplay::SoundController>();
    BindController<Controllers::Gameplay::TapticController>();
    BindController<WallsController>();
    BindController<Controllers::Canvas::BalanceController>();
    BindController<Controllers::Canvas::CanvasController>();
    BindController<Controllers::Canvas::CollectablesController>();
    BindController<Controllers::Canvas::FailPopupController>();
    BindController<Controllers::Canvas::FlashController>();
    // The counter keeps its place between flash and feedback when it is bound; without it the
    // others keep their order among themselves.
    if (DataTypes::GameFlags::IsDevVersion()) BindController<Controllers::Canvas::FpsCounterController>();
    BindController<Controllers::Canvas::FeedbackController>();
    BindController<Controllers::Canvas::LevelNumberController>();
    BindController<Controllers::Canvas::MessageController>();
    BindController<Controllers::Canvas::SkinUnlockController>();
    BindController<Controllers::Canvas::RageBarController>();
    BindController<Controllers::Canvas::FeatureButtonsController>();
    BindController<Controllers::Canvas::RestartButtonController>();
    BindController<Controllers::Canvas::SettingsMenuController>();
    BindController<Controllers::Canvas::TutorialController>();
    BindController<Controllers::Canvas::WinPopupController>();

    // Mode controllers, BindController<T>().AsMultiply(), made per level by LevelController:
    BindController<Controllers::Gameplay::BossController>().AsMultiply();
    // AsMultiply marks these as controllers that can be made more than once. Without it they would
    // be bound like the singletons above and would not be made anew for each level.
    BindController<Controllers::Canvas::EnergyBarController>().AsMultiply();
    BindController<Controllers::Gameplay::FinishTrackController>().AsMultiply();
    BindController<Controllers::Gameplay::HealthBarsController>().AsMultiply();
    BindController<Controllers::Gameplay::HeroFightingController>().AsMultiply();
    BindController<Controllers::Canvas::SkinShopController>().AsMultiply();
    BindController<Controllers::Canvas::UpgradeController>().AsMultiply();
    BindController<Controllers::Gameplay::ChestController>().AsMultiply();
    BindController<Controllers::Gameplay::GemRushController>().AsMultiply();
    BindController<Controllers::Gameplay::HeroGemRushController>().AsMultiply();

    // Development versions only (the development profile, always the editor host, which the
    // editor's play-tests run in): ConsoleController, DebugController, DebugPanelController.
    if (DataTypes::GameFlags::IsDevVersion()) {
        // The controllers get a shared copy of the start data as it is now, so a later change to
        // _debugToolsStart does not reach them.
        BindInstance(std::make_shared<DataTypes::DebugToolsStartData>(_debugToolsStart));
        BindController<Controllers::Debugging::ConsoleController>();
        BindController<Controllers::Debugging::DebugController>();
        BindController<Controllers::Debugging::DebugPanelController>();
    }
}

// Creates the controllers first and listens second, so that a focus or pause change finds the root
// controller's children already in place. Without a current main loop the controllers still run,
// but nothing tells the game that it went to the background.
void GameplayContext::OnInitialized() {
    CreateSingletonControllers();
    if (Platform::MainLoop* loop = Platform::MainLoop::Current()) {
        // The returned connections are kept as fields because both listeners capture this and have
        // to be given up in OnDispose.
        _focusConnection = loop->AddFocusListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
        _pauseConnection = loop->AddPauseListener([this](bool paused) { OnPauseChanged(paused); });
    }
}

// Only losing the focus counts; getting it back does nothing here.
void GameplayContext::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) OnApplicationBackground();
}

// Treated the same as lost focus. When the platform raises both for one switch away from the game,
// the player state controller is told twice, so its handler must bear being called again.
void GameplayContext::OnPauseChanged(bool paused) {
    if (paused) OnApplicationBackground();
}

// Looked up each time rather than kept: a disposed controller's memory is released later.
void GameplayContext::OnApplicationBackground() {
    // There is no root controller before the controllers are made, and a change that comes then is
    // dropped.
    Tavix::Essence::Controller<>* root = RootController();
    if (!root) return;
    // Checks the direct children only and stops at the first PlayerStateController. When there is
    // none, the loop runs out and nothing happens.
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (auto* playerState = dynamic_cast<PlayerStateController*>(&root->ChildAt(i))) {
            playerState->OnApplicationBackground();
            return;
        }
}

void GameplayContext::OnDispose() {
    // Replaces both connections with empty ones, so that the main loop, which can outlive this
    // context, is not left with listeners that point to it.
    _focusConnection = {};
    _pauseConnection = {};
}

} // namespace Game

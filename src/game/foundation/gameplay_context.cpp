/*
 * Assembles the running game: it puts settings, models, services, views and controllers into one
 * container and ties them to the engine and the main loop. Settings go in first, because the frame
 * rate, flags and level resources are set up right after them and some read them at once. Bindings
 * made through a lambda are resolved on request, so they may name things bound further down. Once
 * the bindings stand, OnInitialized creates the controllers and listens for focus and pause, which
 * lead to the player state controller. Faults at start and during play both leave through
 * OnStartupFailed.
 */
#include "game/foundation/gameplay_context.h"

#include <exception>
#include <memory>

#include "framework/core/tavix_exception.h"
#include "game/autoplay/autoplay_controller.h"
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
#include "game/gameplay/gems/gems_controller.h"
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
#include "platform/input/current_input.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/chest/chest_view.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "game/gameplay/obstacles/rotating_circles_controller.h"
#include "game/level/build/build_level_controller.h"
#include "game/level/build/level_resources_check.h"
#include "game/level/path/path_controller.h"
#include "game/level/path/path_view.h"
#include "game/level/path/road_profile_library.h"
#include "game/level/walls/wall_builder.h"
#include "platform/engine/engine.h"
#include "platform/log.h"
#include "platform/loop/main_loop.h"
#include "platform/render/mesh_file.h"
#include "platform/resources/resources.h"
#include "platform/time/time.h"

namespace Game {

namespace {

constexpr int TargetFrameRate = 60;

} // namespace

using Controllers::Gameplay::BuildLevelController;
using Controllers::Gameplay::LevelController;
using Controllers::Gameplay::MobsController;
using Controllers::Gameplay::PaintersController;
using Controllers::Gameplay::PathController;
using Controllers::Gameplay::PlayerStateController;
using Controllers::Gameplay::WallsController;
using Controllers::Infra::AdsController;

// The copy shares the settings, ads provider, level start and autoplay handles with its source.
// The wall builder and the loop connections stay behind, since they are tied to one context's
// container and one context's address; the copy makes its own when it runs.
std::unique_ptr<Platform::Component> GameplayContext::Clone() const {
    auto copy = std::make_unique<GameplayContext>();
    copy->_mainCamera = _mainCamera;
    copy->_settings = _settings;
    copy->_adsSdk = _adsSdk;
    copy->_levelStart = _levelStart;
    copy->_autoplay = _autoplay;
    copy->SetHost(Host());
    return copy;
}

// Settings assets not written yet stay as comments at their places.
void GameplayContext::RegisterSettings(Configs::SettingsRegistry& registry) {
    // BuildLevelSettings, DebugSettings, HeroSettings and WallSettings are also fetched from the
    // container by this context itself, so removing one of them affects the bindings below as well
    // as the controllers.
    registry.Register<Configs::BuildLevelSettings>();
    registry.Register<Configs::CameraSettings>();
    registry.Register<Configs::ColorSettings>();
    registry.Register<Configs::CommonSettings>();
    registry.Register<Configs::DebugSettings>();
    // EnvironmentSettings, FightingSettings, FinishTrackSettings,
    registry.Register<Configs::GemRushSettings>();
    registry.Register<Configs::HeroSettings>();
    registry.Register<Configs::LavaSettings>();
    registry.Register<Configs::LevelsData>();
    registry.Register<Configs::ObstaclesSettings>();
    registry.Register<Configs::PrefabsSettings>();
    // RageSettings,
    registry.Register<Configs::ScaleSettings>();
    // SkinShopSettings, SlowMoSettings, UpgradeSettings,
    registry.Register<Configs::WallSettings>();
    // WinPopupSettings.
}

// Runs the initialisation that LevelsData needs after loading. The entries are walked, instead of
// asking for the type directly, because only the entry knows the file name for the error; a set
// without LevelsData passes through untouched.
void GameplayContext::PrepareSettings(Configs::SettingsSet& settings) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries()) {
        if (entry.Type != typeid(Configs::LevelsData)) continue;
        try {
            settings.Get<Configs::LevelsData>().Initialize();
        } catch (const std::invalid_argument& fault) {
            // Turns the plain argument fault into a settings error that names the asset's file, so
            // the reader of the message knows which file to correct. Other exception types pass
            // through unchanged.
            throw Configs::SettingsError(entry.File, {}, fault.what());
        }
    }
}

// The quoted name is the key looked up in the template's data, so renaming the member alone is
// harmless but changing the string breaks the link to existing templates.
void GameplayContext::LoadFields(GameplayContext& context, Platform::FieldReader& fields) {
    fields.ReadReference("_mainCamera", context._mainCamera);
}

void GameplayContext::Register(Platform::ComponentRegistry& registry) {
    registry.Register<GameplayContext>(TemplateTypeName, &GameplayContext::LoadFields);
}

// Wraps the whole base start, so a throw from the bindings or from controller creation within it
// is reported too.
void GameplayContext::Start() {
    try {
        ContextBase::Start();
    } catch (const std::exception& failure) {
        // Reports first and then rethrows the same exception, so the listener has the text while
        // the caller still sees the start fail. An empty callback is skipped, and the exception
        // still travels on.
        if (OnStartupFailed) OnStartupFailed(failure.what());
        throw;
    }
}

void GameplayContext::InstallSettings() {
    if (!_settings)
        throw Tavix::TavixException("GameplayContext on '" + gameObject().name() +
                                    "' has no settings assets: the scene's builder must call SetSettings "
                                    "before the context starts.");
    // Has to run before anything reads a Configs type from the container; InstallBindings
    // therefore calls it first.
    _settings->InstallInto(Container());
}

// The builder takes the level's obstacle container and the template store, which the container
// does not hold: it is made here on first request, from the bindings above.
void GameplayContext::BindWallBuilder() {
    // Only the recipe is stored here. The level view and the list of walls it asks for are bound
    // later in InstallBindings, so building the object at this point would come too early.
    Container().Bind<Services::WallBuilder>([this]() -> Services::WallBuilder& {
        if (!_wallBuilder) {
            // Checked at the first request and not at binding time, so a context without an engine
            // gets through this step and throws only when somebody asks for the builder.
            Platform::Engine* engine = Platform::Engine::Current();
            if (!engine)
                throw Tavix::TavixException("GameplayContext: the wall builder needs a running engine for the wall "
                                            "and brick templates.");
            _wallBuilder = std::make_unique<Services::WallBuilder>(
                Container().GetInstance<Views::Gameplay::LevelView>().ObstacleContainer(),
                Container().GetInstance<std::vector<Views::Gameplay::WallView*>>(),
                Container().GetInstance<Configs::WallSettings>(), engine->Templates());
        }
        // Later requests return this same object, which the context owns; the reference must not
        // outlive the context.
        return *_wallBuilder;
    });
}

// Road meshes are shaped for the road's width and the hero's steering limit; lava meshes are
// resources of the assets folder.
void GameplayContext::BindLevelResources() {
    // Unlike the wall builder, this step reads its settings immediately, so it depends on
    // InstallSettings having run. Later changes to these two values do not reach the shape copied
    // here.
    const auto& build = Container().GetInstance<Configs::BuildLevelSettings>();
    const auto& hero = Container().GetInstance<Configs::HeroSettings>();
    Views::Gameplay::RoadProfileShape shape;
    shape.HalfWidth = build.RoadHalfWidth;
    shape.MaxOffsetX = hero.MaxMoveOffsetX;
    BindInstance(std::make_shared<Views::Gameplay::RoadProfileLibrary>(shape));

    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine)
        throw Tavix::TavixException("GameplayContext: level resources need a running engine for the assets folder.");
    // Takes the assets folder from the running engine, which is why the missing engine is refused
    // above with a message instead of being dereferenced.
    BindInstance(Services::MakeLevelResources(engine->AssetsFolder()));
}

// A fault of the running game ends the run like a fault of its start.
void GameplayContext::BindFailure() {
    auto failure = std::make_shared<DataTypes::GameFailure>();
    // The failure object calls this for its first report only, so one broken level gives one log
    // line and one callback however many faults follow. The lambda holds a bare pointer to this
    // context, so the context must still exist when a fault is reported.
    failure->OnReported = [this](const std::string& message) {
        Platform::Log::Error(message);
        if (OnStartupFailed) OnStartupFailed(message);
    };
    BindInstance(failure);
}

// The lambda keeps its own copy of the provider handle and hands out the object behind it, so
// every request reaches the same provider.
void GameplayContext::BindAdsSdk() {
    if (!_adsSdk)
        throw Tavix::TavixException("GameplayContext on '" + gameObject().name() +
                                    "' has no ads SDK: start-up must hand the host's provider over "
                                    "(StartupOptions::ads) before the context starts.");
    // Bound under the interface: an instance binding would go under the provider's own type.
    Container().Bind<Platform::AdsSdk>([sdk = _adsSdk]() -> Platform::AdsSdk& { return *sdk; });
}

// The order of this list is the order of controller creation, ticks and events. Entries whose
// types are not written yet stay as comments at their places.
void GameplayContext::InstallBindings() {
    InstallSettings();

    // The flags are static and take shared ownership, so they keep the asset alive beyond this
    // container. Until this line runs, the switches that depend on the settings alone read as
    // false.
    DataTypes::GameFlags::Initialize(Container().GetSharedInstance<Configs::DebugSettings>());
    Platform::Time::SetTargetFrameRate(TargetFrameRate);
    // The social SDK: nothing in the game uses it, and the desktop has none to initialise.

    // Models.
    Bind<Models::GameModel>();
    BindFailure();
    // SkinShopModel
    BindInstance(_levelStart);

    // Services.
    BindAdsSdk();
    Bind<Services::AdsService>();
    Bind<Services::CharacterScaleUtil>();
    Bind<Services::CanvasUtil>();
    Bind<Services::ColorUtil>();
    // UpgradeUtil,
    Bind<Services::ObjectsFactory>();
    BindWallBuilder();
    BindLevelResources();

    // Shared view lists (BindEmptyList):
    BindEmptyList<Views::Gameplay::GemView>();
    // These lists start empty and are shared by type: whoever asks for one gets the same list, as
    // the wall builder does with the WallView list. A second list of the same view type would
    // split writers from readers.
    BindEmptyList<Views::Gameplay::LavaView>();
    BindEmptyList<Views::Gameplay::LavaColliderView>();
    BindEmptyList<Views::Gameplay::MobView>();
    BindEmptyList<Views::Gameplay::ObstacleView>();
    BindEmptyList<Views::Gameplay::PainterView>();
    BindEmptyList<Views::Gameplay::PathSegmentView>();
    BindEmptyList<Views::Gameplay::RotatingCircleView>();
    BindEmptyList<Views::Gameplay::WallView>();

    // Views.
    if (!_mainCamera)
        throw Tavix::TavixException("GameplayContext on '" + gameObject().name() +
                                    "': _mainCamera is not set; the scene's template must name the main "
                                    "camera's object.");
    // Binds the camera object itself by reference, after the check above has ruled out a null
    // pointer.
    BindInstance(*_mainCamera);
    BindFromHierarchy<Views::Gameplay::BossView>();
    BindFromHierarchy<Views::Gameplay::CameraView>();
    BindFromHierarchy<Views::Gameplay::ChestView>();
    // EnvironmentView, FlyingCrownView,
    BindFromHierarchy<Views::Gameplay::HeroView>();
    // HeroCrownView,
    BindFromHierarchy<Views::Gameplay::LevelView>();
    BindFromHierarchy<Views::Gameplay::PathView>();
    // RageView, SkinView, BalanceView,
    BindFromHierarchy<Views::Canvas::CanvasView>();
    // CollectablesView, FeedbackView, FlashView, FpsCounterView, GemRushView, HealthBarsView,
    // LevelNumberView, MessageView, FailPopupView, EnergyBarView, SkinShopView, SkinUnlockView,
    // RageBarView,
    BindFromHierarchy<Views::Canvas::RestartButtonView>();
    BindFromHierarchy<Views::Canvas::SettingsMenuView>();
    BindFromHierarchy<Views::Canvas::TutorialView>();
    // UpgradeView, WinPopupView.

    // Input: the editor host reads keyboard and mouse, devices the touches.
    BindInstance(Platform::CurrentInput());
    // This asks the context's own host, which Clone carries over, and not GameFlags. Exactly one
    // branch runs, so touches and the keyboard and mouse pair are never bound together.
    if (Host() == Tavix::Essence::ApplicationHost::Editor) {
        // Bound in this branch only, so code that also runs on a device host cannot count on
        // finding it.
        BindInstance(std::make_shared<Services::ScreenshotService>(Services::ScreenshotService::ForRunningApplication()));
        BindController<Controllers::Input::KeyboardController>();
        BindController<Controllers::Input::MouseController>();
    } else {
        BindController<Controllers::Input::TouchController>();
    }
    // Autoplay runs: the steering bot, whose finger the program feeds into the input.
    if (_autoplay) {
        // Bound ahead of its controller and only when a run supplies it. Its place after the input
        // controllers and before the gameplay ones also fixes its turn in each tick.
        BindInstance(_autoplay);
        BindController<Controllers::Debugging::AutoplayController>();
    }

    // AttributionController,
    BindController<AdsController>();
    // AnalyticsController,
    BindController<BuildLevelController>();
    // The camera stands before the hero, so it is created and ticked first. Moving an entry
    // changes which controllers have already run in a frame when another takes its turn.
    BindController<Controllers::Gameplay::CameraController>();
    // EnvironmentController,
    BindController<Controllers::Gameplay::GemsController>();
    BindController<Controllers::Gameplay::HeroController>();
    // HeroCrownController,
    BindController<Controllers::Gameplay::LavaController>();
    BindController<LevelController>();
    BindController<MobsController>();
    BindController<Controllers::Gameplay::ObstaclesController>();
    BindController<PaintersController>();
    BindController<PathController>();
    // OnApplicationBackground finds this controller by type among the root's direct children.
    // Nesting it under another controller would make that search miss it without any error.
    BindController<PlayerStateController>();
    // RageController,
    BindController<Controllers::Gameplay::RotatingCirclesController>();
    // SkinController, SlowMoController,
    // TapticController,
    BindController<WallsController>();
    // BalanceController,
    BindController<Controllers::Canvas::CanvasController>();
    // CollectablesController, FailPopupController, FlashController, FpsCounterController,
    // FeedbackController, LevelNumberController, MessageController, SkinUnlockController,
    // RageBarController,
    BindController<Controllers::Canvas::RestartButtonController>();
    BindController<Controllers::Canvas::SettingsMenuController>();
    BindController<Controllers::Canvas::TutorialController>();
    // WinPopupController.

    // Mode controllers, BindController<T>().AsMultiply(), made per level by LevelController:
    // BossController, EnergyBarController, FinishTrackController, HealthBarsController,
    // HeroFightingController, SkinShopController, UpgradeController, ChestController,
    // GemRushController, HeroGemRushController.

    // Development builds only (GameFlags::IsDevVersion()): ConsoleController, DebugController,
    // DebugPanelController.
}

void GameplayContext::OnInitialized() {
    // Controllers are created before the listeners are added, so a focus or pause event that
    // arrives through them finds the controllers in place.
    CreateSingletonControllers();
    // Without a main loop the context still starts, but nothing then tells it that the application
    // went to the background.
    if (Platform::MainLoop* loop = Platform::MainLoop::Current()) {
        _focusConnection = loop->AddFocusListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
        _pauseConnection = loop->AddPauseListener([this](bool paused) { OnPauseChanged(paused); });
    }
}

void GameplayContext::OnFocusChanged(bool hasFocus) {
    // Only the loss of focus matters here; regaining it does nothing.
    if (!hasFocus) OnApplicationBackground();
}

void GameplayContext::OnPauseChanged(bool paused) {
    // One trip to the background can bring both a focus loss and a pause, so the player state
    // controller must cope with being told twice.
    if (paused) OnApplicationBackground();
}

// Looked up each time rather than kept: a disposed controller's memory is released later.
void GameplayContext::OnApplicationBackground() {
    // The root can be null, in which case there is nobody to tell and the event is dropped.
    Tavix::Essence::Controller<>* root = RootController();
    if (!root) return;
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (auto* playerState = dynamic_cast<PlayerStateController*>(&root->ChildAt(i))) {
            // The search ends at the first match, so a second controller of this type would not be
            // told.
            playerState->OnApplicationBackground();
            return;
        }
}

void GameplayContext::OnDispose() {
    // Replaces both connections with empty ones, because their listeners capture this context and
    // must not be called once it is disposed.
    _focusConnection = {};
    _pauseConnection = {};
}

} // namespace Game

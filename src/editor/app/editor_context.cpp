/*
 * Fills the container of the editor's scene and marks the time during which the editor is running.
 * RegisterSettings and Register are called on registries beforehand; later Start passes control to
 * ContextBase, InstallBindings puts the handed-over settings and level data in first and the
 * objects that read them after, and OnInitialized makes the controllers. The editor mode flag is
 * static and shared with the game's code: it is set in OnInitialized and cleared in OnDispose.
 */
#include "editor/app/editor_context.h"

#include <exception>

#include "editor/controllers/editor_canvas_controller.h"
#include "editor/controllers/editor_circle_controller.h"
#include "editor/controllers/editor_front_view_controller.h"
#include "editor/controllers/editor_lava_controller.h"
#include "editor/controllers/editor_level_controller.h"
#include "editor/controllers/editor_navigator_controller.h"
#include "editor/controllers/editor_panel_controller.h"
#include "editor/controllers/editor_popup_controllers.h"
#include "editor/controllers/editor_resolution_controller.h"
#include "editor/controllers/editor_road_controller.h"
#include "editor/controllers/editor_simulation_controller.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/lava/editor_lava_mesh_generator.h"
#include "editor/services/editor_camera_service.h"
#include "editor/services/editor_level_check.h"
#include "editor/services/editor_prefabs.h"
#include "editor/views/editor_camera_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_panel_view.h"
#include "editor/views/editor_popup_views.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/tavix_exception.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/gameplay/characters/scale_settings.h"
#include "game/gameplay/obstacles/obstacles_settings.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/foundation/data/game_flags.h"
#include "game/level/path/road_profile_library.h"
#include "game/level/walls/wall_settings.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"

namespace LevelEditor {

using namespace Controllers;
using namespace Views;

// The copy shares the settings, level data and level file with this context through the same
// pointers, so an edit made through one is seen by the other. The host is handed on as well.
std::unique_ptr<Platform::Component> EditorContext::Clone() const {
    auto copy = std::make_unique<EditorContext>();
    copy->_settings = _settings;
    copy->_levels = _levels;
    copy->_levelFile = _levelFile;
    copy->SetHost(Host());
    return copy;
}

// InstallBindings reads EditorSettings, BuildLevelSettings and HeroSettings back from the
// container, so taking one of those out of this list makes the context's start fail.
void EditorContext::RegisterSettings(Game::Configs::SettingsRegistry& registry) {
    registry.Register<DataTypes::EditorSettings>();
    registry.Register<Game::Configs::BuildLevelSettings>();
    registry.Register<Game::Configs::GemRushSettings>();
    registry.Register<Game::Configs::HeroSettings>();
    registry.Register<Game::Configs::WallSettings>();
    registry.Register<Game::Configs::ObstaclesSettings>();
    registry.Register<Game::Configs::ScaleSettings>();
    registry.Register<Game::Configs::PrefabsSettings>();
}

// The name given here is the one by which a template refers to this component.
void EditorContext::Register(Platform::ComponentRegistry& registry) {
    registry.Register<EditorContext>(TemplateTypeName);
}

// Reports a start-up failure to OnStartupFailed, if set, and then throws the same exception on, so
// the caller still sees the context as failed. The callback is how code outside the engine's loop
// learns the reason.
void EditorContext::Start() {
    try {
        ContextBase::Start();
    } catch (const std::exception& failure) {
        if (OnStartupFailed) OnStartupFailed(failure.what());
        throw;
    }
}

// The order of this list is the order of controller creation, ticks and events.
void EditorContext::InstallBindings() {
    if (!_settings || !_levels || !_levelFile)
        throw Tavix::TavixException("EditorContext on '" + gameObject().name() +
                                    "' has no settings or level data: the scene's builder must hand them over "
                                    "before the context starts.");
    // Must come before the first GetInstance below, which reads settings out of the container.
    _settings->InstallInto(Container());
    // The level data and its file are bound as the very objects handed over, so edits and saves
    // made by the controllers reach the ones the scene's builder passed in.
    BindInstance(_levels);
    BindInstance(_levelFile);
    const auto& settings = Container().GetInstance<DataTypes::EditorSettings>();
    // The prefabs come from the engine's template library, so the context can start only while an
    // engine is current.
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) throw Tavix::TavixException("EditorContext: the editor's templates need a running engine.");
    // Made ahead of the factories, because each of the four takes its prefab from this object.
    auto prefabs = std::make_shared<Services::EditorPrefabs>(settings, engine->Templates());
    BindInstance(prefabs);

    // Object factories.
    BindFactory(prefabs->CellButton, "SegmentButton", nullptr);
    BindFactory(prefabs->Mob, "Mob", nullptr);
    BindFactory(prefabs->Gem, "Gem", nullptr);
    BindFactory(prefabs->Key, "Key", nullptr);

    // Model and services.
    Bind<DataTypes::EditorModel>();
    // Input is not created here: the input that is current at this moment is bound, so it must be
    // in place before the context starts.
    BindInstance(Platform::CurrentInput());
    Bind<Services::EditorCameraService>();
    Bind<Services::EditorLavaMeshGenerator>();
    Bind<Services::EditorLevelCheck>();
    // These two references feed the road profile shape: half the road's width comes from the level
    // building settings and the largest sideways offset from the hero's, so the editor's roads
    // change with those assets and hold no numbers of their own.
    const auto& build = Container().GetInstance<Game::Configs::BuildLevelSettings>();
    const auto& hero = Container().GetInstance<Game::Configs::HeroSettings>();
    BindInstance(std::make_shared<Game::Views::Gameplay::RoadProfileLibrary>(
        Game::Views::Gameplay::RoadProfileShape{.HalfWidth = build.RoadHalfWidth, .MaxOffsetX = hero.MaxMoveOffsetX}));

    // Popups: their views, then their controllers.
    BindFromHierarchy<EditorCreateSegmentPopupView>();
    BindFromHierarchy<EditorDialogPopupView>();
    BindFromHierarchy<EditorNewLevelPopupView>();
    BindFromHierarchy<EditorOpenLevelPopupView>();
    BindFromHierarchy<EditorSaveLevelPopupView>();
    // Being bound ahead of the other controllers, the popup controllers are also created first and
    // hear each event before the controllers further down.
    BindController<EditorCreateSegmentPopupController>();
    BindController<EditorDialogPopupController>();
    BindController<EditorNewLevelPopupController>();
    BindController<EditorOpenLevelPopupController>();
    BindController<EditorSaveLevelPopupController>();

    // Views.
    BindFromHierarchy<EditorCameraView>();
    BindFromHierarchy<EditorCanvasView>();
    BindFromHierarchy<EditorFrontView>();
    BindFromHierarchy<EditorNavigatorView>();
    BindFromHierarchy<EditorPanelView>();
    BindFromHierarchy<EditorLevelView>();
    BindFromHierarchy<EditorTopView>();

    // Controllers. The resolution controller follows the simulation controller's decision on a
    // stop, so it comes after it.
    BindController<EditorCanvasController>();
    BindController<EditorFrontViewController>();
    // EditorRun looks for this controller and the simulation controller by type among the root
    // controller's children; without either binding it throws std::logic_error.
    BindController<EditorLevelController>();
    BindController<EditorNavigatorController>();
    BindController<EditorPanelController>();
    BindController<EditorSimulationController>();
    BindController<EditorResolutionController>();

    // Made per segment.
    BindController<EditorCircleController>().AsMultiply();
    // AsMultiply keeps these out of the singletons created in OnInitialized, so a level can have
    // as many of them as its segments need.
    BindController<EditorLavaController>().AsMultiply();
    BindController<EditorRoadController>().AsMultiply();
}

void EditorContext::OnInitialized() {
    // Set before the controllers are made, so game code they call while being created already sees
    // editor mode.
    Game::DataTypes::GameFlags::IsEditorMode = true;
    CreateSingletonControllers();
}

// The game scenes made after the editor closed run as the game.
void EditorContext::OnDispose() { Game::DataTypes::GameFlags::IsEditorMode = false; }

} // namespace LevelEditor

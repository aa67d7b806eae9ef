/*
 * Brings the level editor up in two stages: what can be checked in its data is read and checked
 * while the scene is being registered, and the scene's objects are made later, when the scene
 * manager runs the registered builder. Both stages work on one EditorScene, which holds the
 * settings, the level data and the level file, and which the builder's closure keeps alive. Data
 * faults of the first stage leave as EditorStartupError, while those of the second are kept in the
 * scene for its owner to poll. Play-test scenes are handed the same level data object, not a copy.
 */
#include "editor/app/editor_startup.h"

#include <exception>

#include "editor/components/editor_buttons.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_prefabs.h"
#include "editor/views/editor_camera_view.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_object_views.h"
#include "editor/views/editor_panel_view.h"
#include "editor/views/editor_popup_views.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "editor/views/editor_screen_views.h"
#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/settings/settings_error.h"
#include "game/components/trigger_component.h"
#include "game/gameplay/characters/character_views.h"
#include "game/gameplay/obstacles/obstacle_views.h"
#include "game/level/factory/level_object_views.h"
#include "platform/camera/camera_components.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace LevelEditor {

namespace {

// Serves only to name the template's file in an error message; the template itself is looked up by
// name in the engine's library.
constexpr const char* TemplateFolder = "templates";

// Each group is probed by a single type name, so an engine that already has the game's components
// can be passed in without registering them twice. The probe stands for its whole group: if that
// one name is present, the rest is taken to be present too.
void RegisterComponents(Platform::Engine& engine) {
    Platform::ComponentRegistry& registry = engine.Components();
    if (!registry.Find("CameraBrain")) Platform::RegisterCameraComponents(registry);
    if (!registry.Find("MeshRenderer")) Platform::RegisterRenderComponents(registry, engine.AssetsFolder());
    if (!registry.Find("LavaView")) Game::Views::Gameplay::RegisterLevelObjectViews(registry);
    if (!registry.Find("StaticFigureMesh"))
        Game::Views::Gameplay::RegisterCharacterViews(registry, engine.AnimationData());
    // The level check measures the obstacles on copies of their templates.
    if (!registry.Find(Game::Components::TriggerComponent::TemplateTypeName))
        Game::Components::TriggerComponent::Register(registry);
    if (!registry.Find("WallView")) Game::Views::Gameplay::RegisterObstacleViews(registry);
    if (!registry.Find(EditorContext::TemplateTypeName)) RegisterEditorComponents(registry);
}

// The checks a settings record cannot make alone, reported as faults of the editor's asset.
void CheckSettingsTogether(const Game::Configs::SettingsSet& settings, Platform::TemplateLibrary& templates) {
    const auto& editor = settings.Get<DataTypes::EditorSettings>();
    // A FieldError carries the field but not the file, so the file the editor's record was read
    // from is looked up first and joined to the field when the error is rethrown as a
    // SettingsError.
    std::string file;
    for (const auto& entry : settings.Entries())
        if (entry.Type == typeid(DataTypes::EditorSettings)) file = entry.File;
    try {
        editor.CheckAgainstGame(settings.Get<Game::Configs::BuildLevelSettings>());
        // Built only for the checks its constructor makes against the templates; the object itself
        // is dropped at the end of the block.
        [[maybe_unused]] const Services::EditorPrefabs prefabs(editor, templates);
    } catch (const Game::Configs::FieldError& fault) {
        throw Game::Configs::SettingsError(file, fault.Field(), fault.what());
    }
}

} // namespace

// The strings are the type names that templates use, so changing one here means changing the
// templates with it. Types with a LoadFields function read their own template fields through it.
void RegisterEditorComponents(Platform::ComponentRegistry& registry) {
    using namespace Views;
    using namespace Components;
    EditorContext::Register(registry);
    registry.Register<EditorCameraView>("EditorCameraView", &EditorCameraView::LoadFields);
    registry.Register<EditorCanvasView>("EditorCanvasView", &EditorCanvasView::LoadFields);
    registry.Register<EditorTopView>("EditorTopView");
    registry.Register<EditorNavigatorView>("EditorNavigatorView");
    registry.Register<EditorFrontView>("EditorFrontView", &EditorFrontView::LoadFields);
    registry.Register<EditorPanelView>("EditorPanelView");
    registry.Register<EditorLevelView>("EditorLevelView", &EditorLevelView::LoadFields);
    registry.Register<EditorRoadView>("EditorRoadView", &EditorRoadView::LoadFields);
    registry.Register<EditorRoadCanvasView>("EditorRoadCanvasView", &EditorRoadCanvasView::LoadFields);
    registry.Register<EditorCircleView>("EditorCircleView", &EditorCircleView::LoadFields);
    registry.Register<EditorCircleCanvasView>("EditorCircleCanvasView");
    registry.Register<EditorMobView>("EditorMobView", &EditorMobView::LoadFields);
    registry.Register<EditorGemView>("EditorGemView");
    registry.Register<EditorKeyView>("EditorKeyView");
    registry.Register<EditorButton>("EditorButton", &EditorButton::LoadFields);
    registry.Register<EditorCellButton>("EditorCellButton");
    registry.Register<EditorSegmentTransform>("EditorSegmentTransform", &EditorSegmentTransform::LoadFields);
    registry.Register<EditorDialogPopupView>("EditorDialogPopupView");
    registry.Register<EditorNewLevelPopupView>("EditorNewLevelPopupView");
    registry.Register<EditorOpenLevelPopupView>("EditorOpenLevelPopupView");
    registry.Register<EditorSaveLevelPopupView>("EditorSaveLevelPopupView");
    registry.Register<EditorCreateSegmentPopupView>("EditorCreateSegmentPopupView");
}

std::shared_ptr<EditorScene> RegisterEditorScene(Platform::Engine& engine, const EditorStartupOptions& options) {
    // The component types go first, because the templates fetched further down are made of them.
    RegisterComponents(engine);
    auto scene = std::make_shared<EditorScene>();
    try {
        Game::Configs::SettingsRegistry registry;
        EditorContext::RegisterSettings(registry);
        scene->_settings = std::make_shared<Game::Configs::SettingsSet>(registry.LoadAll(engine.AssetsFolder()));
        CheckSettingsTogether(*scene->_settings, engine.Templates());
        scene->_levelFile = std::make_shared<Services::EditorLevelFile>(options.levelsFile);
        scene->_levels = std::make_shared<Game::Configs::LevelsData>(scene->_levelFile->Load());
        Platform::GameObject& root = engine.Templates().Get(EditorScene::TemplateName);
        // Build dereferences this component without testing it, so a template without one has to
        // be refused here, before the scene is registered.
        if (!root.GetComponent<EditorContext>()) {
            // Shortened to start at the assets folder's own name: for /work/assets the message
            // says assets/templates/Editor.json.
            const auto file = engine.AssetsFolder().filename() / TemplateFolder /
                              (std::string(EditorScene::TemplateName) + ".json");
            throw EditorStartupError(file.generic_string() + ": the root object '" + root.name() +
                                     "' must carry an EditorContext component.");
        }
    } catch (const EditorStartupError&) {
        // Already in its final form. This handler must stand before the next one, which would
        // match the type as well.
        throw;
    } catch (const std::exception& fault) {
        throw EditorStartupError(fault.what());
    }
    // Reached only when every check has passed, so a failed start leaves no editor scene
    // registered. The closure owns the EditorScene but holds the engine by reference.
    engine.Scenes().RegisterScene(EditorScene::SceneName, EditorScene::BuildIndex,
                                  [scene, &engine](Platform::Scene& built) { scene->Build(engine, built); });
    return scene;
}

// Runs on each load of the scene. A repeated load makes a new copy of the template but gives it
// the same settings and level data objects; nothing is read from disk again here.
void EditorScene::Build(Platform::Engine& engine, Platform::Scene& scene) {
    try {
        Platform::GameObject& holder = scene.CreateGameObject(SceneName);
        Platform::GameObject& copy = Platform::Instantiate(engine.Templates().Get(TemplateName), &holder.transform());
        EditorContext& context = *copy.GetComponent<EditorContext>();
        context.SetSettings(_settings);
        context.SetLevels(_levels, _levelFile);
        context.SetHost(Tavix::Essence::ApplicationHost::Editor);
        // Capturing the bare pointer relies on the EditorScene being kept alive by the registered
        // builder. The first message stays, and later ones do not replace it.
        context.OnStartupFailed = [this](const std::string& message) {
            if (!_failure) _failure = message;
        };
        _context = Platform::ObjectRef<EditorContext>(&context);
    } catch (const std::exception& fault) {
        // Recorded before rethrowing, so Failure() has the cause whatever the scene manager does
        // with the exception.
        if (!_failure) _failure = fault.what();
        throw;
    }
}

// Finds the scene by the name it was registered under, so RegisterEditorScene must have succeeded
// first.
void StartEditor(Platform::Engine& engine) {
    engine.Scenes().LoadSceneAsync(EditorScene::SceneName, Platform::LoadSceneMode::Single);
}

std::shared_ptr<Game::GameScenes> RegisterPlayTestScenes(Platform::Engine& engine, const EditorScene& editor,
                                                         Platform::AdsSdk& ads,
                                                         std::shared_ptr<Game::Autoplay::AutoplayRun> autoplay) {
    Game::StartupOptions options;
    options.host = Game::DataTypes::Host::Editor;
    options.ads = &ads;
    options.profile = Game::DataTypes::Profile::Development;
    // Shared ownership: the play-test reads the object the editor works on, and that object lives
    // as long as either side holds it.
    options.levels = editor.SharedLevels();
    options.autoplay = std::move(autoplay);
    return Game::RegisterGameScenes(engine, options);
}

} // namespace LevelEditor

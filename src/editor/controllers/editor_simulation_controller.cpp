/*
 * Runs a play-test as a cycle of phases: Editing, Loading, Playing, Unloading and back to Editing.
 * The start and stop events are accepted only in Editing and Playing, and the coroutines Load and
 * Unload complete the other two phases. The editor's views are hidden from the accepted start
 * until the accepted stop.
 */
#include "editor/controllers/editor_simulation_controller.h"

#include <string>

#include "editor/constants/editor_events.h"
#include "game/foundation/constants/events.h"
#include "platform/log.h"
#include "platform/time/time.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Tavix::Signals::BindMethod;

namespace {

constexpr float NormalTimeScale = 1.0f;

} // namespace

EditorSimulationController::EditorSimulationController(Views::EditorCameraView& cameraView,
                                                       Views::EditorCanvasView& canvasView,
                                                       Views::EditorLevelView& levelView,
                                                       DataTypes::EditorModel& model)
    : _cameraView(cameraView), _canvasView(canvasView), _levelView(levelView), _model(model) {
    AddListener(EditorEvents::StartSimulation, BindMethod<&EditorSimulationController::OnStartSimulation>(this));
    AddListener(EditorEvents::StopSimulation, BindMethod<&EditorSimulationController::OnStopSimulation>(this));
}

void EditorSimulationController::OnStartSimulation() {
    if (_phase == Phase::Unloading) {
        Platform::Log::Warning("<color=yellow>The last play-test is still closing; press Play again once it has "
                               "closed.</color>");
        return;
    }
    if (_phase != Phase::Editing) return;
    if (!_model.IsSaved) {
        // The dialog receives this same method as its callback, so calling it repeats the phase
        // and saved checks from the top.
        DispatchEvent(EditorEvents::SaveLevelDialog, BindMethod<&EditorSimulationController::OnStartSimulation>(this));
        return;
    }
    // Set before any event goes out, so a second start arriving meanwhile is refused.
    _phase = Phase::Loading;
    _model.IsSimulationMode = true;
    SetEditorViewsActive(false);
    // The level data must be written before the game scene loads and is told which level to play.
    DispatchEvent(EditorEvents::SaveLevel);
    DispatchEvent(EditorEvents::SimulationStarted);
    StartCoroutine(Load());
}

Platform::Routine EditorSimulationController::Load() {
    co_await LoadSceneAsync(std::string(GameSceneName));
    // Sent after the await, as the game scene's listeners cannot hear it before the scene exists.
    DispatchEvent(Game::Constants::Events::LoadLevelFromEditor,
                  DataTypes::EditorLevelData(_model.LevelNumber, _model.LevelType));
    _isGameLoaded = true;
    _phase = Phase::Playing;
}

void EditorSimulationController::OnStopSimulation() {
    if (_phase == Phase::Loading) {
        Platform::Log::Warning("<color=yellow>The level is still loading; press Space again to stop once it "
                               "plays.</color>");
        return;
    }
    if (_phase != Phase::Playing) return;
    _phase = Phase::Unloading;
    _model.IsSimulationMode = false;
    SetEditorViewsActive(true);
    StartCoroutine(Unload());
}

Platform::Routine EditorSimulationController::Unload() {
    co_await UnloadSceneAsync(std::string(GameSceneName));
    // A play-test may leave time slowed or stopped, which would carry over into the editor.
    Platform::Time::SetTimeScale(NormalTimeScale);
    _isGameLoaded = false;
    // Set last, so a new start is refused until the scene is gone.
    _phase = Phase::Editing;
}

void EditorSimulationController::SetEditorViewsActive(bool active) {
    _cameraView.gameObject().SetActive(active);
    _canvasView.gameObject().SetActive(active);
    _levelView.gameObject().SetActive(active);
}

} // namespace LevelEditor::Controllers

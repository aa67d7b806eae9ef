#pragma once
// Play-testing: StartSimulation plays the edited level in the game's own scene inside the editor,
// StopSimulation returns to editing.
//
//   start  an unsaved level goes through the save popup first (the start runs again after the
//          save; cancelling cancels it). Otherwise: simulation mode on, the editor's camera,
//          canvas and level views off, SaveLevel, SimulationStarted, the scene "Main" loaded
//          into the editor's context (its contexts started), then LoadLevelFromEditor with the
//          level's number and type, which the game's debug controller answers.
//   stop   simulation mode off, the three views on, the game scene unloaded, the time scale
//          back to 1 (a pause or a slow motion of the play-test does not carry over).
//
// A start while the previous play-test is still unloading, and a stop while the game is still
// loading, are refused with a notice in the log (Space pressed twice quickly): each play-test
// loads and unloads whole.

#include <string_view>

#include "editor/data/editor_model.h"
#include "editor/views/editor_camera_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/controller.h"
#include "platform/sequences/routine.h"

namespace LevelEditor::Controllers {

class EditorSimulationController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorSimulationController, Tavix::Essence::Controller<>)

public:
    static constexpr std::string_view GameSceneName = "Main";

    enum class Phase { Editing, Loading, Playing, Unloading };

    EditorSimulationController(Views::EditorCameraView& cameraView, Views::EditorCanvasView& canvasView,
                               Views::EditorLevelView& levelView, DataTypes::EditorModel& model);

    Phase CurrentPhase() const { return _phase; }

private:
    void OnStartSimulation();
    void OnStopSimulation();
    void SetEditorViewsActive(bool active);
    Platform::Routine Load();
    Platform::Routine Unload();

    Views::EditorCameraView& _cameraView;
    Views::EditorCanvasView& _canvasView;
    Views::EditorLevelView& _levelView;
    DataTypes::EditorModel& _model;
    bool _isGameLoaded = false;
    Phase _phase = Phase::Editing;
};

} // namespace LevelEditor::Controllers

/*
 * Swaps the platform's resolution preset as a play-test starts and ends, driven by two editor
 * events and the model's simulation flag.
 */
#include "editor/controllers/editor_resolution_controller.h"

#include "editor/constants/editor_events.h"
#include "platform/window/resolution.h"

namespace LevelEditor::Controllers {

using Constants::EditorEvents;
using Tavix::Signals::BindMethod;

EditorResolutionController::EditorResolutionController(const DataTypes::EditorModel& model) : _model(model) {
    AddListener(EditorEvents::SimulationStarted, BindMethod<&EditorResolutionController::OnSimulationStarted>(this));
    AddListener(EditorEvents::StopSimulation, BindMethod<&EditorResolutionController::OnStopSimulation>(this));
}

void EditorResolutionController::OnSimulationStarted() { Platform::SetResolution(GamePreset); }

void EditorResolutionController::OnStopSimulation() {
    // With the flag already down, a further stop just sets the same editor preset again.
    if (!_model.IsSimulationMode) Platform::SetResolution(EditorPreset);
}

} // namespace LevelEditor::Controllers

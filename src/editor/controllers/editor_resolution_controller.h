#pragma once
// The display while play-testing: SimulationStarted switches to the preset "Game" (a phone's
// portrait screen), StopSimulation back to "Editor" (Platform::SetResolution, which the editor
// program maps to its window's size). A stop the simulation controller refused (the game still
// loading) leaves simulation mode on and the display as it is; it is bound after that controller.

#include <string_view>

#include "editor/data/editor_model.h"
#include "framework/core/controller.h"

namespace LevelEditor::Controllers {

class EditorResolutionController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorResolutionController, Tavix::Essence::Controller<>)

public:
    static constexpr std::string_view EditorPreset = "Editor";
    static constexpr std::string_view GamePreset = "Game";

    explicit EditorResolutionController(const DataTypes::EditorModel& model);

private:
    void OnSimulationStarted();
    void OnStopSimulation();

    const DataTypes::EditorModel& _model;
};

} // namespace LevelEditor::Controllers

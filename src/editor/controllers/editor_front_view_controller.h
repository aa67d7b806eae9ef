#pragma once
// The front view's button grid: one button per column and layer of a road row, over the front
// camera's picture of the row being edited. Its presses and strokes go to the road the designer
// last touched, for the row last touched there (upper layers are drawn here). Shown as the snap
// and the tool allow: none with the lava tool, the ground layer only with the mob tool.

#include <vector>

#include "editor/components/editor_buttons.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_camera_service.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/controller.h"
#include "framework/pooling/factory.h"

namespace LevelEditor::Controllers {

class EditorFrontViewController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorFrontViewController, Tavix::Essence::Controller<>)

public:
    EditorFrontViewController(Views::EditorFrontView& frontView, DataTypes::EditorModel& model,
                              DataTypes::EditorSettings& settings, Services::EditorCameraService& cameraService,
                              Tavix::Essence::Factory<Components::EditorCellButton>& buttonFactory);

    /// The buttons, columns outer, layers inner.
    const std::vector<Components::EditorCellButton*>& Buttons() const { return _buttons; }

protected:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;

private:
    void UpdateVisibility();

    Views::EditorFrontView& _frontView;
    DataTypes::EditorModel& _model;
    DataTypes::EditorSettings& _settings;
    Services::EditorCameraService& _cameraService;
    Tavix::Essence::Factory<Components::EditorCellButton>& _buttonFactory;
    std::vector<Components::EditorCellButton*> _buttons;
};

} // namespace LevelEditor::Controllers

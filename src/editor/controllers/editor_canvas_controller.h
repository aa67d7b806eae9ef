#pragma once
// The insert buttons of the top view: one per entry of the model's SegmentPositions (each
// segment's start, then the level's end), kept at that position on screen. Clicking button k
// asks to insert a segment before segment k (at the end for the last button).

#include <vector>

#include "editor/components/editor_buttons.h"
#include "editor/data/editor_model.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_camera_service.h"
#include "editor/services/editor_prefabs.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/controller.h"

namespace LevelEditor::Controllers {

class EditorCanvasController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(EditorCanvasController, Tavix::Essence::Controller<>)

public:
    /// The insert buttons' size, in screen points.
    static constexpr float AddButtonSize = 22.0f;

    EditorCanvasController(Views::EditorCanvasView& canvasView, DataTypes::EditorModel& model,
                           DataTypes::EditorSettings& settings, Services::EditorCameraService& cameraService,
                           Views::EditorLevelView& levelView, Services::EditorPrefabs& prefabs);

    const std::vector<Components::EditorButton*>& AddButtons() const { return _buttons; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelSizeChanged();

    Views::EditorCanvasView& _canvasView;
    DataTypes::EditorModel& _model;
    Services::EditorCameraService& _cameraService;
    Views::EditorLevelView& _levelView;
    Services::EditorPrefabs& _prefabs;
    std::vector<Components::EditorButton*> _buttons;
};

} // namespace LevelEditor::Controllers

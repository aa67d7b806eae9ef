#pragma once
// One platform of the edited level: a painter, wall, rotating circle, obstacle (with its
// obstacle kind) or gems circle, switched through those kinds with the canvas's arrows. A fork
// or an unknown segment, which the game builds nothing for, is kept as it is (shown as an empty
// plate) until the designer switches it to a platform kind.

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/data/editor_model.h"
#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "editor/services/editor_camera_service.h"
#include "editor/services/editor_prefabs.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_level_view.h"
#include "editor/views/editor_screen_views.h"
#include "framework/core/controller.h"
#include "game/level/data/levels_data.h"

namespace LevelEditor::Controllers {

class EditorCircleController : public Tavix::Essence::Controller<DataTypes::EditorSegmentData> {
    TAVIX_BASE(EditorCircleController, Tavix::Essence::Controller<DataTypes::EditorSegmentData>)

public:
    using LevelSegmentType = Game::Constants::LevelSegmentType;
    /// The platform kinds in the order the arrows go through them.
    static constexpr std::array<LevelSegmentType, 5> Types = {LevelSegmentType::Painter, LevelSegmentType::Wall,
                                                              LevelSegmentType::RotatingCircle,
                                                              LevelSegmentType::Obstacle, LevelSegmentType::GemsCircle};
    static constexpr std::string_view RemoveQuestion = "Do you really want to remove segment?";

    EditorCircleController(Views::EditorLevelView& levelView, Views::EditorCanvasView& canvasView,
                           DataTypes::EditorModel& model, Game::Configs::LevelsData& levelsData,
                           DataTypes::EditorSettings& settings, Services::EditorCameraService& cameraService,
                           Services::EditorPrefabs& prefabs);

    LevelSegmentType Type() const { return _type; }
    std::int32_t Value() const { return _value; }
    Views::EditorCircleView& CircleView() const { return *_segmentView; }
    Views::EditorCircleCanvasView& CanvasView() const { return *_canvasView; }

protected:
    void OnInitialized() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnRemovePressed();
    void OnSwitchLeftPressed() { Switch(-1); }
    void OnSwitchRightPressed() { Switch(+1); }
    void OnValueChanged(std::int32_t value);
    void OnSaveLevel();
    void OnClearLevel() { RemoveSegment(); }

    void Switch(std::int32_t step);
    void ShowKind();
    void RemoveSegment();

    DataTypes::EditorModel& _model;
    Game::Configs::LevelsData& _levelsData;
    Services::EditorCameraService& _cameraService;
    Views::EditorCircleView* _segmentView = nullptr;
    Views::EditorCircleCanvasView* _canvasView = nullptr;
    LevelSegmentType _type = LevelSegmentType::Painter;
    std::int32_t _value = 0;
    /// Position of the kind in Types; -1 for a fork or an unknown segment.
    std::int32_t _segmentTypeIndex = 0;
    bool _isRemoved = false;
};

} // namespace LevelEditor::Controllers

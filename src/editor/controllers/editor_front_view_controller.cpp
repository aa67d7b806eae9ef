/*
 * Builds a fixed set of cell buttons once and passes their pointer signals on to the front view's
 * own signals, each enter or press with its cell position. Which buttons are active is decided in
 * UpdateVisibility, when the tool or the snap settings change. Where they stand is decided in
 * OnUpdate, from the front camera. Both work out a button's column and layer from its place in
 * _buttons, so that order must not change.
 */
#include "editor/controllers/editor_front_view_controller.h"

#include "editor/constants/editor_events.h"
#include "editor/data/editor_grid.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Controllers {

using Constants::EditorCameraType;
using Constants::EditorEvents;
using Tavix::Signals::BindMethod;

EditorFrontViewController::EditorFrontViewController(
    Views::EditorFrontView& frontView, DataTypes::EditorModel& model, DataTypes::EditorSettings& settings,
    Services::EditorCameraService& cameraService, Tavix::Essence::Factory<Components::EditorCellButton>& buttonFactory)
    : _frontView(frontView), _model(model), _settings(settings), _cameraService(cameraService),
      _buttonFactory(buttonFactory) {
    // The tool carried by the event is ignored and the model's ActiveTool is read, so the model
    // must be set before the event is sent.
    AddListener(EditorEvents::ToolChanged, [this](const Constants::EditorTool&) { UpdateVisibility(); });
    AddListener(EditorEvents::SnapSettingsChanged, BindMethod<&EditorFrontViewController::UpdateVisibility>(this));
}

void EditorFrontViewController::OnInitialized() {
    // Column x and layer y end up at index x * MaxY + y. With MaxY 4, column 2 and layer 1 give
    // index 9.
    for (std::int32_t x = 0; x < _settings.MaxX; ++x)
        for (std::int32_t y = 0; y < _settings.MaxY; ++y) {
            Components::EditorCellButton& button = _buttonFactory.Create(&_frontView.ButtonsLayout());
            // Captured by value, as the listeners outlive the loop. The z stays 0: a button names
            // a column and a layer but no row.
            const Platform::Vector3 position{static_cast<float>(x), static_cast<float>(y), 0.0f};
            button.PointerEnter.AddListener([this, position] { _frontView.CellButtonEnter.Invoke(position); });
            button.Pressed.AddListener([this, position] { _frontView.CellButtonPressed.Invoke(position); });
            button.Released.AddListener([this] { _frontView.CellButtonReleased.Invoke(); });
            _buttons.push_back(&button);
        }
    UpdateVisibility();
}

// Undoes the index of OnInitialized: with MaxY 4, index 9 gives x = 9 / 4 = 2 and y = 9 % 4 = 1.
// Before the buttons are made the loop has nothing to do, so an early event is harmless.
void EditorFrontViewController::UpdateVisibility() {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const auto x = static_cast<std::int32_t>(i) / _settings.MaxY;
        const auto y = static_cast<std::int32_t>(i) % _settings.MaxY;
        _buttons[i]->gameObject().SetActive(DataTypes::IsFrontButtonVisible(x, y, _model.ActiveTool, _model.SnapX));
    }
}

// The buttons stand where the front camera sees the row's cells, the grid raised by OffsetY.
void EditorFrontViewController::OnUpdate(float) {
    const float scale = _cameraService.GetCanvasScaleForCamera(EditorCameraType::Front);
    const Platform::Vector2 size = DataTypes::FrontViewLayout(_settings, _model.SnapX, scale).CellSize;
    // The row is found from the camera itself, so the buttons keep to the edited row as the camera
    // moves along the road.
    const float rowZ = _cameraService.GetCameraPosition(EditorCameraType::Front).z + _settings.FrontCameraOffset;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // Hidden buttons keep an old place; they are set right by the first update after they are
        // shown.
        if (!_buttons[i]->gameObject().activeSelf()) continue;
        const float x = static_cast<float>(static_cast<std::int32_t>(i) / _settings.MaxY);
        const float y = static_cast<float>(static_cast<std::int32_t>(i) % _settings.MaxY);
        Platform::Vector3 world = DataTypes::CellLocalPosition(_settings, {x, y, 0.0f});
        world.y += _settings.OffsetY;
        world.z = rowZ;
        _buttons[i]->SetRect({_cameraService.WorldToCanvasPosition(world, EditorCameraType::Front), size});
    }
}

} // namespace LevelEditor::Controllers

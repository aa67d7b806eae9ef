/*
 * Labels the platform's buttons and passes each click, and each change of the stepper, on to the
 * view's own signals. The listeners capture this, so both constructors end in Connect and a copy
 * raises its own signals. The view changes nothing in the level itself; that is left to whoever
 * listens.
 */
#include "editor/views/editor_circle_canvas_view.h"

namespace LevelEditor::Views {

EditorCircleCanvasView::EditorCircleCanvasView() { Connect(); }

// Copies the base and the kind name only; the buttons, the stepper and the signals start new,
// without the source's listeners.
EditorCircleCanvasView::EditorCircleCanvasView(const EditorCircleCanvasView& other)
    : Platform::Cloneable<EditorCircleCanvasView, EditorSegmentCanvasView>(other), _kindName(other._kindName) {
    Connect();
}

void EditorCircleCanvasView::Connect() {
    _settings.SetLabel("...");
    _settings.SetTooltip("Platform settings");
    _settings.SetInteractable(false);
    _remove.SetLabel("Remove");
    _switchLeft.SetLabel("<");
    _switchLeft.SetTooltip("Previous kind");
    _switchRight.SetLabel(">");
    _switchRight.SetTooltip("Next kind");
    _settings.Clicked.AddListener([this] { SettingsPressed.Invoke(); });
    _remove.Clicked.AddListener([this] { RemovePressed.Invoke(); });
    _switchLeft.Clicked.AddListener([this] { SwitchLeftPressed.Invoke(); });
    _switchRight.Clicked.AddListener([this] { SwitchRightPressed.Invoke(); });
    _stepper.ValueChanged.AddListener([this](std::int32_t value) { ValueChanged.Invoke(value); });
}

void EditorCircleCanvasView::ShowStepper(std::int32_t maxValue, std::int32_t value) {
    _stepper.SetValue(value);
    _stepper.SetMaxValue(maxValue);
    _stepper.SetShown(true);
}

} // namespace LevelEditor::Views

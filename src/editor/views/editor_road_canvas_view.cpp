/*
 * Wires the road's buttons to the view's signals and keeps the state of the profile picker. The
 * profiles button opens and closes the panel; a profile button picks its profile on the press and
 * closes the panel on the click. SetCurrentProfile keeps the marks, the index, the icon name and
 * the picker's label in step, so a change of profile should go through it.
 */
#include "editor/views/editor_road_canvas_view.h"

#include <stdexcept>

namespace LevelEditor::Views {

namespace {

// The position is the profile index that ProfileChanged raises, so reordering the names changes
// what each button picks.
constexpr const char* ProfileNames[EditorRoadCanvasView::ProfileCount] = {
    "Flat", "Slide", "Double slide", "Left half", "Left third", "Right half", "Right third"};

} // namespace

EditorRoadCanvasView::EditorRoadCanvasView() { Connect(); }

// The layout reference is kept, but the buttons are new and the copy starts at profile 0 whatever
// the source showed.
EditorRoadCanvasView::EditorRoadCanvasView(const EditorRoadCanvasView& other)
    : Platform::Cloneable<EditorRoadCanvasView, EditorSegmentCanvasView>(other), _buttonsLayout(other._buttonsLayout) {
    Connect();
}

const char* EditorRoadCanvasView::ProfileName(std::int32_t index) {
    return index >= 0 && index < ProfileCount ? ProfileNames[index] : "?";
}

void EditorRoadCanvasView::Connect() {
    _plus.SetLabel("+");
    _plus.SetTooltip("One step longer");
    _minus.SetLabel("-");
    _minus.SetTooltip("One step shorter");
    _clear.SetLabel("Clear");
    _settings.SetLabel("...");
    _settings.SetTooltip("Road settings");
    _settings.SetInteractable(false);
    _remove.SetLabel("Remove");
    _plus.Clicked.AddListener([this] { PlusPressed.Invoke(); });
    _minus.Clicked.AddListener([this] { MinusPressed.Invoke(); });
    _clear.Clicked.AddListener([this] { ClearPressed.Invoke(); });
    _settings.Clicked.AddListener([this] { SettingsPressed.Invoke(); });
    _remove.Clicked.AddListener([this] { RemovePressed.Invoke(); });
    _profiles.Clicked.AddListener([this] { _profilesPanelOpen = !_profilesPanelOpen; });
    for (std::int32_t i = 0; i < ProfileCount; ++i) {
        ProfileButton(i).SetLabel(ProfileNames[i]);
        // The press picks the profile; the click that follows closes the panel.
        ProfileButton(i).Pressed.AddListener([this, i] {
            // Set before the signal, so a listener already reads the new profile from the view.
            SetCurrentProfile(i);
            ProfileChanged.Invoke(i);
        });
        ProfileButton(i).Clicked.AddListener([this] { _profilesPanelOpen = false; });
    }
    // Gives the picker its first label and mark; ProfileChanged is not raised.
    SetCurrentProfile(0);
}

void EditorRoadCanvasView::SetCurrentProfile(std::int32_t index) {
    for (std::int32_t i = 0; i < ProfileCount; ++i) ProfileButton(i).SetSelected(i == index);
    _currentProfile = index;
    // An index outside the profiles, such as -1, marks no button and shows "?", yet is still
    // stored as the current profile.
    _profileIcon = ProfileName(index);
    _profiles.SetLabel(_profileIcon);
}

Platform::Transform& EditorRoadCanvasView::ButtonsLayout() const {
    Platform::Transform* layout = _buttonsLayout.get();
    if (!layout)
        throw std::logic_error("EditorRoadCanvasView on '" + name() +
                               "': _buttonsLayout is not set; give the template's view that object");
    return *layout;
}

void EditorRoadCanvasView::LoadFields(EditorRoadCanvasView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_buttonsLayout", view._buttonsLayout);
}

} // namespace LevelEditor::Views

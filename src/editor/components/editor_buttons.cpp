/*
 * Implements hit testing, tinting and copying for the editor's buttons. Selection and hover both
 * end up in the one image colour, so the last call to set it wins.
 */
#include "editor/components/editor_buttons.h"

#include <cmath>

#include "platform/scene/json_values.h"

namespace LevelEditor::Components {

// Edges count as inside: centre 100 and width 40 accept x from 80 to 120.
bool ScreenRect::Contains(Platform::Vector2 point) const {
    return std::abs(point.x - Center.x) <= Size.x * 0.5f && std::abs(point.y - Center.y) <= Size.y * 0.5f;
}

// Signals are left out on purpose, so a new field must be added here by hand to be copied.
EditorButtonBase::EditorButtonBase(const EditorButtonBase& other)
    : Platform::Cloneable<EditorButtonBase>(other), _rect(other._rect), _isInteractable(other._isInteractable),
      _tooltip(other._tooltip) {}

EditorButton::EditorButton(const EditorButton& other)
    : Platform::Cloneable<EditorButton, EditorButtonBase>(other), _imageColor(other._imageColor),
      _label(other._label) {}

void EditorButton::LoadFields(EditorButton& button, Platform::FieldReader& fields) {
    fields.ReadOptional("label", button._label);
    fields.ReadOptional("color", button._imageColor);
}

EditorSelectableButton::EditorSelectableButton() { SetColor(_normalColor); }

void EditorSelectableButton::SetSelected(bool selected) {
    _isSelected = selected;
    SetColor(selected ? _selectedColor : _normalColor);
}

// Passing the unchanged flag repaints the button at once in its new colours.
void EditorSelectableButton::SetColors(Platform::Color normal, Platform::Color selected) {
    _normalColor = normal;
    _selectedColor = selected;
    SetSelected(_isSelected);
}

EditorCellButton::EditorCellButton() { SetColor(Platform::Color::white().WithAlpha(RestingAlpha)); }

EditorCellButton::EditorCellButton(const EditorCellButton& other)
    : Platform::Cloneable<EditorCellButton, EditorButton>(other) {}

void EditorCellButton::Enter() {
    _isHovered = true;
    SetColor(ImageColor().WithAlpha(HoveredAlpha));
    PointerEnter.Invoke();
}

// Listeners run before the alpha is set, so a colour they choose is faded too: opaque red ends at
// 0.15. In Enter they run last, and their colour stays as given.
void EditorCellButton::Exit() {
    _isHovered = false;
    PointerExit.Invoke();
    SetColor(ImageColor().WithAlpha(RestingAlpha));
}

void EditorCellButton::ClearListeners() {
    Pressed.Clear();
    Released.Clear();
    PointerEnter.Clear();
    PointerExit.Clear();
}

void EditorSegmentTransform::LoadFields(EditorSegmentTransform& segment, Platform::FieldReader& fields) {
    fields.ReadOptional("Size", segment.Size);
}

} // namespace LevelEditor::Components

/*
 * Counts presses and pointers inside the widget and derives the selection state and its tint from
 * those counts each time they are asked for. Nothing derived is stored, so a change of flag,
 * colours or canvas group shows at the next call.
 */
#include "platform/ui/selectable.h"

namespace Platform::Ui {

bool Selectable::IsInteractable() const { return _interactable && Widget::IsInteractable(); }

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointersDown > 0 && _pointersInside > 0) return SelectionState::Pressed;
    if (_pointersInside > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::tint() const {
    Color chosen = _colors.normal;
    switch (state()) {
    case SelectionState::Normal: chosen = _colors.normal; break;
    case SelectionState::Highlighted: chosen = _colors.highlighted; break;
    case SelectionState::Pressed: chosen = _colors.pressed; break;
    case SelectionState::Disabled: chosen = _colors.disabled; break;
    }
    float m = _colors.colorMultiplier;
    // Alpha stays out of the scaling: with a multiplier of 0.5, the default disabled tint becomes
    // 0.39 per colour channel and keeps alpha 0.5.
    return {chosen.r * m, chosen.g * m, chosen.b * m, chosen.a};
}

void Selectable::OnPointerDown(const PointerEventData&) { ++_pointersDown; }

void Selectable::OnPointerUp(const PointerEventData&) {
    if (_pointersDown > 0) --_pointersDown;
}

void Selectable::OnPointerEnter(int) { ++_pointersInside; }

void Selectable::OnPointerExit(int) {
    if (_pointersInside > 0) --_pointersInside;
}

} // namespace Platform::Ui

/*
 * Flips a stored state on a click and shows a node to match; SetIsOn updates that node before
 * raising the event, so listeners find both already changed.
 */
#include "platform/ui/toggle.h"

namespace Platform::Ui {

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    UpdateCheckmark();
}

void Toggle::SetCheckmark(Node* node) {
    _checkmark = node;
    UpdateCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::UpdateCheckmark() {
    if (Node* mark = _checkmark.get()) mark->SetActive(_isOn);
}

} // namespace Platform::Ui

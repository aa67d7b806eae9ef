/*
 * Runs the Selectable press and release handling before raising the matching event; a click raises
 * its event only while the button is interactable.
 */
#include "platform/ui/button.h"

namespace Platform::Ui {

void Button::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData& event) {
    Selectable::OnPointerUp(event);
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace Platform::Ui

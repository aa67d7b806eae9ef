/*
 * Forwards pointer presses to Pressed, without waiting for the release.
 */
#include "ui/components/screen_button.h"

namespace Game::Components {

ScreenButton::~ScreenButton() { Pressed.Clear(); }

void ScreenButton::OnPointerDown(const Platform::Ui::PointerEventData&) { Pressed.Invoke(); }

} // namespace Game::Components

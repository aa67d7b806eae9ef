/*
 * Checks the keyboard on each Update and saves when Space comes up, not while it is down, so
 * holding the key does not repeat the picture.
 */
#include "game/components/screenshot_component.h"

#include "game/input/screenshot_service.h"
#include "platform/input/current_input.h"

namespace Game::Components {

void ScreenshotComponent::Register(Platform::ComponentRegistry& registry) {
    registry.Register<ScreenshotComponent>(TemplateTypeName);
}

void ScreenshotComponent::Update() {
    if (Platform::CurrentInput().GetKeyUp(Platform::Key::Space))
        Services::ScreenshotService::ForRunningApplication().Save(FileName);
}

} // namespace Game::Components

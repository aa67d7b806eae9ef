#pragma once
// An authoring aid (not bound in any context): when Space is released, the frame is written to
// "Screenshot.png" in the data folder (Services::ScreenshotService).
//
// Template type "ScreenshotComponent", no fields.

#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"

namespace Game::Components {

class ScreenshotComponent : public Platform::Cloneable<ScreenshotComponent> {
public:
    static constexpr const char* TemplateTypeName = "ScreenshotComponent";
    static constexpr const char* FileName = "Screenshot.png";

    ScreenshotComponent() = default;
    ScreenshotComponent(const ScreenshotComponent& other) : Cloneable(other) {}

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
};

} // namespace Game::Components

#pragma once
// The full-screen flash and blackout ("FlashView", a HUD document of its own, on top of all
// others): one Image, "Image", covering the screen, hidden at start. It never takes presses.

#include <string_view>

#include "game/hud/canvas/hud_document_view.h"
#include "platform/math/color.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/routine.h"
#include "platform/ui/image.h"

namespace Game::Views::Canvas {

class FlashView : public Platform::Cloneable<FlashView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "FlashView";

    FlashView() = default;
    FlashView(const FlashView& other) : Cloneable(other) {}

    /// Shown at once in `color` (the blackout while a level is built).
    void ShowImage(Platform::Color color);
    /// Shown in `color`, its alpha from 1 to 0 over `seconds` (real time), then hidden.
    void FadeOut(Platform::Color color, float seconds);
    bool IsShown() const;
    float Alpha() const;

    static void LoadFields(FlashView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    Platform::Routine Fade(Platform::Color color, float seconds);

    Platform::Ui::Image* _image = nullptr;
    Platform::SequenceHandle _fade;
};

} // namespace Game::Views::Canvas

#pragma once
// The gem rush's gauge on the HUD: the reward multiplier as "X{0:0.0}", the countdown bar under
// it and a shine that turns behind it. A panel that fades in and out (its HidableComponent),
// hidden at start. The view only shows; GemRushController decides.
//
//   every frame    the shine turns about the screen's axis by the unscaled frame time ×
//                  _shineRotationSpeed degrees; the pulse node takes the scale of the gauge's
//                  state machine (its root scale: 1 at rest, a short swell on "Pulse")
//
// Template fields ("GemRushView"), besides "_layout" and "_hidable" (hidable_panel_view.h):
// "_animator" (the Animator on the view's object or below, with the "Pulse" trigger; give it the
// UnscaledTime update mode so that slow motion does not slow it), the paths in the document of
// "_multiplierText" (Text), "_progressBar" (Slider over 0…1), "_pulse" (the node the pulse
// scales) and "_shine" (the turning node); optional "_shineRotationSpeed" (integer degrees per
// second, -25).

#include <cstdint>
#include <string>
#include <string_view>

#include "game/hud/canvas/hidable_panel_view.h"
#include "platform/animation/components/animator_component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/node.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Game::Views::Canvas {

class GemRushView : public Platform::Cloneable<GemRushView, HidablePanelView> {
public:
    static constexpr const char* TemplateTypeName = "GemRushView";
    static constexpr std::int32_t DefaultShineRotationSpeed = -25;

    GemRushView() = default;
    GemRushView(const GemRushView& other);

    /// Shows `multiplier` as "X{0:0.0}".
    void SetMultiplier(float multiplier);
    /// The countdown bar (0…1, the value given clamped).
    void SetProgress(float progress);
    /// Sets the trigger `trigger` (an animation id, Constants::Triggers) on the gauge's state
    /// machine.
    void PlayAnimation(int trigger);

    /// What the label shows; empty before the view has woken.
    std::string MultiplierText() const;
    float Progress() const;
    float ShineRotation() const;
    /// The pulse node's scale (x).
    float PulseScale() const;

    static void LoadFields(GemRushView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;
    void LateUpdate() override;

private:
    struct Paths {
        std::string multiplierText, progressBar, pulse, shine;
    };
    // Raw: they live in the document's subtree, checked through DocumentRoot().
    struct Parts {
        Platform::Ui::Text* multiplierText = nullptr;
        Platform::Ui::Slider* progressBar = nullptr;
        Platform::Ui::Node* pulse = nullptr;
        Platform::Ui::Node* shine = nullptr;
    };
    Parts FindParts(Platform::Ui::Node& root, std::string_view source) const;
    bool HasParts() const { return Hidable() != nullptr; }

    Paths _paths;
    Parts _parts;
    Platform::ObjectRef<Platform::AnimatorComponent> _animator;
    std::int32_t _shineRotationSpeed = DefaultShineRotationSpeed;
};

} // namespace Game::Views::Canvas

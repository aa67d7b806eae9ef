#pragma once
// A contact trigger for the hero: on an object with a trigger collider, it raises TriggerEnter
// when a collider of an object tagged "Hero" begins to overlap it, while it is enabled.
// Other tags are ignored, and so is everything while it is disabled. Its enabled switch is its
// own: a disabled trigger stays in the physics world and simply stays silent.
//
// Obstacles use it for their dangerous parts and their buttons, walls for the volume ahead of
// the wall and for the wall itself.
//
// Template fields ("TriggerComponent"): {"_isEnabled"?: bool, default true}.

#include "framework/core/signal.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"

namespace Game::Components {

class TriggerComponent final : public Platform::Cloneable<TriggerComponent>,
                               public Platform::ColliderTriggerListener {
public:
    static constexpr const char* TemplateTypeName = "TriggerComponent";

    TriggerComponent() = default;
    /// Copies the enabled flag; the copy has no listeners.
    TriggerComponent(const TriggerComponent& other);

    /// Raised when the hero enters the trigger while enabled.
    Tavix::Signals::Signal<> TriggerEnter;

    /// Whether contacts are reported. This is the trigger's own switch: it hides, and leaves
    /// alone, the component's enabled flag (Component::SetEnabled / enabled()).
    bool IsEnabled() const { return _isEnabled; }
    /// Arms or silences the trigger.
    void SetEnabled(bool value) { _isEnabled = value; }

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(TriggerComponent& trigger, Platform::FieldReader& fields);
    /// Registers "TriggerComponent" for object templates.
    static void Register(Platform::ComponentRegistry& registry);

private:
    bool _isEnabled = true;
};

} // namespace Game::Components

#pragma once
// A contact trigger for the hero: on an object with a trigger collider, it raises TriggerEnter
// when a collider of an object tagged "Hero" begins to overlap it, while it is enabled.
// Other tags are ignored, and so is everything while it is disabled (SetEnabled(false)).
//
// Template fields ("TriggerComponent"): {"_isEnabled"?: bool, default true}.

#include <string_view>

#include "framework/core/signal.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Game::Components {

class TriggerComponent : public Platform::Cloneable<TriggerComponent>, public Platform::ColliderTriggerListener {
public:
    static constexpr const char* TemplateTypeName = "TriggerComponent";
    static constexpr std::string_view HeroTag = "Hero";

    TriggerComponent() = default;
    /// Copies the enabled flag; the copy has listeners of its own.
    TriggerComponent(const TriggerComponent& other);
    ~TriggerComponent() override;

    /// Raised when the hero enters the trigger while enabled.
    Tavix::Signals::Signal<> TriggerEnter;

    /// Whether contacts are reported. This is the trigger's own switch; the component's
    /// enabled flag (Component::SetEnabled) is another matter and stays as it is.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool value) { _isEnabled = value; }

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(TriggerComponent& trigger, Platform::FieldReader& fields);

private:
    bool _isEnabled = true;
};

} // namespace Game::Components

/*
 * Passes a contact on only when the component's own switch is on and the other object carries the
 * hero tag, as a signal without data.
 */
#include "ui/components/trigger_component.h"

#include "platform/scene/game_object.h"

namespace Game::Components {

TriggerComponent::TriggerComponent(const TriggerComponent& other)
    : Cloneable(other), ColliderTriggerListener(other), _isEnabled(other._isEnabled) {}

TriggerComponent::~TriggerComponent() { TriggerEnter.Clear(); }

void TriggerComponent::OnTriggerEnter(Platform::Collider& other) {
    // The switch is tested first, so a disabled trigger compares no tags.
    if (_isEnabled && other.gameObject().CompareTag(HeroTag)) TriggerEnter.Invoke();
}

void TriggerComponent::LoadFields(TriggerComponent& trigger, Platform::FieldReader& fields) {
    fields.ReadOptional("_isEnabled", trigger._isEnabled);
}

} // namespace Game::Components

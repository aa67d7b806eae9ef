/*
 * Turns a physics contact into TriggerEnter when the trigger's own switch is on and the other
 * collider's object carries the hero tag.
 */
#include "game/components/trigger_component.h"

#include "game/foundation/constants/tags.h"
#include "platform/scene/game_object.h"

namespace Game::Components {

// Members are copied by hand, so a new field has to be added to this list or copies will start
// with its default.
TriggerComponent::TriggerComponent(const TriggerComponent& other)
    : Cloneable(other), ColliderTriggerListener(other), _isEnabled(other._isEnabled) {}

void TriggerComponent::OnTriggerEnter(Platform::Collider& other) {
    if (_isEnabled && other.gameObject().CompareTag(Constants::Tags::Hero)) TriggerEnter.Invoke();
}

void TriggerComponent::LoadFields(TriggerComponent& trigger, Platform::FieldReader& fields) {
    fields.ReadOptional("_isEnabled", trigger._isEnabled);
}

void TriggerComponent::Register(Platform::ComponentRegistry& registry) {
    registry.Register<TriggerComponent>(TemplateTypeName, &TriggerComponent::LoadFields);
}

} // namespace Game::Components

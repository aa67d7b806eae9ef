#pragma once
// Hands the animation events of the object it sits on to the nearest animation event listener
// above it ("AnimationEventRelay" in templates). A character's view sits on the character's root,
// beside its body and trigger volume, while the animated model is a child (so the model can lean
// or be swapped for a ragdoll without moving the body); the relay on the model brings the model's
// events ("OnPunchDamage") to the view.

#include <string_view>

#include "platform/animation/animation_events.h"
#include "platform/scene/component.h"

namespace Game::Components {

class AnimationEventRelay final : public Platform::Cloneable<AnimationEventRelay>,
                                  public Platform::AnimationEventListener {
public:
    /// Forwards to the first listener component on a parent object; with none the event is dropped
    /// with a warning naming the object and the handler.
    void OnAnimationEvent(std::string_view handler) override;
};

} // namespace Game::Components

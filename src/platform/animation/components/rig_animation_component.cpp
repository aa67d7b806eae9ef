/*
 * Links a rig-posing component to the scene's animation service: enabling adds it there, and Step
 * then advances the playback and turns the resulting pose into world matrices. Events take the
 * other way, from the player through Relay to the service, which gets the owner's game object and
 * the handler name.
 */
#include "platform/animation/components/rig_animation_component.h"

#include <stdexcept>

#include "platform/engine/scene_animation.h"
#include "platform/scene/transform.h"

namespace Platform {

// Falls back to a lookup while OnEnable has not yet cached the service, so a player built before
// the first enable still finds its assets.
SceneAnimation& RigAnimationComponent::Animation() const {
    return _animation ? *_animation : SceneAnimation::Of(*this);
}

const AnimationAssets& RigAnimationComponent::AnimationData() const { return Animation().Assets(); }

void RigAnimationComponent::FailMissingAsset(const char* component, const char* field, const char* noun,
                                             const std::string& name) const {
    if (name.empty())
        throw std::logic_error(std::string(component) + " on '" + this->name() + "' names no " + noun +
                               "; name one in its template's \"" + field + "\" field");
    throw std::logic_error(std::string(component) + " on '" + this->name() + "': there is no " + noun + " named '" + name +
                           "' in the animation assets");
}

// Replaces the old matrices, whose arrays were sized for the previous rig. The new ones keep a
// pointer to `rig`, so the subclass must hold on to the library that owns it.
void RigAnimationComponent::UseRig(const Rig& rig) { _matrices.emplace(rig); }

void RigAnimationComponent::RefreshPoseMatrices() {
    if (const Pose* pose = CurrentPose(); pose && _matrices) _matrices->Compute(*pose, transform().localToWorldMatrix());
}

void RigAnimationComponent::Step(float deltaTime) {
    Advance(deltaTime);
    RefreshPoseMatrices();
}

void RigAnimationComponent::OnEnable() {
    _animation = &SceneAnimation::Of(*this);
    _animation->Add(*this);
}

void RigAnimationComponent::OnDisable() {
    if (_animation) _animation->Remove(*this);
}

void RigAnimationComponent::Relay::OnAnimationEvent(std::string_view handler) {
    _owner.Animation().Deliver(_owner.gameObject(), handler);
}

} // namespace Platform

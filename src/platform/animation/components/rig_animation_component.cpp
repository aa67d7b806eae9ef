#include "platform/animation/components/rig_animation_component.h"

#include "platform/engine/scene_animation.h"
#include "platform/scene/transform.h"

namespace Platform {

SceneAnimation& RigAnimationComponent::Animation() const {
    return _animation ? *_animation : SceneAnimation::Of(*this);
}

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

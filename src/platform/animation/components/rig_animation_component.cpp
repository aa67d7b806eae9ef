/*
 * Connects a rig-posing component to the engine's animation service and keeps its world matrices
 * up to date. Enabling registers the component with the service and disabling removes it. Step
 * lets the derived class advance its pose and only marks the matrices stale; poseMatrices computes
 * them on the next read. There are no matrices to read until UseRig has run.
 */
#include "platform/animation/components/rig_animation_component.h"

#include <stdexcept>

#include "platform/engine/scene_animation.h"
#include "platform/scene/transform.h"

namespace Platform {

SceneAnimation& RigAnimationComponent::Animation() const {
    // OnEnable sets the pointer and OnDisable leaves it set; before the first enable the service
    // is looked up on each call.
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

void RigAnimationComponent::UseRig(const Rig& rig) {
    // Destroys the previous matrices, so spans and references taken from them must not be used
    // afterwards.
    _matrices.emplace(rig);
    _matricesStale = true;
}

const PoseMatrices* RigAnimationComponent::poseMatrices() const {
    if (!_matrices) return nullptr;
    if (_matricesStale || transform().changeCount() != _matricesTransformChanges) {
        // Without a pose the flag stays set, so the next read tries again.
        if (const Pose* pose = CurrentPose()) {
            // The count is noted after the world matrix is read: reading refreshes a stale
            // transform, and only a later change counts again.
            _matrices->Compute(*pose, transform().localToWorldMatrix());
            _matricesTransformChanges = transform().changeCount();
            _matricesStale = false;
        }
    }
    return &*_matrices;
}

void RigAnimationComponent::Step(float deltaTime) {
    Advance(deltaTime);
    _matricesStale = true;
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

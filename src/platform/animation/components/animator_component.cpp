/*
 * Ties a state machine to a scene object, creating it from the controller name on waking or on
 * first use. Build makes the animator, connects its events to the object's relay and adopts the
 * controller's rig; until then the rig and pose are null and advancing does nothing.
 */
#include "platform/animation/components/animator_component.h"

#include "platform/engine/scene_animation.h"

namespace Platform {

AnimatorComponent::AnimatorComponent(const AnimatorComponent& other)
    : Cloneable(other), _controllerName(other._controllerName) {}

void AnimatorComponent::SetController(std::string controllerName) {
    _controllerName = std::move(controllerName);
    if (_animator) {
        // Parameters, current state and references from animator() are lost with the old machine.
        // If Build then throws, none is left and the next animator() call tries the new name
        // again.
        _animator.reset();
        Build();
    }
}

Animator& AnimatorComponent::animator() { return _animator ? *_animator : Build(); }

Animator& AnimatorComponent::Build() {
    _animator = std::make_unique<Animator>(RequireAsset(ControllerAsset, _controllerName));
    _animator->SetEventListener(&EventRelay());
    UseRig(_animator->Controller().GetRig());
    return *_animator;
}

void AnimatorComponent::Awake() {
    if (!_controllerName.empty()) Build();
}

void AnimatorComponent::Advance(float deltaTime) {
    if (_animator) _animator->Update(deltaTime);
}

const Rig* AnimatorComponent::rig() const { return _animator ? &_animator->Controller().GetRig() : nullptr; }

const Pose* AnimatorComponent::CurrentPose() const { return _animator ? &_animator->CurrentPose() : nullptr; }

} // namespace Platform

#pragma once
// The scene component of a state machine ("Animator" in templates): owns a Platform::Animator
// made from the named controller of the engine's animation assets, advanced by the engine while
// enabled (a disabled one holds its pose: a boss handing over to its ragdoll motion). Animation
// events reach the components on the same object that implement AnimationEventListener.
//
// The state machine is made when the component wakes, or at the first call that needs it;
// calls that need it throw std::logic_error when there is no controller of that name.

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/animation/components/rig_animation_component.h"

namespace Platform {

class AnimatorComponent final : public Cloneable<AnimatorComponent, RigAnimationComponent> {
public:
    AnimatorComponent() = default;
    explicit AnimatorComponent(std::string controllerName) : _controllerName(std::move(controllerName)) {}
    /// Copies the controller name and update mode; the copy makes its own state machine.
    AnimatorComponent(const AnimatorComponent& other);

    const std::string& controllerName() const { return _controllerName; }
    /// Names another controller; a state machine made already is replaced by a new one.
    void SetController(std::string controllerName);

    /// The state machine, for everything below and for state observers.
    Animator& animator();

    void SetTrigger(std::string_view name) { animator().SetTrigger(name); }
    void SetTrigger(int id) { animator().SetTrigger(id); }
    void ResetTrigger(std::string_view name) { animator().ResetTrigger(Animator::StringToHash(name)); }
    void ResetTrigger(int id) { animator().ResetTrigger(id); }
    void SetBool(std::string_view name, bool value) { animator().SetBool(name, value); }
    void SetBool(int id, bool value) { animator().SetBool(id, value); }
    bool GetBool(std::string_view name) { return animator().GetBool(Animator::StringToHash(name)); }
    bool GetBool(int id) { return animator().GetBool(id); }
    void SetFloat(std::string_view name, float value) { animator().SetFloat(Animator::StringToHash(name), value); }
    void SetFloat(int id, float value) { animator().SetFloat(id, value); }
    float GetFloat(std::string_view name) { return animator().GetFloat(Animator::StringToHash(name)); }
    float GetFloat(int id) { return animator().GetFloat(id); }
    void Play(std::string_view state, float normalizedTime = 0.0f) { animator().Play(state, normalizedTime); }
    void Play(int stateHash, float normalizedTime = 0.0f) { animator().Play(stateHash, normalizedTime); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo() { return animator().CurrentStateInfo(); }
    AnimatorStateInfo GetNextAnimatorStateInfo() { return animator().NextStateInfo(); }
    bool IsInTransition() { return animator().IsInTransition(); }
    float speed() { return animator().Speed(); }
    void SetSpeed(float speed) { animator().SetSpeed(speed); }
    /// Back to the default state and default parameter values.
    void Rebind() { animator().Reset(); }

    const Rig* rig() const override;
    const Pose* CurrentPose() const override;

protected:
    void Awake() override;
    void Advance(float deltaTime) override;

private:
    Animator& Build();

    std::string _controllerName;
    std::unique_ptr<Animator> _animator;
};

} // namespace Platform

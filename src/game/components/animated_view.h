#pragma once
// The base of every animated scene component: plays triggers and flags on the character's state
// machine and waits for its animations. Triggers, flags and states are addressed by the
// animation system's id of their name, and a trigger starts the state of the same name, so one
// id names both.
//
// The waits are timed sequences for the caller to start (a controller's or the view's runner);
// they are bounded: a trigger that never reaches its state gives up after
// Platform::DefaultStateWaitTimeout seconds, and a state the controller lacks at once, each with
// one warning naming the awaited state, the current state and whether the trigger is still set.
// The view must outlive the sequences it hands out.
//
// Template field: "_animator", the path of the object carrying the Animator.

#include <array>
#include <cstdint>

#include "game/foundation/constants/triggers.h"
#include "platform/animation/components/animator_component.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/routine.h"

namespace Game::Components {

class AnimatedView : public Platform::Component {
public:
    /// Sets the trigger.
    void PlayAnimation(int trigger);
    /// Clears the trigger.
    void ResetAnimationTrigger(int trigger);
    /// Clears every trigger of the reset list (Attack, Fall, FlyingStart, Push, Victory); those
    /// the state machine lacks are skipped.
    void ResetAnimationTriggers();
    /// Sets the boolean parameter.
    void SetAnimationFlag(int flag, bool value);
    /// Sets the trigger and waits until its state is the current one.
    Platform::Routine PlayAnimationAndWaitForStart(int trigger);
    /// Waits while the trigger's state is current and has not played through once.
    Platform::Routine WaitForAnimationEnd(int trigger);
    /// Sets the trigger, waits for its state to start, then for its end.
    Platform::Routine PlayAnimationAndWaitForEnd(int trigger);
    /// True when another state is current, or the trigger's state has played through once.
    bool IsAnimationEnded(int trigger);
    /// Seconds of one play of the current state.
    float GetAnimationDuration();

    /// The state machine's component; null when the template names none or it is gone.
    Platform::AnimatorComponent* AnimatorComponent() const { return _animator.get(); }
    /// Points the view at a state machine (views made in code).
    void SetAnimator(Platform::AnimatorComponent& animator) { _animator = animator; }

    /// Reads "_animator".
    static void LoadFields(AnimatedView& view, Platform::FieldReader& fields);

protected:
    AnimatedView() = default;
    AnimatedView(const AnimatedView&) = default;

    /// The state machine; throws std::logic_error naming this view and `operation` without one.
    Platform::Animator& StateMachine(const char* operation) const;

private:
    Platform::ObjectRef<Platform::AnimatorComponent> _animator;
    std::array<std::int32_t, 5> _triggersToReset{Constants::Triggers::Attack, Constants::Triggers::Fall,
                                                 Constants::Triggers::FlyingStart, Constants::Triggers::Push,
                                                 Constants::Triggers::Victory};
};

} // namespace Game::Components

/*
 * Routes trigger and flag ids to the Animator behind `_animator` and hands out wait routines built
 * by the animator extensions on Waits::BaseLayer. Each method that plays, waits or queries goes
 * through StateMachine first and passes its own name, so the error for a view without an Animator
 * tells which call failed. LoadFields or SetAnimator must therefore have supplied the reference
 * before the first such call.
 */
#include "game/components/animated_view.h"

#include <stdexcept>
#include <string>

#include "framework/values/animator_extensions.h"
#include "platform/scene/game_object.h"

namespace Game::Components {

namespace Waits = Plugins::Tavix::Extensions::AnimatorExtensions;
void AnimatedView::PlayAnimation(int trigger) { StateMachine("PlayAnimation").SetTrigger(trigger); }

void AnimatedView::ResetAnimationTrigger(int trigger) { StateMachine("ResetAnimationTrigger").ResetTrigger(trigger); }

void AnimatedView::ResetAnimationTriggers() {
    // Fetched once ahead of the loop, so a view without a state machine throws before a trigger is
    // touched.
    Platform::Animator& animator = StateMachine("ResetAnimationTriggers");
    for (std::int32_t trigger : _triggersToReset) animator.ResetTrigger(trigger);
}

void AnimatedView::SetAnimationFlag(int flag, bool value) { StateMachine("SetAnimationFlag").SetBool(flag, value); }

Platform::Routine AnimatedView::PlayAnimationAndWaitForStart(int trigger) {
    // This is a plain function returning a routine, not a coroutine, so StateMachine runs during
    // the call: a view without an Animator throws here, to the caller, and not later inside the
    // runner.
    return Waits::SetTriggerAndWaitForStart(StateMachine("PlayAnimationAndWaitForStart"), trigger, Waits::BaseLayer);
}

Platform::Routine AnimatedView::WaitForAnimationEnd(int trigger) {
    return Waits::WaitForAnimationEnd(StateMachine("WaitForAnimationEnd"), trigger, Waits::BaseLayer);
}

Platform::Routine AnimatedView::PlayAnimationAndWaitForEnd(int trigger) {
    return Waits::SetTriggerAndWaitForEnd(StateMachine("PlayAnimationAndWaitForEnd"), trigger, Waits::BaseLayer);
}

bool AnimatedView::IsAnimationEnded(int trigger) {
    return Waits::IsAnimationEnded(StateMachine("IsAnimationEnded"), trigger, Waits::BaseLayer);
}

float AnimatedView::GetAnimationDuration() {
    return Waits::GetCurrentStateDuration(StateMachine("GetAnimationDuration"), Waits::BaseLayer);
}

void AnimatedView::LoadFields(AnimatedView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_animator", view._animator);
}

Platform::Animator& AnimatedView::StateMachine(const char* operation) const {
    // Looked up on every call, because the referenced component can go away while the view lives.
    Platform::AnimatorComponent* animator = _animator.get();
    if (!animator)
        throw std::logic_error(std::string(operation) + " on the view of '" + gameObject().name() +
                               "': the view has no state machine; set \"_animator\" in its template to the object "
                               "that carries the Animator.");
    return animator->animator();
}

} // namespace Game::Components

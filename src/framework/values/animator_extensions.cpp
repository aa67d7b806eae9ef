/*
 * Turns animator states into awaitable sequences. The public waits check the layer at the call and
 * hand over to coroutines, which build an AnimatorStateWait with a start or end goal and poll it
 * once per frame through PollUntilOver. The two plain queries forward to the platform after the
 * same check.
 */
#include "framework/values/animator_extensions.h"

#include <string>

#include "framework/core/tavix_exception.h"
#include "platform/animation/animator_state_wait.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Plugins::Tavix::Extensions::AnimatorExtensions {
namespace {

using Platform::AnimatorStateWait;
using Platform::StateWaitGoal;
using Platform::StateWaitStatus;

void RequireBaseLayer(int layer, const char* operation) {
    if (layer != BaseLayer)
        throw ::Tavix::TavixException(std::string("AnimatorExtensions.") + operation + ": layer " +
                                      std::to_string(layer) + " does not exist; the animator has one layer, 0.");
}

// The first poll reports 0 seconds because no frame has passed yet; each later one reports the
// game time of the frame just begun. The wait is taken by value so that it lives as long as this
// coroutine.
Platform::Routine PollUntilOver(AnimatorStateWait wait) {
    float waited = 0.0f;
    while (wait.Poll(waited) == StateWaitStatus::Waiting) {
        co_await Platform::NextFrame{};
        waited = Platform::Time::deltaTime();
    }
}

// The trigger is set when the sequence starts, not when it is created.
Platform::Routine WaitForStart(Platform::Animator& animator, int trigger) {
    animator.SetTrigger(trigger);
    co_await PollUntilOver(AnimatorStateWait(animator, trigger, StateWaitGoal::Start));
}

Platform::Routine WaitForEnd(const Platform::Animator& animator, int trigger) {
    const Platform::AnimatorStateInfo current = animator.CurrentStateInfo();
    // If the trigger's state is current and lasts 2 seconds, the limit is 2 seconds plus the
    // default; if another state is current, its length is ignored and only the default applies.
    const float onePlay = current.IsName(trigger) ? current.length : 0.0f;
    co_await PollUntilOver(
        AnimatorStateWait(animator, trigger, StateWaitGoal::End, onePlay + Platform::DefaultStateWaitTimeout));
}

// The end wait comes second because it reads the current state's length as it starts, and that is
// the triggered state's only once the first wait has reached it.
Platform::Routine WaitForStartThenEnd(Platform::Animator& animator, int trigger) {
    co_await WaitForStart(animator, trigger);
    co_await WaitForEnd(animator, trigger);
}

} // namespace

Platform::Routine SetTriggerAndWaitForStart(Platform::Animator& animator, int trigger, int layer) {
    RequireBaseLayer(layer, "SetTriggerAndWaitForStart");
    return WaitForStart(animator, trigger);
}

Platform::Routine WaitForAnimationEnd(const Platform::Animator& animator, int trigger, int layer) {
    RequireBaseLayer(layer, "WaitForAnimationEnd");
    return WaitForEnd(animator, trigger);
}

Platform::Routine SetTriggerAndWaitForEnd(Platform::Animator& animator, int trigger, int layer) {
    RequireBaseLayer(layer, "SetTriggerAndWaitForEnd");
    return WaitForStartThenEnd(animator, trigger);
}

bool IsAnimationEnded(const Platform::Animator& animator, int trigger, int layer) {
    RequireBaseLayer(layer, "IsAnimationEnded");
    return Platform::IsAnimationEnded(animator, trigger);
}

float GetCurrentStateDuration(const Platform::Animator& animator, int layer) {
    RequireBaseLayer(layer, "GetCurrentStateDuration");
    return Platform::CurrentStateDuration(animator);
}

} // namespace Plugins::Tavix::Extensions::AnimatorExtensions

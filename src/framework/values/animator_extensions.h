#pragma once
// Waits on animation states, for views whose triggers start states of the same name (a trigger
// and its state share one hash). The waits are timed sequences: start them on the view's runner.
// They poll once when they start and then once per frame, measuring game time, and are bounded:
// a trigger that never reaches its state, or a state that never ends (its animator stopped), ends
// the wait after a while with one warning that names the state (see Platform::AnimatorStateWait),
// so nothing waits for ever. The animator must outlive the waits.
//
// The platform's animator has one layer; `layer` must be 0 (BaseLayer).

#include "platform/animation/animator.h"
#include "platform/sequences/routine.h"

namespace Plugins::Tavix::Extensions::AnimatorExtensions {

inline constexpr int BaseLayer = 0;

/// Sets the trigger, then waits until the current state is the trigger's state: at most
/// Platform::DefaultStateWaitTimeout seconds, and not at all for a state the controller lacks.
Platform::Routine SetTriggerAndWaitForStart(Platform::Animator& animator, int trigger, int layer = BaseLayer);
/// Waits while the trigger's state is current and has not played through once (normalised time
/// below 1): at most one play of it plus Platform::DefaultStateWaitTimeout seconds.
Platform::Routine WaitForAnimationEnd(const Platform::Animator& animator, int trigger, int layer = BaseLayer);
/// SetTriggerAndWaitForStart, then WaitForAnimationEnd.
Platform::Routine SetTriggerAndWaitForEnd(Platform::Animator& animator, int trigger, int layer = BaseLayer);
/// True when the current state is another one, or the trigger's state has played through once.
bool IsAnimationEnded(const Platform::Animator& animator, int trigger, int layer = BaseLayer);
/// Seconds of one play of the current state.
float GetCurrentStateDuration(const Platform::Animator& animator, int layer = BaseLayer);

} // namespace Plugins::Tavix::Extensions::AnimatorExtensions

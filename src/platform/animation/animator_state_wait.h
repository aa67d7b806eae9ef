#pragma once
// Queries behind the game's animation waits: the "has ended" test and a bounded wait for a
// state to start or end, which reports a trigger that never reached its state instead of
// waiting for ever. The framework's timed sequences poll a wait once per frame.

#include <string>

#include "platform/animation/animator.h"

namespace Platform {

/// True when the current state is not `stateHash`, or when it has completed one full play
/// (normalised time ≥ 1). The length in seconds plays no part.
bool IsAnimationEnded(const Animator& animator, int stateHash);

/// Seconds of one play of the current state.
float CurrentStateDuration(const Animator& animator);

enum class StateWaitGoal {
    Start,  // the current state is the awaited one
    End,    // IsAnimationEnded
};

enum class StateWaitStatus { Waiting, Done, TimedOut, Unreachable };

/// A wait that has not succeeded after this many seconds gives up with a warning.
inline constexpr float DefaultStateWaitTimeout = 5.0f;

class AnimatorStateWait {
public:
    /// The animator must outlive the wait.
    AnimatorStateWait(const Animator& animator, int stateHash, StateWaitGoal goal,
                      float timeoutSeconds = DefaultStateWaitTimeout);

    /// Adds dt to the time waited and checks the goal. A wait for the start of a state the
    /// controller lacks is Unreachable at once; one that has waited its timeout is TimedOut.
    /// Both are logged once as a warning naming the state, the current state and the trigger.
    /// A finished wait keeps its status.
    StateWaitStatus Poll(float deltaTime);

    StateWaitStatus Status() const { return _status; }
    /// Seconds waited so far.
    float Elapsed() const { return _elapsed; }
    /// Why the wait has not succeeded, in words (also the text of its warning).
    std::string Describe() const;

private:
    const Animator* _animator;
    int _stateHash;
    StateWaitGoal _goal;
    float _timeout;
    float _elapsed = 0.0f;
    StateWaitStatus _status = StateWaitStatus::Waiting;
};

} // namespace Platform

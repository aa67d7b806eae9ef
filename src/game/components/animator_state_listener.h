#pragma once
// Gathers the state reports of one state machine and lets code wait for a given state to be
// entered, to be left or to play through. It attaches an AnimationStateBehaviour to every state
// of the machine's controller and re-signals their reports unchanged.
//
// The waits are timed sequences: start them on a runner (a view's or a controller's). Each ends
// at its first step after the report it waits for (animators advance before the sequences of a
// frame, so that is the same frame's sequence phase); reports of other states are ignored. A state the
// controller lacks is reported at once with a warning and the wait ends, so nothing waits for a
// report that can never come; a wait whose listener is destroyed ends at its next step. The
// animator must outlive the listener.

#include <memory>
#include <vector>

#include "framework/core/signal.h"
#include "game/components/animation_state_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/sequences/routine.h"

namespace Game::Components {

class AnimatorStateListener {
public:
    using StateSignal = Tavix::Signals::Signal<Platform::AnimatorStateInfo>;

    explicit AnimatorStateListener(Platform::Animator& animator);
    ~AnimatorStateListener();
    AnimatorStateListener(const AnimatorStateListener&) = delete;
    AnimatorStateListener& operator=(const AnimatorStateListener&) = delete;

    /// A state of the machine was entered.
    StateSignal StateEnter;
    /// A state of the machine was left.
    StateSignal StateExit;
    /// A state of the machine played through once since it was entered.
    StateSignal StateFinished;

    /// Ends in the frame after the state `stateHash` was entered.
    Platform::Routine WaitForStateEnter(int stateHash);
    /// Ends in the frame after the state `stateHash` was left.
    Platform::Routine WaitForStateExit(int stateHash);
    /// Ends in the frame after the state `stateHash` played through.
    Platform::Routine WaitForStateFinished(int stateHash);

    /// One wait's subscription: resolved by the first report of its state, after which it leaves
    /// the signal. It must stay where it was made (the subscription points at it). `owner` is the
    /// life of the signal's holder: once it has gone, nothing is touched.
    class Listener {
    public:
        Listener(int stateHash, StateSignal& signal, std::weak_ptr<const void> owner);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

        bool isResolved() const { return _isResolved; }
        /// The signal's holder has gone, so no report can come any more.
        bool isOrphaned() const { return _owner.expired(); }

    private:
        void OnReport(const Platform::AnimatorStateInfo& info);

        int _stateHash;
        StateSignal& _signal;
        std::weak_ptr<const void> _owner;
        Tavix::Signals::Callback<Platform::AnimatorStateInfo> _callback;
        bool _isResolved = false;
    };

private:
    Platform::Routine WaitFor(int stateHash, StateSignal& signal, const char* what);

    Platform::Animator& _animator;
    std::vector<std::unique_ptr<AnimationStateBehaviour>> _behaviours;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

} // namespace Game::Components

#pragma once
// Reports the life of one state of a state machine: when it is entered, left, and when it has
// played through once since it was entered. Attached to the animator while it lives (the state
// machine's observers are not owned), so it must not outlive the animator; it detaches itself
// when destroyed.

#include "framework/core/signal.h"
#include "platform/animation/animator.h"

namespace Game::Components {

class AnimationStateBehaviour final : public Platform::AnimatorStateObserver {
public:
    /// Observes `animator` for the state `stateHash`; the animator must outlive the behaviour.
    AnimationStateBehaviour(Platform::Animator& animator, int stateHash);
    ~AnimationStateBehaviour() override;
    AnimationStateBehaviour(const AnimationStateBehaviour&) = delete;
    AnimationStateBehaviour& operator=(const AnimationStateBehaviour&) = delete;

    /// The state this behaviour is attached to.
    int StateHash() const { return _stateHash; }

    /// The state was entered; re-arms StateFinished.
    Tavix::Signals::Signal<Platform::AnimatorStateInfo> StateEnter;
    /// The state was left.
    Tavix::Signals::Signal<Platform::AnimatorStateInfo> StateExit;
    /// The state has played through once since it was entered; once per entry.
    Tavix::Signals::Signal<Platform::AnimatorStateInfo> StateFinished;

    void OnStateEnter(const Platform::AnimatorStateInfo& info) override;
    void OnStateExit(const Platform::AnimatorStateInfo& info) override;
    void OnStateFinished(const Platform::AnimatorStateInfo& info) override;

private:
    Platform::Animator& _animator;
    int _stateHash;
    bool _isFinished = false;
};

} // namespace Game::Components

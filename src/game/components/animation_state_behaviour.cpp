#include "game/components/animation_state_behaviour.h"

namespace Game::Components {

AnimationStateBehaviour::AnimationStateBehaviour(Platform::Animator& animator, int stateHash)
    : _animator(animator), _stateHash(stateHash) {
    _animator.AddStateObserver(*this);
}

AnimationStateBehaviour::~AnimationStateBehaviour() { _animator.RemoveStateObserver(*this); }

void AnimationStateBehaviour::OnStateEnter(const Platform::AnimatorStateInfo& info) {
    if (!info.IsName(_stateHash)) return;
    _isFinished = false;
    StateEnter.Invoke(info);
}

void AnimationStateBehaviour::OnStateExit(const Platform::AnimatorStateInfo& info) {
    if (!info.IsName(_stateHash)) return;
    StateExit.Invoke(info);
}

// The animator reports a state's first full play (normalised time >= 1) once per entry; the
// flag keeps that promise here too, whatever the observer list does.
void AnimationStateBehaviour::OnStateFinished(const Platform::AnimatorStateInfo& info) {
    if (!info.IsName(_stateHash) || _isFinished) return;
    _isFinished = true;
    StateFinished.Invoke(info);
}

} // namespace Game::Components

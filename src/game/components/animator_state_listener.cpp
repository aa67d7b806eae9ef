/*
 * Merges the reports of one behaviour per controller state into three shared signals and builds
 * the waits on them. A wait holds a Listener that picks its own state out of a shared signal;
 * OnReport marks it resolved, and the loop in WaitFor sees that at its next step. Each Listener
 * also watches `_lifetime` weakly, which tells it when the signals are gone.
 */
#include "game/components/animator_state_listener.h"

#include <string>

#include "platform/log.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Components {

AnimatorStateListener::AnimatorStateListener(Platform::Animator& animator) : _animator(animator) {
    const auto& states = animator.Controller().States();
    _behaviours.reserve(states.size());
    for (const Platform::AnimatorState& state : states) {
        auto& behaviour = *_behaviours.emplace_back(std::make_unique<AnimationStateBehaviour>(animator, state.nameHash));
        // Capturing `this` holds up because the behaviours are owned here and the class cannot be
        // copied.
        behaviour.StateEnter.AddListener([this](const Platform::AnimatorStateInfo& info) { StateEnter.Invoke(info); });
        behaviour.StateExit.AddListener([this](const Platform::AnimatorStateInfo& info) { StateExit.Invoke(info); });
        behaviour.StateFinished.AddListener(
            [this](const Platform::AnimatorStateInfo& info) { StateFinished.Invoke(info); });
    }
}

AnimatorStateListener::~AnimatorStateListener() = default;

Platform::Routine AnimatorStateListener::WaitForStateEnter(int stateHash) {
    return WaitFor(stateHash, StateEnter, "be entered");
}

Platform::Routine AnimatorStateListener::WaitForStateExit(int stateHash) {
    return WaitFor(stateHash, StateExit, "be left");
}

Platform::Routine AnimatorStateListener::WaitForStateFinished(int stateHash) {
    return WaitFor(stateHash, StateFinished, "play through");
}

Platform::Routine AnimatorStateListener::WaitFor(int stateHash, StateSignal& signal, const char* what) {
    // An unknown id would match no report, and the loop below would then run until the listener is
    // destroyed.
    if (!_animator.HasState(stateHash)) {
        const auto& controller = _animator.Controller();
        Platform::Log::Warning("Animator '" + controller.Name() + "': cannot wait for state '" +
                               controller.NameOf(stateHash) + "' to " + what + ": the controller has no such state.");
        co_return;
    }
    // Lives in the coroutine frame, so its address stays fixed between steps, and destroying an
    // unfinished routine runs its destructor and unsubscribes it.
    Listener listener(stateHash, signal, _lifetime);
    while (!listener.isResolved() && !listener.isOrphaned()) co_await Platform::NextFrame{};
}

AnimatorStateListener::Listener::Listener(int stateHash, StateSignal& signal, std::weak_ptr<const void> owner)
    : _stateHash(stateHash), _signal(signal), _owner(std::move(owner)), _callback(this, &Listener::OnReport) {
    _signal.AddListener(_callback);
}

AnimatorStateListener::Listener::~Listener() {
    // A resolved wait has already left the signal, and an orphaned one holds a dangling `_signal`.
    // `_lifetime` is the owner's last member, so it expires before the signals are destroyed.
    if (!_isResolved && !isOrphaned()) _signal.RemoveListener(_callback);
}

void AnimatorStateListener::Listener::OnReport(const Platform::AnimatorStateInfo& info) {
    if (_isResolved || !info.IsName(_stateHash)) return;
    _isResolved = true;
    _signal.RemoveListener(_callback);
}

} // namespace Game::Components

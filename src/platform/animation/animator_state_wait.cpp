/*
 * Polls an animator until a state has become current or has ended, within a time limit. Each poll
 * adds its delta to the time waited, tests the goal against the current state, and only then looks
 * for a reason to give up. The first result other than Waiting is final. A failed one is logged
 * with text built from the animator as it stands at that moment.
 */
#include "platform/animation/animator_state_wait.h"

#include <cmath>
#include <cstdio>

#include "platform/log.h"

namespace Platform {
namespace {

// Quoted in single quotes (appended, not prefixed: GCC 12 warns falsely on "'" + string).
std::string Quoted(std::string text) {
    text.insert(text.begin(), '\'');
    text.push_back('\'');
    return text;
}

std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

// A state that has not been entered yet counts as ended too, so an End wait polled before the
// awaited state becomes current is Done at once.
bool IsAnimationEnded(const Animator& animator, int stateHash) {
    AnimatorStateInfo current = animator.CurrentStateInfo();
    return !current.IsName(stateHash) || current.HasPlayedThrough();
}

float CurrentStateDuration(const Animator& animator) { return animator.CurrentStateInfo().length; }

AnimatorStateWait::AnimatorStateWait(const Animator& animator, int stateHash, StateWaitGoal goal, float timeoutSeconds)
    : _animator(&animator), _stateHash(stateHash), _goal(goal), _timeout(timeoutSeconds) {}

StateWaitStatus AnimatorStateWait::Poll(float deltaTime) {
    if (_status != StateWaitStatus::Waiting) return _status;
    // A NaN, infinite or negative delta adds nothing, so one bad frame cannot spoil the sum; the
    // goal is still tested.
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) _elapsed += deltaTime;
    bool done = _goal == StateWaitGoal::Start ? _animator->CurrentStateInfo().IsName(_stateHash)
                                              : IsAnimationEnded(*_animator, _stateHash);
    // Tested before the timeout, so success on the last poll wins: with a limit of 5 s, a poll
    // that takes the time from 4.99 to 5.01 is Done if the goal holds.
    if (done) return _status = StateWaitStatus::Done;
    // Needed for Start only: a state the controller lacks is not the current one, so an End wait
    // for it has already returned Done above.
    if (_goal == StateWaitGoal::Start && !_animator->HasState(_stateHash)) _status = StateWaitStatus::Unreachable;
    else if (_elapsed >= _timeout) _status = StateWaitStatus::TimedOut;
    if (_status != StateWaitStatus::Waiting) Log::Warning(Describe());
    return _status;
}

std::string AnimatorStateWait::Describe() const {
    const AnimatorController& controller = _animator->Controller();
    std::string prefix = "Animator '" + controller.Name() + "': ";
    std::string awaited = Quoted(controller.NameOf(_stateHash));
    AnimatorStateInfo current = _animator->CurrentStateInfo();
    std::string currentName = Quoted(controller.NameOf(current.shortNameHash));
    if (_goal == StateWaitGoal::Start && !_animator->HasState(_stateHash))
        return prefix + "cannot wait for state " + awaited + " to start: the controller has no such state";
    if (_goal == StateWaitGoal::End)
        return prefix + "waited " + Seconds(_elapsed) + " s for state " + awaited + " to end; it is at normalised time " +
               Seconds(current.normalizedTime);
    std::string message = prefix + "waited " + Seconds(_elapsed) + " s for state " + awaited + " to start; still in " +
                          currentName;
    if (_animator->IsInTransition())
        message += " (fading to '" + controller.NameOf(_animator->NextStateInfo().shortNameHash) + "')";
    // The state hash is looked up again as a parameter id, so the hint about a trigger appears
    // only when a trigger's id equals that hash.
    if (auto parameter = controller.FindParameter(_stateHash);
        parameter && controller.Parameters()[static_cast<std::size_t>(*parameter)].type == AnimatorParameterType::Trigger) {
        message += _animator->IsTriggerSet(_stateHash)
                       ? "; trigger " + awaited + " is still set: no transition from " + currentName + " takes it"
                       : "; trigger " + awaited + " is not set (never set, reset, or taken by another transition)";
    }
    return message;
}

} // namespace Platform

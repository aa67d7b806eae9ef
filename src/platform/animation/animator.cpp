/*
 * Plays one controller's state machine and yields a pose. Methods that change what is playing
 * queue notices instead of calling out, and Dispatch drains that queue once the new state is in
 * place, so handlers see a consistent machine. Each parameter lives as a float in one vector,
 * indexed like the controller's parameter list; setters write it and transition conditions read
 * it. Posing is split likewise: SamplePose records what to sample, and the first CurrentPose call
 * afterwards does the work.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/rig.h"
#include "platform/animation/string_to_hash.h"
#include "platform/log.h"

namespace Platform {
namespace {

// Room for the notices of a busy update, reserved once so that steady play never allocates.
constexpr std::size_t ReservedNotices = 32;

} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return IsName(Platform::StringToHash(name)); }
bool AnimatorStateInfo::IsTag(std::string_view tag) const { return valid && tagHash == Platform::StringToHash(tag); }

int Animator::StringToHash(std::string_view name) { return Platform::StringToHash(name); }

// The controller must not be null: the poses are sized from its rig here, which works because
// _controller is declared, and so initialised, before them.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)),
      _pose(_controller->GetRig().JointCount()),
      _nextPose(_controller->GetRig().JointCount()),
      _snapshot(_controller->GetRig().JointCount()) {
    // Sized before Restart, which writes the defaults by index; the size never changes afterwards.
    _values.resize(_controller->Parameters().size());
    _notices.reserve(ReservedNotices);
    // The default state's entry is delivered with the first Update, once observers are attached.
    Restart();
}

// Queues the exits while _current and _next still describe the old states, since Restart
// overwrites _current. The playback speed, the observers and the ids already warned about survive
// a reset.
void Animator::Reset() {
    Notify(NoticeKind::Exit, _current);
    if (_inTransition) Notify(NoticeKind::Exit, _next);
    Restart();
    if (!_updating) Dispatch();
}

void Animator::Restart() {
    const auto& parameters = _controller->Parameters();
    // Triggers take defaultBool like bools do, so a trigger can start out set.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        _values[i] = parameters[i].type == AnimatorParameterType::Float ? parameters[i].defaultFloat
                                                                        : (parameters[i].defaultBool ? 1.0f : 0.0f);
    _inTransition = false;
    _fromSnapshot = false;
    Enter(Playing{_controller->DefaultState()});
    SamplePose();
}

// The index is not checked; it comes from the controller itself, as its default state, a FindState
// result or a transition's destination.
const AnimatorState& Animator::StateOf(const Playing& playing) const {
    return _controller->States()[static_cast<std::size_t>(playing.state)];
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    const AnimatorState& state = StateOf(playing);
    // A state of 2 seconds at speed 2 reports a length of 1. The animator's own rate from SetSpeed
    // is not counted in.
    return {state.nameHash, state.tagHash, playing.normalizedTime, state.length / state.speed, state.speed, state.loop, true};
}

AnimatorStateInfo Animator::CurrentStateInfo() const { return InfoOf(_current); }

AnimatorStateInfo Animator::NextStateInfo() const { return _inTransition ? InfoOf(_next) : AnimatorStateInfo{}; }

float Animator::TransitionProgress() const {
    if (!_inTransition || _transitionDuration <= 0.0f) return 0.0f;
    return std::min(1.0f, _transitionElapsed / _transitionDuration);
}

// Ids are remembered whatever the message, so a repeated bad call logs once, and a later,
// different problem with the same id stays silent. Parameter ids and state hashes share this list.
void Animator::WarnOnce(int id, std::string_view message) const {
    if (std::find(_warnedIds.begin(), _warnedIds.end(), id) != _warnedIds.end()) return;
    _warnedIds.push_back(id);
    Log::Warning("Animator '" + _controller->Name() + "': " + std::string(message));
}

// Lookup for the setters: returns -1 after a warning when the id is unknown or of another type.
// Queries use ValueOf, which fails silently.
int Animator::ParameterIndex(int id, AnimatorParameterType type, std::string_view operation) const {
    auto index = _controller->FindParameter(id);
    if (!index) {
        WarnOnce(id, std::string(operation) + ": no parameter " + _controller->NameOf(id));
        return -1;
    }
    if (_controller->Parameters()[static_cast<std::size_t>(*index)].type != type) {
        WarnOnce(id, std::string(operation) + ": parameter '" + _controller->NameOf(id) + "' has another type");
        return -1;
    }
    return *index;
}

void Animator::SetTrigger(int id) {
    int index = ParameterIndex(id, AnimatorParameterType::Trigger, "SetTrigger");
    if (index >= 0) _values[static_cast<std::size_t>(index)] = 1.0f;
}

const float* Animator::ValueOf(int id, AnimatorParameterType type) const {
    auto index = _controller->FindParameter(id);
    if (!index || _controller->Parameters()[static_cast<std::size_t>(*index)].type != type) return nullptr;
    return &_values[static_cast<std::size_t>(*index)];
}

void Animator::ResetTrigger(int id) {
    // ValueOf serves only as the check for existence and type; it returns a const pointer, so the
    // slot is looked up again for the write.
    if (ValueOf(id, AnimatorParameterType::Trigger))
        _values[static_cast<std::size_t>(*_controller->FindParameter(id))] = 0.0f;
}

bool Animator::IsTriggerSet(int id) const {
    const float* value = ValueOf(id, AnimatorParameterType::Trigger);
    return value && *value != 0.0f;
}

void Animator::SetBool(int id, bool value) {
    int index = ParameterIndex(id, AnimatorParameterType::Bool, "SetBool");
    if (index >= 0) _values[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const float* value = ValueOf(id, AnimatorParameterType::Bool);
    return value && *value != 0.0f;
}

void Animator::SetFloat(int id, float value) {
    int index = ParameterIndex(id, AnimatorParameterType::Float, "SetFloat");
    if (index >= 0) _values[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(int id) const {
    const float* value = ValueOf(id, AnimatorParameterType::Float);
    return value ? *value : 0.0f;
}

// NaN and infinity also become 0. At rate 0 time stands still, but Update still evaluates
// transitions, so a trigger can change the state of a paused animator.
void Animator::SetSpeed(float speed) { _speed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// Playing the state that is already current exits and enters it again. A start time above 1 is
// kept: 2.5 puts a looping state halfway through its third cycle.
void Animator::Play(int stateHash, float normalizedTime) {
    auto state = _controller->FindState(stateHash);
    if (!state) {
        WarnOnce(stateHash, "Play: no state " + _controller->NameOf(stateHash));
        return;
    }
    Notify(NoticeKind::Exit, _current);
    if (_inTransition) Notify(NoticeKind::Exit, _next);
    _inTransition = false;
    _fromSnapshot = false;
    Playing playing{*state};
    playing.normalizedTime = playing.previousNormalizedTime = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    Enter(playing);
    SamplePose();
    if (!_updating) Dispatch();
}

void Animator::Enter(Playing playing) {
    _current = playing;
    Notify(NoticeKind::Enter, _current);
}

// The state info is copied now, so observers get the values of this moment even if the state moves
// on before delivery. The handler pointer refers to a string in the controller, which the animator
// keeps alive.
void Animator::Notify(NoticeKind kind, const Playing& playing, const std::string* handler) {
    _notices.push_back({kind, handler, InfoOf(playing)});
}

void Animator::Advance(Playing& playing, float step) {
    const AnimatorState& state = StateOf(playing);
    float from = playing.normalizedTime;
    // Seconds become plays: a step of 0.5 at speed 2 in a state of length 4 adds 0.25. The result
    // is not clamped, so a state that does not loop also counts on past 1. The length must not be
    // 0.
    float to = from + step * state.speed / state.length;
    playing.previousNormalizedTime = from;
    playing.normalizedTime = to;
    // The first advance includes its starting point, so an event at time 0 fires. Later ones leave
    // it out, because the previous advance already covered it as its end.
    bool includeFrom = playing.fresh;
    playing.fresh = false;
    state.events.ForEachCrossing(from, to, includeFrom, state.loop,
                                 [&](const AnimationEvent& event) { Notify(NoticeKind::Event, playing, &event.handler); });
    // Latched per entry, so a looping state does not report again at 2 or 3. Events crossed in
    // this step are queued ahead of the notice.
    if (!playing.finished && to >= 1.0f) {
        playing.finished = true;
        Notify(NoticeKind::Finished, playing);
    }
}

// With no conditions this is true, leaving the exit time alone to decide. Triggers are only read
// here; TakeTransition clears them, so a transition that fails another test leaves them set.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        float value = _values[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.kind) {
        case AnimatorConditionKind::Trigger: holds = value != 0.0f; break;
        case AnimatorConditionKind::BoolEquals: holds = (value != 0.0f) == condition.boolValue; break;
        case AnimatorConditionKind::FloatGreater: holds = value > condition.threshold; break;
        case AnimatorConditionKind::FloatLess: holds = value < condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// A looping state offers an exit time below 1 once per cycle, when its position in the cycle
// passes it; otherwise the exit time holds from the moment it is reached.
bool Animator::ExitTimeReached(const AnimatorTransition& transition) const {
    if (!transition.exitTime) return true;
    float exitTime = *transition.exitTime;
    // Any-state transitions are measured against _current too, which during a cross-fade is the
    // outgoing state.
    float now = _current.normalizedTime;
    if (StateOf(_current).loop && exitTime < 1.0f) {
        float previous = _current.previousNormalizedTime;
        // With exit time 0.75, moving from 1.7 to 1.8 gives floor(1.05) = 1 above floor(0.95) = 0,
        // so it holds; from 1.8 to 1.9 both are 1 and it does not. If the conditions fail in the
        // update that crosses it, the transition waits for the next cycle.
        return std::floor(now - exitTime) > std::floor(previous - exitTime);
    }
    return now >= exitTime;
}

void Animator::TakeTransition(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (condition.kind == AnimatorConditionKind::Trigger) _values[static_cast<std::size_t>(condition.parameter)] = 0.0f;
    if (_inTransition) {
        // Interrupted: the new cross-fade starts from the pose on screen; the interrupted
        // destination stands as the current state until it ends.
        _snapshot = CurrentPose();
        // The snapshot is the pose due before this Update, as SamplePose runs later. If the
        // interrupted fade began from a snapshot itself, CurrentPose has blended the old one in
        // before it is replaced.
        _fromSnapshot = true;
        Notify(NoticeKind::Exit, _current);
        // No Enter notice here: this state's entry was announced when its own fade began.
        _current = _next;
    }
    Playing next{transition.destination};
    next.normalizedTime = next.previousNormalizedTime = transition.offset;
    _next = next;
    Notify(NoticeKind::Enter, _next);
    // An instant change still goes through CompleteTransition, so observers get the same order as
    // with a timed fade: the new state's entry, then the old one's exit.
    if (transition.duration <= 0.0f) {
        _inTransition = true;
        CompleteTransition();
        return;
    }
    _inTransition = true;
    _transitionElapsed = 0.0f;
    _transitionDuration = transition.duration;
}

void Animator::CompleteTransition() {
    Notify(NoticeKind::Exit, _current);
    // Copies the destination with its time and its fresh and finished marks, so it plays on
    // without restarting or repeating notices.
    _current = _next;
    _inTransition = false;
    _fromSnapshot = false;
}

void Animator::EvaluateTransitions() {
    for (const AnimatorTransition& transition : _controller->AnyStateTransitions()) {
        // During a fade the destination counts as the playing state. Otherwise a condition that
        // stays true, such as a bool, would start the same transition again on each update.
        int playing = _inTransition ? _next.state : _current.state;
        if (transition.destination == playing && !transition.canTransitionToSelf) continue;
        if (ConditionsHold(transition) && ExitTimeReached(transition)) {
            TakeTransition(transition);
            return;
        }
    }
    if (_inTransition) return;
    for (const AnimatorTransition& transition : StateOf(_current).transitions) {
        if (ConditionsHold(transition) && ExitTimeReached(transition)) {
            TakeTransition(transition);
            return;
        }
    }
}

void Animator::SampleState(const Playing& playing, Pose& out) const {
    const AnimatorState& state = StateOf(playing);
    // Looping time 2.25 gives position 0.25, which is 0.5 seconds into a 2-second clip. Without
    // looping, the position stays at 1 and holds the clip's end.
    float position = state.loop ? playing.normalizedTime - std::floor(playing.normalizedTime)
                                : std::min(playing.normalizedTime, 1.0f);
    state.clip->Sample(position * state.clip->length, out);
}

void Animator::SamplePose() {
    // These are copies, so a read during an Update still yields the previous pose while _current
    // and _next are changing; TakeTransition relies on that for its snapshot.
    _due = {_current, _next, _inTransition, _fromSnapshot, TransitionProgress()};
    _poseDue = true;
}

// The snapshot a due pose blends from is still the one it was due from: only TakeTransition
// replaces the snapshot, and it reads the pose first.
void Animator::SampleDuePose() const {
    _poseDue = false;
    if (!_due.inTransition) {
        SampleState(_due.current, _pose);
        return;
    }
    SampleState(_due.next, _nextPose);
    if (_due.fromSnapshot) _pose = _snapshot;
    else SampleState(_due.current, _pose);
    // _pose is both the source side of the blend and its output, so it must hold the outgoing pose
    // or the snapshot by now.
    BlendPoses(_pose, _nextPose, _due.progress, _pose);
}

void Animator::Update(float deltaTime) {
    if (_updating) {
        Log::Error("Animator '" + _controller->Name() + "': Update called from one of its own notifications; ignored");
        return;
    }
    _updating = true;
    float step = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime * _speed : 0.0f;
    Advance(_current, step);
    if (_inTransition) {
        Advance(_next, step);
        // The fade runs on the animator's scaled time, so SetSpeed slows it too, while a state's
        // own speed does not affect it.
        _transitionElapsed += step;
        if (_transitionElapsed >= _transitionDuration) CompleteTransition();
    }
    // Runs after completion, so a destination that has just become current can take one of its own
    // transitions in the same update.
    EvaluateTransitions();
    SamplePose();
    _updating = false;
    Dispatch();
}

// A nested call, as from Play inside a handler, returns at once; the outer loop rereads the queue
// size and delivers the added notices after those already waiting.
void Animator::Dispatch() {
    if (_dispatching) return;
    _dispatching = true;
    // Handlers may add notices (Play) while this walks them; each is delivered once.
    for (std::size_t i = 0; i < _notices.size(); ++i) {
        // Copied because a handler may add notices and make the vector reallocate.
        Notice notice = _notices[i];
        if (notice.kind == NoticeKind::Event) {
            if (_listener) _listener->OnAnimationEvent(*notice.handler);
            continue;
        }
        // Walked by index because a handler may add observers; one added now also receives the
        // current notice.
        for (std::size_t o = 0; o < _observers.size(); ++o) {
            AnimatorStateObserver* observer = _observers[o];
            if (!observer) continue;
            switch (notice.kind) {
            case NoticeKind::Enter: observer->OnStateEnter(notice.info); break;
            case NoticeKind::Exit: observer->OnStateExit(notice.info); break;
            case NoticeKind::Finished: observer->OnStateFinished(notice.info); break;
            case NoticeKind::Event: break;
            }
        }
    }
    _notices.clear();
    _observers.erase(std::remove(_observers.begin(), _observers.end(), nullptr), _observers.end());
    _dispatching = false;
}

void Animator::AddStateObserver(AnimatorStateObserver& observer) {
    if (std::find(_observers.begin(), _observers.end(), &observer) == _observers.end()) _observers.push_back(&observer);
}

void Animator::RemoveStateObserver(AnimatorStateObserver& observer) {
    auto it = std::find(_observers.begin(), _observers.end(), &observer);
    if (it == _observers.end()) return;
    // Erasing during delivery would shift the list and skip the next observer, so the slot is
    // emptied and Dispatch drops it at the end.
    if (_dispatching) *it = nullptr;
    else _observers.erase(it);
}

} // namespace Platform

#pragma once
// The run-time state machine of one figure: parameters, the current state and the cross-fade
// to the next, events and state notifications, and the pose it produces. Advanced with a dt.
//
// Order inside Update(dt): the initial state's entry (first update only) → the playing states
// advance (current, then the destination of a running cross-fade) and collect their events and
// "finished" notices → a cross-fade that has run its duration completes → at most one new
// transition is taken (any-state transitions first, in authored order, then the current state's
// own, which are not considered while a cross-fade runs) → the pose is sampled. Only then are
// the collected notifications delivered, in the order they arose; handlers may set parameters
// or call Play, but not Update.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/pose.h"

namespace Platform {

/// What a state query reports about a playing state.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int tagHash = 0;
    /// Plays completed so far plus the position in the current one (1 = one full play).
    float normalizedTime = 0.0f;
    /// Seconds of one play at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    /// False for the "next" state when no cross-fade runs.
    bool valid = false;

    bool IsName(int nameHash) const { return valid && shortNameHash == nameHash; }
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    /// One full play is done (normalised time ≥ 1), whatever the length in seconds.
    bool HasPlayedThrough() const { return normalizedTime >= 1.0f; }
};

/// Notified of state changes (the game's state behaviours attach here). Every state reports.
class AnimatorStateObserver {
public:
    virtual ~AnimatorStateObserver() = default;
    /// The state started playing (a transition into it began, or Play).
    virtual void OnStateEnter(const AnimatorStateInfo&) {}
    /// The state stopped playing (the transition out of it ended, or Play replaced it).
    virtual void OnStateExit(const AnimatorStateInfo&) {}
    /// The state completed its first full play since it was entered; once per entry.
    virtual void OnStateFinished(const AnimatorStateInfo&) {}
};

class Animator {
public:
    /// Starts in the controller's default state at normalised time 0, parameters at defaults.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    /// The animation system's name → id function (see StringToHash).
    static int StringToHash(std::string_view name);

    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    /// Clears a trigger; an id the controller lacks is ignored silently.
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    /// False for an unknown id.
    bool GetBool(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;

    /// Jumps to a state at once (no cross-fade), cancelling any running one. An unknown state is
    /// logged as a warning and changes nothing.
    void Play(int stateHash, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, float normalizedTime = 0.0f) { Play(StringToHash(stateName), normalizedTime); }
    /// Back to the default state and default parameter values.
    void Reset();

    /// Playback rate of the whole state machine; negative values count as 0.
    void SetSpeed(float speed);
    float Speed() const { return _speed; }

    /// Advances by dt seconds (game time); non-finite or negative dt counts as 0.
    void Update(float deltaTime);

    AnimatorStateInfo CurrentStateInfo() const;
    /// The destination of the running cross-fade; invalid when none runs.
    AnimatorStateInfo NextStateInfo() const;
    bool IsInTransition() const { return _inTransition; }
    /// 0 … 1 through the running cross-fade; 0 when none runs.
    float TransitionProgress() const;
    bool HasState(int stateHash) const { return _controller->FindState(stateHash).has_value(); }

    /// The pose of the last Update or Play (the cross-fade blended in), sampled on the first read
    /// after it: figures whose pose nothing reads cost no sampling.
    const Pose& CurrentPose() const {
        if (_poseDue) SampleDuePose();
        return _pose;
    }
    const AnimatorController& Controller() const { return *_controller; }

    /// The handler of animation events (the view); null for none. Not owned.
    void SetEventListener(AnimationEventListener* listener) { _listener = listener; }
    /// Observers are not owned and must be removed before they die; safe during notifications.
    void AddStateObserver(AnimatorStateObserver& observer);
    void RemoveStateObserver(AnimatorStateObserver& observer);

private:
    struct Playing {
        int state = 0;
        float normalizedTime = 0.0f;
        float previousNormalizedTime = 0.0f;
        bool fresh = true;      // not advanced since it was entered
        bool finished = false;  // the finished notice went out
    };
    enum class NoticeKind { Event, Enter, Exit, Finished };
    struct Notice {
        NoticeKind kind;
        const std::string* handler;
        AnimatorStateInfo info;
    };

    const AnimatorState& StateOf(const Playing& playing) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    void Advance(Playing& playing, float step);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition) const;
    void TakeTransition(const AnimatorTransition& transition);
    void CompleteTransition();
    void EvaluateTransitions();
    /// The pose is now that of the states as they stand (sampled when read).
    void SamplePose();
    void SampleDuePose() const;
    void SampleState(const Playing& playing, Pose& out) const;
    void Restart();
    void Enter(Playing playing);
    void Notify(NoticeKind kind, const Playing& playing, const std::string* handler = nullptr);
    void Dispatch();
    int ParameterIndex(int id, AnimatorParameterType type, std::string_view operation) const;
    /// The parameter's value slot when the controller has it with that type, else null.
    const float* ValueOf(int id, AnimatorParameterType type) const;
    void WarnOnce(int id, std::string_view message) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;  // per parameter: trigger/bool as 0 or 1, float as is
    Playing _current;
    Playing _next;
    bool _inTransition = false;
    bool _fromSnapshot = false;
    float _transitionElapsed = 0.0f;
    float _transitionDuration = 0.0f;
    float _speed = 1.0f;
    // What the pose is to be sampled from, as the last SamplePose found it: a sample overwrites
    // the whole pose, so only the last one before a read counts.
    struct DuePose {
        Playing current;
        Playing next;
        bool inTransition = false;
        bool fromSnapshot = false;
        float progress = 0.0f;
    };
    mutable Pose _pose;
    mutable Pose _nextPose;
    Pose _snapshot;
    DuePose _due;
    mutable bool _poseDue = false;
    AnimationEventListener* _listener = nullptr;
    std::vector<AnimatorStateObserver*> _observers;
    std::vector<Notice> _notices;
    bool _updating = false;
    bool _dispatching = false;
    mutable std::vector<int> _warnedIds;
};

} // namespace Platform

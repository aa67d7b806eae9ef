#pragma once
// Named animation events: handler names placed at normalised times of a state, clip or
// recorded motion, delivered to the listener (the view) once per crossing.

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The receiver of animation events: the view whose handler of that name runs.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    /// Runs the handler named `handler` ("OnPunchDamage"); unknown names are the view's concern.
    virtual void OnAnimationEvent(std::string_view handler) = 0;
};

struct AnimationEvent {
    /// Position within one play, in [0, 1].
    float normalizedTime = 0.0f;
    std::string handler;
};

/// The events of one state or clip, sorted by time (equal times keep their authored order).
class AnimationEventTrack {
public:
    AnimationEventTrack() = default;
    explicit AnimationEventTrack(std::vector<AnimationEvent> events);

    bool Empty() const { return _events.empty(); }
    const std::vector<AnimationEvent>& Events() const { return _events; }

    /// Calls visit(event) for every crossing of an event while normalised time moves from `from`
    /// to `to` (from ≤ to): the interval is (from, to], or [from, to] when `includeFrom` (the
    /// first advance after entering). A looping play crosses each event once per cycle; a
    /// single play crosses each event at most once. Crossings come in time order.
    template <typename Visit>
    void ForEachCrossing(float from, float to, bool includeFrom, bool loop, Visit&& visit) const;

private:
    std::vector<AnimationEvent> _events;
};

/// Upper bound of cycles scanned in one advance: a larger step is a caller's fault, and only
/// the latest cycles' events are delivered.
inline constexpr long MaxEventCyclesPerAdvance = 1024;

template <typename Visit>
void AnimationEventTrack::ForEachCrossing(float from, float to, bool includeFrom, bool loop, Visit&& visit) const {
    if (_events.empty() || to < from) return;
    auto inside = [&](float t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!loop) {
        for (const AnimationEvent& event : _events)
            if (inside(event.normalizedTime)) visit(event);
        return;
    }
    long last = static_cast<long>(to);
    long first = static_cast<long>(from) - 1;
    if (first < 0) first = 0;
    if (last - first > MaxEventCyclesPerAdvance) first = last - MaxEventCyclesPerAdvance;
    for (long cycle = first; cycle <= last; ++cycle)
        for (const AnimationEvent& event : _events)
            if (inside(static_cast<float>(cycle) + event.normalizedTime)) visit(event);
}

} // namespace Platform

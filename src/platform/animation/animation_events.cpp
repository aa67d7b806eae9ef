/*
 * Sorts a track's events by time once, at construction, so that ForEachCrossing can visit them in
 * order without sorting.
 */
#include "platform/animation/animation_events.h"

#include <algorithm>

namespace Platform {

AnimationEventTrack::AnimationEventTrack(std::vector<AnimationEvent> events) : _events(std::move(events)) {
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
}

} // namespace Platform

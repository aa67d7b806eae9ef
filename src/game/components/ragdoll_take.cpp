/*
 * Records a ragdoll's motion as timed poses and turns it into an animation clip. The constructor
 * stores the starting pose as the first key. Step then takes the steps in rising time order, notes
 * the first wall touch, the fall and the start of the final rest, and adds a pose when one falls
 * due. Finish reads that state without changing it, closes the clip with the pose at the stop and
 * writes event times as fractions of its length.
 */
#include "game/components/ragdoll_take.h"

#include <cmath>
#include <stdexcept>

namespace Game::Components {

namespace {

using Key = Platform::AnimationClip::Key;

/// Keys closer than this to the stop are replaced by the stop's pose.
constexpr float SameKeyGap = 0.001f;
constexpr float HalfTurnDegrees = 180.0f;
constexpr float FullTurnDegrees = 360.0f;

/// Euler degrees in (-180, 180], as designers read turns.
Platform::Vector3 SignedDegrees(Platform::Vector3 degrees) {
    // Takes off one turn at most: 270 becomes -90, while 180 stays 180.
    const auto wrap = [](float angle) { return angle > HalfTurnDegrees ? angle - FullTurnDegrees : angle; };
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Key RotationKey(float time, Platform::Quaternion rotation) {
    return {time, SignedDegrees(rotation.eulerAngles()), rotation};
}

} // namespace

RagdollTake::RagdollTake(const Platform::Pose& start, const RagdollTakeSettings& settings) : _settings(settings) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative values.
    if (!(settings.keyInterval > 0.0f) || !(settings.restSpeed > 0.0f) || !(settings.restTime > 0.0f))
        throw std::invalid_argument("A ragdoll take needs a key interval, a rest speed and a rest time above 0 (got " +
                                    std::to_string(settings.keyInterval) + ", " + std::to_string(settings.restSpeed) +
                                    " and " + std::to_string(settings.restTime) + ")");
    _keys.push_back({0.0f, start});
}

void RagdollTake::Step(const RagdollStep& step, const Platform::Pose& pose) {
    if (step.touchesWall && !_wallAt) _wallAt = step.time;
    if (step.bodyOnFloor && !_fallAt) _fallAt = step.time;
    if (_fallAt && !_completedAt) {
        // One fast step restarts the wait. With a rest time of 0.3, a ragdoll still from 1.0 is
        // judged at rest at about 1.3, but the time kept is 1.0, and later movement no longer
        // changes it.
        if (step.fastestSpeed >= _settings.restSpeed) _stillSince.reset();
        else if (!_stillSince) _stillSince = step.time;
        if (_stillSince && step.time - *_stillSince >= _settings.restTime) _completedAt = _stillSince;
    }
    // The next key is due once a whole interval has passed since the one before it.
    const float due = static_cast<float>(_keys.size()) * _settings.keyInterval;
    // Due times sit on a fixed grid, so a late key does not push back the next: with steps of 0.02
    // and an interval of 0.05, keys land at 0.06 and then 0.10.
    if (step.time >= due) _keys.push_back({step.time, pose});
}

std::optional<float> RagdollTake::EventTime(std::string_view handler) const {
    if (handler == WallSmashEvent) return _wallAt;
    if (handler == FallingEvent) return _fallAt;
    if (handler == FallingCompletedEvent) return _completedAt;
    return std::nullopt;
}

Platform::AnimationClip RagdollTake::Finish(std::string name, float time, const Platform::Pose& pose) const {
    if (!(time > 0.0f))
        throw std::invalid_argument("The take \"" + name + "\" was stopped before the ragdoll moved; let it fly "
                                    "for at least one step.");
    std::vector<const Sample*> samples;
    for (const Sample& sample : _keys)
        if (sample.time < time - SameKeyGap) samples.push_back(&sample);
    const Sample last{time, pose};
    samples.push_back(&last);

    Platform::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = time;
    clip.interpolation = Platform::ClipInterpolation::Linear;
    const std::size_t joints = pose.joints.size();
    clip.joints.resize(joints);
    for (std::size_t joint = 0; joint < joints; ++joint) clip.joints[joint].joint = static_cast<int>(joint);
    for (const Sample* sample : samples) {
        for (std::size_t joint = 0; joint < joints; ++joint)
            clip.joints[joint].keys.push_back(RotationKey(sample->time, sample->pose.joints[joint]));
        clip.rootOffset.push_back({sample->time, sample->pose.rootOffset, {}});
        clip.rootRotation.push_back(RotationKey(sample->time, sample->pose.rootRotation));
    }

    std::vector<Platform::AnimationEvent> events;
    const auto add = [&](std::string_view handler, std::optional<float> at) {
        if (at && *at <= time) events.push_back({*at / time, std::string(handler)});
    };
    add(WallSmashEvent, _wallAt);
    add(FallingEvent, _fallAt);
    // Added in every case, at 1.0 when no rest was found by the stop; the other two events are
    // left out when unmet or later than the stop.
    add(FallingCompletedEvent, _completedAt && *_completedAt <= time ? _completedAt : std::optional<float>(time));
    clip.events = Platform::AnimationEventTrack(std::move(events));
    return clip;
}

} // namespace Game::Components

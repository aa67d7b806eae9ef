#pragma once
// One take of the ragdoll recorder: the rig's pose sampled at every fixed step from the moment
// the ragdoll is switched on, kept as keys at a steady interval, and the moments the finish
// track's landing listens for, found from the ragdoll's contacts:
//
//   OnWallSmash         the first step a part touches the wall (when the take has one)
//   OnFalling           the first step the pelvis, chest or head touches the floor
//   OnFallingCompleted  the first moment after the fall from which every part stays slower than
//                       the rest speed for the rest time; or, when the take is stopped before
//                       that, the moment it is stopped
//
// Finish makes the recorded motion: a clip with linear keys (the last one at the stop), its root
// trajectory and those events, named as the finish track's presets name their motions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/pose.h"

namespace Game::Components {

struct RagdollTakeSettings {
    /// Seconds between kept keys.
    float keyInterval = 0.05f;
    /// Units per second under which a part counts as lying still.
    float restSpeed = 0.15f;
    /// Seconds every part must lie still for the fall to be complete.
    float restTime = 0.3f;
};

/// What the ragdoll did in one fixed step, after the physics stepped.
struct RagdollStep {
    /// Seconds since the ragdoll was switched on.
    float time = 0.0f;
    bool bodyOnFloor = false;
    bool touchesWall = false;
    /// The speed of the fastest part.
    float fastestSpeed = 0.0f;
};

class RagdollTake {
public:
    static constexpr std::string_view WallSmashEvent = "OnWallSmash";
    static constexpr std::string_view FallingEvent = "OnFalling";
    static constexpr std::string_view FallingCompletedEvent = "OnFallingCompleted";

    /// A take starting with `pose` at time 0; throws std::invalid_argument for settings that
    /// are not all > 0.
    RagdollTake(const Platform::Pose& start, const RagdollTakeSettings& settings);

    /// One fixed step: the events it shows, and the pose as a key when one is due.
    void Step(const RagdollStep& step, const Platform::Pose& pose);

    /// The fall has come to rest (OnFallingCompleted is known).
    bool IsAtRest() const { return _completedAt.has_value(); }
    /// When the take met each event so far; nothing for an event not met.
    std::optional<float> EventTime(std::string_view handler) const;

    /// The motion named `name`, ending with `pose` at `time` (the stop); throws
    /// std::invalid_argument when `time` is not above 0.
    Platform::AnimationClip Finish(std::string name, float time, const Platform::Pose& pose) const;

private:
    struct Sample {
        float time;
        Platform::Pose pose;
    };

    RagdollTakeSettings _settings;
    std::vector<Sample> _keys;
    std::optional<float> _wallAt;
    std::optional<float> _fallAt;
    std::optional<float> _stillSince;
    std::optional<float> _completedAt;
};

} // namespace Game::Components

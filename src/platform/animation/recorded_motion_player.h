#pragma once
// A player of recorded motions: keyframed trajectories of the whole figure (root position and
// turn over time, with the joints' rotations) captured from ragdoll runs, each with the
// distance it carries the figure and its duration. Named events inside a motion ("OnFalling",
// "OnWallSmash") reach the listener as it plays.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/animation/clip_player.h"

namespace Platform {

/// What a recorded motion covers at scale 1.
struct RecordedMotionInfo {
    /// Forward (+z) distance from the first to the last root position.
    float distance = 0.0f;
    /// Seconds from start to end at speed 1.
    float duration = 0.0f;
};

class RecordedMotionPlayer {
public:
    /// `motions` is a clip library whose clips carry root trajectories (assets/animations/motions).
    explicit RecordedMotionPlayer(std::shared_ptr<const ClipLibrary> motions);

    /// Plays the named motion from its start at `speed`; an unknown name is logged as a warning
    /// and returns false. At its end it stops and the last frame stays on show.
    bool Play(std::string_view name, float speed = 1.0f);
    /// Stops; the pose stays where it was.
    void Stop() {
        _player.Stop();
        _current = nullptr;
    }
    bool IsPlaying() const { return _player.IsPlaying(); }
    /// The motion playing now or played to its end last; null after Stop.
    const AnimationClip* Current() const { return _current; }
    /// Seconds into the current motion while it plays; its length once it has ended.
    float Time() const;

    /// Advances by dt, delivering the motion's events in time order, and samples the pose.
    void Update(float deltaTime) { _player.Update(deltaTime); }
    /// The pose of the current motion at `time` seconds, without playing (the player is left as it was).
    void Sample(std::string_view name, float time, Pose& out) const;
    const Pose& CurrentPose() const { return _player.CurrentPose(); }

    /// Distance and duration of a motion; nothing for an unknown name.
    std::optional<RecordedMotionInfo> Info(std::string_view name) const;
    static RecordedMotionInfo InfoOf(const AnimationClip& motion);

    void SetEventListener(AnimationEventListener* listener) { _player.SetEventListener(listener); }

private:
    std::shared_ptr<const ClipLibrary> _motions;
    ClipPlayer _player;
    const AnimationClip* _current = nullptr;
};

} // namespace Platform

#pragma once
// Simple named clip playback for objects without a state machine (a mob's idle and collapse,
// props): one clip plays at a time, with its own time, speed and wrap mode.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/pose.h"

namespace Platform {

class Rig;

/// Default: Loop for a looping clip, Once otherwise. Once: at the end the last frame stays on
/// show, the clip stops and its time returns to 0. Loop: wraps round. PingPong: forwards then
/// backwards. ClampForever: holds the last frame and keeps playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct ClipPlayback {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Seconds into the clip (unwrapped for Loop and PingPong).
    float time = 0.0f;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool playing = false;

    float Length() const { return clip->length; }
    float NormalizedTime() const { return time / clip->length; }
    /// The mode in force once Default is resolved.
    WrapMode EffectiveWrapMode() const;
};

class ClipPlayer {
public:
    /// Clips added must be authored for `rig`, which must outlive the player.
    explicit ClipPlayer(const Rig& rig);

    /// Adds a clip under `name` (the clip's own name when empty); a clip of another rig or a
    /// taken name is std::invalid_argument.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name = {});
    std::size_t ClipCount() const { return _clips.size(); }

    /// Plays the named clip from its present time, stopping every other clip, and shows its
    /// frame at once. An unknown name is logged as a warning and returns false.
    bool Play(std::string_view name);
    /// Stops every clip and rewinds it to 0; the pose stays where it was.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// The clip's playback record (time, speed, wrap mode), or null; changes apply from the next
    /// Update.
    ClipPlayback* State(std::string_view name);
    const ClipPlayback* State(std::string_view name) const;
    /// The clip playing now, or null.
    const ClipPlayback* Playing() const;

    /// Advances the playing clip by dt × its speed and delivers its events; the pose follows.
    void Update(float deltaTime);
    /// The pose of the last Update or Play, sampled here on the first read after it (figures
    /// that nothing draws or reads cost no sampling).
    const Pose& CurrentPose() const {
        if (_unsampled) SampleNow();
        return _pose;
    }

    /// Receives the events of the clips; not owned; null for none.
    void SetEventListener(AnimationEventListener* listener) { _listener = listener; }

private:
    /// The pose is now the clip's at the playback's time (sampled when read).
    void SampleAt(const ClipPlayback& playback);
    void SampleNow() const;

    const Rig* _rig;
    std::vector<ClipPlayback> _clips;
    int _playing = -1;
    // A clip's sample overwrites the whole pose, so only the last one before a read counts.
    mutable Pose _pose;
    mutable const AnimationClip* _unsampled = nullptr;
    float _unsampledTime = 0.0f;
    AnimationEventListener* _listener = nullptr;
    std::vector<const std::string*> _pendingEvents;
};

} // namespace Platform

/*
 * Plays whole-figure clips through a clip player: the constructor registers each clip of the
 * library, Play rewinds and starts one, and its clip is remembered so that Time and Current still
 * answer after the motion ends. Sample and Info ask the library directly and leave playback
 * untouched.
 */
#include "platform/animation/recorded_motion_player.h"

#include "platform/animation/rig.h"

namespace Platform {

RecordedMotionPlayer::RecordedMotionPlayer(std::shared_ptr<const ClipLibrary> motions)
    : _motions(std::move(motions)), _player(_motions->GetRig()) {
    for (const auto& motion : _motions->Clips()) {
        _player.AddClip(motion);
        _player.State(motion->name)->wrapMode = WrapMode::Once;
    }
}

bool RecordedMotionPlayer::Play(std::string_view name, float speed) {
    ClipPlayback* playback = _player.State(name);
    if (playback) {
        // Rewound before Play, so a motion left at its end by an earlier run starts over.
        playback->time = 0.0f;
        playback->speed = speed;
    }
    if (!_player.Play(name)) return false;
    _current = playback->clip.get();
    return true;
}

float RecordedMotionPlayer::Time() const {
    const ClipPlayback* playing = _player.Playing();
    // Nothing plays once a motion has ended, so a 1.5 s motion then reports 1.5; after Stop the
    // result is 0.
    if (playing) return playing->time;
    return _current ? _current->length : 0.0f;
}

void RecordedMotionPlayer::Sample(std::string_view name, float time, Pose& out) const {
    if (auto motion = _motions->Find(name)) motion->Sample(time, out);
}

std::optional<RecordedMotionInfo> RecordedMotionPlayer::Info(std::string_view name) const {
    auto motion = _motions->Find(name);
    if (!motion) return std::nullopt;
    return InfoOf(*motion);
}

RecordedMotionInfo RecordedMotionPlayer::InfoOf(const AnimationClip& motion) {
    return {motion.RootDisplacement().z, motion.length};
}

} // namespace Platform

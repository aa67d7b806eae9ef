/*
 * Plays one named clip at a time and puts off sampling until the pose is read. _playing holds the
 * index of the current clip, or -1, and Play, the two Stops and the end of a Once clip change it
 * along with the clip's own playing flag. Play and Update merely note a clip and a time through
 * SampleAt; CurrentPose then has SampleNow write the pose. Update moves the time, collects the
 * events passed, settles the playback state and calls the listener last.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/animation/rig.h"
#include "platform/log.h"
#include "platform/math/mathf.h"

namespace Platform {
namespace {

// Room set aside once for pending events; clear keeps it, so an Update that passes up to eight
// events allocates nothing for the list. More than eight still fit, as the vector grows.
constexpr std::size_t ReservedEvents = 8;

bool UsesOnlyJointsOf(const AnimationClip& clip, const Rig& rig) {
    return std::all_of(clip.joints.begin(), clip.joints.end(), [&](const AnimationClip::JointTrack& track) {
        return track.joint >= 0 && static_cast<std::size_t>(track.joint) < rig.JointCount();
    });
}

} // namespace

WrapMode ClipPlayback::EffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip->loop ? WrapMode::Loop : WrapMode::Once;
}

ClipPlayer::ClipPlayer(const Rig& rig) : _rig(&rig), _pose(rig.JointCount()) { _pendingEvents.reserve(ReservedEvents); }

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name) {
    if (!clip) throw std::invalid_argument("ClipPlayer::AddClip: no clip");
    std::string key(name.empty() ? std::string_view(clip->name) : name);
    if (State(key)) throw std::invalid_argument("ClipPlayer::AddClip: a clip named '" + key + "' is already added");
    if (!UsesOnlyJointsOf(*clip, *_rig))
        throw std::invalid_argument("ClipPlayer::AddClip: clip '" + clip->name + "' animates joints rig '" +
                                    _rig->Name() + "' lacks");
    // Growing _clips may move the records, so a pointer got from State or Playing must not be kept
    // across an AddClip. _playing is an index and stays right.
    _clips.push_back({std::move(key), std::move(clip)});
}

ClipPlayback* ClipPlayer::State(std::string_view name) {
    for (ClipPlayback& playback : _clips)
        if (playback.name == name) return &playback;
    return nullptr;
}

const ClipPlayback* ClipPlayer::State(std::string_view name) const { return const_cast<ClipPlayer*>(this)->State(name); }

const ClipPlayback* ClipPlayer::Playing() const {
    return _playing >= 0 ? &_clips[static_cast<std::size_t>(_playing)] : nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipPlayback* playback = State(name);
    if (!playback) {
        Log::Warning("ClipPlayer: no clip '" + std::string(name) + "' to play");
        return false;
    }
    // The chosen clip is left out of the rewind, so playing a clip that is already running carries
    // on from its present time.
    for (ClipPlayback& other : _clips)
        if (&other != playback && other.playing) {
            other.playing = false;
            other.time = 0.0f;
        }
    playback->playing = true;
    _playing = static_cast<int>(playback - _clips.data());
    SampleAt(*playback);
    return true;
}

void ClipPlayer::Stop() {
    for (ClipPlayback& playback : _clips) {
        playback.playing = false;
        playback.time = 0.0f;
    }
    _playing = -1;
}

void ClipPlayer::Stop(std::string_view name) {
    ClipPlayback* playback = State(name);
    if (!playback) return;
    playback->playing = false;
    playback->time = 0.0f;
    if (_playing == playback - _clips.data()) _playing = -1;
}

bool ClipPlayer::IsPlaying() const { return _playing >= 0; }

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipPlayback* playback = State(name);
    return playback && playback->playing;
}

// Brings the unwrapped time into the clip. With length 2 and time 2.5, Loop shows 0.5, PingPong
// shows 1.5 on the way back, and the other modes hold 2.
void ClipPlayer::SampleAt(const ClipPlayback& playback) {
    float length = playback.Length();
    float time = playback.time;
    switch (playback.EffectiveWrapMode()) {
    case WrapMode::Loop: time = Mathf::Repeat(time, length); break;
    case WrapMode::PingPong: time = Mathf::PingPong(time, length); break;
    default: time = Mathf::Clamp(time, 0.0f, length); break;
    }
    // The bare pointer relies on _clips keeping its share of the clip until the pose is read.
    _unsampled = playback.clip.get();
    _unsampledTime = time;
}

// Needs _unsampled to be set, which CurrentPose checks. Clearing it marks the pose as up to date,
// so further reads cost nothing until the next Play or Update.
void ClipPlayer::SampleNow() const {
    _unsampled->Sample(_unsampledTime, _pose);
    _unsampled = nullptr;
}

void ClipPlayer::Update(float deltaTime) {
    if (_playing < 0) return;
    ClipPlayback& playback = _clips[static_cast<std::size_t>(_playing)];
    // A negative, NaN or infinite delta counts as no time and a negative speed as standing still,
    // so a step never runs backwards.
    float step = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime * std::max(0.0f, playback.speed) : 0.0f;
    float from = playback.time;
    playback.time += step;
    WrapMode mode = playback.EffectiveWrapMode();
    bool once = mode == WrapMode::Once || mode == WrapMode::ClampForever;
    float length = playback.Length();
    // Stops the event range at the clip's end for modes that do not repeat: with length 1, a step
    // from 0.9 to 1.2 looks for events up to 1 only.
    float to = once ? std::min(playback.time, length) : playback.time;
    _pendingEvents.clear();
    // Positions are in clip lengths and stay unwrapped for Loop and PingPong: with length 2, a
    // step from 1.5 to 2.5 runs from 0.75 to 1.25.
    playback.clip->events.ForEachCrossing(from / length, to / length, from == 0.0f, !once,
                                          [&](const AnimationEvent& event) { _pendingEvents.push_back(&event.handler); });
    // Has to come before the rewind below: a Once clip sampled after its time returned to 0 would
    // show its first frame instead of its last.
    SampleAt(playback);
    if (mode == WrapMode::Once && playback.time >= length) {
        playback.playing = false;
        playback.time = 0.0f;
        _playing = -1;
    } else if (mode == WrapMode::ClampForever) {
        // Pins the time to the end, so it does not keep growing while the last frame is held.
        playback.time = to;
    }
    // Delivered after the player's own bookkeeping, so a handler may Play or Stop freely.
    if (_listener)
        for (const std::string* handler : _pendingEvents) _listener->OnAnimationEvent(*handler);
}

} // namespace Platform

/*
 * Reads keyframed clips from JSON and samples them into poses. Loading checks the order of the
 * keys, gathers them into one track per joint plus three root tracks, and closes the tracks of
 * looping clips. Sampling relies on that: it wraps or clamps the time once, then finds the
 * surrounding keys in each track and blends them by the clip's interpolation. Each key carries its
 * rotation as a ready quaternion, so step and linear sampling need no Euler conversion.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/json_cursor.h"
#include "platform/animation/pose.h"
#include "platform/animation/rig.h"
#include "platform/math/mathf.h"

namespace Platform {
namespace {

using Key = AnimationClip::Key;

// The four keys around a time and the position between the middle two, with the wrap of a
// looping clip applied to the outer neighbours' times.
struct Segment {
    // k1 and k2 point into the sampled key vector, so a segment is valid only while that vector
    // stays unchanged.
    const Key* k1;
    const Key* k2;
    Vector3 p0, p3;
    // Wrapped neighbours can lie before 0 or beyond the clip's length, which is why these times
    // are held apart from the keys.
    float t0, t3;
    float s;
};

// Needs at least two keys and a time after the first key and before the last; otherwise i or i + 1
// would fall outside the vector. Both samplers return early in those cases.
Segment FindSegment(const std::vector<Key>& keys, float time, float length, bool loop) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // upper_bound gives the first key later than the time, so i is the last key at or before it.
    // With keys at 0, 0.5 and 1, time 0.6 gives i = 1.
    std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    std::size_t n = keys.size();
    // The outer neighbours start as the segment's own ends. Where no real neighbour replaces them,
    // the tangent becomes the straight slope between the middle keys.
    Segment segment{&keys[i], &keys[i + 1], keys[i].value, keys[i + 1].value, keys[i].time, keys[i + 1].time, 0.0f};
    if (i > 0) {
        segment.p0 = keys[i - 1].value;
        segment.t0 = keys[i - 1].time;
    } else if (loop && n > 2) {
        // The last key of a closed loop marks the same moment as the first, so the neighbour
        // before the start is the one at n - 2. With length 2 and keys at 0, 0.5, 1.5 and 2, it
        // counts as lying at 1.5 - 2 = -0.5.
        segment.p0 = keys[n - 2].value;
        segment.t0 = keys[n - 2].time - length;
    }
    if (i + 2 < n) {
        segment.p3 = keys[i + 2].value;
        segment.t3 = keys[i + 2].time;
    } else if (loop && n > 2) {
        // Likewise skips key 0 and takes key 1 one length later: in the same example, 0.5 + 2 =
        // 2.5.
        segment.p3 = keys[1].value;
        segment.t3 = keys[1].time + length;
    }
    float span = segment.k2->time - segment.k1->time;
    segment.s = span > 0.0f ? (time - segment.k1->time) / span : 0.0f;
    return segment;
}

// Cubic Hermite blend whose tangents are the slopes across each middle key's two neighbours,
// divided by real time so that uneven key spacing is respected. The factor h converts them to the
// 0 to 1 range of s. Halfway, the weights are 0.5 for p1 and p2, and 0.125h and -0.125h for m1 and
// m2.
Vector3 CatmullRom(const Segment& g) {
    Vector3 p1 = g.k1->value, p2 = g.k2->value;
    float t1 = g.k1->time, t2 = g.k2->time;
    float h = t2 - t1;
    Vector3 m1 = g.t0 < t2 ? (p2 - g.p0) / (t2 - g.t0) : Vector3::zero();
    Vector3 m2 = g.t3 > t1 ? (g.p3 - p1) / (g.t3 - t1) : Vector3::zero();
    float s = g.s, s2 = s * s, s3 = s2 * s;
    return p1 * (2 * s3 - 3 * s2 + 1) + m1 * (h * (s3 - 2 * s2 + s)) + p2 * (-2 * s3 + 3 * s2) + m2 * (h * (s3 - s2));
}

ClipInterpolation ReadInterpolation(const JsonCursor& json) {
    return json.Choice<ClipInterpolation>(
        {{"smooth", ClipInterpolation::Smooth}, {"linear", ClipInterpolation::Linear}, {"step", ClipInterpolation::Step}});
}

// Quaternion::Euler (z, then x, then y) with the half-angle sines taken only for axes that
// turn: most joints of a stick figure turn about one axis, and sampling does this per joint.
Quaternion EulerRotation(Vector3 degrees) {
    auto half = [](float angle, float& s, float& c) {
        if (angle == 0.0f) {
            s = 0.0f;
            c = 1.0f;
            return;
        }
        float radians = angle * Mathf::Deg2Rad * 0.5f;
        s = std::sin(radians);
        c = std::cos(radians);
    };
    float sx, cx, sy, cy, sz, cz;
    half(degrees.x, sx, cx);
    half(degrees.y, sy, cy);
    half(degrees.z, sz, cz);
    // The y turn times the x turn, multiplied out by hand because each has only one nonzero vector
    // component.
    Quaternion yx{cy * sx, sy * cx, -sy * sx, cy * cx};
    return yx * Quaternion{0.0f, 0.0f, sz, cz};
}

Key MakeKey(float time, Vector3 value) { return {time, value, EulerRotation(value)}; }

// A looping clip plays its tracks round: each must start at time 0 and ends where it began.
void CloseLoop(std::vector<Key>& keys, float length, const JsonCursor& keysJson, std::string_view track) {
    if (keys.empty()) return;
    if (keys.front().time != 0.0f)
        keysJson.Fail("'" + std::string(track) + "' of a looping clip needs a key at time 0");
    // With length 2 and keys at 0 and 1.5, a copy of the first value is added at 2, so the clip
    // blends back instead of holding the last key. A key already at the end is kept as authored.
    if (keys.back().time < length) keys.push_back(MakeKey(length, keys.front().value));
}

} // namespace

Vector3 AnimationClip::SampleVector(const std::vector<Key>& keys, float time, Vector3 fallback) const {
    if (keys.empty()) return fallback;
    // Before its first key a track holds that key's value, and after its last key the last one.
    // These returns also keep the time within what FindSegment can handle.
    if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    Segment segment = FindSegment(keys, time, length, loop);
    switch (interpolation) {
    case ClipInterpolation::Step: return segment.k1->value;
    case ClipInterpolation::Linear: return Vector3::LerpUnclamped(segment.k1->value, segment.k2->value, segment.s);
    case ClipInterpolation::Smooth: break;
    }
    return CatmullRom(segment);
}

Quaternion AnimationClip::SampleRotation(const std::vector<Key>& keys, float time) const {
    if (keys.empty()) return Quaternion::identity();
    if (keys.size() == 1 || time <= keys.front().time) return keys.front().rotation;
    if (time >= keys.back().time) return keys.back().rotation;
    Segment segment = FindSegment(keys, time, length, loop);
    switch (interpolation) {
    case ClipInterpolation::Step: return segment.k1->rotation;
    case ClipInterpolation::Linear: return Quaternion::SlerpUnclamped(segment.k1->rotation, segment.k2->rotation, segment.s);
    case ClipInterpolation::Smooth: break;
    }
    // Blends the Euler degrees and converts afterwards, so smooth keys at 0 and 360 degrees make a
    // full turn.
    return EulerRotation(CatmullRom(segment));
}

void AnimationClip::Sample(float time, Pose& out) const {
    // A looping clip of length 2 sampled at 2.5 reads time 0.5. A clip without length reads time
    // 0, which avoids wrapping by zero.
    if (length > 0.0f) time = loop ? Mathf::Repeat(time, length) : Mathf::Clamp(time, 0.0f, length);
    else time = 0.0f;
    // The pose may still hold an earlier sample, and joints without a track would otherwise keep
    // it. The pose must already have room for every joint index the tracks use.
    for (Quaternion& rotation : out.joints) rotation = Quaternion::identity();
    for (const JointTrack& track : joints) out.joints[static_cast<std::size_t>(track.joint)] = SampleRotation(track.keys, time);
    out.rootOffset = SampleVector(rootOffset, time, Vector3::zero());
    out.rootRotation = rootRotation.empty() ? Quaternion::identity() : SampleRotation(rootRotation, time);
    out.rootScale = SampleVector(rootScale, time, Vector3::one());
}

Vector3 AnimationClip::RootDisplacement() const {
    // Samples the track directly at the full length. Going through Sample would wrap a looping
    // clip's end to 0 and always give no displacement.
    return SampleVector(rootOffset, length, Vector3::zero()) - SampleVector(rootOffset, 0.0f, Vector3::zero());
}

ClipLibrary::ClipLibrary(std::string name, std::shared_ptr<const Rig> rig,
                         std::vector<std::shared_ptr<const AnimationClip>> clips)
    : _name(std::move(name)), _rig(std::move(rig)), _clips(std::move(clips)) {}

std::shared_ptr<const AnimationClip> ClipLibrary::ClipFromJson(const JsonCursor& json, const Rig& rig) {
    json.ExpectOnly({"name", "length", "loop", "interpolation", "keys", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = json["name"].NonEmptyString();
    // Must be positive, because event times are divided by it below.
    clip->length = json["length"].FloatAbove(0);
    if (auto loop = json.Optional("loop")) clip->loop = loop->Bool();
    if (auto interpolation = json.Optional("interpolation")) clip->interpolation = ReadInterpolation(*interpolation);

    JsonCursor keysJson = json["keys"];
    if (keysJson.Size() == 0) keysJson.Fail("must hold at least one key");
    // One list per rig joint, indexed by joint number. Keys are visited in time order, so each
    // list comes out sorted, as the search in FindSegment requires.
    std::vector<std::vector<Key>> jointKeys(rig.JointCount());
    // Below any allowed time, so a first key at 0 passes the check for later times.
    float previousTime = -1.0f;
    for (std::size_t i = 0; i < keysJson.Size(); ++i) {
        JsonCursor keyJson = keysJson.At(i);
        keyJson.ExpectOnly({"time", "joints", "rootOffset", "rootRotation", "rootScale"});
        float time = keyJson["time"].FloatIn(0, clip->length);
        if (!(time > previousTime)) keyJson["time"].Fail("must be later than the previous key's time");
        previousTime = time;
        if (auto jointsJson = keyJson.Optional("joints")) {
            jointsJson->ForEachMember([&](const std::string& jointName, const JsonCursor& value) {
                auto joint = rig.FindJoint(jointName);
                if (!joint) value.Fail("unknown joint of rig '" + rig.Name() + "'");
                jointKeys[static_cast<std::size_t>(*joint)].push_back(MakeKey(time, value.Vector()));
            });
        }
        if (auto offset = keyJson.Optional("rootOffset")) clip->rootOffset.push_back(MakeKey(time, offset->Vector()));
        if (auto rotation = keyJson.Optional("rootRotation")) clip->rootRotation.push_back(MakeKey(time, rotation->Vector()));
        if (auto scale = keyJson.Optional("rootScale")) clip->rootScale.push_back(MakeKey(time, scale->Vector()));
    }
    for (std::size_t joint = 0; joint < jointKeys.size(); ++joint) {
        // Joints that no key mentions get no track, and Sample leaves them at their rest rotation.
        if (jointKeys[joint].empty()) continue;
        // Done only after all keys are gathered, since closing depends on the track's final key.
        if (clip->loop) CloseLoop(jointKeys[joint], clip->length, keysJson, rig.Joint(joint).name);
        clip->joints.push_back({static_cast<int>(joint), std::move(jointKeys[joint])});
    }
    if (clip->loop) {
        CloseLoop(clip->rootOffset, clip->length, keysJson, "rootOffset");
        CloseLoop(clip->rootRotation, clip->length, keysJson, "rootRotation");
        CloseLoop(clip->rootScale, clip->length, keysJson, "rootScale");
    }

    if (auto eventsJson = json.Optional("events")) {
        std::vector<AnimationEvent> events;
        for (std::size_t i = 0; i < eventsJson->Size(); ++i) {
            JsonCursor eventJson = eventsJson->At(i);
            eventJson.ExpectOnly({"time", "handler"});
            float time = eventJson["time"].FloatIn(0, clip->length);
            // Stored as a fraction of the length: an event at 0.5 seconds in a 2 second clip
            // becomes 0.25.
            events.push_back({time / clip->length, eventJson["handler"].NonEmptyString()});
        }
        clip->events = AnimationEventTrack(std::move(events));
    }
    return clip;
}

std::shared_ptr<const ClipLibrary> ClipLibrary::FromJson(const JsonCursor& json, std::string name,
                                                         std::shared_ptr<const Rig> rig) {
    json.ExpectOnly({"rig", "clips"});
    JsonCursor rigJson = json["rig"];
    if (rigJson.String() != rig->Name()) rigJson.Fail("names rig '" + rigJson.String() + "', expected '" + rig->Name() + "'");
    JsonCursor clipsJson = json["clips"];
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (std::size_t i = 0; i < clipsJson.Size(); ++i) {
        auto clip = ClipFromJson(clipsJson.At(i), *rig);
        // Find returns the first match, so a second clip of the same name could never be reached
        // by name.
        for (const auto& earlier : clips)
            if (earlier->name == clip->name) clipsJson.At(i)["name"].Fail("duplicate clip '" + clip->name + "'");
        clips.push_back(std::move(clip));
    }
    return std::make_shared<const ClipLibrary>(std::move(name), std::move(rig), std::move(clips));
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name == name) return clip;
    return nullptr;
}

} // namespace Platform

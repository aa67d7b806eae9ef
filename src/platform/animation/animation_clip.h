#pragma once
// Keyframed clips of a rig: joint rotations (Euler degrees relative to the rest pose) and the
// root's offset, turn and scale over time, with optional named events; and the named set of
// clips authored for one rig.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_events.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

class JsonCursor;
class Rig;
struct Pose;

/// Between keys: Linear (straight blend, rotations by slerp), Step (hold the earlier key) or
/// Smooth (Catmull-Rom through the keys; a looping clip wraps round to its first key).
enum class ClipInterpolation { Linear, Step, Smooth };

class AnimationClip {
public:
    struct Key {
        float time = 0.0f;
        Vector3 value;        // Euler degrees for rotations, units for offsets and scales
        Quaternion rotation;  // the rotation of `value`, for rotation tracks
    };
    struct JointTrack {
        int joint = 0;
        std::vector<Key> keys;
    };

    std::string name;
    float length = 0.0f;
    bool loop = false;
    ClipInterpolation interpolation = ClipInterpolation::Smooth;
    std::vector<JointTrack> joints;
    std::vector<Key> rootOffset;
    std::vector<Key> rootRotation;
    std::vector<Key> rootScale;
    AnimationEventTrack events;

    /// Writes the pose at `time` seconds (wrapped into the clip when looping, clamped
    /// otherwise). Joints without a track take their rest rotation. No allocation.
    void Sample(float time, Pose& out) const;

    /// Rotation of one joint track at `time` (the clip's wrapping and interpolation).
    Quaternion SampleRotation(const std::vector<Key>& keys, float time) const;
    Vector3 SampleVector(const std::vector<Key>& keys, float time, Vector3 fallback) const;

    /// Root offset at the clip's end minus at its start.
    Vector3 RootDisplacement() const;
};

/// The clips authored for one rig, by name.
class ClipLibrary {
public:
    ClipLibrary(std::string name, std::shared_ptr<const Rig> rig, std::vector<std::shared_ptr<const AnimationClip>> clips);

    /// Reads {"rig": name, "clips": [clip]} with clip = {"name", "length", "loop"?,
    /// "interpolation"?: "smooth" | "linear" | "step", "keys": [{"time", "joints"?: {joint: [x, y, z]},
    /// "rootOffset"?, "rootRotation"?, "rootScale"?}], "events"?: [{"time", "handler"}]}; event
    /// times are seconds. `rig` must be the rig the file names.
    static std::shared_ptr<const ClipLibrary> FromJson(const JsonCursor& json, std::string name,
                                                       std::shared_ptr<const Rig> rig);
    /// One clip object (the same grammar as an element of "clips").
    static std::shared_ptr<const AnimationClip> ClipFromJson(const JsonCursor& json, const Rig& rig);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Rig>& RigPtr() const { return _rig; }
    const Rig& GetRig() const { return *_rig; }
    /// The clip of that name, or null.
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return _clips; }

private:
    std::string _name;
    std::shared_ptr<const Rig> _rig;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
};

} // namespace Platform

#pragma once
// A rig: the joint hierarchy of a figure with its rest pose and the part (bone) each joint
// carries. The stick figure of the hero, the mobs and the boss is one rig; props (the chest,
// HUD widgets) have small rigs of their own.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

class JsonCursor;

/// The primitive a joint's part is drawn with. Capsule, Box and Sphere are unit primitives
/// centred at the origin: height 1 along y and diameter (or width) 1.
enum class PartShape { None, Capsule, Box, Sphere };

struct RigJoint {
    std::string name;
    /// Index of the parent joint; -1 for the root (joint 0 only).
    int parent = -1;
    /// Rest placement relative to the parent joint (the root: relative to the figure's origin).
    Vector3 position;
    Quaternion rotation;
    /// The part hangs from the joint along `axis` (unit, in the joint's space) for `length`.
    PartShape shape = PartShape::None;
    Vector3 axis = Vector3::up();
    float length = 0.0f;
    /// Depth of the part across its axis; `width` is its extent along the joint's x (the
    /// thickness when not given).
    float thickness = 0.0f;
    float width = 0.0f;
};

class Rig {
public:
    /// Joints in order, each parent before its children, exactly one root at index 0
    /// (std::invalid_argument otherwise).
    Rig(std::string name, std::vector<RigJoint> joints);

    /// Reads {"joints": [{"name", "parent"?, "position", "rotation"?, "part"?: {"shape", "axis",
    /// "length", "thickness", "width"?}}]}; "parent" names an earlier joint.
    static std::shared_ptr<const Rig> FromJson(const JsonCursor& json, std::string name);

    const std::string& Name() const { return _name; }
    std::size_t JointCount() const { return _joints.size(); }
    const RigJoint& Joint(std::size_t index) const { return _joints[index]; }
    std::optional<int> FindJoint(std::string_view name) const;
    /// Placement of the unit primitive relative to its joint: centred half way along the part.
    const Matrix4x4& PartOffset(std::size_t index) const { return _partOffsets[index]; }

private:
    std::string _name;
    std::vector<RigJoint> _joints;
    std::vector<Matrix4x4> _partOffsets;
};

/// Names of the stick figure's joints, for code that attaches things to them (crown, effects).
namespace StickFigureJoints {
inline constexpr std::string_view Pelvis = "Pelvis";
inline constexpr std::string_view Spine = "Spine";
inline constexpr std::string_view Chest = "Chest";
inline constexpr std::string_view Neck = "Neck";
inline constexpr std::string_view Head = "Head";
} // namespace StickFigureJoints

} // namespace Platform

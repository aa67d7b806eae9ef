/*
 * Builds a checked joint hierarchy from a list of joints or from JSON. FromJson turns parent names
 * into indices and reports bad data at its place in the JSON, then hands the joints to the
 * constructor, which checks the order itself, normalizes rotations and axes and precomputes one
 * part offset per joint. Because parents come before their children, code walking the joints in
 * index order meets each parent first.
 */
#include "platform/animation/rig.h"

#include <stdexcept>

#include "platform/animation/json_cursor.h"

namespace Platform {
namespace {

PartShape ReadShape(const JsonCursor& json) {
    return json.Choice<PartShape>({{"capsule", PartShape::Capsule},
                                   {"box", PartShape::Box},
                                   {"sphere", PartShape::Sphere},
                                   {"none", PartShape::None}});
}

// Stretches the unit primitive to the part's size, turns its y axis onto the joint's axis and
// moves it half the length along it. A box of length 0.4 along up is centred at (0, 0.2, 0), so it
// spans 0 to 0.4. A sphere uses its length as the diameter and needs no turn.
Matrix4x4 PartOffsetOf(const RigJoint& joint) {
    Vector3 centre = joint.axis * (joint.length * 0.5f);
    if (joint.shape == PartShape::Sphere)
        return Matrix4x4::TRS(centre, Quaternion::identity(), Vector3::one() * joint.length);
    return Matrix4x4::TRS(centre, Quaternion::FromToRotation(Vector3::up(), joint.axis),
                          {joint.width, joint.length, joint.thickness});
}

} // namespace

Rig::Rig(std::string name, std::vector<RigJoint> joints) : _name(std::move(name)), _joints(std::move(joints)) {
    if (_joints.empty()) throw std::invalid_argument("Rig '" + _name + "' has no joints");
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        int parent = _joints[i].parent;
        // Joint 3 may have parent 0, 1 or 2, but not 3 or -1. The sign is tested before the cast,
        // which would turn a negative index into a huge one.
        bool valid = i == 0 ? parent == -1 : parent >= 0 && static_cast<std::size_t>(parent) < i;
        if (!valid)
            throw std::invalid_argument("Rig '" + _name + "': joint '" + _joints[i].name +
                                        "' must have an earlier joint as parent (only joint 0 is the root)");
        _joints[i].rotation = _joints[i].rotation.normalized();
        // PartOffsetOf relies on a unit axis and a filled-in width, so both are settled before the
        // offset is computed.
        _joints[i].axis = _joints[i].axis.normalized();
        if (_joints[i].width <= 0.0f) _joints[i].width = _joints[i].thickness;
        _partOffsets.push_back(PartOffsetOf(_joints[i]));
    }
}

std::shared_ptr<const Rig> Rig::FromJson(const JsonCursor& json, std::string name) {
    json.ExpectOnly({"joints"});
    JsonCursor jointsJson = json["joints"];
    if (jointsJson.Size() == 0) jointsJson.Fail("must hold at least one joint");
    std::vector<RigJoint> joints;
    for (std::size_t i = 0; i < jointsJson.Size(); ++i) {
        JsonCursor jointJson = jointsJson.At(i);
        jointJson.ExpectOnly({"name", "parent", "position", "rotation", "part"});
        RigJoint joint;
        joint.name = jointJson["name"].NonEmptyString();
        for (const RigJoint& earlier : joints)
            if (earlier.name == joint.name) jointJson["name"].Fail("duplicate joint '" + joint.name + "'");
        auto parentJson = jointJson.Optional("parent");
        if (i == 0) {
            if (parentJson && !parentJson->IsNull()) parentJson->Fail("the first joint is the root and has no parent");
        } else {
            if (!parentJson) jointJson["parent"];  // reports the missing field
            std::string parentName = parentJson->String();
            // Only joints already read are searched, so a joint naming itself or a later one keeps
            // parent -1 and is reported as unknown.
            for (std::size_t p = 0; p < joints.size(); ++p)
                if (joints[p].name == parentName) joint.parent = static_cast<int>(p);
            if (joint.parent < 0) parentJson->Fail("unknown joint '" + parentName + "' (parents come before children)");
        }
        joint.position = jointJson["position"].Vector();
        if (auto rotation = jointJson.Optional("rotation")) joint.rotation = Quaternion::Euler(rotation->Vector());
        if (auto part = jointJson.Optional("part")) {
            part->ExpectOnly({"shape", "axis", "length", "thickness", "width"});
            joint.shape = ReadShape((*part)["shape"]);
            if (auto axis = part->Optional("axis")) {
                joint.axis = axis->Vector();
                // The constructor normalizes the axis, and a vector of no length has no direction
                // to keep.
                if (joint.axis.sqrMagnitude() < Mathf::Epsilon) axis->Fail("must not be the zero vector");
            }
            joint.length = (*part)["length"].FloatAbove(0);
            if (joint.shape != PartShape::Sphere) {
                joint.thickness = (*part)["thickness"].FloatAbove(0);
                joint.width = part->Has("width") ? (*part)["width"].FloatAbove(0) : joint.thickness;
            }
        }
        joints.push_back(std::move(joint));
    }
    return std::make_shared<const Rig>(std::move(name), std::move(joints));
}

std::optional<int> Rig::FindJoint(std::string_view name) const {
    for (std::size_t i = 0; i < _joints.size(); ++i)
        if (_joints[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

} // namespace Platform

/*
 * Builds a jointed figure from two constant tables, one of parts and one of joints, both measured
 * in units of the figure's height. The constructor scales them into bodies and joints in a world,
 * then parks the bodies. Enable unparks them at a full set of part poses, which come from RestPose
 * for a standing figure or from the caller, for instance out of Posed, and Disable parks them
 * again. Layout is indexed directly by part and Posed walks Joints once from the pelvis outward,
 * so the order of both tables matters and is checked at compile time.
 */
#include "platform/physics/ragdoll.h"

#include <stdexcept>
#include <string>

namespace Platform {

namespace {

// The figure in units of its height: part centres (x sideways, y up from the feet), radius,
// full capsule length (0 for a sphere) and share of the total mass.
struct PartLayout {
    RagdollPart part;
    float x;
    float y;
    float radius;
    float length;
    // The shares in Layout add up to 1 (trunk and head 0.50, arms 0.10, legs 0.40), so the bodies
    // together weigh settings.mass. Changing one share means adjusting another.
    float massShare;
};

// Layout and Joints both use these levels, so capsule ends and pivots move together. The upper
// arm, for example, is centred at (0.80 + 0.63) / 2 = 0.715 with length 0.17, which puts its ends
// exactly on the shoulder and elbow pivots.
constexpr float ShoulderX = 0.15f;
constexpr float HipX = 0.06f;
constexpr float NeckY = 0.83f;
constexpr float ShoulderY = 0.80f;
constexpr float ElbowY = 0.63f;
constexpr float SpineY = 0.58f;
constexpr float HipY = 0.49f;
constexpr float KneeY = 0.25f;

constexpr PartLayout Layout[RagdollPartCount] = {
    {RagdollPart::Pelvis, 0.0f, 0.53f, 0.07f, 0.0f, 0.15f},
    {RagdollPart::Chest, 0.0f, 0.70f, 0.08f, 0.24f, 0.27f},
    {RagdollPart::Head, 0.0f, 0.895f, 0.065f, 0.0f, 0.08f},
    {RagdollPart::UpperArmLeft, -ShoulderX, (ShoulderY + ElbowY) * 0.5f, 0.03f, ShoulderY - ElbowY, 0.03f},
    {RagdollPart::LowerArmLeft, -ShoulderX, ElbowY - 0.08f, 0.03f, 0.16f, 0.02f},
    {RagdollPart::UpperArmRight, ShoulderX, (ShoulderY + ElbowY) * 0.5f, 0.03f, ShoulderY - ElbowY, 0.03f},
    {RagdollPart::LowerArmRight, ShoulderX, ElbowY - 0.08f, 0.03f, 0.16f, 0.02f},
    {RagdollPart::UpperLegLeft, -HipX, (HipY + KneeY) * 0.5f, 0.045f, HipY - KneeY, 0.12f},
    {RagdollPart::LowerLegLeft, -HipX, KneeY * 0.5f, 0.045f, KneeY, 0.08f},
    {RagdollPart::UpperLegRight, HipX, (HipY + KneeY) * 0.5f, 0.045f, HipY - KneeY, 0.12f},
    {RagdollPart::LowerLegRight, HipX, KneeY * 0.5f, 0.045f, KneeY, 0.08f},
};

struct JointLayout {
    RagdollPart parent;
    RagdollPart child;
    JointType type;
    Vector3 pivot; // in units of height
    Vector3 axis;
    // The meaning of the two angles depends on type: swing and twist limits for a ConeTwist, lower
    // and upper angle for a Hinge. The constructor picks the matching JointDesc fields.
    float swingOrMinDegrees;
    float twistOrMaxDegrees;
};

constexpr Vector3 Up{0, 1, 0};
// A cone's axis points from the pivot into the child part at rest: Up for chest and head, Down for
// the hanging arms and legs.
constexpr Vector3 Down{0, -1, 0};
constexpr Vector3 Sideways{1, 0, 0};

// Elbows bend the hand forward, knees the foot backward.
constexpr JointLayout Joints[] = {
    {RagdollPart::Pelvis, RagdollPart::Chest, JointType::ConeTwist, {0, SpineY, 0}, Up, 30, 20},
    {RagdollPart::Chest, RagdollPart::Head, JointType::ConeTwist, {0, NeckY, 0}, Up, 40, 40},
    {RagdollPart::Chest, RagdollPart::UpperArmLeft, JointType::ConeTwist, {-ShoulderX, ShoulderY, 0}, Down, 80, 45},
    {RagdollPart::UpperArmLeft, RagdollPart::LowerArmLeft, JointType::Hinge, {-ShoulderX, ElbowY, 0}, Sideways, -140, 0},
    {RagdollPart::Chest, RagdollPart::UpperArmRight, JointType::ConeTwist, {ShoulderX, ShoulderY, 0}, Down, 80, 45},
    {RagdollPart::UpperArmRight, RagdollPart::LowerArmRight, JointType::Hinge, {ShoulderX, ElbowY, 0}, Sideways, -140, 0},
    {RagdollPart::Pelvis, RagdollPart::UpperLegLeft, JointType::ConeTwist, {-HipX, HipY, 0}, Down, 60, 20},
    {RagdollPart::UpperLegLeft, RagdollPart::LowerLegLeft, JointType::Hinge, {-HipX, KneeY, 0}, Sideways, 0, 140},
    {RagdollPart::Pelvis, RagdollPart::UpperLegRight, JointType::ConeTwist, {HipX, HipY, 0}, Down, 60, 20},
    {RagdollPart::UpperLegRight, RagdollPart::LowerLegRight, JointType::Hinge, {HipX, KneeY, 0}, Sideways, 0, 140},
};

constexpr std::size_t Index(RagdollPart part) { return static_cast<std::size_t>(part); }

// Swapping two rows of Layout would still compile, yet RestPose and Posed would read the wrong
// part's measures; this check turns that into a build error.
constexpr bool LayoutFollowsPartOrder() {
    for (std::size_t i = 0; i < RagdollPartCount; ++i)
        if (Index(Layout[i].part) != i) return false;
    return true;
}
static_assert(LayoutFollowsPartOrder(), "Layout is indexed by RagdollPart");

constexpr bool JointsFollowParentsFirst() {
    bool placed[RagdollPartCount] = {};
    // The pelvis is the root: Posed gets its position from the caller, so it counts as placed and
    // may not be the child of a joint.
    placed[Index(RagdollPart::Pelvis)] = true;
    for (const JointLayout& joint : Joints) {
        // Refusing a child that is already placed keeps the joints a tree; a second joint to the
        // same part would make Posed overwrite its position.
        if (!placed[Index(joint.parent)] || placed[Index(joint.child)]) return false;
        placed[Index(joint.child)] = true;
    }
    return true;
}
static_assert(JointsFollowParentsFirst(), "Posed places each part from its parent, so parents come first");

} // namespace

Ragdoll::Ragdoll(PhysicsWorld& world, const RagdollSettings& settings) : _world(world), _settings(settings) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The check runs before the first body is created, so a throw here leaves nothing behind in
    // the world.
    if (!(settings.height > 0.0f) || !(settings.mass > 0.0f))
        throw std::invalid_argument("Ragdoll: height and mass must be > 0, got height " + std::to_string(settings.height) +
                                    " and mass " + std::to_string(settings.mass));
    const float h = settings.height;
    for (const PartLayout& layout : Layout) {
        BodyDesc desc;
        // Length 0 selects a sphere. At the default height of 1.8 an upper arm becomes a capsule
        // of radius 0.054 and length 0.306.
        if (layout.length > 0.0f)
            desc.shape = CapsuleShape{layout.radius * h, layout.length * h};
        else
            desc.shape = SphereShape{layout.radius * h};
        desc.type = BodyType::Dynamic;
        // The joint pivots below are only scaled by the height, not moved or turned, so the parts
        // have to be laid out in that same frame.
        desc.pose = RestPose(layout.part, PhysicsPose{});
        desc.layer = settings.layer;
        desc.tag = settings.tag;
        desc.mass = layout.massShare * settings.mass;
        _bodies[Index(layout.part)] = world.CreateBody(desc);
    }
    // Joints are made in the rest layout, which fixes each joint's frame in its two parts.
    for (const JointLayout& joint : Joints) {
        JointDesc desc;
        desc.type = joint.type;
        // PartBody reads _bodies, so the loop that creates the bodies has to finish before the
        // first joint is made.
        desc.bodyA = PartBody(joint.parent);
        desc.bodyB = PartBody(joint.child);
        desc.pivot = joint.pivot * h;
        desc.axis = joint.axis;
        if (joint.type == JointType::ConeTwist) {
            desc.swingLimitDegrees = joint.swingOrMinDegrees;
            desc.twistLimitDegrees = joint.twistOrMaxDegrees;
        } else {
            desc.hingeMinDegrees = joint.swingOrMinDegrees;
            desc.hingeMaxDegrees = joint.twistOrMaxDegrees;
        }
        world.CreateJoint(desc);
    }
    Disable();
}

Ragdoll::~Ragdoll() {
    // Bodies that were already removed from the world by other means are skipped.
    for (BodyId body : _bodies)
        if (_world.Exists(body)) _world.DestroyBody(body);
}

// Scales the part's centre by the height, then turns and moves it with the root. With height 2 and
// an unturned root at (5, 0, 0), the head lands at (5, 1.79, 0). The rotation is normalized so
// that a quaternion of another length cannot stretch the figure.
PhysicsPose Ragdoll::RestPose(RagdollPart part, const PhysicsPose& root) const {
    const PartLayout& layout = Layout[Index(part)];
    Vector3 local{layout.x * _settings.height, layout.y * _settings.height, 0.0f};
    return {root.position + root.rotation.normalized() * local, root.rotation.normalized()};
}

std::array<PhysicsPose, RagdollPartCount> Ragdoll::Posed(Vector3 pelvis,
                                                         std::span<const Quaternion, RagdollPartCount> rotations) const {
    // At rest every part is unturned, so a joint's pivot lies at (pivot - part centre) in the
    // part's own frame.
    const float h = _settings.height;
    const auto centre = [h](RagdollPart part) {
        const PartLayout& layout = Layout[Index(part)];
        return Vector3{layout.x * h, layout.y * h, 0.0f};
    };
    std::array<PhysicsPose, RagdollPartCount> poses;
    // All rotations are set before any position is worked out, because placing a child needs its
    // own rotation as well as its parent's.
    for (std::size_t i = 0; i < RagdollPartCount; ++i) poses[i].rotation = rotations[i].normalized();
    poses[Index(RagdollPart::Pelvis)].position = pelvis;
    for (const JointLayout& joint : Joints) {
        const Vector3 pivot = joint.pivot * h;
        const PhysicsPose& parent = poses[Index(joint.parent)];
        PhysicsPose& child = poses[Index(joint.child)];
        // Finds the joint in the world from the parent, then steps back from it to the child's
        // centre. With height 2, nothing turned and the pelvis at y 1.00, the spine pivot lies
        // 0.10 above the pelvis centre, at 1.10, and the chest centre 0.24 above that, at 1.34.
        const Vector3 pivotWorld = parent.position + parent.rotation * (pivot - centre(joint.parent));
        child.position = pivotWorld - child.rotation * (pivot - centre(joint.child));
    }
    return poses;
}

void Ragdoll::Enable(const PhysicsPose& root, Vector3 impulse, RagdollPart impulsePart) {
    std::array<PhysicsPose, RagdollPartCount> poses;
    for (const PartLayout& layout : Layout) poses[Index(layout.part)] = RestPose(layout.part, root);
    Enable(poses, impulse, impulsePart);
}

void Ragdoll::Enable(std::span<const PhysicsPose, RagdollPartCount> poses, Vector3 impulse, RagdollPart impulsePart) {
    // The poses are passed on as given, without checking that they meet at the joints; Posed
    // produces poses that do. The kick follows the loop, so it acts on a figure whose parts are
    // all back in the simulation.
    for (std::size_t i = 0; i < RagdollPartCount; ++i) _world.Unpark(_bodies[i], poses[i]);
    _world.AddImpulse(PartBody(impulsePart), impulse);
    _enabled = true;
}

void Ragdoll::Disable() {
    for (BodyId body : _bodies) _world.Park(body);
    _enabled = false;
}

PhysicsPose Ragdoll::PartPose(RagdollPart part) const { return _world.GetPose(PartBody(part)); }

} // namespace Platform

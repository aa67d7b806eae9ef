#pragma once
// Value types of the physics world: handles, poses, layers, tags, collider shapes and the
// records handed out by queries and trigger tracking. Nothing here depends on the physics
// library, so every layer may include it.

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "platform/layers.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {

/// Handle of a body, trigger volume or joint. Ids are handed out in creation order and never
/// reused; 0 is no object.
template <typename Kind>
struct PhysicsHandle {
    std::uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
    constexpr auto operator<=>(const PhysicsHandle&) const = default;
};

using BodyId = PhysicsHandle<struct BodyHandleKind>;
using TriggerId = PhysicsHandle<struct TriggerHandleKind>;
using JointId = PhysicsHandle<struct JointHandleKind>;

/// A body's tag ("Hero", "Mob", ...) interned by its world, so comparing two tags is one
/// integer compare. The default tag is the untagged one (name "").
struct PhysicsTag {
    std::uint32_t value = 0;
    constexpr auto operator<=>(const PhysicsTag&) const = default;
};

/// Position and rotation in world space. Scale travels separately (see PhysicsWorld::SetScale).
struct PhysicsPose {
    Vector3 position;
    Quaternion rotation;
    constexpr bool operator==(const PhysicsPose&) const = default;
};

/// One bit per layer, layer n being bit n.
using PhysicsLayerMask = std::uint32_t;
inline constexpr PhysicsLayerMask AllLayers = 0xFFFFFFFFu;
/// The mask holding only the given layer (0–31).
constexpr PhysicsLayerMask LayerBit(int layer) { return PhysicsLayerMask{1} << layer; }

/// Box of the given full size along x, y and z, centred on the pose.
struct BoxShape {
    Vector3 size{1, 1, 1};
};

struct SphereShape {
    float radius = 0.5f;
};

/// Capsule along y: `height` is the full height including both caps (at least 2 × radius).
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};

/// Triangles over a vertex list, three indices per triangle. The world copies both lists, so
/// the spans only need to live for the call. Static bodies and trigger volumes only.
struct MeshShape {
    std::span<const Vector3> vertices;
    std::span<const std::uint32_t> indices;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

enum class BodyType {
    Static,    // never moves by itself: roads, floors
    Kinematic, // moved by position from code: the hero
    Dynamic,   // moved by the simulation: bricks, ragdoll parts
};

struct BodyDesc {
    ColliderShape shape = BoxShape{};
    BodyType type = BodyType::Static;
    PhysicsPose pose;
    Vector3 scale = Vector3::one();
    int layer = 0;
    PhysicsTag tag;
    /// Dynamic bodies only; must be > 0 for them.
    float mass = 1.0f;
    bool useGravity = true;
    /// Kinematic bodies only: the body also enters trigger volumes. Keep this to the few
    /// bodies that need it (the hero); each one costs an extra overlap cache.
    bool detectsTriggers = false;
};

struct TriggerDesc {
    ColliderShape shape = BoxShape{};
    PhysicsPose pose;
    Vector3 scale = Vector3::one();
    int layer = 0;
    /// Only bodies with this tag enter the volume; none means every body that detects triggers.
    std::optional<PhysicsTag> tagFilter;
};

enum class JointType {
    ConeTwist, // ball joint with a cone of swing around `axis` and a twist about it
    Hinge,     // one rotation about `axis`
};

/// A joint, described in world space with both bodies at the pose they are joined in.
struct JointDesc {
    JointType type = JointType::ConeTwist;
    BodyId bodyA;
    BodyId bodyB;
    Vector3 pivot;
    /// Twist axis of a cone-twist joint, rotation axis of a hinge; need not be unit length.
    Vector3 axis = Vector3::up();
    float swingLimitDegrees = 45.0f;
    float twistLimitDegrees = 20.0f;
    /// A hinge's range: bodyB's turn relative to bodyA about `axis` (right-handed, from the
    /// pose they are joined in).
    float hingeMinDegrees = -90.0f;
    float hingeMaxDegrees = 90.0f;
};

struct RaycastHit {
    BodyId body;
    float distance = 0.0f;
    Vector3 point;
    /// Unit normal of the surface at the hit point.
    Vector3 normal;
};

enum class TriggerEventType { Enter, Exit };

struct TriggerEvent {
    TriggerEventType type = TriggerEventType::Enter;
    TriggerId trigger;
    /// The body may already be destroyed when its exit is reported.
    BodyId body;
    PhysicsTag bodyTag;
    constexpr bool operator==(const TriggerEvent&) const = default;
};

/// Receives the trigger events of one step, see PhysicsWorld::DispatchTriggerEvents.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    /// The body began to overlap the volume during the last step.
    virtual void OnTriggerEnter(const TriggerEvent& event) = 0;
    /// The body stopped overlapping, or the volume or body was switched off or destroyed.
    virtual void OnTriggerExit(const TriggerEvent& event) = 0;
};

} // namespace Platform

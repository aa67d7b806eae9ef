#pragma once
// Coordinate-wise placement and turning of a physics body. A body's pose is its object's world
// pose (the physics sync pushes it into the world and writes simulated poses back), so each
// operation is the matching world-space transform operation on the body's object: a dynamic
// body is placed there at the next sync; a kinematic one is carried there over the next step.

#include "framework/geometry/transform_extensions.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/game_object.h"

namespace Plugins::Tavix::Extensions::RigidBodyExtension {

namespace Detail {
inline Platform::Transform& PoseOf(Platform::Rigidbody& body) { return body.gameObject().transform(); }
inline const Platform::Transform& PoseOf(const Platform::Rigidbody& body) { return body.gameObject().transform(); }
} // namespace Detail

namespace Moves = ::Tavix::Extensions::TransformExtensions;

inline void SetX(Platform::Rigidbody& body, float x) { Moves::SetX(Detail::PoseOf(body), x); }
inline void SetY(Platform::Rigidbody& body, float y) { Moves::SetY(Detail::PoseOf(body), y); }
inline void SetZ(Platform::Rigidbody& body, float z) { Moves::SetZ(Detail::PoseOf(body), z); }
inline void SetXY(Platform::Rigidbody& body, float x, float y) { Moves::SetXY(Detail::PoseOf(body), x, y); }
inline void SetXZ(Platform::Rigidbody& body, float x, float z) { Moves::SetXZ(Detail::PoseOf(body), x, z); }
inline void AddX(Platform::Rigidbody& body, float x) { Moves::AddX(Detail::PoseOf(body), x); }
inline void AddY(Platform::Rigidbody& body, float y) { Moves::AddY(Detail::PoseOf(body), y); }
inline void AddZ(Platform::Rigidbody& body, float z) { Moves::AddZ(Detail::PoseOf(body), z); }
inline void AddXY(Platform::Rigidbody& body, float x, float y) { Moves::AddXY(Detail::PoseOf(body), x, y); }

inline void SetRotation(Platform::Rigidbody& body, Platform::Vector3 eulerDegrees) {
    Moves::SetRotation(Detail::PoseOf(body), eulerDegrees);
}
inline void SetRotation(Platform::Rigidbody& body, float x, float y, float z) {
    Moves::SetRotation(Detail::PoseOf(body), x, y, z);
}
inline void SetRotationX(Platform::Rigidbody& body, float x) { Moves::SetRotationX(Detail::PoseOf(body), x); }
inline void SetRotationY(Platform::Rigidbody& body, float y) { Moves::SetRotationY(Detail::PoseOf(body), y); }
inline void SetRotationZ(Platform::Rigidbody& body, float z) { Moves::SetRotationZ(Detail::PoseOf(body), z); }
inline void SetRotationXY(Platform::Rigidbody& body, float x, float y) {
    Moves::SetRotationXY(Detail::PoseOf(body), x, y);
}
inline void AddRotationX(Platform::Rigidbody& body, float x) { Moves::AddRotationX(Detail::PoseOf(body), x); }
inline void AddRotationY(Platform::Rigidbody& body, float y) { Moves::AddRotationY(Detail::PoseOf(body), y); }
inline void AddRotationZ(Platform::Rigidbody& body, float z) { Moves::AddRotationZ(Detail::PoseOf(body), z); }
inline Platform::Vector3 GetRotation(const Platform::Rigidbody& body) { return Moves::GetRotation(Detail::PoseOf(body)); }
inline float GetRotationX(const Platform::Rigidbody& body) { return Moves::GetRotationX(Detail::PoseOf(body)); }
inline float GetRotationY(const Platform::Rigidbody& body) { return Moves::GetRotationY(Detail::PoseOf(body)); }
inline float GetRotationZ(const Platform::Rigidbody& body) { return Moves::GetRotationZ(Detail::PoseOf(body)); }

} // namespace Plugins::Tavix::Extensions::RigidBodyExtension

#pragma once
// Conversions between the engine's value types and Bullet's. Internal to the physics world.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_types.h"

namespace Platform::BulletConvert {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
/// The rotation is normalised first: Bullet turns a non-unit quaternion into a scaling matrix.
inline btTransform ToBullet(const PhysicsPose& pose) {
    return btTransform(ToBullet(pose.rotation.normalized()), ToBullet(pose.position));
}
inline PhysicsPose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

} // namespace Platform::BulletConvert

/*
 * Finds the nearest body along a ray. Raycast checks its input, lets Bullet walk the ray with a
 * callback that rejects unwanted objects by kind and layer, and turns the closest hit into a
 * result.
 */
#include <cmath>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace Platform {

using namespace BulletConvert;

namespace {

/// The closest rigid body on one of the given layers; volumes and ghosts are never hit.
class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, PhysicsLayerMask layers)
        : ClosestRayResultCallback(from, to), _layers(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (static_cast<ObjectKind>(object->getUserIndex()) != ObjectKind::Body) return false;
        // Replaces Bullet's two-way group and mask test: only the body's own layer bit counts, not
        // which layers it collides with.
        return (static_cast<PhysicsLayerMask>(proxy->m_collisionFilterGroup) & _layers) != 0;
    }

private:
    PhysicsLayerMask _layers;
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                PhysicsLayerMask layers) const {
    Impl::RequireFinite(origin, "Raycast", "the origin");
    Impl::RequireFinite(direction, "Raycast", "the direction");
    Vector3 unit = direction.normalized();
    // The negated comparison also catches NaN, which gives no hit; positive infinity passes it and
    // fails on the next line.
    if (!(maxDistance > 0.0f) || unit == Vector3::zero() || layers == 0) return std::nullopt;
    if (!std::isfinite(maxDistance)) Impl::Fail("Raycast", "the distance is not finite");

    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + unit * maxDistance);
    LayerRayCallback callback(from, to, layers);
    _impl->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;

    // The callback accepts only objects marked Body, which is why the user pointer can be read as
    // a BodyRecord.
    const auto* body = static_cast<const BodyRecord*>(callback.m_collisionObject->getUserPointer());
    // The fraction runs from 0 to 1 along the ray: 0.25 of 40 gives a distance of 10.
    return RaycastHit{body->id, callback.m_closestHitFraction * maxDistance, FromBullet(callback.m_hitPointWorld),
                      FromBullet(callback.m_hitNormalWorld.normalized())};
}

} // namespace Platform

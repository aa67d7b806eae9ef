#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace Platform {

namespace {

/// Bullet keeps a pair's contact points until they drift apart by its breaking threshold
/// (2 cm); a point counts as a touch up to this gap.
constexpr btScalar TouchGap = 0.01f;

bool HasContactPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= TouchGap) return true;
    return false;
}

} // namespace

bool PhysicsWorld::Touching(BodyId a, BodyId b) const {
    const btCollisionObject* first = _impl->Body(a, "Touching").rigid.get();
    const btCollisionObject* second = _impl->Body(b, "Touching").rigid.get();
    btCollisionDispatcher& dispatcher = _impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const bool pair = (manifold.getBody0() == first && manifold.getBody1() == second) ||
                          (manifold.getBody0() == second && manifold.getBody1() == first);
        if (pair && HasContactPoint(manifold)) return true;
    }
    return false;
}

} // namespace Platform

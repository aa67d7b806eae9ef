/*
 * Creates, changes and removes trigger volumes, each a static Bullet object owned by its record.
 * These calls touch only the record, the object and its place in the world; Enter and Exit come
 * out of the comparison after the next Step. Whatever moves or resizes a volume in the world must
 * also update its bounds.
 */
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace Platform {

using namespace BulletConvert;

TriggerId PhysicsWorld::CreateTrigger(const TriggerDesc& desc) {
    Impl::RequirePlacement(desc.pose, desc.scale, desc.layer, "CreateTrigger");

    auto record = std::make_unique<TriggerRecord>();
    TriggerRecord& trigger = *record;
    trigger.id = TriggerId{static_cast<std::uint32_t>(_impl->triggers.size() + 1)};
    trigger.layer = desc.layer;
    trigger.scale = desc.scale;
    trigger.tagFilter = desc.tagFilter;
    // The record is not listed yet, so if building the shape throws, the world is left as it was.
    trigger.shape = std::make_unique<BulletShape>(desc.shape, desc.scale, "PhysicsWorld::CreateTrigger");
    trigger.object = std::make_unique<btCollisionObject>();
    trigger.object->setCollisionShape(trigger.shape->Get());
    trigger.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, as the world puts static bodies: the step refreshes the bounds of active objects
    // only, and a volume's bounds change only where code moves it (SetPose, SetScale). The
    // detecting ghost stays active, so its pairs with volumes are still collided.
    trigger.object->forceActivationState(ISLAND_SLEEPING);
    // Kind and record pointer are set before AddToWorld, since PairFilter may read the kind as
    // soon as pairs form.
    trigger.object->setUserIndex(static_cast<int>(ObjectKind::Volume));
    trigger.object->setUserPointer(&trigger);
    trigger.object->setWorldTransform(ToBullet(desc.pose));
    // Only the pointer moves, so trigger and the user pointer kept by Bullet stay valid, also when
    // the list grows.
    _impl->triggers.push_back(std::move(record));
    _impl->AddToWorld(trigger);
    ++_impl->liveTriggers;
    _impl->ReserveOverlaps();
    return trigger.id;
}

void PhysicsWorld::DestroyTrigger(TriggerId id) {
    TriggerRecord& trigger = _impl->Trigger(id, "DestroyTrigger");
    // Has to come before the reset, which frees the object that Bullet still points to.
    _impl->RemoveFromWorld(trigger);
    _impl->triggers[id.value - 1].reset();
    --_impl->liveTriggers;
}

bool PhysicsWorld::Exists(TriggerId id) const {
    return id.value != 0 && id.value <= _impl->triggers.size() && _impl->triggers[id.value - 1];
}

void PhysicsWorld::SetTriggerEnabled(TriggerId id, bool enabled) {
    TriggerRecord& trigger = _impl->Trigger(id, "SetTriggerEnabled");
    trigger.enabled = enabled;
    _impl->Refresh(trigger);
}

bool PhysicsWorld::TriggerEnabled(TriggerId id) const { return _impl->Trigger(id, "TriggerEnabled").enabled; }

PhysicsPose PhysicsWorld::GetPose(TriggerId id) const {
    return FromBullet(_impl->Trigger(id, "GetPose").object->getWorldTransform());
}

// Works on a disabled volume as well: only the transform changes, and enabling it later computes
// the bounds from there.
void PhysicsWorld::SetPose(TriggerId id, const PhysicsPose& pose) {
    Impl::RequirePose(pose, "SetPose");
    TriggerRecord& trigger = _impl->Trigger(id, "SetPose");
    trigger.object->setWorldTransform(ToBullet(pose));
    // A static object's bounds are refreshed only here, when code moves it.
    if (trigger.inWorld) _impl->world.updateSingleAabb(trigger.object.get());
}

void PhysicsWorld::SetScale(TriggerId id, Vector3 scale) {
    Impl::RequireFinite(scale, "SetScale", "the scale");
    TriggerRecord& trigger = _impl->Trigger(id, "SetScale");
    trigger.scale = scale;
    trigger.shape->SetScale(scale);
    if (trigger.inWorld) _impl->world.updateSingleAabb(trigger.object.get());
}

void PhysicsWorld::SetShape(TriggerId id, const ColliderShape& shape) {
    TriggerRecord& trigger = _impl->Trigger(id, "SetShape");
    auto replacement = std::make_unique<BulletShape>(shape, trigger.scale, "PhysicsWorld::SetShape");
    bool wasInWorld = trigger.inWorld;
    // Removal drops the pairs together with the collision algorithms Bullet chose for the old
    // shape type; adding the object back makes new ones. A disabled volume stays out.
    _impl->RemoveFromWorld(trigger);
    trigger.object->setCollisionShape(replacement->Get());
    trigger.shape = std::move(replacement);
    if (wasInWorld) _impl->AddToWorld(trigger);
}

void PhysicsWorld::SetTagFilter(TriggerId id, std::optional<PhysicsTag> tag) {
    // An empty filter lets bodies of every tag count; the change shows at the next collection.
    _impl->Trigger(id, "SetTagFilter").tagFilter = tag;
}

} // namespace Platform

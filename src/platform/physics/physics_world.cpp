/*
 * Wraps a Bullet world behind ids and plain value types. Calls check their arguments, look up the
 * record for an id and change the Bullet object it owns; records sit in slots that are emptied but
 * not removed, so ids stay valid as indices. Changes that Bullet cannot take in place follow one
 * pattern: remember inWorld, remove the body, change it, and add it back only if it was there.
 * Step simulates and then collects trigger overlaps, and DispatchTriggerEvents hands the resulting
 * events to a listener between steps.
 */
#include "platform/physics/physics_world.h"

#include <cmath>

#include "platform/physics/bullet_allocator.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world_impl.h"

namespace Platform {

using namespace BulletConvert;

namespace {

// The finite test is needed beside the comparison: NaN <= 0 is false, so NaN would otherwise pass,
// as would infinity.
void RequireMass(float mass, const char* where) {
    if (!std::isfinite(mass) || mass <= 0.0f)
        PhysicsWorld::Impl::Fail(where, "mass must be a finite value > 0, got " + std::to_string(mass));
}

/// Checks the value, applies it to the dynamic body and wakes the body up.
template <typename Action>
void ChangeMotion(PhysicsWorld::Impl& impl, BodyId id, const char* where, Vector3 value, Action action) {
    // Both the value and the body are checked before anything is applied. Waking comes last,
    // because a sleeping body would keep its new motion without moving.
    PhysicsWorld::Impl::RequireFinite(value, where, "the value");
    btRigidBody& rigid = *impl.DynamicBody(id, where).rigid;
    action(rigid, ToBullet(value));
    rigid.activate(true);
}

} // namespace

// The comma operator runs BulletUsesFramePool before Impl is made, so it comes ahead of the Bullet
// world that Impl holds.
PhysicsWorld::PhysicsWorld() : _impl((Detail::BulletUsesFramePool(), std::make_unique<Impl>())) {}
// Defined here, where Impl is a complete type and can be deleted.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::ReserveHeadroom() { _impl->solver.ReserveHeadroom(); }

void PhysicsWorld::Step(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) Impl::Fail("Step", "the time step must be a finite value > 0, got " + std::to_string(dt));
    // A step from inside a listener would collect overlaps while DispatchTriggerEvents is still
    // looping over the events.
    if (_impl->stepping) Impl::Fail("Step", "called while trigger events are being dispatched; step from the main loop only");
    // No substeps: the loop already calls with its fixed step.
    _impl->world.stepSimulation(dt, 0);
    // Runs after the simulation so that the overlaps reflect the poses this step produced.
    _impl->CollectTriggerOverlaps();
}

std::span<const TriggerEvent> PhysicsWorld::TriggerEvents() const { return _impl->events; }

void PhysicsWorld::DispatchTriggerEvents(TriggerListener& listener) const {
    // Clears the flag in its destructor, so a listener that throws does not leave Step blocked for
    // good.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(_impl->stepping);
    for (const TriggerEvent& event : _impl->events) {
        if (event.type == TriggerEventType::Enter)
            listener.OnTriggerEnter(event);
        else
            listener.OnTriggerExit(event);
    }
}

std::size_t PhysicsWorld::TriggerOverlapCount() const { return _impl->overlaps.Count(); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    Impl::RequireFinite(gravity, "SetGravity", "the gravity");
    _impl->world.setGravity(ToBullet(gravity));
    // Bullet's setGravity writes the new value to bodies in its world by itself, so each live
    // record then has its own gravity setting applied again.
    for (auto& body : _impl->bodies)
        if (body) _impl->ApplyGravity(*body);
}

Vector3 PhysicsWorld::Gravity() const { return FromBullet(_impl->world.getGravity()); }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    Impl::RequireLayer(a, "SetLayersCollide");
    Impl::RequireLayer(b, "SetLayersCollide");
    auto& masks = _impl->layerMasks;
    // Changes one side of the pair. Enabling layers 2 and 5 sets bit 5 (32) in mask 2 and, in the
    // second call, bit 2 (4) in mask 5.
    auto set = [&](int layer, int other) {
        auto& mask = masks[static_cast<std::size_t>(layer)];
        mask = collide ? (mask | LayerBit(other)) : (mask & ~LayerBit(other));
    };
    set(a, b);
    set(b, a);
    // The broadphase keeps pairs it has found; re-adding every object files it under the new masks.
    for (auto& body : _impl->bodies)
        if (body && body->inWorld) {
            _impl->RemoveFromWorld(*body);
            _impl->AddToWorld(*body);
        }
    for (auto& trigger : _impl->triggers)
        if (trigger && trigger->inWorld) {
            _impl->RemoveFromWorld(*trigger);
            _impl->AddToWorld(*trigger);
        }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    Impl::RequireLayer(a, "LayersCollide");
    Impl::RequireLayer(b, "LayersCollide");
    // One side is enough to read, since SetLayersCollide writes both.
    return (_impl->layerMasks[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

PhysicsTag PhysicsWorld::Tag(std::string_view name) {
    auto& names = _impl->tagNames;
    // A tag is the index of its name, and names are only appended, so tags already given out keep
    // their meaning. With "" and "Hero" stored, "Mob" becomes tag 2, and asking for it again finds
    // 2.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return PhysicsTag{static_cast<std::uint32_t>(i)};
    names.emplace_back(name);
    return PhysicsTag{static_cast<std::uint32_t>(names.size() - 1)};
}

std::string_view PhysicsWorld::TagName(PhysicsTag tag) const {
    const auto& names = _impl->tagNames;
    if (tag.value >= names.size()) Impl::Fail("TagName", "tag " + std::to_string(tag.value) + " was not made by this world");
    return names[tag.value];
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    const char* where = "CreateBody";
    Impl::RequirePlacement(desc.pose, desc.scale, desc.layer, where);
    if (desc.type == BodyType::Dynamic) RequireMass(desc.mass, where);
    // These checks come before the record is made, so a refused description leaves the lists
    // untouched. Kinematic bodies are refused a mesh too, which means SetType cannot turn a mesh
    // body dynamic.
    if (desc.type != BodyType::Static && std::holds_alternative<MeshShape>(desc.shape))
        Impl::Fail(where, "a triangle mesh can only be the shape of a static body; use a box, sphere or capsule");
    if (desc.detectsTriggers && desc.type != BodyType::Kinematic)
        Impl::Fail(where, "only kinematic bodies can detect triggers");

    auto record = std::make_unique<BodyRecord>();
    BodyRecord& body = *record;
    // An id is its slot index plus one, which keeps 0 free for no body: with three slots in use
    // the new body gets id 4 and sits in bodies[3].
    body.id = BodyId{static_cast<std::uint32_t>(_impl->bodies.size() + 1)};
    body.type = desc.type;
    body.tag = desc.tag;
    body.layer = desc.layer;
    body.scale = desc.scale;
    // For other types the described mass is neither checked nor kept. A kinematic body holds 1
    // until SetMass changes it, and uses that value if it turns dynamic.
    body.mass = desc.type == BodyType::Dynamic ? desc.mass : 1.0f;
    body.gravity = desc.useGravity;
    // Bullet objects keep a plain pointer to their shape, so the record owns it for as long as
    // they use it.
    body.shape = std::make_unique<BulletShape>(desc.shape, desc.scale, "PhysicsWorld::CreateBody");

    // Starts with zero mass and no motion state; ApplyType then sets the body up for its type, and
    // poses are read and written on the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.shape->Get());
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserIndex(static_cast<int>(ObjectKind::Body));
    // The record lives on the heap, so this pointer stays valid when the bodies list grows and
    // moves its unique_ptrs.
    body.rigid->setUserPointer(&body);
    _impl->ApplyType(body);
    btTransform transform = ToBullet(desc.pose);
    body.rigid->setWorldTransform(transform);
    // Set to the same pose so that the first step does not take the distance from the origin for
    // movement and derive a velocity from it.
    body.rigid->setInterpolationWorldTransform(transform);
    // The world-space inertia depends on the rotation, so it is computed after the transform is
    // set.
    body.rigid->updateInertiaTensor();

    // The detector is a second Bullet object with the same shape that keeps its own list of
    // overlapping objects. It has no contact response, so it pushes nothing, and it is kept from
    // falling asleep.
    if (desc.detectsTriggers) {
        body.detector = std::make_unique<btPairCachingGhostObject>();
        body.detector->setCollisionShape(body.shape->Get());
        body.detector->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.detector->forceActivationState(DISABLE_DEACTIVATION);
        body.detector->setUserIndex(static_cast<int>(ObjectKind::Detector));
        body.detector->setUserPointer(&body);
        body.detector->setWorldTransform(transform);
        _impl->detectors.push_back(&body);
        _impl->ReserveOverlaps();
    }
    _impl->bodies.push_back(std::move(record));
    // The reference still holds after the move above, which passed on the pointer and left the
    // record in place.
    _impl->AddToWorld(body);
    return body.id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord& body = _impl->Body(id, "DestroyBody");
    // Joints go first, since a Bullet constraint refers to both its bodies and must not outlive
    // either.
    for (auto& joint : _impl->joints)
        if (joint && (joint->bodyA == id || joint->bodyB == id)) {
            _impl->RemoveJoint(*joint);
            joint.reset();
        }
    _impl->RemoveFromWorld(body);
    // This list holds plain pointers, so the entry has to go before the record is freed. Erasing a
    // body that is not a detector does nothing.
    std::erase(_impl->detectors, &body);
    _impl->bodies[id.value - 1].reset();
}

bool PhysicsWorld::Exists(BodyId id) const {
    // Zero is tested first because 0 - 1 would wrap round to a huge index. After three creations
    // and the destruction of body 2, id 2 finds an empty slot and id 4 lies past the end.
    return id.value != 0 && id.value <= _impl->bodies.size() && _impl->bodies[id.value - 1];
}

BodyType PhysicsWorld::GetType(BodyId id) const { return _impl->Body(id, "GetType").type; }

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    BodyRecord& body = _impl->Body(id, "SetType");
    if (type == body.type) return;
    if (type == BodyType::Static || body.type == BodyType::Static)
        Impl::Fail("SetType", "body " + std::to_string(id.value) + ": only kinematic and dynamic bodies switch type; make a static body anew");
    if (body.detector) Impl::Fail("SetType", "body " + std::to_string(id.value) + " detects triggers and stays kinematic");
    // Bullet files static, kinematic and dynamic bodies apart, so the body leaves the world
    // while it changes.
    bool wasInWorld = body.inWorld;
    // A body already outside the world, such as a parked one, changes type there and is not
    // brought back.
    _impl->RemoveFromWorld(body);
    body.type = type;
    _impl->ApplyType(body);
    if (wasInWorld) _impl->AddToWorld(body);
    _impl->ApplyGravity(body);
}

PhysicsPose PhysicsWorld::GetPose(BodyId id) const { return FromBullet(_impl->Body(id, "GetPose").rigid->getWorldTransform()); }

void PhysicsWorld::SetPose(BodyId id, const PhysicsPose& pose) {
    Impl::RequirePose(pose, "SetPose");
    _impl->Place(_impl->Body(id, "SetPose"), ToBullet(pose));
}

void PhysicsWorld::MoveKinematic(BodyId id, const PhysicsPose& pose) {
    Impl::RequirePose(pose, "MoveKinematic");
    BodyRecord& body = _impl->Body(id, "MoveKinematic");
    if (body.type != BodyType::Kinematic)
        Impl::Fail("MoveKinematic", "body " + std::to_string(id.value) + " is not kinematic; use SetPose to place it");
    // The step derives the body's velocity from its previous pose (kept as the interpolation
    // transform) and this one.
    btTransform transform = ToBullet(pose);
    // Only the world transform is written, leaving the previous pose for the step to compare with:
    // 0.1 units along x in a step of 0.02 s gives a velocity of 5. The detector has to follow, or
    // overlaps would be tested at the old pose.
    body.rigid->setWorldTransform(transform);
    if (body.detector) body.detector->setWorldTransform(transform);
}

void PhysicsWorld::SetScale(BodyId id, Vector3 scale) {
    Impl::RequireFinite(scale, "SetScale", "the scale");
    BodyRecord& body = _impl->Body(id, "SetScale");
    body.scale = scale;
    body.shape->SetScale(scale);
    // A dynamic body's inertia depends on its size, so it is set up again after scaling.
    if (body.type == BodyType::Dynamic) _impl->ApplyType(body);
    if (body.inWorld) {
        // The bounding boxes are refreshed at once, so the broadphase does not keep the old size
        // until the next step.
        _impl->world.updateSingleAabb(body.rigid.get());
        if (body.detector) _impl->world.updateSingleAabb(body.detector.get());
    }
}

void PhysicsWorld::SetShape(BodyId id, const ColliderShape& shape) {
    BodyRecord& body = _impl->Body(id, "SetShape");
    if (body.type != BodyType::Static && std::holds_alternative<MeshShape>(shape))
        Impl::Fail("SetShape", "a triangle mesh can only be the shape of a static body; use a box, sphere or capsule");
    // Built before the body is touched, so a shape that is refused leaves the old one in use. It
    // takes over the body's current scale.
    auto replacement = std::make_unique<BulletShape>(shape, body.scale, "PhysicsWorld::SetShape");
    // Cached contact algorithms belong to the old shape: the body leaves the world meanwhile.
    bool wasInWorld = body.inWorld;
    _impl->RemoveFromWorld(body);
    body.rigid->setCollisionShape(replacement->Get());
    if (body.detector) body.detector->setCollisionShape(replacement->Get());
    // Frees the old shape, so this must follow the lines that point the body and its detector at
    // the new one.
    body.shape = std::move(replacement);
    _impl->ApplyType(body);
    if (wasInWorld) _impl->AddToWorld(body);
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    Impl::RequireLayer(layer, "SetLayer");
    BodyRecord& body = _impl->Body(id, "SetLayer");
    bool wasInWorld = body.inWorld;
    // Bullet takes the collision filter when an object is added, so a new layer needs a removal
    // and a fresh add.
    _impl->RemoveFromWorld(body);
    body.layer = layer;
    if (wasInWorld) _impl->AddToWorld(body);
}

int PhysicsWorld::GetLayer(BodyId id) const { return _impl->Body(id, "GetLayer").layer; }
void PhysicsWorld::SetTag(BodyId id, PhysicsTag tag) { _impl->Body(id, "SetTag").tag = tag; }
PhysicsTag PhysicsWorld::GetTag(BodyId id) const { return _impl->Body(id, "GetTag").tag; }

void PhysicsWorld::SetCollisionsEnabled(BodyId id, bool enabled) {
    BodyRecord& body = _impl->Body(id, "SetCollisionsEnabled");
    // This flag and parked are stored separately, so unparking a body does not switch its
    // collisions back on.
    body.collisionsEnabled = enabled;
    _impl->Refresh(body);
}

bool PhysicsWorld::CollisionsEnabled(BodyId id) const { return _impl->Body(id, "CollisionsEnabled").collisionsEnabled; }

void PhysicsWorld::SetMass(BodyId id, float mass) {
    RequireMass(mass, "SetMass");
    BodyRecord& body = _impl->Body(id, "SetMass");
    if (body.type == BodyType::Static) Impl::Fail("SetMass", "body " + std::to_string(id.value) + " is static");
    body.mass = mass;
    // A kinematic body only stores the value for a later switch to dynamic; until then GetMass
    // reports 0 for it.
    if (body.type == BodyType::Dynamic) _impl->ApplyType(body);
}

float PhysicsWorld::GetMass(BodyId id) const {
    const BodyRecord& body = _impl->Body(id, "GetMass");
    return body.type == BodyType::Dynamic ? body.mass : 0.0f;
}

void PhysicsWorld::SetGravityEnabled(BodyId id, bool enabled) {
    BodyRecord& body = _impl->Body(id, "SetGravityEnabled");
    body.gravity = enabled;
    _impl->ApplyGravity(body);
    // A sleeping body would otherwise ignore the change, for instance hanging in the air after
    // gravity is switched on.
    if (body.inWorld && body.type == BodyType::Dynamic) body.rigid->activate(true);
}

bool PhysicsWorld::GravityEnabled(BodyId id) const { return _impl->Body(id, "GravityEnabled").gravity; }

Vector3 PhysicsWorld::GetLinearVelocity(BodyId id) const {
    return FromBullet(_impl->Body(id, "GetLinearVelocity").rigid->getLinearVelocity());
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vector3 velocity) {
    ChangeMotion(*_impl, id, "SetLinearVelocity", velocity, [](btRigidBody& rigid, const btVector3& v) { rigid.setLinearVelocity(v); });
}

Vector3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    return FromBullet(_impl->Body(id, "GetAngularVelocity").rigid->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 velocity) {
    ChangeMotion(*_impl, id, "SetAngularVelocity", velocity, [](btRigidBody& rigid, const btVector3& v) { rigid.setAngularVelocity(v); });
}

void PhysicsWorld::AddImpulse(BodyId id, Vector3 impulse) {
    ChangeMotion(*_impl, id, "AddImpulse", impulse, [](btRigidBody& rigid, const btVector3& v) { rigid.applyCentralImpulse(v); });
}

void PhysicsWorld::AddImpulseAtPoint(BodyId id, Vector3 impulse, Vector3 point) {
    Impl::RequireFinite(point, "AddImpulseAtPoint", "the point");
    ChangeMotion(*_impl, id, "AddImpulseAtPoint", impulse, [point](btRigidBody& rigid, const btVector3& v) {
        // Bullet expects the point relative to the centre of mass. With the centre at (0, 1, 0)
        // and the point at (0, 2, 0) the arm is (0, 1, 0), so an impulse of (3, 0, 0) turns the
        // body about negative z.
        rigid.applyImpulse(v, ToBullet(point) - rigid.getCenterOfMassPosition());
    });
}

void PhysicsWorld::AddForce(BodyId id, Vector3 force) {
    // Forces add up until Bullet clears them after the step, so a lasting push has to be applied
    // again for each step.
    ChangeMotion(*_impl, id, "AddForce", force, [](btRigidBody& rigid, const btVector3& v) { rigid.applyCentralForce(v); });
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    // A body that merely wants to sleep is in another activation state and still counts as awake.
    return _impl->Body(id, "IsSleeping").rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyId id) {
    BodyRecord& body = _impl->Body(id, "WakeUp");
    // Other types are ignored without an error, unlike the motion calls, which require a dynamic
    // body.
    if (body.type == BodyType::Dynamic) body.rigid->activate(true);
}

void PhysicsWorld::Park(BodyId id) {
    BodyRecord& body = _impl->Body(id, "Park");
    btRigidBody& rigid = *body.rigid;
    // Velocities and pending forces are cleared now so that none of them carry over when the body
    // is unparked.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.clearForces();
    body.parked = true;
    _impl->Refresh(body);
}

void PhysicsWorld::Unpark(BodyId id, const PhysicsPose& pose) {
    Impl::RequirePose(pose, "Unpark");
    BodyRecord& body = _impl->Body(id, "Unpark");
    body.parked = false;
    // Placed before Refresh, so the body does not re-enter the world at the pose where it was
    // parked.
    _impl->Place(body, ToBullet(pose));
    _impl->Refresh(body);
    // The forced call sets the state even where setActivationState would refuse, so a body parked
    // while asleep comes back awake.
    if (body.type == BodyType::Dynamic) body.rigid->forceActivationState(ACTIVE_TAG);
}

bool PhysicsWorld::IsParked(BodyId id) const { return _impl->Body(id, "IsParked").parked; }

} // namespace Platform

/*
 * Keeps the physics world and the scene's colliders in step, in both directions. Colliders that
 * fall due are queued, and SyncTransforms creates, replaces, places or moves their bodies and
 * triggers before a step or a ray cast. After the step, the poses of dynamic bodies are written
 * back to their transforms, and trigger events are turned from ids into colliders and handed to
 * listeners. The last synced values stored in each collider tell a move made by game code from one
 * written by physics, so a pose pulled from the world is not pushed back into it.
 */
#include "platform/engine/scene_physics.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <variant>

#include "platform/engine/engine.h"
#include "platform/log.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/engine_call.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/type_label.h"

namespace Platform {

namespace {

constexpr const char* EnterCall = "OnTriggerEnter";
constexpr const char* ExitCall = "OnTriggerExit";

std::string Describe(const Component& component) {
    return SceneInternal::TypeLabel(typeid(component)) + " of '" + component.name() + "'";
}

// The handle's value is the index, and the table grows on demand: value 7 in a table of 3 entries
// resizes it to 8, with null in the gaps.
template <class Handle>
void SetOwner(std::vector<Collider*>& owners, Handle handle, Collider* owner) {
    if (owners.size() <= handle.value) owners.resize(handle.value + 1, nullptr);
    owners[handle.value] = owner;
}

template <class Handle>
Collider* OwnerOf(const std::vector<Collider*>& owners, Handle handle) {
    return handle.value < owners.size() ? owners[handle.value] : nullptr;
}

bool HasObject(const Collider& collider) { return collider.body() || collider.trigger(); }

/// Compared bit by bit, so that a NaN left in a transform counts as unchanged (and -0 as a change).
template <class Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

} // namespace

ScenePhysics::ScenePhysics(PhysicsWorld& world, SceneManager& scenes) : _world(world), _scenes(scenes) {}

ScenePhysics::~ScenePhysics() = default;

// Compares the managers by address, so a component whose objects live in another scene manager is
// refused even while an engine runs.
ScenePhysics& ScenePhysics::Of(const Component& component) {
    Engine* engine = Engine::Current();
    if (!engine || &engine->Scenes() != &component.gameObject().manager())
        throw std::logic_error(Describe(component) +
                               ": no engine runs its scenes, so it has no physics world; create the objects "
                               "through the Engine's scene manager");
    return engine->Physics();
}

// A collider that kept its body or trigger through a Disable needs placement, since its object may
// have moved meanwhile. The review decides whether that old object still fits. Adding to the list
// has to come before SyncDue, which ignores unlisted colliders.
void ScenePhysics::Enable(Collider& collider) {
    _colliders.Add(collider);
    _dynamicStale = true;
    collider._needsReview = true;
    collider._needsPlacement = HasObject(collider);
    collider.transform().AddWatcher(collider);
    SyncDue(collider);
}

// The flag keeps a collider from being queued twice, however often it is reported before the next
// sync.
void ScenePhysics::SyncDue(Collider& collider) {
    if (collider._syncDue || !collider._slot.IsListed()) return;
    collider._syncDue = true;
    _due.push_back(&collider);
}

void ScenePhysics::ForgetDue(Collider& collider) {
    collider.transform().RemoveWatcher(collider);
    if (!collider._syncDue) return;
    collider._syncDue = false;
    if (auto found = std::find(_due.begin(), _due.end(), &collider); found != _due.end()) _due.erase(found);
    // The collider may be waiting in the batch that SyncTransforms is walking. Its entry is set to
    // null, not erased, because erasing would shift the elements under that loop.
    std::replace(_syncing.begin(), _syncing.end(), &collider, static_cast<Collider*>(nullptr));
}

// The body or trigger is only switched off and stays owned by the collider, so enabling again can
// reuse it through Place without building a new one.
void ScenePhysics::Disable(Collider& collider) {
    ForgetDue(collider);
    _colliders.Remove(collider);
    _dynamicStale = true;
    if (collider._body) _world.SetCollisionsEnabled(collider._body, false);
    if (collider._trigger) _world.SetTriggerEnabled(collider._trigger, false);
}

void ScenePhysics::Destroyed(Collider& collider) {
    ForgetDue(collider);
    _colliders.Remove(collider);
    _dynamicStale = true;
    Release(collider);
    // Release leaves the owner entries in place for late exit events, but this collider is going
    // away. Its entries are cleared here, including those from earlier rebuilds that are still
    // waiting in the retired list. Running Release first puts the current body and trigger in that
    // list as well.
    for (const Retired& retired : _retired) {
        if (ColliderOf(retired.body) == &collider) SetOwner(_bodyOwners, retired.body, nullptr);
        if (ColliderOf(retired.trigger) == &collider) SetOwner(_triggerOwners, retired.trigger, nullptr);
    }
}

void ScenePhysics::ShapeChanged(Collider& collider) {
    if (collider._body) _world.SetShape(collider._body, collider.Shape());
    if (collider._trigger) _world.SetShape(collider._trigger, collider.Shape());
}

void ScenePhysics::SyncTransforms() {
    if (_due.empty()) return;
    // In the order the colliders were enabled, as a walk over all of them would go: the world
    // sees the same calls in the same order. Colliders that fall due meanwhile wait for the next.
    _syncing.swap(_due);
    std::sort(_syncing.begin(), _syncing.end(),
              [](const Collider* a, const Collider* b) { return a->_slot.position() < b->_slot.position(); });
    for (Collider*& collider : _syncing) {
        if (!collider) continue; // disabled by the sync of one before it
        Collider& due = *std::exchange(collider, nullptr);
        // Cleared before the sync, so that a change made during it can queue the collider again
        // for the next pass.
        due._syncDue = false;
        Sync(due);
    }
    _syncing.clear();
}

// Brings one collider up to date in stages: a failed one waits for a move, a review settles which
// kind of object it should have, then that object is placed or its changes are pushed. After a
// fresh Build the last stage finds nothing to do, because Build has already recorded the pose.
void ScenePhysics::Sync(Collider& collider) {
    if (collider._failed) {
        // Tried again once its object has been moved.
        if (!ObjectMoved(collider)) return;
        collider._failed = false;
        collider._needsReview = true;
    }
    try {
        if (collider._needsReview) {
            collider._needsReview = false;
            const std::optional<Collider::BuiltAs> wanted = Wanted(collider, true);
            if (!wanted) {
                Release(collider);
                return;
            }
            // A review that arrives at the same setup keeps the existing object, and with it the
            // body's state in the world.
            if (!HasObject(collider) || *wanted != collider._built) Rebuild(collider, *wanted);
        }
        if (!HasObject(collider)) return;
        if (collider._needsPlacement) Place(collider);
        else PushIfMoved(collider);
    } catch (const std::exception& exception) {
        // A pose or scale the world refuses (NaN from game code): the collider stays as it was, and
        // says so once, until its object moves again.
        collider._failed = true;
        // The refused values become the baseline, so ObjectMoved answers false until the transform
        // holds something different. Because it compares bits, an unchanged NaN does not cause a
        // new attempt and a new log line at each sync.
        collider._synced.position = collider.transform().position();
        collider._synced.rotation = collider.transform().rotation();
        collider._synced.scale = collider.transform().lossyScale();
        collider._synced.changeCount = collider.transform().changeCount();
        Log::Error("Physics: " + Describe(collider) + " could not be updated in the physics world: " + exception.what());
    }
}

// The change count is a cheap first test. It can differ although the transform ended up with the
// same values, so the pose and scale decide.
bool ScenePhysics::ObjectMoved(const Collider& collider) const {
    const Transform& transform = collider.transform();
    const Collider::Synced& synced = collider._synced;
    if (transform.changeCount() == synced.changeCount) return false;
    return !SameBits(transform.position(), synced.position) || !SameBits(transform.rotation(), synced.rotation) ||
           !SameBits(transform.lossyScale(), synced.scale);
}

// Works out what the collider should be without changing anything; an empty result means it must
// have no object in the world. With report false the answer is the same but nothing is logged.
std::optional<Collider::BuiltAs> ScenePhysics::Wanted(const Collider& collider, bool report) const {
    Collider::BuiltAs wanted;
    wanted.trigger = collider._isTrigger;
    // A trigger is settled before the Rigidbody is looked at, so the limits below on shared
    // Rigidbodies and meshes do not apply to it.
    if (wanted.trigger) return wanted;
    Rigidbody* rigidbody = collider.GetComponent<Rigidbody>();
    if (!rigidbody || !rigidbody->isActiveAndEnabled()) return wanted;
    // Build records the claim on the Rigidbody and Release gives it up, so the first collider
    // built holds it and a second one is turned away.
    if (rigidbody->_collider && rigidbody->_collider != &collider) {
        if (report)
            Log::Warning("Physics: " + Describe(collider) + " stays out of the physics world: its Rigidbody already moves " +
                         Describe(*rigidbody->_collider) +
                         ", and a Rigidbody moves one collider; make the others triggers or put them on child objects");
        return std::nullopt;
    }
    if (std::holds_alternative<MeshShape>(collider.Shape())) {
        if (report)
            Log::Error("Physics: " + Describe(collider) +
                       " stays out of the physics world: a triangle mesh cannot move with a Rigidbody; use a box, "
                       "sphere or capsule collider, or remove the Rigidbody");
        return std::nullopt;
    }
    wanted.rigidbody = rigidbody;
    wanted.type = rigidbody->_isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    wanted.detectsTriggers = rigidbody->_isKinematic && rigidbody->_detectsTriggers;
    return wanted;
}

// The body is switched in place only between two moving types under the same Rigidbody, with
// trigger detection off on both sides. Detection is passed in when a body is created, so a
// kinematic body that detects triggers is replaced when it turns dynamic.
void ScenePhysics::Rebuild(Collider& collider, const Collider::BuiltAs& wanted) {
    const Collider::BuiltAs& built = collider._built;
    const bool moving = built.type != BodyType::Static && wanted.type != BodyType::Static;
    if (collider._body && !built.trigger && !wanted.trigger && moving && built.rigidbody == wanted.rigidbody &&
        !built.detectsTriggers && !wanted.detectsTriggers) {
        // Kinematic ↔ dynamic keeps the body (a brick that starts to fall).
        _world.SetType(collider._body, wanted.type);
        collider._built = wanted;
        _dynamicStale = true;
        ApplyRigidbodySettings(collider);
        return;
    }
    Release(collider);
    Build(collider, wanted);
}

// Expects a collider without a body or trigger, as Release leaves it; an id still held here would
// be overwritten and its object lost track of.
void ScenePhysics::Build(Collider& collider, const Collider::BuiltAs& wanted) {
    const Transform& transform = collider.transform();
    const GameObject& object = collider.gameObject();
    const Vector3 scale = transform.lossyScale();
    const PhysicsPose pose = BodyPose(collider, transform.position(), transform.rotation(), scale);
    if (wanted.trigger) {
        collider._trigger = _world.CreateTrigger({collider.Shape(), pose, scale, object.layer(), std::nullopt});
        SetOwner(_triggerOwners, collider._trigger, &collider);
    } else {
        BodyDesc desc;
        desc.shape = collider.Shape();
        desc.type = wanted.type;
        desc.pose = pose;
        desc.scale = scale;
        desc.layer = object.layer();
        desc.tag = _world.Tag(object.tag());
        desc.detectsTriggers = wanted.detectsTriggers;
        if (Rigidbody* rigidbody = wanted.rigidbody) {
            desc.mass = rigidbody->_mass;
            desc.useGravity = rigidbody->_useGravity;
        }
        collider._body = _world.CreateBody(desc);
        SetOwner(_bodyOwners, collider._body, &collider);
        if (Rigidbody* rigidbody = wanted.rigidbody) {
            rigidbody->_collider = &collider;
            // The Rigidbody can have been parked before this body existed, for instance when a
            // parked one is rebuilt, so the state is carried over.
            if (rigidbody->_parked) _world.Park(collider._body);
        }
    }
    collider._built = wanted;
    collider._needsPlacement = false;
    _dynamicStale = true;
    RecordSynced(collider, pose);
}

void ScenePhysics::Release(Collider& collider) {
    // The claim is dropped only if it is this collider's own, which leaves another collider's hold
    // on the Rigidbody alone.
    if (Rigidbody* rigidbody = collider._built.rigidbody; rigidbody && rigidbody->_collider == &collider)
        rigidbody->_collider = nullptr;
    // Exits of the old object are still reported after the next step, with this collider.
    if (collider._body) {
        _retired.push_back({collider._body, {}});
        _world.DestroyBody(std::exchange(collider._body, {}));
    }
    if (collider._trigger) {
        _retired.push_back({{}, collider._trigger});
        _world.DestroyTrigger(std::exchange(collider._trigger, {}));
    }
    // Also drops the stored Rigidbody pointer. A second call finds no ids and retires nothing
    // more.
    collider._built = {};
    _dynamicStale = true;
}

// Pose and scale are written without comparing them to the synced values. Switching the object on
// comes last, so that it does not take part at the place where it was disabled.
void ScenePhysics::Place(Collider& collider) {
    collider._needsPlacement = false;
    const Transform& transform = collider.transform();
    const GameObject& object = collider.gameObject();
    const Vector3 scale = transform.lossyScale();
    const PhysicsPose pose = BodyPose(collider, transform.position(), transform.rotation(), scale);
    if (collider._trigger) {
        _world.SetPose(collider._trigger, pose);
        _world.SetScale(collider._trigger, scale);
        _world.SetTriggerEnabled(collider._trigger, true);
    } else {
        const BodyId body = collider._body;
        _world.SetLayer(body, object.layer());
        _world.SetTag(body, _world.Tag(object.tag()));
        _world.SetScale(body, scale);
        _world.SetPose(body, pose);
        // An object activated again starts at rest, whatever it did before it was switched off.
        if (collider._built.type == BodyType::Dynamic) {
            _world.SetLinearVelocity(body, Vector3::zero());
            _world.SetAngularVelocity(body, Vector3::zero());
        }
        _world.SetCollisionsEnabled(body, true);
    }
    RecordSynced(collider, pose);
}

// Works from cheap tests to costly ones: the change counts first, then the layer and tag, then the
// pose and scale bit by bit. A transform that was written with the values it already had stops at
// the last test, and the stored count spares the next sync that comparison.
void ScenePhysics::PushIfMoved(Collider& collider) {
    const Transform& transform = collider.transform();
    const GameObject& object = collider.gameObject();
    Collider::Synced& synced = collider._synced;
    const bool maybeMoved = transform.changeCount() != synced.changeCount || collider._poseDirty;
    const bool maybeRelabelled = object.tagOrLayerChanges() != synced.tagOrLayerChanges;
    if (!maybeMoved && !maybeRelabelled) return;
    synced.tagOrLayerChanges = object.tagOrLayerChanges();
    if (object.layer() != synced.layer) {
        if (collider._trigger) {
            // Volumes keep the layer they were made with.
            const Collider::BuiltAs built = collider._built;
            Release(collider);
            Build(collider, built);
            // Build has read the current transform and recorded it, so no move is left to push.
            return;
        }
        _world.SetLayer(collider._body, object.layer());
        synced.layer = object.layer();
    }
    if (object.tag() != synced.tag) {
        if (collider._body) _world.SetTag(collider._body, _world.Tag(object.tag()));
        synced.tag = object.tag();
    }
    if (!maybeMoved) return;
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();
    synced.changeCount = transform.changeCount();
    const bool rescaled = !SameBits(scale, synced.scale);
    if (!rescaled && !collider._poseDirty && SameBits(position, synced.position) && SameBits(rotation, synced.rotation))
        return;
    const Rigidbody* rigidbody = collider._built.rigidbody;
    // A parked body waits where it was; Unpark places it at its object.
    if (rigidbody && rigidbody->_parked) return;
    collider._poseDirty = false;
    const PhysicsPose pose = BodyPose(collider, position, rotation, scale);
    if (collider._trigger) {
        if (rescaled) _world.SetScale(collider._trigger, scale);
        _world.SetPose(collider._trigger, pose);
    } else {
        if (rescaled) _world.SetScale(collider._body, scale);
        if (collider._built.type == BodyType::Kinematic) _world.MoveKinematic(collider._body, pose);
        else _world.SetPose(collider._body, pose);
    }
    // The pose and scale read above are what the transform holds: nothing since has moved it.
    RecordSynced(collider, pose, position, rotation, scale);
}

// The list of dynamic bodies is cached to avoid walking every collider after each step. It holds
// plain pointers, so code that enables, disables, destroys, builds, releases or switches the type
// of a collider must set the stale flag; the list is then refilled before it is read.
void ScenePhysics::PullDynamicBodies() {
    if (_dynamicStale) {
        _dynamic.clear();
        _colliders.Walk([this](Collider& collider) {
            if (collider._body && collider._built.type == BodyType::Dynamic) _dynamic.push_back(&collider);
        });
        _dynamicStale = false;
    }
    for (Collider* dynamic : _dynamic) {
        Collider& collider = *dynamic;
        if (collider._built.rigidbody && collider._built.rigidbody->_parked) continue;
        const PhysicsPose pose = _world.GetPose(collider._body);
        // A body that has not moved since the last sync leaves its transform untouched, and so
        // does not raise the change count.
        if (SameBits(pose, collider._synced.bodyPose)) continue;
        Collider::Synced& synced = collider._synced;
        Transform& transform = collider.transform();
        // Undoes BodyPose. With a scaled centre of (0, 2, 0) and no rotation, a body that fell to
        // (10, 1.5, 0) puts its object at (10, -0.5, 0).
        const Vector3 offset = pose.rotation * Vector3::Scale(synced.scale, collider._center);
        transform.SetPositionAndRotation(pose.position - offset, pose.rotation);
        // The scale, layer and tag stay as they were synced.
        synced.position = transform.position();
        synced.rotation = transform.rotation();
        synced.changeCount = transform.changeCount();
        synced.bodyPose = pose;
    }
}

// The body sits at the collider's centre, not at the object's origin. The centre is scaled along
// the object's axes first and rotated afterwards. With position (10, 0, 0), no rotation, scale (1,
// 4, 1) and centre (0, 0.5, 0), the offset is (0, 2, 0) and the body goes to (10, 2, 0).
PhysicsPose ScenePhysics::BodyPose(const Collider& collider, Vector3 position, Quaternion rotation, Vector3 scale) const {
    return {position + rotation * Vector3::Scale(scale, collider._center), rotation};
}

void ScenePhysics::RecordSynced(Collider& collider, const PhysicsPose& bodyPose) {
    // Read back from the transform, so that the next comparison sees exactly what it holds.
    const Transform& transform = collider.transform();
    RecordSynced(collider, bodyPose, transform.position(), transform.rotation(), transform.lossyScale());
}

// The pose and scale passed in must be what the transform holds at this moment. They are stored
// with its current change count, so an outdated pose would count as already pushed.
void ScenePhysics::RecordSynced(Collider& collider, const PhysicsPose& bodyPose, Vector3 position, Quaternion rotation,
                                Vector3 scale) {
    const Transform& transform = collider.transform();
    Collider::Synced& synced = collider._synced;
    synced.position = position;
    synced.rotation = rotation;
    synced.scale = scale;
    synced.changeCount = transform.changeCount(); // after the reads, which leave the transform fresh
    synced.bodyPose = bodyPose;
    synced.layer = collider.gameObject().layer();
    if (synced.tag != collider.gameObject().tag()) synced.tag = collider.gameObject().tag();
    synced.tagOrLayerChanges = collider.gameObject().tagOrLayerChanges();
    collider._poseDirty = false;
}

// Needed after a type switch that keeps the body; a new body gets the same mass and gravity from
// its description in Build.
void ScenePhysics::ApplyRigidbodySettings(Collider& collider) {
    const Rigidbody* rigidbody = collider._built.rigidbody;
    if (!rigidbody || !collider._body) return;
    _world.SetMass(collider._body, rigidbody->_mass);
    _world.SetGravityEnabled(collider._body, rigidbody->_useGravity);
}

// The collider must have a body. Moves made while it was parked were not pushed, so the pose and
// scale are taken from the transform now, and recording them clears the dirty mark.
void ScenePhysics::Unpark(Collider& collider) {
    const Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    const PhysicsPose pose = BodyPose(collider, transform.position(), transform.rotation(), scale);
    _world.SetScale(collider._body, scale);
    _world.Unpark(collider._body, pose);
    RecordSynced(collider, pose);
}

void ScenePhysics::Simulate(float deltaTime) {
    SyncTransforms();
    // Counted after the sync, which may release objects itself, and before listeners run. With 2
    // retired here and a third released by a listener, the first 2 are forgotten below and the
    // third keeps its owner until the next step has reported its exits.
    const std::size_t releasedBeforeStep = _retired.size();
    _world.Step(deltaTime);
    PullDynamicBodies();
    {
        // Listeners may destroy objects, and the scope keeps those in memory so that the IsAlive
        // checks in Deliver can still read them.
        EngineCallScope scope(_scenes);
        _world.DispatchTriggerEvents(*this);
    }
    ForgetRetired(releasedBeforeStep);
}

// Drops the oldest entries, up to count, which must not exceed the list's size. From then on their
// ids no longer lead to a collider.
void ScenePhysics::ForgetRetired(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (_retired[i].body) SetOwner(_bodyOwners, _retired[i].body, nullptr);
        if (_retired[i].trigger) SetOwner(_triggerOwners, _retired[i].trigger, nullptr);
    }
    _retired.erase(_retired.begin(), _retired.begin() + static_cast<std::ptrdiff_t>(count));
}

std::optional<ColliderHit> ScenePhysics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                 PhysicsLayerMask layers) {
    // Objects moved since the last step are brought up to date first, so the ray meets them where
    // they are now.
    SyncTransforms();
    const std::optional<RaycastHit> hit = _world.Raycast(origin, direction, maxDistance, layers);
    if (!hit) return std::nullopt;
    // The collider is null if the body hit has no owner in the table; the body id is returned
    // either way.
    return ColliderHit{ColliderOf(hit->body), hit->body, hit->distance, hit->point, hit->normal};
}

Collider* ScenePhysics::ColliderOf(BodyId body) const { return OwnerOf(_bodyOwners, body); }

Collider* ScenePhysics::ColliderOf(TriggerId trigger) const { return OwnerOf(_triggerOwners, trigger); }

// Tells both sides: listeners on the trigger's object receive the body's collider, then those on
// the body's object receive the trigger's. An event is dropped if either id no longer has an
// owner.
void ScenePhysics::Deliver(const TriggerEvent& event, bool enter) {
    Collider* volume = ColliderOf(event.trigger);
    Collider* body = ColliderOf(event.body);
    if (!volume || !body) return;
    const char* call = enter ? EnterCall : ExitCall;
    auto notifyOf = [enter](Collider& other) {
        return [&other, enter](ColliderTriggerListener& listener) {
            // Checked for each listener, because one called earlier in the same round may have
            // destroyed the other collider.
            if (!other.IsAlive()) return;
            if (enter) listener.OnTriggerEnter(other);
            else listener.OnTriggerExit(other);
        };
    };
    _listeners.Notify(volume->gameObject(), call, notifyOf(*body));
    // The first round may have destroyed either side, so both are checked again before the body's
    // object is told.
    if (volume->IsAlive() && body->IsAlive()) _listeners.Notify(body->gameObject(), call, notifyOf(*volume));
}

} // namespace Platform

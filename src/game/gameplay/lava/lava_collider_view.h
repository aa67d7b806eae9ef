#pragma once
// One lava cell's trigger volume: a box the hero is in lava while he overlaps. TriggerEnter and
// TriggerExit are raised for bodies tagged "Hero" only; the lava controller counts them, so
// overlapping cells keep the hero in lava until he has left the last one.
//
// Template field: "collider", the BoxCollider (a trigger volume).

#include "framework/core/signal.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class LavaColliderView final : public Platform::Cloneable<LavaColliderView>, public Platform::ColliderTriggerListener {
public:
    LavaColliderView() = default;
    /// Copies the template field; the copy has no listeners.
    LavaColliderView(const LavaColliderView& other) : Cloneable(other), _collider(other._collider) {}

    /// The hero entered the volume.
    Tavix::Signals::Signal<> TriggerEnter;
    /// The hero left the volume (or it was switched off around him).
    Tavix::Signals::Signal<> TriggerExit;

    /// The box's full extent along x, y and z, in the object's space. Throws
    /// std::invalid_argument for a negative or non-finite extent.
    void SetColliderSize(Platform::Vector3 size) { _collider->SetSize(size); }
    Platform::Vector3 ColliderSize() const { return _collider->size(); }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    static void LoadFields(LavaColliderView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::BoxCollider> _collider;
};

} // namespace Game::Views::Gameplay

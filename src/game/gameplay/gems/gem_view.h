#pragma once
// A gem on the road: a faceted model on a turning part, a trigger volume the hero picks it up
// through, and pickup particles. The gems controller turns the turning part; the view itself
// bobs it up and down on game time and hides the gem when it is collected.
//
// Template fields: "effect" (the ParticleSystem played on pickup), "renderer" (the model's
// MeshRenderer), "collider" (the trigger volume), "transform" (the turning part), and optional
// "bobHeight" (>= 0, world units up and down; 0 keeps it still) and "bobPeriod" (> 0 seconds).

#include "framework/core/signal.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

class GemView final : public Platform::Cloneable<GemView>, public Platform::ColliderTriggerListener {
public:
    GemView() = default;
    /// Copies the template fields; the copy has no listeners.
    GemView(const GemView& other);

    /// Raised when a body tagged "Hero" enters the gem's trigger volume while it is not collected.
    Tavix::Signals::Signal<GemView*> TriggerEnter;

    /// The gem has been picked up and is hidden until ResetState.
    bool IsCollected() const { return _isCollected; }
    /// The turning part.
    Platform::Transform& Transform() const { return *_transform; }

    /// Remembers the present world position for ResetState.
    void CacheInitPosition();
    /// Renderer and collider on, not collected, back at the remembered position.
    void ResetState();
    /// Plays the pickup particles, switches the collider and the renderer off, marks it collected.
    void Collect();
    /// Raises TriggerEnter as if the hero had touched it (rage mode pulls gems in).
    void RageCollect();

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(GemView& view, Platform::FieldReader& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::ObjectRef<Platform::ParticleSystem> _effect;
    Platform::ObjectRef<Platform::MeshRenderer> _renderer;
    Platform::ObjectRef<Platform::Collider> _collider;
    Platform::ObjectRef<Platform::Transform> _transform;
    float _bobHeight = 0.0f;
    float _bobPeriod = 1.0f;
    Platform::Vector3 _bobOrigin;
    Platform::Vector3 _initPosition;
    bool _isCollected = false;
};

} // namespace Game::Views::Gameplay

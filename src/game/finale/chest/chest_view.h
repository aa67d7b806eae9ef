#pragma once
// The treasure chest at the end of a gem rush level: a box with a lid posed by its animation
// state machine, a trigger volume the hero runs into, and its effects. The chest controller
// drives it through the operations below.
//
// Template fields: "animator" (the Animator with the chest's triggers "Restart", "ChestDamage",
// "ChestOpen"), "collider" (the trigger volume), "damageFx", "openFx", "shineFx"
// (ParticleSystems), "completeEffects" (an object whose ParticleSystems, its own and those below
// it in hierarchy order, are the complete effects).

#include <vector>

#include "framework/core/signal.h"
#include "platform/animation/components/animator_component.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class ChestView final : public Platform::Cloneable<ChestView>, public Platform::ColliderTriggerListener {
public:
    ChestView() = default;
    /// Copies the template fields; the copy has no listeners.
    ChestView(const ChestView& other);

    /// Raised when a body tagged "Hero" enters the chest's trigger volume.
    Tavix::Signals::Signal<> TriggerEnter;

    /// Sets the trigger `trigger` (an animation id, Constants::Triggers) on the state machine.
    void PlayAnimation(int trigger);
    void PlayDamageFx();
    void PlayOpenFx();
    void PlayShineFx();
    void StopShineFx();
    /// Plays every complete effect, in hierarchy order.
    void PlayCompleteFx();
    /// Switches the trigger volume on or off (a chest without one ignores this).
    void SetTriggerEnabled(bool enabled);
    bool IsTriggerEnabled() const;
    /// Shows or hides the whole chest: model, trigger volume and effects.
    void SetVisibility(bool visible);
    bool IsVisible() const;

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(ChestView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::AnimatorComponent> _animator;
    Platform::ObjectRef<Platform::Collider> _collider;
    Platform::ObjectRef<Platform::ParticleSystem> _damageFx;
    Platform::ObjectRef<Platform::ParticleSystem> _openFx;
    Platform::ObjectRef<Platform::ParticleSystem> _shineFx;
    Platform::ObjectRef<Platform::GameObject> _completeEffects;
    // The complete effects found at the last play, kept so that the next search reuses the list.
    std::vector<Platform::ParticleSystem*> _completeSystems;
};

} // namespace Game::Views::Gameplay

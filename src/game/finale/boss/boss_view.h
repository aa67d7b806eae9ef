#pragma once
// The boss: a big stick figure at the end of the road. Its root object carries this view and the
// trigger volume in front of it; the fighting model (the state machine) and the ragdoll model
// (the recorded motions of a kicked boss) are children, one shown at a time. The bones the
// finale follows — pelvis and head — are joints of the rig, read from whichever model is shown.
//
// Template fields: those of CharacterBaseView (its "_animator" on the fighting model);
// "_finishEffects" (array of ParticleSystem paths) and "_finishEffectsTransform" (their holder),
// "_smokeEffect", "_windEffect" (ParticleSystem paths or null), "_collider" (the trigger volume),
// "_ragdollAnimation" (the ragdoll model's RecordedMotion), "_plevisTransform" and
// "_headTransform" (joint names, "Pelvis" and "Head").

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "game/components/rig_joint_anchor.h"
#include "game/gameplay/characters/character_base_view.h"
#include "game/gameplay/characters/character_effects.h"
#include "platform/animation/components/recorded_motion_component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"

namespace Game::Views::Gameplay {

class BossView final : public Platform::Cloneable<BossView, CharacterBaseView>, public Platform::ColliderTriggerListener {
public:
    /// The smallest scale the finish effects are compensated for; a boss scaled below it (down to
    /// 0) gets the compensation of this scale, so no effect is scaled to infinity.
    static constexpr float MinCompensatedScale = 1e-3f;

    BossView() = default;
    /// A copy has its own signals, with no listeners.
    BossView(const BossView& other);

    /// The hero's body entered the trigger volume.
    Tavix::Signals::Signal<> TriggerEnter;
    /// A wall ragdoll motion reached the moment of the hit.
    Tavix::Signals::Signal<> WallSmash;

    /// World positions of the head and pelvis of the model shown; the boss's position before its
    /// first animation step.
    Platform::Vector3 HeadPosition() const;
    Platform::Vector3 PlevisPosition() const;
    /// The pelvis's position in the boss's space at rest, taken when the view woke.
    Platform::Vector3 InitialPlevisPosition() const { return _initPlevisPosition; }
    /// The ragdoll motion last played; empty before the first.
    const std::string& CurrentRagdollAnimation() const { return _currentRagdollAnimation; }
    /// True while the ragdoll model is shown instead of the state machine's.
    bool IsRagdollShown() const;

    /// Ready for a new fight: the animation back to the state machine, the reset-list triggers
    /// cleared, "Restart", not dead, the trigger volume on, wind and smoke stopped.
    void ResetState();
    /// Stops the ragdoll motion and shows the state machine's model again.
    void ResetAnimation();
    /// Shows the ragdoll model playing motion `name` at `speed` instead of the state machine. The
    /// motions carry the boss along +z: the ragdoll model is turned to the +z of the boss's parent
    /// (the road and the finish track), whichever way the boss faces.
    void PlayRagdollAnimation(const std::string& name, float speed);
    /// Uniform local scale; a value that is not a finite number is refused with a warning and one
    /// below 0 counts as 0.
    void SetScale(float scale);
    void SetColliderEnabled(bool enabled);
    /// Shows or hides the whole boss (its trigger volume with it).
    void SetVisibility(bool visible);
    /// Moves the holder of the finish effects to the pelvis's z, undoes the boss's scale on it and
    /// plays every finish effect.
    void PlayFinishEffects();
    void PlaySmokeEffect();
    void UpdateSmokePosition();
    void StopSmokeEffect();
    void PlayWindEffect();
    void StopWindEffect();

    void OnTriggerEnter(Platform::Collider& other) override;

    static void LoadFields(BossView& view, Platform::FieldReader& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool HandleAnimationEvent(std::string_view handler) override;

private:
    Platform::Vector3 JointPosition(const RigJointAnchor& joint) const;
    Platform::GameObject* FightingModel() const;
    void ShowRagdoll(bool shown);

    EffectList _finishEffects;
    Platform::ObjectRef<Platform::Transform> _finishEffectsTransform;
    EffectRef _smokeEffect;
    EffectRef _windEffect;
    Platform::ObjectRef<Platform::Collider> _collider;
    Platform::ObjectRef<Platform::RecordedMotionComponent> _ragdollAnimation;
    RigJointAnchor _plevisTransform;
    RigJointAnchor _headTransform;
    Platform::Vector3 _initPlevisPosition;
    /// The ragdoll model's local rotation in the template, given back when it is put away.
    Platform::Quaternion _ragdollRestRotation = Platform::Quaternion::identity();
    std::string _currentRagdollAnimation;
};

} // namespace Game::Views::Gameplay

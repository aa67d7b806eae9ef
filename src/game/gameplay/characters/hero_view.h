#pragma once
// The hero's scene component. The hero's root object carries this view with the hero's kinematic
// body (all moves and turns go through it) and its collider; the animated model is a child,
// which leans into the steering. The view grows the hero smoothly towards a target scale, blends
// and flashes his material, plays his effects and holds the crown and its anchor.
//
// Template fields: those of CharacterBaseView; "_rigidbody" (the body), "_renderer" (the model's
// RigRenderer), "_leanTransform" (the model, or null for no lean), "_crown" (object),
// "_crownTransform" (its anchor, placed each frame at the top of the model's "Head" joint),
// "_upgradeFx", "_lavaFx" (ParticleSystem paths or null), "_changeColorEffects" and
// "_collectEffects" (arrays of ParticleSystem paths, indexed by ColorType); optional
// "_scaleLerpSpeed" (0.75), "_scaleTweenTime" (0.25 s), "_maxLeanAngle" (degrees),
// "_leanSpeedForMaxAngle" (sideways units per second that give the full lean), "_leanLerpSpeed"
// (per second).

#include <memory>

#include "game/components/rig_joint_anchor.h"
#include "game/foundation/constants/color_type.h"
#include "game/gameplay/characters/character_base_view.h"
#include "game/gameplay/characters/character_effects.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/render/material.h"
#include "platform/sequences/routine.h"

namespace Game::Views::Gameplay {

class HeroView final : public Platform::Cloneable<HeroView, CharacterBaseView> {
public:
    /// Factors of the grow and shrink flashes: "_Clamp" and "_RimIntensity" at the flash's start.
    static constexpr float IncreaseFlashClamp = 0.0f;
    static constexpr float IncreaseFlashRim = 1.0f;
    static constexpr float DecreaseFlashClamp = 0.85f;
    static constexpr float DecreaseFlashRim = 0.7f;
    /// Start colour of a shrink flash with a grey start.
    static constexpr Platform::Color FlashGrey{0.5f, 0.5f, 0.5f, 1.0f};

    HeroView() = default;
    HeroView(const HeroView& other);

    /// World position of the crown anchor.
    Platform::Vector3 CrownPosition() const;
    /// Position of the physics body.
    Platform::Vector3 Position() const;
    /// Local scale (z component).
    float Scale() const;

    /// Back to the start of a run: the start colour, scale 1, the start position and no turn,
    /// the material's start values, collisions on, the crown hidden with its anchor at scale 0,
    /// the "Restart" trigger with the pending triggers cleared, the own material shown, no lean
    /// and no lava smoke.
    void ResetState();
    /// Shows the hero's own material.
    void ResetMaterial();
    /// Shows another material (rage mode); the hero's own keeps its values meanwhile.
    void SetCustomMaterial(std::shared_ptr<Platform::Material> material);

    void PlayChangeColorFx(Constants::ColorType color);
    void PlayCollectMobFx(Constants::ColorType color);
    void PlayLavaFx();
    void StopLavaFx();
    void PlayUpgradeFX();
    /// The body stops detecting trigger volumes (until ResetState).
    void DisableCollides();

    /// Sets the scale the view grows or shrinks towards; `immediate` also sets it at once. A value
    /// that is not a finite number is refused with a warning; below 0 counts as 0.
    void SetScale(float scale, bool immediate);
    /// Timed sequence: the grow flash.
    Platform::Routine PlayIncreaseScaleFX();
    /// Timed sequence: the shrink flash, starting grey when `colorTween`.
    Platform::Routine PlayDecreaseScaleFX(bool colorTween);
    /// Timed sequence: blends the material colour from its present value to `color` over
    /// `tweenTime` seconds of game time; `color` is the colour the hero is heading to from now on.
    Platform::Routine BlendColor(Platform::Color color, float tweenTime);

    /// Moves the body (the other coordinates stay).
    void MoveZ(float delta);
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    void SetPosition(Platform::Vector3 position);
    /// Turns the body about the vertical to face `point` (the hero stays upright).
    void LookAt(Platform::Vector3 point);
    void SetRotationY(float degrees);
    float GetRotationY() const;

    /// The material colour the hero shows now (his own material's).
    Platform::Color CurrentMaterialColor() const;
    /// The colour the hero is heading to.
    Platform::Color TargetColor() const { return _currentColor; }
    /// The hero's own material; null before the view woke.
    const std::shared_ptr<Platform::Material>& OwnMaterial() const { return _material; }
    /// The model's sideways lean in degrees (positive rolls to the left).
    float LeanAngle() const { return _leanAngle; }

    static void LoadFields(HeroView& view, Platform::FieldReader& fields);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Platform::Routine Flash(float clamp, float rim, bool grey);
    void ApplyColor(Platform::Color color);
    void PlayColorEffect(const EffectList& effects, Constants::ColorType color);
    void UpdateLean();
    void UpdateCrownAnchor();
    Platform::RigRenderer& Renderer(const char* operation) const;
    Platform::Rigidbody& Body(const char* operation) const;

    Platform::ObjectRef<Platform::Rigidbody> _rigidbody;
    Platform::ObjectRef<Platform::RigRenderer> _renderer;
    Platform::ObjectRef<Platform::Transform> _leanTransform;
    Platform::ObjectRef<Platform::GameObject> _crown;
    Platform::ObjectRef<Platform::Transform> _crownTransform;
    EffectRef _upgradeFx;
    EffectRef _lavaFx;
    EffectList _changeColorEffects;
    EffectList _collectEffects;
    float _scaleLerpSpeed = 0.75f;
    float _scaleTweenTime = 0.25f;
    float _maxLeanAngle = 12.0f;
    float _leanSpeedForMaxAngle = 6.0f;
    float _leanLerpSpeed = 10.0f;

    float _targetScale = 1.0f;
    float _initialClampProperty = 0.0f;
    float _initialRimProperty = 0.0f;
    Platform::Vector3 _initialPosition;
    Platform::Color _initialColor;
    Platform::Color _currentColor;
    std::shared_ptr<Platform::Material> _material;
    bool _showsOwnMaterial = true;
    RigJointAnchor _crownAnchor{"Head", 1.0f};
    float _leanAngle = 0.0f;
    float _previousX = 0.0f;
};

} // namespace Game::Views::Gameplay

#pragma once
// An authoring aid (not bound in any context; `runner-ragdoll-recorder` opens it): a stick
// figure that a press of the primary pointer throws as a physics ragdoll, measured and recorded
// as a motion for the finish track's ragdoll presets.
//
// At start the figure holds the animation "RagdollFlying" still at the normalised time
// `_animationTime`. A press while the ragdoll is off remembers the time, switches the ragdoll on
// from the figure's held pose (the animated model gives way to the ragdoll's) and gives every
// part the force (0, `_impulseHeight`, 1) × `_impulsePower` in `_forceMode`. While it is on,
// every fixed step is a step of the take (ragdoll_take.h): the rig's pose follows the parts and
// the landing's moments are found from their contacts with `_floor` and `_wall`. The next press
// logs, as a warning, "<color=yellow>Distance: {0:0.00}, Duration: {1:0.00}</color>" with the
// head's z and the real seconds since the ragdoll went on, writes the take as the motion
// `_motionName` into the motion library `_library` of the assets folder (when a motion name is
// given; motion_library_file.h), and puts the figure back in its held pose. The camera snaps to
// the head at each press and follows it every frame: its x the head's, its z a tenth of the way
// towards the head's z + `_cameraOffsetZ`.
//
// The recording is in the ragdoll model's space; the model must not be scaled (motions are
// recorded at scale 1), and its rig must be the stick figure's (ragdoll_rig_mapping.h).
//
// Template type "RagdollRecorder", fields: "_animation" (the animated model's ClipPlayer),
// "_ragdollModel" (the ragdoll model's PosedRig), "_camera" (the object the camera follows
// with), "_floor" and "_wall" (colliders, the wall may be null), "_head" (joint name),
// "_cameraOffsetZ", "_animationTime" (0…1), "_forceMode" ("Force", "Acceleration", "Impulse"
// or "VelocityChange"), "_impulsePower", "_impulseHeight", "_ragdollMass", "_keyInterval",
// "_restSpeed", "_restTime" (the take's tuning), and optionally "_motionName" and "_library"
// (default "Ragdoll").

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/components/ragdoll_rig_mapping.h"
#include "game/components/ragdoll_take.h"
#include "game/components/rig_joint_anchor.h"
#include "platform/animation/components/clip_player_component.h"
#include "platform/animation/components/posed_rig_component.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Components {

/// How the parts' push is applied, as rigid bodies take forces: a force over the next step
/// (Force: per mass; Acceleration: whatever the mass), or at once (Impulse: per mass;
/// VelocityChange: whatever the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// What the last take gave.
struct RagdollTakeResult {
    /// The head's z and the real seconds of the take, as logged.
    float distance = 0.0f;
    float duration = 0.0f;
    /// The motion written, and the library file it went into; empty when no motion was named or
    /// the writing failed (then `error` says why).
    std::string motion;
    std::filesystem::path file;
    /// The recorded motion's own distance (its root's forward travel) and length, what a preset
    /// of it sets as Distance and Duration.
    float motionDistance = 0.0f;
    float motionDuration = 0.0f;
    std::optional<std::string> error;
};

class RagdollRecorder : public Platform::Cloneable<RagdollRecorder> {
public:
    static constexpr const char* TemplateTypeName = "RagdollRecorder";
    static constexpr const char* AnimationName = "RagdollFlying";
    static constexpr const char* DefaultLibrary = "Ragdoll";
    static constexpr float DefaultCameraOffsetZ = -3.5f;
    /// Share of the way to its target the camera's z covers per frame.
    static constexpr float CameraFollowShare = 0.1f;

    RagdollRecorder() = default;
    RagdollRecorder(const RagdollRecorder& other);
    ~RagdollRecorder() override;

    /// What a press of the primary pointer does (see above).
    void Toggle();
    bool IsRagdollOn() const { return _ragdoll && _ragdoll->IsEnabled(); }
    /// The take under way has come to rest (its fall is complete).
    bool IsAtRest() const { return _take && _take->IsAtRest(); }
    const std::optional<RagdollTakeResult>& LastTake() const { return _lastTake; }
    /// Takes ended so far.
    std::int32_t TakesEnded() const { return _takesEnded; }

    void SetMotion(std::string motion, std::string library);
    void SetImpulsePower(float power) { _impulsePower = power; }
    void SetImpulseHeight(float height) { _impulseHeight = height; }
    void SetForceMode(ForceMode mode) { _forceMode = mode; }
    void SetAnimationTime(float normalized) { _animationTime = normalized; }
    /// The wall of wall takes, or null; it counts while its object is active.
    Platform::Collider* Wall() const { return _wall.get(); }

    /// The mode of that name, or nothing.
    static std::optional<ForceMode> ForceModeNamed(std::string_view name);
    static void LoadFields(RagdollRecorder& recorder, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SwitchOn();
    void SwitchOff();
    void HoldAnimation();
    void ShowRagdoll(bool shown);
    void Push();
    void FinishTake();
    RagdollStep MeasureStep(float time) const;
    Platform::PhysicsPose ModelPlace() const;
    const Platform::RigAnimationComponent* ShownModel() const;
    Platform::Vector3 HeadPosition() const;
    void FollowHead(bool snap);

    Platform::ObjectRef<Platform::ClipPlayerComponent> _animation;
    Platform::ObjectRef<Platform::PosedRigComponent> _ragdollModel;
    Platform::ObjectRef<Platform::GameObject> _camera;
    Platform::ObjectRef<Platform::Collider> _floor;
    Platform::ObjectRef<Platform::Collider> _wall;
    Views::Gameplay::RigJointAnchor _head;
    float _cameraOffsetZ = DefaultCameraOffsetZ;
    float _animationTime = 0.0f;
    ForceMode _forceMode = ForceMode::VelocityChange;
    float _impulsePower = 0.0f;
    float _impulseHeight = 0.0f;
    float _ragdollMass = 0.0f;
    RagdollTakeSettings _takeSettings;
    std::string _motionName;
    std::string _library = DefaultLibrary;

    // Made at start.
    std::unique_ptr<RagdollRigMapping> _mapping;
    std::unique_ptr<Platform::Ragdoll> _ragdoll;
    Platform::Pose _pose;
    // The take under way.
    std::unique_ptr<RagdollTake> _take;
    double _switchedOnAt = 0.0;
    /// Fixed steps begun since the ragdoll went on; each but the first follows a physics step.
    std::int64_t _steps = 0;
    std::optional<RagdollTakeResult> _lastTake;
    std::int32_t _takesEnded = 0;
};

} // namespace Game::Components

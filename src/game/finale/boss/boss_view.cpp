/*
 * Switches the boss between a model driven by its state machine and a ragdoll model that plays
 * recorded motions, and answers position queries from whichever one is showing. ShowRagdoll does
 * the switching, while IsRagdollShown reads the ragdoll object's active flag, so no separate state
 * has to be kept in step. Awake must run before the ragdoll is first turned, because it captures
 * the rest rotation that later plays and resets start from. The smoke and the finish effects take
 * their place from PlevisPosition, and so from the model on show. Hero contacts and the wall-hit
 * animation event leave the view as signals.
 */
#include "game/finale/boss/boss_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/tags.h"
#include "game/foundation/constants/triggers.h"
#include "platform/animation/pose.h"
#include "platform/animation/rig.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

namespace {

constexpr std::string_view WallSmashHandler = "OnWallSmash";

Platform::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

} // namespace

// Copies the template references alone. The pelvis rest position, the ragdoll rest rotation and
// the current motion name start at their defaults; Awake measures the first two for the new
// object.
BossView::BossView(const BossView& other)
    : Cloneable(other), _finishEffects(other._finishEffects), _finishEffectsTransform(other._finishEffectsTransform),
      _smokeEffect(other._smokeEffect), _windEffect(other._windEffect), _collider(other._collider),
      _ragdollAnimation(other._ragdollAnimation), _plevisTransform(other._plevisTransform),
      _headTransform(other._headTransform) {}

void BossView::Awake() {
    _finishEffects.Resolve(*this);
    if (Platform::AnimatorComponent* animator = AnimatorComponent()) {
        const Platform::Rig& rig = animator->animator().Controller().GetRig();
        if (const auto joint = rig.FindJoint(_plevisTransform.Joint())) {
            // The pose is used as constructed, with no animation applied, so the result doesn't
            // depend on what the state machine is playing. The joint comes out in world space
            // through the animator's matrix and is then brought into the boss's own space. If the
            // rig has no such joint, the stored position keeps its default.
            Platform::Pose rest(rig.JointCount());
            Platform::PoseMatrices matrices(rig);
            matrices.Compute(rest, animator->transform().localToWorldMatrix());
            _initPlevisPosition =
                transform().InverseTransformPoint(matrices.JointPosition(static_cast<std::size_t>(*joint)));
        }
    }
    // Has to be read before any motion plays, since PlayRagdollAnimation overwrites this rotation.
    if (Platform::RecordedMotionComponent* ragdoll = _ragdollAnimation.get())
        _ragdollRestRotation = ragdoll->transform().localRotation();
    // Starts from the fighting model, whichever of the two the template left active.
    ShowRagdoll(false);
}

void BossView::OnDestroy() {
    CharacterBaseView::OnDestroy();
    TriggerEnter.Clear();
    WallSmash.Clear();
}

bool BossView::HandleAnimationEvent(std::string_view handler) {
    // False means that the event was not handled here; only the wall-smash name is taken.
    if (handler != WallSmashHandler) return false;
    WallSmash.Invoke();
    return true;
}

Platform::Vector3 BossView::HeadPosition() const { return JointPosition(_headTransform); }

Platform::Vector3 BossView::PlevisPosition() const { return JointPosition(_plevisTransform); }

// Asks the visible model for the joint and falls back to the root's position when that model is
// missing or can't give the joint's position yet. Callers therefore get a usable point in every
// case.
Platform::Vector3 BossView::JointPosition(const RigJointAnchor& joint) const {
    const Platform::RigAnimationComponent* shown = nullptr;
    if (IsRagdollShown()) shown = _ragdollAnimation.get();
    else shown = AnimatorComponent();
    if (shown)
        if (auto position = joint.WorldPosition(*shown)) return *position;
    return transform().position();
}

Platform::GameObject* BossView::FightingModel() const {
    Platform::AnimatorComponent* animator = AnimatorComponent();
    return animator ? &animator->gameObject() : nullptr;
}

// Reads the ragdoll object's own flag, so hiding the whole boss with SetVisibility does not change
// the answer. Without a ragdoll model it is false.
bool BossView::IsRagdollShown() const {
    const Platform::RecordedMotionComponent* ragdoll = _ragdollAnimation.get();
    return ragdoll && ragdoll->gameObject().activeSelf();
}

// The fighting model and the ragdoll model are drawn by renderers of their own; the one not shown
// is switched off with its object, so it neither draws nor advances.
void BossView::ShowRagdoll(bool shown) {
    if (Platform::RecordedMotionComponent* ragdoll = _ragdollAnimation.get()) ragdoll->gameObject().SetActive(shown);
    // The animator is disabled separately from its object, which matters when it sits on the root:
    // the next step leaves that object active, yet the state machine must still stop.
    if (Platform::AnimatorComponent* animator = AnimatorComponent()) animator->SetEnabled(!shown);
    // The root is never deactivated here, because that would also switch off this view and the
    // ragdoll model below it.
    if (Platform::GameObject* model = FightingModel(); model && model != &gameObject()) model->SetActive(!shown);
}

void BossView::ResetState() {
    // The fighting model comes back first, so the triggers and the flag below are set on an
    // enabled animator. Old triggers are cleared before Restart is set, which keeps a leftover one
    // from firing after it.
    ResetAnimation();
    ResetAnimationTriggers();
    PlayAnimation(Constants::Triggers::Restart);
    SetAnimationFlag(Constants::Flags::IsDead, false);
    SetColliderEnabled(true);
    StopWindEffect();
    StopSmokeEffect();
}

void BossView::ResetAnimation() {
    if (Platform::RecordedMotionComponent* ragdoll = _ragdollAnimation.get()) {
        // A ragdoll that is already hidden has nothing to stop, but its rotation is still put
        // back.
        if (ragdoll->isActiveAndEnabled()) ragdoll->Stop();
        ragdoll->transform().SetLocalRotation(_ragdollRestRotation);
    }
    ShowRagdoll(false);
}

void BossView::PlayRagdollAnimation(const std::string& name, float speed) {
    // Recorded before the check below, so the name is kept even when there is no ragdoll model.
    _currentRagdollAnimation = name;
    Platform::RecordedMotionComponent* ragdoll = _ragdollAnimation.get();
    if (!ragdoll) {
        Platform::Log::Warning("BossView on '" + gameObject().name() + "': no ragdoll model to play '" + name +
                               "'; set \"_ragdollAnimation\" in its template.");
        return;
    }
    // Cancels the boss's own turn: with the ragdoll directly below the boss, boss rotation ×
    // inverse boss rotation × rest leaves just the rest rotation in the parent's space. A boss
    // turned 180° about y gives its ragdoll the opposite 180°. Starting from the stored rest
    // rotation, not the current one, keeps repeated plays from adding up.
    ragdoll->transform().SetLocalRotation(Platform::Quaternion::Inverse(transform().localRotation()) *
                                          _ragdollRestRotation);
    // The model is switched on before Play, so the motion starts on an active object.
    ShowRagdoll(true);
    ragdoll->Play(name, speed);
}

void BossView::SetScale(float scale) {
    // A refused value leaves the current scale as it is.
    if (const std::optional<float> usable = UsableScale(scale, "BossView.SetScale"))
        transform().SetLocalScale(Uniform(*usable));
}

void BossView::SetColliderEnabled(bool enabled) {
    if (Platform::Collider* collider = _collider.get()) collider->SetEnabled(enabled);
}

void BossView::SetVisibility(bool visible) { gameObject().SetActive(visible); }

void BossView::PlayFinishEffects() {
    if (Platform::Transform* holder = _finishEffectsTransform.get()) {
        Platform::Vector3 position = holder->position();
        // Only z follows the pelvis; the holder keeps its x and y.
        position.z = PlevisPosition().z;
        holder->SetPosition(position);
        // The holder gets the inverse of the boss's scale: at 2 it is set to 0.5, and the product
        // is 1 again. A mirrored -2 also gives 0.5, and a boss at 0 gives 1 / 0.001 = 1000 instead
        // of a division by zero.
        const float bossScale = std::max(std::fabs(transform().localScale().x), MinCompensatedScale);
        holder->SetLocalScale(Uniform(1.0f / bossScale));
    }
    // Played even without a holder; the effects then stay where they are.
    for (const EffectRef& effect : _finishEffects.All()) PlayEffect(effect);
}

void BossView::PlaySmokeEffect() {
    // Moved first, so the smoke starts at the pelvis and not where it was last left.
    UpdateSmokePosition();
    PlayEffect(_smokeEffect);
}

void BossView::UpdateSmokePosition() {
    if (Platform::ParticleSystem* smoke = _smokeEffect.get()) smoke->transform().SetPosition(PlevisPosition());
}

void BossView::StopSmokeEffect() { StopEffect(_smokeEffect); }

void BossView::PlayWindEffect() { PlayEffect(_windEffect); }

void BossView::StopWindEffect() { StopEffect(_windEffect); }

void BossView::OnTriggerEnter(Platform::Collider& other) {
    if (other.gameObject().CompareTag(Constants::Tags::Hero)) TriggerEnter.Invoke();
}

void BossView::LoadFields(BossView& view, Platform::FieldReader& fields) {
    CharacterBaseView::LoadFields(view, fields);
    view._finishEffects.Read(fields, "_finishEffects");
    fields.ReadReference("_finishEffectsTransform", view._finishEffectsTransform);
    fields.ReadReference("_smokeEffect", view._smokeEffect);
    fields.ReadReference("_windEffect", view._windEffect);
    fields.ReadReference("_collider", view._collider);
    fields.ReadReference("_ragdollAnimation", view._ragdollAnimation);
    std::string pelvis;
    std::string head;
    fields.Read("_plevisTransform", pelvis);
    fields.Read("_headTransform", head);
    // An empty joint name is reported at load, where otherwise it would show up only as
    // JointPosition falling back to the root.
    if (pelvis.empty()) fields.Fail("_plevisTransform", "must name a joint of the rig, such as \"Pelvis\"");
    if (head.empty()) fields.Fail("_headTransform", "must name a joint of the rig, such as \"Head\"");
    view._plevisTransform = RigJointAnchor(std::move(pelvis));
    view._headTransform = RigJointAnchor(std::move(head));
}

} // namespace Game::Views::Gameplay

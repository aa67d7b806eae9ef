/*
 * Draws the gauge on nodes of the HUD document that the template names by path. LoadFields stores
 * the paths, CheckParts and BindParts resolve them through FindParts, and the setters and getters
 * work on the bound nodes. Until the panel is bound, the setters leave the nodes alone and the
 * getters return neutral values. LateUpdate turns the shine and copies the animator's scale to the
 * pulse node.
 */
#include "game/finale/gem_rush/gem_rush_view.h"

#include "framework/values/number_format.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

constexpr float FullTurn = 360.0f;

} // namespace

// _parts is left out on purpose: its raw pointers belong to the other view's document, so a copy
// starts with null parts until its own BindParts.
GemRushView::GemRushView(const GemRushView& other)
    : Cloneable(other), _paths(other._paths), _animator(other._animator),
      _shineRotationSpeed(other._shineRotationSpeed) {}

void GemRushView::LoadFields(GemRushView& view, Platform::FieldReader& fields) {
    LoadPanelFields(view, fields);
    fields.ReadReference("_animator", view._animator);
    Paths& paths = view._paths;
    fields.Read("_multiplierText", paths.multiplierText);
    fields.Read("_progressBar", paths.progressBar);
    fields.Read("_pulse", paths.pulse);
    fields.Read("_shine", paths.shine);
    fields.ReadOptional("_shineRotationSpeed", view._shineRotationSpeed);
}

void GemRushView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<GemRushView>(TemplateTypeName, &GemRushView::LoadFields);
}

GemRushView::Parts GemRushView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    using Components::RequireNode;
    using Components::RequireWidget;
    Parts parts;
    parts.multiplierText = &RequireWidget<Platform::Ui::Text>(root, _paths.multiplierText, source, "_multiplierText", "Text");
    parts.progressBar = &RequireWidget<Platform::Ui::Slider>(root, _paths.progressBar, source, "_progressBar", "Slider");
    parts.pulse = &RequireNode(root, _paths.pulse, source, "_pulse");
    parts.shine = &RequireNode(root, _paths.shine, source, "_shine");
    return parts;
}

void GemRushView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    FindHidable(root, source);
    // The result is dropped: the lookups run only for their checks, and a const view binds
    // nothing.
    FindParts(root, source);
}

void GemRushView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    BindHidable(root, source);
    _parts = FindParts(root, source);
    // The range comes first so that the starting value of 1, a full bar, lies inside it.
    _parts.progressBar->SetRange(0.0f, 1.0f);
    _parts.progressBar->SetInteractable(false);
    _parts.progressBar->SetValueWithoutNotify(1.0f);
}

void GemRushView::SetMultiplier(float multiplier) {
    if (HasParts()) _parts.multiplierText->SetText(Tavix::Basics::MultiplierLabel(multiplier));
}

void GemRushView::SetProgress(float progress) {
    if (HasParts()) _parts.progressBar->SetValueWithoutNotify(progress);
}

void GemRushView::PlayAnimation(int trigger) {
    // Depends on the animator alone, not on the bound parts; without an animator the trigger is
    // dropped.
    if (Platform::AnimatorComponent* animator = _animator.get()) animator->SetTrigger(trigger);
}

std::string GemRushView::MultiplierText() const { return HasParts() ? _parts.multiplierText->text() : std::string(); }

float GemRushView::Progress() const { return HasParts() ? _parts.progressBar->value() : 0.0f; }

float GemRushView::ShineRotation() const { return HasParts() ? _parts.shine->localRotation() : 0.0f; }

float GemRushView::PulseScale() const { return HasParts() ? _parts.pulse->localScale().x : 1.0f; }

// After the animation step, so the pulse shows this frame's pose.
void GemRushView::LateUpdate() {
    if (!HasParts()) return;
    Platform::Ui::Node& shine = *_parts.shine;
    // At -25 degrees per second a frame of 0.02 s turns the shine by -0.5; from 0 that wraps to
    // 359.5, so the angle stays bounded however long the view runs.
    const float turn = Platform::Time::unscaledDeltaTime() * static_cast<float>(_shineRotationSpeed);
    shine.SetLocalRotation(Platform::Mathf::Repeat(shine.localRotation() + turn, FullTurn));
    const Platform::AnimatorComponent* animator = _animator.get();
    const Platform::Pose* pose = animator ? animator->CurrentPose() : nullptr;
    // Without a pose the node keeps the scale it had last.
    if (pose) _parts.pulse->SetLocalScale({pose->rootScale.x, pose->rootScale.y});
}

} // namespace Game::Views::Canvas

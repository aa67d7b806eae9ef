/*
 * Poses the moving parts of each obstacle kind and loads them from the template. UpdatePosition
 * turns the cycle position into an angle or offset, either a steady full turn or the
 * there-and-back triangle wave, and writes it to the parts' local transforms, mirrored when
 * inverted. The two sliding saw kinds also spin in Update; that writes only rotation and
 * UpdatePosition only x, so the two can run in either order. The gate alone depends on its armed
 * state, which picks its motion and its materials.
 */
#include "game/gameplay/obstacles/obstacle_kinds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "game/gameplay/obstacles/obstacle_motion.h"
#include "game/gameplay/obstacles/template_part.h"
#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Game::Views::Gameplay {

namespace {

using ObstacleMotion::FullTurn;
using ObstacleMotion::Lerp;
using ObstacleMotion::Triangle;
using Platform::Transform;
using Platform::Vector3;

constexpr std::string_view ObstacleType = "ObstacleView";

// Replaces the whole local rotation, so any tilt about x or z is reset to zero.
void SetYaw(Transform& part, float degrees) { part.SetLocalEulerAngles({0.0f, degrees, 0.0f}); }

void SetZRotation(Transform& part, float degrees) { part.SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

// Writes back the part's own y and z, so the height and depth set in the template survive the
// slide.
void SetLocalX(Transform& part, float x) {
    Vector3 position = part.localPosition();
    position.x = x;
    part.SetLocalPosition(position);
}

/// The spin after `degreesPerSecond` for this frame's unscaled time, kept within one turn.
float AdvanceSpin(float spin, float degreesPerSecond) {
    // The wrap keeps the angle small however long the level runs: 340 at 350 degrees per second
    // over 0.1 s gives 375, stored as 15.
    return std::fmod(spin + degreesPerSecond * Platform::Time::unscaledDeltaTime(), FullTurn);
}

// The template holds only a colour; every call makes a new material named after the field, so two
// fields with equal colours still get separate materials.
std::shared_ptr<Platform::Material> ReadMaterial(Platform::FieldReader& fields, std::string_view name) {
    Platform::Color color;
    fields.Read(name, color);
    auto material = std::make_shared<Platform::Material>(Platform::ShaderKind::Lit, std::string(name));
    material->SetColor(color);
    return material;
}

// Adds to the list without clearing it, so several parts can be gathered into one; a null part
// adds nothing.
void CollectRenderers(Transform* part, std::vector<Platform::ObjectRef<Platform::MeshRenderer>>& renderers) {
    if (part == nullptr) return;
    for (Platform::MeshRenderer* renderer : part->gameObject().GetComponentsInChildren<Platform::MeshRenderer>(true))
        renderers.emplace_back(*renderer);
}

void ShowMaterial(const std::vector<Platform::ObjectRef<Platform::MeshRenderer>>& renderers,
                  const std::shared_ptr<Platform::Material>& material) {
    for (const auto& renderer : renderers)
        if (Platform::MeshRenderer* live = renderer.get()) live->SetSharedMaterial(material);
}

} // namespace

// Static, so nothing calls the base loader by itself: each level of the hierarchy has to pass the
// reader on to its parent.
void SinglePartObstacleView::LoadFields(SinglePartObstacleView& view, Platform::FieldReader& fields) {
    ObstacleView::LoadFields(view, fields);
    fields.ReadReference("_obstacle", view._obstacle);
}

Transform& SinglePartObstacleView::Part() const { return RequirePart(_obstacle, *this, ObstacleType, "_obstacle"); }

void TwoPartObstacleView::LoadFields(TwoPartObstacleView& view, Platform::FieldReader& fields) {
    ObstacleView::LoadFields(view, fields);
    fields.ReadReference("_left", view._left);
    fields.ReadReference("_right", view._right);
}

Transform& TwoPartObstacleView::LeftPart() const { return RequirePart(_left, *this, ObstacleType, "_left"); }

Transform& TwoPartObstacleView::RightPart() const { return RequirePart(_right, *this, ObstacleType, "_right"); }

void ObstacleView_0::UpdatePosition(float t) {
    const float yaw = FullTurn * t;
    SetYaw(Part(), IsInverted() ? -yaw : yaw);
}

void ObstacleView_1::UpdatePosition(float t) {
    // The slide starts at -2.5 for t = 0, crosses 0 at t = 0.25 and reaches 2.5 at t = 0.5 before
    // returning.
    const float x = Lerp(-OffsetX, OffsetX, Triangle(t));
    SetLocalX(Part(), IsInverted() ? -x : x);
}

void ObstacleView_1::Update() {
    _spin = AdvanceSpin(_spin, RotationSpeed);
    SetYaw(Part(), _spin);
}

void ObstacleView_2::UpdatePosition(float t) {
    // At t = 0 the wave is 0 and the angle -90, which the upright case negates to 90; both cases
    // hang at 0 when t = 0.25.
    const float angle = -MaxAngle + 2.0f * MaxAngle * Triangle(t);
    SetZRotation(Part(), IsInverted() ? angle : -angle);
}

void ObstacleView_3::UpdatePosition(float t) {
    // Left and right yaw add up to 90 in both cases, so the bars counter-rotate: at t = 0.25 they
    // stand at 180 and -90, or inverted at 90 and 0.
    const float r = FullTurn * t;
    if (IsInverted()) {
        SetYaw(RightPart(), QuarterTurn - r);
        SetYaw(LeftPart(), r);
    } else {
        SetYaw(RightPart(), -r);
        SetYaw(LeftPart(), r + QuarterTurn);
    }
}

void ObstacleView_4::Awake() {
    ObstacleView::Awake();
    // Emptied first so that waking again does not list a renderer twice. Left() and Right() are
    // used rather than the throwing accessors, so a missing part is tolerated here.
    _obstacleRenderers.clear();
    _buttonRenderers.clear();
    CollectRenderers(Left(), _obstacleRenderers);
    CollectRenderers(Right(), _obstacleRenderers);
    if (Components::TriggerComponent* button = Button()) CollectRenderers(&button->transform(), _buttonRenderers);
}

void ObstacleView_4::SetEnabled(bool value) {
    // The base call has to come first: ShowMaterials picks by IsEnabled(), which would otherwise
    // still give the old state.
    ObstacleView::SetEnabled(value);
    ShowMaterials();
}

void ObstacleView_4::ShowMaterials() {
    ShowMaterial(_obstacleRenderers, IsEnabled() ? _obstacleNormalMaterial : _obstacleDisabledMaterial);
    ShowMaterial(_buttonRenderers, IsEnabled() ? _buttonNormalMaterial : _buttonDisabledMaterial);
}

// Armed, the angle follows t alone: t = 0.25 gives 52.5. Disarmed, t is ignored and each call
// keeps nine tenths of the last angle, 90 to 81 to 72.9, so the sinking speed depends on how often
// this is called.
void ObstacleView_4::UpdatePosition(float t) {
    if (IsEnabled())
        SetWingAngle(Lerp(OpenAngle, ClosedAngle, Triangle(t)));
    else
        SetWingAngle(Lerp(_angle, 0.0f, SinkRate));
}

// Remembers the angle so that a gate disarmed in mid-swing sinks from where its wings are.
void ObstacleView_4::SetWingAngle(float angle) {
    _angle = angle;
    SetZRotation(LeftPart(), angle);
    SetZRotation(RightPart(), angle);
}

// The renderers hold only the set shown now. Adding all four keeps the other set in step when a
// caller changes the materials and the gate is switched later.
std::vector<std::shared_ptr<Platform::Material>> ObstacleView_4::SharedMaterials() const {
    std::vector<std::shared_ptr<Platform::Material>> materials = ObstacleView::SharedMaterials();
    for (const auto& material :
         {_obstacleNormalMaterial, _obstacleDisabledMaterial, _buttonNormalMaterial, _buttonDisabledMaterial})
        if (material && std::find(materials.begin(), materials.end(), material) == materials.end())
            materials.push_back(material);
    return materials;
}

void ObstacleView_4::LoadFields(ObstacleView_4& view, Platform::FieldReader& fields) {
    TwoPartObstacleView::LoadFields(view, fields);
    view._obstacleNormalMaterial = ReadMaterial(fields, "_obstacleNormalMaterial");
    view._obstacleDisabledMaterial = ReadMaterial(fields, "_obstacleDisabledMaterial");
    view._buttonNormalMaterial = ReadMaterial(fields, "_buttonNormalMaterial");
    view._buttonDisabledMaterial = ReadMaterial(fields, "_buttonDisabledMaterial");
}

void ObstacleView_5::UpdatePosition(float t) {
    // Since 30 - a maps the range -60 to 90 onto itself, both hammers sweep the same arc in
    // opposite directions: 90 and -60 at t = 0, both 15 at t = 0.25.
    const float a = MinAngle + (MaxAngle - MinAngle) * Triangle(t);
    if (IsInverted()) {
        SetZRotation(LeftPart(), a);
        SetZRotation(RightPart(), MirrorAngle - a);
    } else {
        SetZRotation(LeftPart(), MirrorAngle - a);
        SetZRotation(RightPart(), a);
    }
}

void ObstacleView_6::UpdatePosition(float t) {
    const float yaw = FullTurn * t;
    SetYaw(Part(), IsInverted() ? -yaw : yaw);
}

// Replaces the base version without calling it, so no arrow is mirrored by scale. Both arrows are
// set on every call, which hides the one for the other direction.
void ObstacleView_7::ShowTutorialArrows(bool isTutorialMode) {
    SetArrowShown(TutorialArrow(), isTutorialMode && !IsInverted());
    SetArrowShown(_tutorialArrowForward.get(), isTutorialMode && IsInverted());
}

void ObstacleView_7::UpdatePosition(float t) {
    // The two x values are always opposite and never cross the middle: upright, the saws go from
    // 0.35 and -0.35 at t = 0 to 3.25 and -3.25 at t = 0.5.
    const float v = Lerp(-ShiftX, ShiftX, Triangle(t));
    if (IsInverted()) {
        SetLocalX(LeftPart(), -v + OffsetX);
        SetLocalX(RightPart(), v - OffsetX);
    } else {
        SetLocalX(LeftPart(), v + OffsetX);
        SetLocalX(RightPart(), -v - OffsetX);
    }
}

void ObstacleView_7::Update() {
    _spin = AdvanceSpin(_spin, RotationSpeed);
    SetYaw(LeftPart(), _spin);
    SetYaw(RightPart(), -_spin);
}

void ObstacleView_7::LoadFields(ObstacleView_7& view, Platform::FieldReader& fields) {
    TwoPartObstacleView::LoadFields(view, fields);
    fields.ReadReference("_tutorialArrowForward", view._tutorialArrowForward);
}

} // namespace Game::Views::Gameplay

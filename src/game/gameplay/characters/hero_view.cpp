/*
 * Turns requests for scale, colour, position and effects into changes on a physics body, a
 * renderer and an animated model. Awake gives the view a material of its own and records the start
 * values that ResetState writes back, so it has to run first. SetScale stores a target that Update
 * approaches frame by frame, while LateUpdate derives the lean from the sideways movement and puts
 * the crown anchor on the posed head. Flashes and blends are routines that write the own material,
 * and _showsOwnMaterial decides whether the renderer's tint follows it.
 */
#include "game/gameplay/characters/hero_view.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/geometry/rigid_body_extension.h"
#include "framework/tweens/tweener.h"
#include "game/foundation/constants/triggers.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Game::Views::Gameplay {

namespace {

namespace Body = Plugins::Tavix::Extensions::RigidBodyExtension;

constexpr std::string_view ClampProperty = "_Clamp";
constexpr std::string_view RimIntensityProperty = "_RimIntensity";
/// Closer than this to the target scale the smoothing snaps to it instead of creeping on.
constexpr float ScaleSnapDistance = 1e-4f;
/// Sideways distances below this give no facing direction.
constexpr float MinLookDistance = 1e-5f;

Platform::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

} // namespace

// Copies the references and tuning values and leaves the run state at its defaults: _material
// stays null until the copy's own Awake makes one, so two heroes do not share an instance. A new
// template field has to be added to this list too, or copies fall back to its default.
HeroView::HeroView(const HeroView& other)
    : Cloneable(other), _rigidbody(other._rigidbody), _renderer(other._renderer), _leanTransform(other._leanTransform),
      _crown(other._crown), _crownTransform(other._crownTransform), _upgradeFx(other._upgradeFx), _lavaFx(other._lavaFx),
      _changeColorEffects(other._changeColorEffects), _collectEffects(other._collectEffects),
      _scaleLerpSpeed(other._scaleLerpSpeed), _scaleTweenTime(other._scaleTweenTime), _maxLeanAngle(other._maxLeanAngle),
      _leanSpeedForMaxAngle(other._leanSpeedForMaxAngle), _leanLerpSpeed(other._leanLerpSpeed) {}

void HeroView::Awake() {
    Platform::RigRenderer& renderer = Renderer("Awake");
    // The copy keeps flashes and blends from showing on other figures drawn with the same shared
    // material.
    auto own = std::make_shared<Platform::Material>(*renderer.sharedMaterial());
    own->name += " (Instance)";
    _material = own;
    renderer.SetSharedMaterial(own);
    _showsOwnMaterial = true;
    // The figure's tint is what the renderer draws as "_Color", so it is the start colour.
    _initialColor = renderer.color();
    // These start values have to be read before ResetState below, which writes them back to the
    // material and the transform.
    _initialClampProperty = _material->GetFloat(ClampProperty);
    _initialRimProperty = _material->GetFloat(RimIntensityProperty);
    _initialPosition = transform().localPosition();
    _changeColorEffects.Resolve(*this);
    _collectEffects.Resolve(*this);
    if (Platform::GameObject* crown = _crown.get()) crown->SetActive(false);
    ResetState();
}

Platform::Vector3 HeroView::CrownPosition() const {
    if (Platform::Transform* anchor = _crownTransform.get()) return anchor->position();
    return transform().position();
}

Platform::Vector3 HeroView::Position() const { return Body("Position").transform().position(); }

// Uniform() gives the three axes one value, so z stands for the whole scale. While the hero is
// still growing this is the present size, not _targetScale.
float HeroView::Scale() const { return transform().localScale().z; }

void HeroView::ResetState() {
    // With a custom material shown this reaches the own material but not the tint; ResetMaterial
    // further down then brings the tint into line.
    ApplyColor(_initialColor);
    _currentColor = _initialColor;
    _targetScale = 1.0f;
    transform().SetLocalScale(Uniform(1.0f));
    transform().SetLocalPositionAndRotation(_initialPosition, Platform::Quaternion::identity());
    if (_material) {
        _material->SetFloat(ClampProperty, _initialClampProperty);
        _material->SetFloat(RimIntensityProperty, _initialRimProperty);
    }
    Body("ResetState").SetDetectsTriggers(true);
    if (Platform::GameObject* crown = _crown.get()) crown->SetActive(false);
    if (Platform::Transform* anchor = _crownTransform.get()) anchor->SetLocalScale(Uniform(0.0f));
    PlayAnimation(Constants::Triggers::Restart);
    ResetAnimationTriggers();
    ResetMaterial();
    _leanAngle = 0.0f;
    // Taken after the position was put back, or the next UpdateLean would read the jump to the
    // start as sideways speed and tilt the model.
    _previousX = transform().position().x;
    if (Platform::Transform* model = _leanTransform.get()) model->SetLocalRotation(Platform::Quaternion::identity());
    StopLavaFx();
}

void HeroView::ResetMaterial() {
    if (!_material) return;
    Platform::RigRenderer& renderer = Renderer("ResetMaterial");
    renderer.SetSharedMaterial(_material);
    // The tint may still hold a custom material's colour, and ApplyColor leaves it alone while one
    // is shown, so it is taken afresh from the own material.
    renderer.SetColor(_material->color());
    _showsOwnMaterial = true;
}

void HeroView::SetCustomMaterial(std::shared_ptr<Platform::Material> material) {
    if (!material) {
        ResetMaterial();
        return;
    }
    Platform::RigRenderer& renderer = Renderer("SetCustomMaterial");
    // The colour has to be read before the next line moves the pointer away.
    renderer.SetColor(material->color());
    renderer.SetSharedMaterial(std::move(material));
    _showsOwnMaterial = false;
}

void HeroView::PlayChangeColorFx(Constants::ColorType color) { PlayColorEffect(_changeColorEffects, color); }

void HeroView::PlayCollectMobFx(Constants::ColorType color) { PlayColorEffect(_collectEffects, color); }

void HeroView::PlayColorEffect(const EffectList& effects, Constants::ColorType color) {
    const auto index = static_cast<std::size_t>(color);
    // The colour's numeric value is the index into the list; where At gives null, nothing is
    // played.
    if (const EffectRef* effect = effects.At(index)) PlayEffect(*effect);
}

void HeroView::PlayLavaFx() { PlayEffect(_lavaFx); }

void HeroView::StopLavaFx() { StopEffect(_lavaFx); }

void HeroView::PlayUpgradeFX() { PlayEffect(_upgradeFx); }

void HeroView::DisableCollides() { Body("DisableCollides").SetDetectsTriggers(false); }

void HeroView::SetScale(float scale, bool immediate) {
    const std::optional<float> usable = UsableScale(scale, "HeroView.SetScale");
    if (!usable) return;
    _targetScale = *usable;
    // Update then finds the scale equal to the target and does nothing.
    if (immediate) transform().SetLocalScale(Uniform(_targetScale));
}

// f = 3s² − 2s³ of the clamped speed, applied per frame: the default 0.75 covers 84.375 % of the
// remaining distance each frame.
void HeroView::Update() {
    // Growing from 1 to 2 at the default speed gives 1.84375 after one frame and about 1.9756
    // after two; in the fifth the rest is about 0.00009, below ScaleSnapDistance, and the scale
    // becomes exactly 2. The exact comparison below relies on that snap to end the smoothing. The
    // steps count frames, not seconds, and a speed of 0 or less gives factor 0.
    const float current = transform().localScale().x;
    if (current == _targetScale) return;
    const float s = Platform::Mathf::Clamp01(_scaleLerpSpeed);
    const float factor = 3.0f * s * s - 2.0f * s * s * s;
    float next = current + (_targetScale - current) * factor;
    if (std::fabs(_targetScale - next) < ScaleSnapDistance) next = _targetScale;
    transform().SetLocalScale(Uniform(next));
}

void HeroView::LateUpdate() {
    UpdateLean();
    UpdateCrownAnchor();
}

// The model rolls into the sideways movement of the body, smoothed, and straightens when it stops.
void HeroView::UpdateLean() {
    const float x = transform().position().x;
    const float dt = Platform::Time::deltaTime();
    const float moved = x - _previousX;
    // Stored before the early return, so that movement during a skipped frame is not added to the
    // next frame's speed.
    _previousX = x;
    Platform::Transform* model = _leanTransform.get();
    if (!model || !(dt > 0.0f) || !(_leanSpeedForMaxAngle > 0.0f)) return;
    // With the default fields, moving 0.06 units to +x in 0.02 s is 3 units per second, half of
    // the 6 for full lean, so the target is -6 degrees. The smoothing factor is 0.02 * 10 = 0.2,
    // which takes the lean from 0 to -1.2 in this frame. Frames longer than 0.1 s clamp the factor
    // to 1, so the lean cannot overshoot.
    const float sideways = Platform::Mathf::Clamp(moved / dt / _leanSpeedForMaxAngle, -1.0f, 1.0f);
    const float target = -sideways * _maxLeanAngle;
    _leanAngle += (target - _leanAngle) * Platform::Mathf::Clamp01(dt * _leanLerpSpeed);
    model->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, _leanAngle));
}

void HeroView::UpdateCrownAnchor() {
    Platform::Transform* anchor = _crownTransform.get();
    Platform::AnimatorComponent* animator = AnimatorComponent();
    if (!anchor || !animator) return;
    // Without a pose or a matching joint the anchor stays where it was.
    if (auto top = _crownAnchor.WorldPosition(*animator)) anchor->SetPosition(*top);
}

Platform::Routine HeroView::PlayIncreaseScaleFX() { return Flash(IncreaseFlashClamp, IncreaseFlashRim, false); }

Platform::Routine HeroView::PlayDecreaseScaleFX(bool colorTween) {
    return Flash(DecreaseFlashClamp, DecreaseFlashRim, colorTween);
}

Platform::Routine HeroView::Flash(float clamp, float rim, bool grey) {
    // The start colour is fixed when the routine is created. Without grey it equals the colour the
    // hero is heading to, so the flash shows in the clamp and rim values alone.
    const Platform::Color start = grey ? FlashGrey : _currentColor;
    return Tavix::Animation::Tweener::Tween(_scaleTweenTime, [this, clamp, rim, start](float v) {
        if (!_material) return;
        _material->SetFloat(ClampProperty, clamp + (_initialClampProperty - clamp) * v);
        _material->SetFloat(RimIntensityProperty, rim + (_initialRimProperty - rim) * v);
        // _currentColor is read anew at each step, so a BlendColor called during the flash changes
        // the colour it ends on.
        ApplyColor(Platform::Color::Lerp(start, _currentColor, v));
    });
}

Platform::Routine HeroView::BlendColor(Platform::Color color, float tweenTime) {
    // Starts from the colour on the material, not from _currentColor, so a blend begun halfway
    // through another continues without a jump. The new target is stored at once, before the
    // routine has taken a step, and TargetColor() reports it from then on.
    const Platform::Color source = CurrentMaterialColor();
    _currentColor = color;
    return Tavix::Animation::Tweener::Tween(
        tweenTime, [this, source, color](float v) { ApplyColor(Platform::Color::Lerp(source, color, v)); });
}

Platform::Color HeroView::CurrentMaterialColor() const { return _material ? _material->color() : _initialColor; }

// The figure's tint overrides "_Color" when drawn, so it follows the own material while that is
// shown; a custom material keeps its own colour.
void HeroView::ApplyColor(Platform::Color color) {
    if (!_material) return;
    _material->SetColor(color);
    if (_showsOwnMaterial) Renderer("ApplyColor").SetColor(color);
}

// Before "::" the compiler looks up namespaces and types only, so Body:: is the alias from the top
// of the file, while Body("...") is the member function that returns the rigid body or throws.
void HeroView::MoveZ(float delta) { Body::AddZ(Body("MoveZ"), delta); }
void HeroView::SetPositionX(float x) { Body::SetX(Body("SetPositionX"), x); }
void HeroView::SetPositionY(float y) { Body::SetY(Body("SetPositionY"), y); }
void HeroView::SetPositionZ(float z) { Body::SetZ(Body("SetPositionZ"), z); }
void HeroView::SetPosition(Platform::Vector3 position) { Body("SetPosition").transform().SetPosition(position); }

void HeroView::LookAt(Platform::Vector3 point) {
    Platform::Rigidbody& body = Body("LookAt");
    const Platform::Vector3 from = body.transform().position();
    const float dx = point.x - from.x;
    const float dz = point.z - from.z;
    // Compares squares, which saves the root. A point straight above or below the hero keeps his
    // present heading; atan2(0, 0) would turn him to 0 degrees.
    if (dx * dx + dz * dz < MinLookDistance * MinLookDistance) return;
    // With dx as the first argument the angle counts from +z towards +x: a point straight along +z
    // gives 0, one along +x gives 90.
    Body::SetRotationY(body, std::atan2(dx, dz) * Platform::Mathf::Rad2Deg);
}

void HeroView::SetRotationY(float degrees) { Body::SetRotationY(Body("SetRotationY"), degrees); }
float HeroView::GetRotationY() const { return Body::GetRotationY(Body("GetRotationY")); }

// The caller passes its own name, so the exception tells which operation met the empty reference
// and on which object.
Platform::RigRenderer& HeroView::Renderer(const char* operation) const {
    if (Platform::RigRenderer* renderer = _renderer.get()) return *renderer;
    throw std::logic_error(std::string("HeroView.") + operation + " on '" + gameObject().name() +
                           "': the view has no renderer; set \"_renderer\" to the model's RigRenderer.");
}

Platform::Rigidbody& HeroView::Body(const char* operation) const {
    if (Platform::Rigidbody* body = _rigidbody.get()) return *body;
    throw std::logic_error(std::string("HeroView.") + operation + " on '" + gameObject().name() +
                           "': the view has no body; set \"_rigidbody\" to the object carrying the hero's Rigidbody.");
}

void HeroView::LoadFields(HeroView& view, Platform::FieldReader& fields) {
    CharacterBaseView::LoadFields(view, fields);
    fields.ReadReference("_rigidbody", view._rigidbody);
    fields.ReadReference("_renderer", view._renderer);
    fields.ReadReference("_leanTransform", view._leanTransform);
    fields.ReadReference("_crown", view._crown);
    fields.ReadReference("_crownTransform", view._crownTransform);
    fields.ReadReference("_upgradeFx", view._upgradeFx);
    fields.ReadReference("_lavaFx", view._lavaFx);
    view._changeColorEffects.Read(fields, "_changeColorEffects");
    view._collectEffects.Read(fields, "_collectEffects");
    fields.ReadOptional("_scaleLerpSpeed", view._scaleLerpSpeed);
    fields.ReadOptional("_scaleTweenTime", view._scaleTweenTime);
    fields.ReadOptional("_maxLeanAngle", view._maxLeanAngle);
    fields.ReadOptional("_leanSpeedForMaxAngle", view._leanSpeedForMaxAngle);
    fields.ReadOptional("_leanLerpSpeed", view._leanLerpSpeed);
    // The negated form also rejects NaN, for which each comparison is false. _leanSpeedForMaxAngle
    // must not be 0 because UpdateLean divides by it; _scaleLerpSpeed needs no check here since
    // Update clamps it to 0..1.
    if (!(view._scaleTweenTime >= 0.0f)) fields.Fail("_scaleTweenTime", "must be >= 0");
    if (!(view._leanSpeedForMaxAngle > 0.0f)) fields.Fail("_leanSpeedForMaxAngle", "must be > 0");
    if (!(view._leanLerpSpeed >= 0.0f)) fields.Fail("_leanLerpSpeed", "must be >= 0");
}

} // namespace Game::Views::Gameplay

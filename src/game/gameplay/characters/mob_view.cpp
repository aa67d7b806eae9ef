/*
 * Switches a mob between its three models and runs its collection. Two request flags feed
 * UpdateState, which picks the model to show and hands it to ShowOnly. A hero contact or
 * RageCollect raises TriggerEnter with the mob itself, and the sequence started by
 * PlayCollapseAnimation then plays the collapse and hides the model. ResetState undoes all of this
 * from the stored position and colour, so Awake or Initialize has to record those first.
 */
#include "game/gameplay/characters/mob_view.h"

#include <stdexcept>
#include <string>

#include "game/foundation/constants/tags.h"
#include "platform/random.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Views::Gameplay {

// The request flags, the shown state, the collapse mode and the sequence handle are left out, so a
// copy begins with their defaults even when its source is mid-collapse.
MobView::MobView(const MobView& other)
    : Cloneable(other), Color(other.Color), _staticModel(other._staticModel), _animation(other._animation),
      _animatedRenderer(other._animatedRenderer), _highPolyRenderer(other._highPolyRenderer),
      _lowPolyRenderer(other._lowPolyRenderer), _minAnimationSpeed(other._minAnimationSpeed),
      _maxAnimationSpeed(other._maxAnimationSpeed), _initialPosition(other._initialPosition),
      _initialColorValue(other._initialColorValue), _initialColor(other._initialColor) {}

void MobView::Awake() {
    // A random speed within the configured range keeps a crowd of mobs from idling in step; with
    // 0.8 and 1.2 one mob may play at 0.9 and its neighbour at 1.1.
    if (Platform::ClipPlayback* idle = Clips("Awake").State(IdleAnimation))
        idle->speed = Platform::Random::Global().NextFloat(_minAnimationSpeed, _maxAnimationSpeed);
    _state = State::LowPoly;
    // Called directly because UpdateState returns early when the state already matches, and the
    // renderers may still be enabled as the template left them.
    ShowOnly(State::LowPoly);
    // Must precede ResetState, which moves the mob to this stored position.
    _initialPosition = transform().position();
    ResetState();
}

void MobView::OnDestroy() { TriggerEnter.Clear(); }

bool MobView::IsCollapsing() const { return !_collapse.HasEnded(); }

// Place the mob before calling this: the position it has now replaces the one stored by Awake and
// is where later resets return it.
void MobView::Initialize(Constants::ColorType color, Platform::Color colorValue) {
    Color = color;
    _initialColor = color;
    _initialColorValue = colorValue;
    _initialPosition = transform().position();
    SetModelColor(colorValue);
}

void MobView::ResetState() {
    // Stopped before the flags are cleared; a sequence left waiting would resume later and switch
    // off the animated renderer of a mob already back in play.
    if (!_collapse.HasEnded()) StopCoroutine(_collapse);
    _collapse = {};
    IsCollapseMode = false;
    _isAnimationEnabled = false;
    _isHighPolyEnabled = false;
    UpdateState();
    ResetClips();
    ResetPosition();
    ResetColor();
}

void MobView::ResetPosition() { transform().SetPosition(_initialPosition); }

void MobView::ResetColor() {
    Color = _initialColor;
    SetModelColor(_initialColorValue);
}

// The initial colour and its value stay untouched, which is what lets ResetColor undo the rage
// colour.
void MobView::SetRageColor(Constants::ColorType color, Platform::Color colorValue) {
    Color = color;
    SetModelColor(colorValue);
}

// Skips the checks of OnTriggerEnter, so it raises the signal even in collapse mode; the caller
// has to avoid collecting a mob twice.
void MobView::RageCollect() { TriggerEnter.Invoke(this); }

// The static models take the colour through their property blocks, so every mob keeps sharing
// one material and the crowd draws instanced; the animated model's tint is its own override too.
void MobView::SetModelColor(Platform::Color color) {
    // Unset renderer references are skipped, so a template may leave out a model; the missing clip
    // player, by contrast, makes Clips throw.
    if (Platform::RigRenderer* animated = _animatedRenderer.get()) animated->SetColor(color);
    const Platform::PropertyId property = Platform::ShaderProperty::ToId(ColorProperty);
    if (Platform::MeshRenderer* high = _highPolyRenderer.get()) high->propertyBlock().SetColor(property, color);
    if (Platform::MeshRenderer* low = _lowPolyRenderer.get()) low->propertyBlock().SetColor(property, color);
}

void MobView::SetAnimationEnabled(bool enabled) {
    _isAnimationEnabled = enabled;
    UpdateState();
    Platform::ClipPlayerComponent& clips = Clips("SetAnimationEnabled");
    // The rewind happens on disabling too, and Play replaces the collapse clip that ResetClips
    // left selected.
    if (Platform::ClipPlayback* idle = clips.State(IdleAnimation)) idle->time = 0.0f;
    clips.Play(IdleAnimation);
}

void MobView::SetHighPolyEnabled(bool enabled) {
    _isHighPolyEnabled = enabled;
    UpdateState();
}

void MobView::UpdateState() {
    // The animation request outranks the high-detail one. With both flags set the mob is Animated,
    // and dropping the animation request then gives HighPoly, not LowPoly.
    const State wanted = _isAnimationEnabled ? State::Animated : _isHighPolyEnabled ? State::HighPoly : State::LowPoly;
    if (_state == wanted) return;
    ShowOnly(wanted);
    _state = wanted;
}

// The animated model's clip player advances only while its model is shown.
void MobView::ShowOnly(State state) {
    if (Platform::RigRenderer* animated = _animatedRenderer.get()) animated->SetEnabled(state == State::Animated);
    if (Platform::ClipPlayerComponent* clips = _animation.get()) clips->SetEnabled(state == State::Animated);
    if (Platform::MeshRenderer* high = _highPolyRenderer.get()) high->SetEnabled(state == State::HighPoly);
    if (Platform::MeshRenderer* low = _lowPolyRenderer.get()) low->SetEnabled(state == State::LowPoly);
}

// The mob shows the first collapse pose, frozen.
void MobView::ResetClips() {
    Platform::ClipPlayerComponent& clips = Clips("ResetClips");
    if (Platform::ClipPlayback* collapse = clips.State(CollapseAnimation)) {
        collapse->time = 0.0f;
        // Speed 0 holds the pose at time 0, and it stays in the clip's state until
        // CollapseSequence sets it back to 1.
        collapse->speed = 0.0f;
    }
    clips.Play(CollapseAnimation);
}

Platform::SequenceHandle MobView::PlayCollapseAnimation() {
    // A repeated call restarts the collapse; otherwise the earlier sequence would hide the model
    // partway through the new one.
    if (!_collapse.HasEnded()) StopCoroutine(_collapse);
    _collapse = StartCoroutine(CollapseSequence());
    return _collapse;
}

Platform::Routine MobView::CollapseSequence() {
    _isAnimationEnabled = true;
    UpdateState();
    Platform::ClipPlayerComponent& clips = Clips("PlayCollapseAnimation");
    float seconds = 0.0f;
    if (Platform::ClipPlayback* collapse = clips.State(CollapseAnimation)) {
        collapse->time = 0.0f;
        collapse->speed = 1.0f;
        // The wait follows the clip's length at its playback speed: a 0.8 s clip at speed 1 waits
        // 0.8 s. Without the clip it stays 0.
        seconds = collapse->Length() / collapse->speed;
    }
    clips.Play(CollapseAnimation);
    IsCollapseMode = true;
    co_await Platform::WaitForSeconds{seconds};
    // Hides the renderer without touching _state, which remains Animated. ResetState therefore
    // still sees a change to LowPoly and shows that model again.
    if (Platform::RigRenderer* animated = _animatedRenderer.get()) animated->SetEnabled(false);
    ResetClips();
}

void MobView::OnTriggerEnter(Platform::Collider& other) {
    // Collapse mode is tested first, so a mob being collected does not report the hero a second
    // time.
    if (IsCollapseMode || !other.gameObject().CompareTag(Constants::Tags::Hero)) return;
    TriggerEnter.Invoke(this);
}

Platform::ClipPlayerComponent& MobView::Clips(const char* operation) const {
    if (Platform::ClipPlayerComponent* clips = _animation.get()) return *clips;
    throw std::logic_error(std::string("MobView.") + operation + " on '" + gameObject().name() +
                           "': the view has no clips; set \"_animation\" to the animated model's ClipPlayer.");
}

void MobView::LoadFields(MobView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_staticModel", view._staticModel);
    fields.ReadReference("_animation", view._animation);
    fields.ReadReference("_animatedRenderer", view._animatedRenderer);
    fields.ReadReference("_highPolyRenderer", view._highPolyRenderer);
    fields.ReadReference("_lowPolyRenderer", view._lowPolyRenderer);
    fields.Read("_minAnimationSpeed", view._minAnimationSpeed);
    fields.Read("_maxAnimationSpeed", view._maxAnimationSpeed);
    // The negated comparisons also reject NaN, which would pass a plain "<= 0" test.
    if (!(view._minAnimationSpeed > 0.0f)) fields.Fail("_minAnimationSpeed", "must be > 0");
    if (!(view._maxAnimationSpeed >= view._minAnimationSpeed))
        fields.Fail("_maxAnimationSpeed", "must be >= _minAnimationSpeed (" + std::to_string(view._minAnimationSpeed) + ")");
}

} // namespace Game::Views::Gameplay

/*
 * Shows one of two hints, fades the panel that holds them and moves the hand every frame. Show and
 * Hide set _type and _fadingOut, Fade drives the alpha, and Update animates whichever type is
 * current. The type is kept until a fade-out has ended, so the hand goes on moving while it fades.
 * Both directions share the handle _fade, so a new fade replaces the running one.
 */
#include "game/hud/tutorial/tutorial_view.h"

#include <cmath>

#include "framework/tweens/tweener.h"
#include "platform/math/vector2.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

// Measured in finger amplitudes: with an amplitude of 8 the tapping motion is centred on -4.
constexpr float TappingFingerOffset = -0.5f;

} // namespace

// The current type and the fade state are not copied, so a copy of a view that is showing a hint
// starts hidden.
TutorialView::TutorialView(const TutorialView& other)
    : Cloneable(other),
      _showTime(other._showTime),
      _movingSpeed(other._movingSpeed),
      _movingAmplitude(other._movingAmplitude),
      _tappingSpeed(other._tappingSpeed),
      _tappingFingerAmplitude(other._tappingFingerAmplitude),
      _tappingPointAmplitude(other._tappingPointAmplitude),
      _paths(other._paths) {}

void TutorialView::LoadFields(TutorialView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    Paths& paths = view._paths;
    fields.Read("_canvasGroup", paths.canvasGroup);
    fields.Read("_fingerMoving", paths.fingerMoving);
    fields.Read("_fingerMovingHand", paths.fingerMovingHand);
    fields.Read("_fastTapping", paths.fastTapping);
    fields.Read("_fastTappingHand", paths.fastTappingHand);
    fields.Read("_tapPoint", paths.tapPoint);
    fields.ReadOptional("_showTime", view._showTime);
    // The negated test also catches NaN. The speeds and amplitudes below are not limited: 0 stops
    // a motion and a negative value mirrors it.
    if (!(view._showTime >= 0.0f)) fields.Fail("_showTime", "must be >= 0 (seconds)");
    fields.ReadOptional("_movingSpeed", view._movingSpeed);
    fields.ReadOptional("_movingAmplitude", view._movingAmplitude);
    fields.ReadOptional("_tappingSpeed", view._tappingSpeed);
    fields.ReadOptional("_tappingFingerAmplitude", view._tappingFingerAmplitude);
    fields.ReadOptional("_tappingPointAmplitude", view._tappingPointAmplitude);
}

void TutorialView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<TutorialView>(TemplateTypeName, &TutorialView::LoadFields);
}

TutorialView::Parts TutorialView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    const auto node = [&](const std::string& path, const char* field) {
        return &Components::RequireNode(root, path, source, field);
    };
    Parts parts;
    parts.canvasGroup = &Components::RequireWidget<Platform::Ui::CanvasGroup>(root, _paths.canvasGroup, source,
                                                                               "_canvasGroup", "CanvasGroup");
    parts.fingerMoving = node(_paths.fingerMoving, "_fingerMoving");
    parts.fingerMovingHand = node(_paths.fingerMovingHand, "_fingerMovingHand");
    parts.fastTapping = node(_paths.fastTapping, "_fastTapping");
    parts.fastTappingHand = node(_paths.fastTappingHand, "_fastTappingHand");
    parts.tapPoint = node(_paths.tapPoint, "_tapPoint");
    return parts;
}

void TutorialView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void TutorialView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _parts = FindParts(root, source);
    // Matches the starting type None, and gives the first fade-in its starting alpha of 0.
    _parts.canvasGroup->SetAlpha(0.0f);
    _parts.canvasGroup->node().SetActive(false);
}

void TutorialView::ShowMovingTutorial() { Show(TutorialType::FingerMoving); }

void TutorialView::ShowFastTapTutorial() { Show(TutorialType::FastTapping); }

void TutorialView::Show(TutorialType type) {
    if (!HasParts()) return;
    // Must be read before _type changes, because IsShown() depends on it.
    const bool wasShown = IsShown();
    _type = type;
    _parts.fingerMoving->SetActive(type == TutorialType::FingerMoving);
    _parts.fastTapping->SetActive(type == TutorialType::FastTapping);
    // The panel is already visible or fading in, so switching the group is enough and a running
    // fade-in carries on.
    if (wasShown) return;
    // A fade-out left running would end by setting the type to None and hiding the panel under the
    // new hint.
    StopCoroutine(_fade);
    _fadingOut = false;
    _parts.canvasGroup->node().SetActive(true);
    _fade = StartCoroutine(Fade(1.0f));
}

void TutorialView::Hide() {
    if (!HasParts() || !IsShown()) return;
    StopCoroutine(_fade);
    _fadingOut = true;
    _fade = StartCoroutine(Fade(0.0f));
}

Platform::Routine TutorialView::Fade(float target) {
    // Starting from the current alpha avoids a jump when a fade is interrupted. A fade-out that
    // begins at 0.4 is at 0.2 when progress is 0.5, and still takes the whole show time.
    const float start = _parts.canvasGroup->alpha();
    co_await Tavix::Animation::Tweener::Tween(_showTime, [this, start, target](float progress) {
        if (HasParts()) _parts.canvasGroup->SetAlpha(start + (target - start) * progress);
    });
    // Only a completed fade-out goes on to reset the state and switch the panel off; a fade-in
    // ends here.
    if (target > 0.0f || !HasParts()) co_return;
    _fadingOut = false;
    _type = TutorialType::None;
    _parts.canvasGroup->node().SetActive(false);
}

void TutorialView::Update() {
    if (_type == TutorialType::None || !HasParts()) return;
    // The phase comes from the game clock and not from the moment of showing, so a hint may appear
    // in the middle of its swing.
    const float t = static_cast<float>(Platform::Time::time());
    if (_type == TutorialType::FingerMoving) {
        Platform::Ui::Node& hand = *_parts.fingerMovingHand;
        // With the default values the hand swings between -200 and 200, about once every 1.26
        // seconds (2π / 5).
        hand.SetAnchoredPosition({std::sin(t * _movingSpeed) * _movingAmplitude, hand.anchoredPosition().y});
        return;
    }
    const float a = std::sin(t * _tappingSpeed);
    // With the default values, a = 1 gives d = 4, the hand at (-4, 4) and a tap point scale of
    // 0.8; a = -1 gives d = -12, the hand at (12, -12) and a scale of 1.2.
    const float d = TappingFingerOffset * _tappingFingerAmplitude + a * _tappingFingerAmplitude;
    _parts.fastTappingHand->SetAnchoredPosition({-d, d});
    const float scale = 1.0f - a * _tappingPointAmplitude;
    _parts.tapPoint->SetLocalScale({scale, scale});
}

} // namespace Game::Views::Canvas

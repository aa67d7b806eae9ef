/*
 * Runs the win popup's document: BindParts keeps pointers to its nodes, and whatever writes to
 * them does nothing while there is no document root. Show activates the popup and fades it in,
 * taking presses only after the fade; Hide stops every coroutine and restores the hidden state
 * BindParts set up. The fade, the hat's fill and the counters each have their own handle, so
 * starting one again replaces its earlier run. Button clicks go out as the view's own signals, and
 * Update turns the rays and swings the emoji while the popup is shown.
 */
#include "game/progression/popups/win_popup_view.h"

#include <cmath>

#include "framework/tweens/tweener.h"
#include "framework/values/number_format.h"
#include "framework/values/rounding.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::RequireNode;
using Components::RequireWidget;
using Components::RewardsButton;

namespace {

constexpr const char* CountPrefix = "+";

// Zero reads "+0", which is what a counter shows before its first step.
std::string CountText(std::int32_t value) {
    std::string text(CountPrefix);
    text += std::to_string(value);
    return text;
}

} // namespace

// Only the tuning is copied. Parts, click callbacks and sequence handles start empty, because the
// other view's point into its own document; the copy gets its own in BindParts.
WinPopupView::WinPopupView(const WinPopupView& other)
    : Cloneable(other),
      _showTime(other._showTime),
      _counterTime(other._counterTime),
      _raysRotationSpeed(other._raysRotationSpeed),
      _emojiRotationSpeed(other._emojiRotationSpeed),
      _emojiRotationAngle(other._emojiRotationAngle) {}

// The body runs before any member is destroyed, so the listeners are dropped while the whole view
// still exists.
WinPopupView::~WinPopupView() {
    ClaimMultipliedPressed.Clear();
    ClaimPressed.Clear();
    RewardsTick.Clear();
}

void WinPopupView::LoadFields(WinPopupView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_showTime", view._showTime);
    fields.ReadOptional("_counterTime", view._counterTime);
    fields.ReadOptional("_raysRotationSpeed", view._raysRotationSpeed);
    fields.ReadOptional("_emojiRotationSpeed", view._emojiRotationSpeed);
    fields.ReadOptional("_emojiRotationAngle", view._emojiRotationAngle);
    // Written as a negated >= so that NaN fails too; a plain "< 0" would let it through. Zero is
    // accepted.
    if (!(view._showTime >= 0.0f)) fields.Fail("_showTime", "must be >= 0 (seconds)");
    if (!(view._counterTime >= 0.0f)) fields.Fail("_counterTime", "must be >= 0 (seconds)");
}

void WinPopupView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<WinPopupView>(TemplateTypeName, &WinPopupView::LoadFields);
}

// Shared by CheckParts and BindParts, so a check covers exactly the paths and widget types that
// binding needs. The pointers are taken from references, hence none is null in the Parts returned.
WinPopupView::Parts WinPopupView::FindParts(Platform::Ui::Node& root, std::string_view source) {
    const auto node = [&](const char* path) { return &RequireNode(root, path, source, path); };
    const auto text = [&](const char* path) {
        return &RequireWidget<Platform::Ui::Text>(root, path, source, path, "Text");
    };
    const auto image = [&](const char* path) {
        return &RequireWidget<Platform::Ui::Image>(root, path, source, path, "Image");
    };
    Parts parts;
    parts.popup = &RequireWidget<Platform::Ui::CanvasGroup>(root, "Popup", source, "Popup", "CanvasGroup");
    parts.rays = node("Popup/Rays");
    parts.emoji = node("Popup/Panel/Emoji");
    parts.emojiImage = image("Popup/Panel/Emoji/Image");
    parts.skin = node("Popup/Panel/Skin");
    parts.skinImage = image("Popup/Panel/Skin/Image");
    parts.mobs = node("Popup/Panel/Mobs");
    parts.mobsText = text("Popup/Panel/Mobs/Count");
    parts.gemsText = text("Popup/Panel/Gems/Count");
    parts.multiplierText = text("Popup/Panel/Multiplier/Value");
    parts.claimMultiplied =
        &RequireWidget<RewardsButton>(root, "Popup/ClaimMultiplied", source, "Popup/ClaimMultiplied", "RewardsButton");
    parts.claim = &RequireWidget<RewardsButton>(root, "Popup/Claim", source, "Popup/Claim", "RewardsButton");
    return parts;
}

// Does the lookup only for the failures it can report; the result is dropped and the view keeps
// its state.
void WinPopupView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void WinPopupView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _parts = FindParts(root, source);
    _claimMultipliedClicked = _parts.claimMultiplied->Clicked.AddListener([this] { ClaimMultipliedPressed.Invoke(); });
    _claimClicked = _parts.claim->Clicked.AddListener([this] { ClaimPressed.Invoke(); });
    // The plain claim starts hidden, and Hide puts it back so, leaving the multiplied claim alone
    // until ShowSecondButton.
    _parts.claim->Hide(true);
    _parts.popup->SetAlpha(0.0f);
    _parts.popup->node().SetActive(false);
}

void WinPopupView::OnDestroy() {
    // Written before the base's OnDestroy, while the document root can still be tested and the
    // image reached.
    if (DocumentRoot()) _parts.skinImage->SetMaterialFloat(FillProperty, QuitFill);
    HudDocumentView::OnDestroy();
}

Platform::Vector2 WinPopupView::FirstGemsAnchor() const {
    return DocumentRoot() ? _parts.claimMultiplied->node().screenPosition() : Platform::Vector2::zero();
}

Platform::Vector2 WinPopupView::SecondGemsAnchor() const {
    return DocumentRoot() ? _parts.claim->node().screenPosition() : Platform::Vector2::zero();
}

// True from the start of Show, so also during the fade, when the popup does not take presses yet.
bool WinPopupView::IsShown() const { return DocumentRoot() && _parts.popup->node().activeSelf(); }

void WinPopupView::Show() {
    if (!DocumentRoot()) return;
    _parts.popup->node().SetActive(true);
    // Presses stay off until FadeIn has finished.
    _parts.popup->SetInteractable(false);
    _parts.claimMultiplied->SetActive(true);
    _parts.claimMultiplied->Show();
    // Undoes a DisableCtaButton left from an earlier showing.
    _parts.claimMultiplied->SetEnabled(true);
    _parts.claimMultiplied->RebuildLayout();
    // Two fades at once would both write the alpha.
    StopCoroutine(_fade);
    _fade = StartCoroutine(FadeIn());
}

Platform::Routine WinPopupView::FadeIn() {
    co_await Tavix::Animation::Tweener::Tween(_showTime, [this](float p) { _parts.popup->SetAlpha(p); });
    _parts.popup->SetInteractable(true);
}

void WinPopupView::Hide() {
    if (!DocumentRoot()) return;
    // Must stop everything: a fade left running would raise the alpha and take presses again, and
    // a mobs counter would go on raising RewardsTick behind a hidden popup.
    StopAllCoroutines();
    _parts.popup->SetInteractable(false);
    _parts.popup->SetAlpha(0.0f);
    _parts.popup->node().SetActive(false);
    _parts.claim->Hide(true);
}

void WinPopupView::SetSkinMode(bool skin) {
    if (!DocumentRoot()) return;
    _parts.skin->SetActive(skin);
    _parts.emoji->SetActive(!skin);
}

bool WinPopupView::SetSkinSprite(std::optional<Platform::Ui::Sprite> sprite) {
    if (!DocumentRoot()) return false;
    _parts.skinImage->SetSprite(std::move(sprite));
    return true;
}

void WinPopupView::SetSkinProgress(float progress) {
    if (DocumentRoot()) _parts.skinImage->SetMaterialFloat(FillProperty, progress);
}

// Without a fill value on the material the hat counts as full (1); without a document the answer
// is 0.
float WinPopupView::SkinProgress() const {
    return DocumentRoot() ? _parts.skinImage->MaterialFloat(FillProperty).value_or(1.0f) : 0.0f;
}

// Takes _counterTime, so the fill lasts as long as the counters. From 0.25 to 0.5, the halfway
// step writes 0.375. No root check is needed here, as SetSkinProgress makes it on each step.
void WinPopupView::AnimateSkinProgress(float start, float end) {
    StopCoroutine(_skinFill);
    _skinFill = StartCoroutine(Tavix::Animation::Tweener::Tween(
        _counterTime, [this, start, end](float p) { SetSkinProgress(Platform::Mathf::LerpUnclamped(start, end, p)); }));
}

// Counts from 0 towards the target, rounding target x p. For a target of 10, p = 0.26 gives 3 and
// p = 0.34 gives 3 again, which is skipped. The lambda may hold a reference to `shown` because the
// variable lives in this coroutine's frame, which waits for the tween.
Platform::Routine WinPopupView::CountTo(Platform::Ui::Text* text, std::int32_t target, bool tick) {
    std::int32_t shown = 0;
    text->SetText(CountText(shown));
    co_await Tavix::Animation::Tweener::Tween(_counterTime, [this, text, target, tick, &shown](float p) {
        const std::int32_t value = Tavix::Basics::RoundToInt(static_cast<float>(target) * p);
        // One tick per changed number, not per unit: a large target skips numbers between frames,
        // and a target of 0 never ticks.
        if (value == shown) return;
        shown = value;
        text->SetText(CountText(value));
        if (tick) RewardsTick.Invoke();
    });
}

void WinPopupView::SetMobsAmount(std::int32_t mobs) {
    if (!DocumentRoot()) return;
    StopCoroutine(_mobsCount);
    _mobsCount = StartCoroutine(CountTo(_parts.mobsText, mobs, true));
}

// Passes no tick, so RewardsTick follows the mobs counter alone.
void WinPopupView::SetGemsAmount(std::int32_t gems) {
    if (!DocumentRoot()) return;
    StopCoroutine(_gemsCount);
    _gemsCount = StartCoroutine(CountTo(_parts.gemsText, gems, false));
}

void WinPopupView::SetMultiplier(float multiplier) {
    if (!DocumentRoot()) return;
    StopCoroutine(_multiplierCount);
    Platform::Ui::Text* text = _parts.multiplierText;
    _multiplierCount = StartCoroutine(Tavix::Animation::Tweener::Tween(_counterTime, [text, multiplier](float p) {
        text->SetText(Tavix::Basics::MultiplierLabel(multiplier * p));
    }));
}

// The plain amount comes first in the arguments, though the multiplied button is the first on the
// popup.
void WinPopupView::SetRewards(const std::string& rewards, const std::string& multipliedRewards) {
    if (!DocumentRoot()) return;
    _parts.claimMultiplied->SetRewards(multipliedRewards);
    _parts.claim->SetRewards(rewards);
}

// Switches the row only; a mobs counter already started runs on the view and keeps ticking.
void WinPopupView::SetMobsLayoutEnabled(bool enabled) {
    if (DocumentRoot()) _parts.mobs->SetActive(enabled);
}

void WinPopupView::SetVideoIconEnabled(bool enabled) {
    if (DocumentRoot()) _parts.claimMultiplied->SetIconVisibility(enabled);
}

// Affects the multiplied claim alone, where LockButtons stops the whole popup.
void WinPopupView::DisableCtaButton() {
    if (DocumentRoot()) _parts.claimMultiplied->SetEnabled(false);
}

void WinPopupView::ShowSecondButton() {
    if (!DocumentRoot()) return;
    _parts.claim->SetActive(true);
    _parts.claim->Show();
    _parts.claim->RebuildLayout();
}

void WinPopupView::HideSecondButton() {
    if (DocumentRoot()) _parts.claim->Hide();
}

void WinPopupView::LockButtons() {
    if (DocumentRoot()) _parts.popup->SetInteractable(false);
}

void WinPopupView::UnlockButtons() {
    if (DocumentRoot()) _parts.popup->SetInteractable(true);
}

bool WinPopupView::SetEmojiSprite(std::optional<Platform::Ui::Sprite> sprite) {
    if (!DocumentRoot()) return false;
    // An empty sprite keeps the picture already there, and the call still returns true;
    // SetSkinSprite passes an empty one on to the image.
    if (sprite) _parts.emojiImage->SetSprite(std::move(sprite));
    return true;
}

std::string WinPopupView::MobsText() const { return DocumentRoot() ? _parts.mobsText->text() : std::string(); }
std::string WinPopupView::GemsText() const { return DocumentRoot() ? _parts.gemsText->text() : std::string(); }
std::string WinPopupView::MultiplierText() const {
    return DocumentRoot() ? _parts.multiplierText->text() : std::string();
}

void WinPopupView::Update() {
    if (!IsShown()) return;
    // Adds a step scaled by the frame's length, so the speed does not depend on the frame rate:
    // -25 degrees a second over 0.02 s turns by -0.5.
    _parts.rays->SetLocalRotation(_parts.rays->localRotation() +
                                  Platform::Time::unscaledDeltaTime() * _raysRotationSpeed);
    // Set outright from a sine of the clock, not accumulated, so it stays within the angle on
    // either side: 7 swings between -7 and 7 degrees.
    _parts.emoji->SetLocalRotation(std::sin(static_cast<float>(Platform::Time::time()) * _emojiRotationSpeed) *
                                   _emojiRotationAngle);
}

} // namespace Game::Views::Canvas

/*
 * Fades the popup in, passes its button's clicks on as ContinuePressed and swings the emoji while
 * the popup is visible. BindParts has to find the nodes first; until then Show and Hide do nothing
 * and SetEmojiSprite returns false. Show blocks presses until the fade has finished, and both Show
 * and Hide stop the running fade, so an old one cannot change the popup's alpha or make it
 * interactive later.
 */
#include "game/progression/popups/fail_popup_view.h"

#include <cmath>

#include "framework/tweens/tweener.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

FailPopupView::FailPopupView(const FailPopupView& other)
    : Cloneable(other),
      _showTime(other._showTime),
      _emojiRotationSpeed(other._emojiRotationSpeed),
      _emojiRotationAngle(other._emojiRotationAngle) {}

FailPopupView::~FailPopupView() { ContinuePressed.Clear(); }

void FailPopupView::LoadFields(FailPopupView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_showTime", view._showTime);
    fields.ReadOptional("_emojiRotationSpeed", view._emojiRotationSpeed);
    fields.ReadOptional("_emojiRotationAngle", view._emojiRotationAngle);
    if (!(view._showTime >= 0.0f)) fields.Fail("_showTime", "must be >= 0 (seconds)");
}

void FailPopupView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<FailPopupView>(TemplateTypeName, &FailPopupView::LoadFields);
}

void FailPopupView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    Components::RequireWidget<Platform::Ui::CanvasGroup>(root, "Popup", source, "Popup", "CanvasGroup");
    Components::RequireWidget<Platform::Ui::Image>(root, "Popup/Panel/Emoji", source, "Popup/Panel/Emoji", "Image");
    Components::RequireWidget<Components::TextButton>(root, "Popup/Continue", source, "Popup/Continue", "TextButton");
}

void FailPopupView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    // The lookups below dereference the results of Find without a null test and rely on this
    // check.
    CheckParts(root, source);
    _popup = root.Find("Popup")->GetWidget<Platform::Ui::CanvasGroup>();
    _emoji = root.Find("Popup/Panel/Emoji");
    _continue = root.Find("Popup/Continue")->GetWidget<Components::TextButton>();
    _continueClicked = _continue->Clicked.AddListener([this] { ContinuePressed.Invoke(); });
    _popup->SetAlpha(0.0f);
    _popup->node().SetActive(false);
}

bool FailPopupView::IsShown() const { return _popup && _popup->node().activeSelf(); }

void FailPopupView::Show() {
    if (!_popup) return;
    _popup->node().SetActive(true);
    _popup->SetInteractable(false);
    StopCoroutine(_fade);
    _fade = StartCoroutine(FadeIn());
}

Platform::Routine FailPopupView::FadeIn() {
    co_await Tavix::Animation::Tweener::Tween(_showTime, [this](float p) { _popup->SetAlpha(p); });
    _popup->SetInteractable(true);
}

void FailPopupView::Hide() {
    if (!_popup) return;
    // Stopped before the popup is reset, or the rest of the fade would raise the alpha and turn
    // interaction back on.
    StopCoroutine(_fade);
    _popup->SetInteractable(false);
    _popup->SetAlpha(0.0f);
    _popup->node().SetActive(false);
}

bool FailPopupView::SetEmojiSprite(std::optional<Platform::Ui::Sprite> sprite) {
    if (!_emoji) return false;
    // Without a sprite the present picture stays, yet the result is still true: it tells that the
    // image exists, not that it changed.
    if (sprite) _emoji->GetWidget<Platform::Ui::Image>()->SetSprite(std::move(sprite));
    return true;
}

void FailPopupView::Update() {
    // Also guards _emoji, which BindParts sets together with _popup.
    if (!IsShown()) return;
    // The sine swings between -1 and 1, so the defaults tilt the emoji up to 7 degrees each way,
    // one full swing taking 2 pi / 5, about 1.26 s.
    _emoji->SetLocalRotation(std::sin(static_cast<float>(Platform::Time::time()) * _emojiRotationSpeed) *
                             _emojiRotationAngle);
}

} // namespace Game::Views::Canvas

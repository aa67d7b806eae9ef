/*
 * Plays two effects in the view's document: an emoji that bounces in while it shakes and then
 * fades, and a plus or minus text that pops up as it fades. Both are coroutines made of tweens
 * whose callbacks work from a ratio of the time passed. The caller awaits PlayEmoji and sees to it
 * that runs do not overlap, while ShowText restarts its own sequence. The emoji's image changes
 * only once SetSprites has supplied sprites.
 */
#include "game/hud/feedback/feedback_view.h"

#include <cmath>

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "framework/values/list_ext.h"
#include "platform/math/mathf.h"
#include "platform/random.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::RequireNode;
using Components::RequireWidget;

namespace {

constexpr float Pi = 3.14159265f;

} // namespace

// Copies the template's settings only. The nodes belong to the other view's document, so the copy
// has to bind its own when it wakes and be given its sprites through SetSprites.
FeedbackView::FeedbackView(const FeedbackView& other)
    : Cloneable(other),
      _happySpritePaths(other._happySpritePaths),
      _sadSpritePaths(other._sadSpritePaths),
      _emojiShowTime(other._emojiShowTime),
      _emojiHideTime(other._emojiHideTime),
      _emojiShakeAmplitude(other._emojiShakeAmplitude),
      _emojiShakePiFactor(other._emojiShakePiFactor),
      _textInitScale(other._textInitScale),
      _textShowTime(other._textShowTime),
      _textAlphaPowFactor(other._textAlphaPowFactor) {}

void FeedbackView::LoadFields(FeedbackView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.Read("_happySprites", view._happySpritePaths);
    fields.Read("_sadSprites", view._sadSpritePaths);
    if (view._happySpritePaths.empty()) fields.Fail("_happySprites", "must list at least one sprite (the emoji picks from it)");
    if (view._sadSpritePaths.empty()) fields.Fail("_sadSprites", "must list at least one sprite (the emoji picks from it)");
    fields.ReadOptional("_emojiShowTime", view._emojiShowTime);
    fields.ReadOptional("_emojiHideTime", view._emojiHideTime);
    fields.ReadOptional("_emojiShakeAmplitude", view._emojiShakeAmplitude);
    fields.ReadOptional("_emojiShakePiFactor", view._emojiShakePiFactor);
    fields.ReadOptional("_textInitScale", view._textInitScale);
    fields.ReadOptional("_textShowTime", view._textShowTime);
    fields.ReadOptional("_textAlphaPowFactor", view._textAlphaPowFactor);
    // Written as a negated comparison so that NaN is refused too, since every such comparison with
    // NaN is false. The checks follow all the reads, so they also cover a time left at its
    // default.
    if (!(view._emojiShowTime > 0.0f)) fields.Fail("_emojiShowTime", "must be > 0 (seconds; the shake divides by it)");
    if (!(view._emojiHideTime >= 0.0f)) fields.Fail("_emojiHideTime", "must be >= 0 (seconds)");
    if (!(view._textShowTime > 0.0f)) fields.Fail("_textShowTime", "must be > 0 (seconds; the pop divides by it)");
}

void FeedbackView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<FeedbackView>(TemplateTypeName, &FeedbackView::LoadFields);
}

void FeedbackView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    RequireWidget<Platform::Ui::CanvasGroup>(root, "Emoji", source, "Emoji", "CanvasGroup");
    RequireWidget<Platform::Ui::Image>(root, "Emoji/Inner", source, "Emoji/Inner", "Image");
    RequireWidget<Platform::Ui::CanvasGroup>(root, "Texts", source, "Texts", "CanvasGroup");
    RequireNode(root, "Texts/Plus", source, "Texts/Plus");
    RequireNode(root, "Texts/Minus", source, "Texts/Minus");
}

void FeedbackView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    // Throws on a missing node or widget, so the results of Find and GetWidget below need no null
    // tests. A path changed here has to be changed in CheckParts as well.
    CheckParts(root, source);
    _emoji = root.Find("Emoji");
    _emojiGroup = _emoji->GetWidget<Platform::Ui::CanvasGroup>();
    _emojiInner = root.Find("Emoji/Inner");
    _emojiImage = _emojiInner->GetWidget<Platform::Ui::Image>();
    _texts = root.Find("Texts");
    _textGroup = _texts->GetWidget<Platform::Ui::CanvasGroup>();
    _plus = root.Find("Texts/Plus");
    _minus = root.Find("Texts/Minus");
    // The active flags are the only record of what is showing; IsEmojiShown and IsTextShown read
    // them.
    _emoji->SetActive(false);
    _texts->SetActive(false);
}

void FeedbackView::SetSprites(std::vector<std::optional<Platform::Ui::Sprite>> happy,
                              std::vector<std::optional<Platform::Ui::Sprite>> sad) {
    // The indices are left alone: one that lies past the end of a shorter new list is put back to
    // 0 by NextSprite.
    _happySprites = std::move(happy);
    _sadSprites = std::move(sad);
}

// Goes through the list in order, using each entry once per pass, and shuffles it between passes.
// With three sprites, indices 0, 1 and 2 are dealt in turn; the next call finds 3, shuffles and
// starts again at 0. The last sprite of one pass may come first in the next. An empty list has to
// return early, as no index is valid in it.
std::optional<Platform::Ui::Sprite> FeedbackView::NextSprite(bool happy) {
    auto& list = happy ? _happySprites : _sadSprites;
    std::size_t& index = happy ? _happyIndex : _sadIndex;
    if (list.empty()) return std::nullopt;
    if (index >= list.size()) {
        index = 0;
        Tavix::Basics::Extensions::ListExt::Shuffle(list, Platform::Random::Global());
    }
    return list[index++];
}

bool FeedbackView::IsEmojiShown() const { return _emoji && _emoji->activeSelf(); }

bool FeedbackView::IsTextShown(bool plus) const {
    // TextSequence ends by switching off the group alone and leaves the plus or minus node active,
    // so both flags have to be tested.
    return _texts && _texts->activeSelf() && (plus ? _plus : _minus)->activeSelf();
}

Platform::Routine FeedbackView::PlayEmoji(bool happy) {
    if (!_emoji) co_return;
    if (auto sprite = NextSprite(happy)) _emojiImage->SetSprite(std::move(sprite));
    // An earlier run leaves the alpha at 0, or part of the way there if it was stopped, so it is
    // restored before the node is shown.
    _emojiGroup->SetAlpha(1.0f);
    _emoji->SetActive(true);
    const float side = Platform::Random::Global().Value() < 0.5f ? -1.0f : 1.0f;
    co_await Tavix::Animation::Tweener::Tween(_emojiShowTime, [this, side](float t) {
        // The sine makes _emojiShakePiFactor half swings and (1 - t) shrinks them to nothing, so
        // the emoji ends upright. With a factor of 4 and an amplitude of 20, t = 0.125 gives a
        // sine of 1 and a turn of 0.875 * 20 = 17.5 to the chosen side.
        _emoji->SetLocalRotation(side * (1.0f - t) * std::sin(t * _emojiShakePiFactor * Pi) * _emojiShakeAmplitude);
        const float scale = Tavix::Animation::Easing::BounceOut(t);
        _emojiInner->SetLocalScale({scale, scale});
    });
    co_await Tavix::Animation::Tweener::Tween(_emojiHideTime, [this](float t) { _emojiGroup->SetAlpha(1.0f - t); });
    _emoji->SetActive(false);
}

void FeedbackView::ShowText(bool plus, Platform::Vector3 canvasPosition) {
    if (!_texts) return;
    Platform::Ui::Node* shown = plus ? _plus : _minus;
    (plus ? _minus : _plus)->SetActive(false);
    // The sequence still running must stop first, or its end would switch off _texts under the new
    // text.
    StopCoroutine(_text);
    _texts->SetAnchoredPosition({canvasPosition.x, canvasPosition.y});
    _texts->SetActive(true);
    shown->SetActive(true);
    _text = StartCoroutine(TextSequence(shown));
}

Platform::Routine FeedbackView::TextSequence(Platform::Ui::Node* text) {
    co_await Tavix::Animation::Tweener::Tween(_textShowTime, [this, text](float ratio) {
        // Unclamped, because a back-out curve passes 1 before it settles. From a starting scale of
        // 0.5, an eased value of 1.1 gives 0.5 + 0.5 * 1.1 = 1.05, a slight overshoot that a clamp
        // would cut off.
        const float scale = Platform::Mathf::LerpUnclamped(_textInitScale, 1.0f, Tavix::Animation::Easing::SlowBackOut(ratio));
        text->SetLocalScale({scale, scale});
        // An exponent above 1 keeps the text solid for longer: with 3, the alpha half way through
        // is 1 - 0.125 = 0.875.
        _textGroup->SetAlpha(1.0f - std::pow(ratio, _textAlphaPowFactor));
    });
    _texts->SetActive(false);
}

} // namespace Game::Views::Canvas

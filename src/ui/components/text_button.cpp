/*
 * Relays its button's clicks as Clicked and applies the enabled look to the icon, label and button
 * image. The parts are looked up at each use, so one that is absent or destroyed is skipped while
 * the others still change. Fading and interactivity come from the base class.
 */
#include "ui/components/text_button.h"

#include <utility>

#include "platform/ui/node.h"
#include "ui/components/required_part.h"

namespace Game::Components {

namespace {

constexpr float EnabledAlpha = 1.0f;

void SetGraphicAlpha(Platform::Ui::Graphic* graphic, float alpha) {
    // Only the alpha changes, and it is set rather than multiplied, so disabling twice still
    // leaves 0.5.
    if (graphic) graphic->SetColor(graphic->color().WithAlpha(alpha));
}

} // namespace

TextButton::TextButton(const Fields& fields)
    : HidableComponent(fields),
      _icon(fields.icon),
      _button(fields.button),
      _text(fields.text),
      _normalColor(fields.normalColor),
      _disabledColor(fields.disabledColor) {
    // The base constructor has already checked the canvas group, so a missing group is reported
    // before a missing button or label.
    Platform::Ui::Button& button = RequirePart(fields.button, "TextButton", "_button", "the button it reports");
    RequirePart(fields.text, "TextButton", "_text", "its label");
    _click = UiSubscription(button, button.onClick, [this] { Clicked.Invoke(); });
}

TextButton::~TextButton() { Clicked.Clear(); }

void TextButton::SetText(std::string text) {
    if (Platform::Ui::Text* label = _text.get()) label->SetText(std::move(text));
}

void TextButton::SetActive(bool value) { node().SetActive(value); }

void TextButton::SetIconVisibility(bool visible) {
    if (Platform::Ui::Image* icon = _icon.get()) icon->node().SetActive(visible);
}

void TextButton::SetEnabled(bool value) {
    const float alpha = value ? EnabledAlpha : DisabledAlpha;
    SetGraphicAlpha(_icon.get(), alpha);
    SetGraphicAlpha(_text.get(), alpha);
    // The image is searched for on the button's node, which may have none.
    if (Platform::Ui::Button* button = _button.get())
        if (auto* image = button->node().GetWidget<Platform::Ui::Image>()) image->SetColor(value ? _normalColor : _disabledColor);
    SetInteractable(value);
}

} // namespace Game::Components

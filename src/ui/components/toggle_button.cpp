/*
 * Relays a button's clicks and presses as signals and tints an image to show an on or off state.
 * The state itself is not stored and a click does not flip it: the owner listens, decides and
 * calls SetToggle. The derived buttons add a label or colour swatches whose colours are read from
 * and written to the images, with no copy kept here.
 */
#include "ui/components/toggle_button.h"

#include <utility>

#include "ui/components/required_part.h"

namespace Game::Components {

namespace {

Platform::Color ColorOf(const Platform::Ui::Ref<Platform::Ui::Image>& image) {
    // A destroyed image reads as the clear colour, so callers need no null check.
    return image ? image->color() : Platform::Color::clear();
}

void Tint(const Platform::Ui::Ref<Platform::Ui::Image>& image, Platform::Color color) {
    if (Platform::Ui::Image* target = image.get()) target->SetColor(color);
}

} // namespace

ToggleButton::ToggleButton(const Fields& fields)
    : _image(&RequirePart(fields.image, "ToggleButton", "_image", "the image its state tints")),
      _icon(fields.icon),
      _button(&RequirePart(fields.button, "ToggleButton", "_button", "the button it reports")),
      _unactiveColor(fields.unactiveColor),
      _activeColor(fields.activeColor) {
    // Both subscriptions come after the required parts are checked, so fields.button is not null
    // here.
    _click = UiSubscription(*fields.button, fields.button->onClick, [this] { Clicked.Invoke(); });
    _press = UiSubscription(*fields.button, fields.button->onPress, [this] { Pressed.Invoke(); });
}

ToggleButton::~ToggleButton() {
    Clicked.Clear();
    Pressed.Clear();
}

// Until the first call the image keeps the colour it was built with, as the constructor applies
// neither.
void ToggleButton::SetToggle(bool active) { Tint(_image, active ? _activeColor : _unactiveColor); }

std::optional<Platform::Ui::Sprite> ToggleButton::IconSprite() const {
    // No icon gives an empty result instead of an error.
    return _icon ? _icon->sprite() : std::nullopt;
}

void ToggleButton::SetIconSprite(std::optional<Platform::Ui::Sprite> sprite) {
    // Passing an empty optional hands the icon no sprite; without an icon the call has no effect.
    if (Platform::Ui::Image* icon = _icon.get()) icon->SetSprite(std::move(sprite));
}

// The base constructor runs first, so a missing image or button is reported before a missing
// swatch.
ToggleColorButton::ToggleColorButton(const Fields& fields)
    : ToggleButton(fields), _colorImage(&RequirePart(fields.colorImage, "ToggleColorButton", "_colorImage", "its swatch")) {}

Platform::Color ToggleColorButton::Color() const { return ColorOf(_colorImage); }

// The swatch has its own reference, apart from the image that SetToggle tints.
void ToggleColorButton::SetColor(Platform::Color color) { Tint(_colorImage, color); }

ToggleTextButton::ToggleTextButton(const Fields& fields)
    : ToggleButton(fields), _text(&RequirePart(fields.text, "ToggleTextButton", "_text", "its label")) {}

void ToggleTextButton::SetText(std::string text) {
    if (Platform::Ui::Text* label = _text.get()) label->SetText(std::move(text));
}

// Both swatches are required, so there is no one-colour form of this button.
ToggleTwoColorsButton::ToggleTwoColorsButton(const Fields& fields)
    : ToggleButton(fields),
      _firstColorImage(&RequirePart(fields.firstColorImage, "ToggleTwoColorsButton", "_firstColorImage", "its first swatch")),
      _secondColorImage(
          &RequirePart(fields.secondColorImage, "ToggleTwoColorsButton", "_secondColorImage", "its second swatch")) {}

Platform::Color ToggleTwoColorsButton::FirstColor() const { return ColorOf(_firstColorImage); }

Platform::Color ToggleTwoColorsButton::SecondColor() const { return ColorOf(_secondColorImage); }

void ToggleTwoColorsButton::SetColors(Platform::Color first, Platform::Color second) {
    // Each swatch is checked by itself, so losing one does not stop the other from being tinted.
    Tint(_firstColorImage, first);
    Tint(_secondColorImage, second);
}

} // namespace Game::Components

#pragma once
// A button that shows an on/off state by the tint of its image, with an icon. It raises Pressed
// when a pointer goes down on its button and Clicked on each completed click; what a click
// switches is its owner's business (SetToggle shows the result).
//
// Variants add a coloured swatch (ToggleColorButton), a label (ToggleTextButton) or two
// swatches (ToggleTwoColorsButton).

#include <optional>
#include <string>

#include "framework/core/signal.h"
#include "platform/math/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "ui/components/ui_subscription.h"

namespace Game::Components {

class ToggleButton : public Platform::Ui::Widget {
public:
    static constexpr Platform::Color DefaultUnactiveColor{0.6f, 0.6f, 0.6f, 1.0f};

    struct Fields {
        /// Required: tinted by the state.
        Platform::Ui::Image* image = nullptr;
        /// Optional: the picture of what the button stands for.
        Platform::Ui::Image* icon = nullptr;
        /// Required.
        Platform::Ui::Button* button = nullptr;
        Platform::Color unactiveColor = DefaultUnactiveColor;
        Platform::Color activeColor = Platform::Color::white();
    };

    /// Throws std::invalid_argument naming the missing image or button.
    explicit ToggleButton(const Fields& fields);
    ~ToggleButton() override;

    /// Raised on each completed click of the button.
    Tavix::Signals::Signal<> Clicked;
    /// Raised when a pointer goes down on the button.
    Tavix::Signals::Signal<> Pressed;

    /// Tints the image with the active or the inactive colour.
    void SetToggle(bool active);
    /// The icon's picture; none without an icon or a sprite.
    std::optional<Platform::Ui::Sprite> IconSprite() const;
    /// Nothing without an icon.
    void SetIconSprite(std::optional<Platform::Ui::Sprite> sprite);

private:
    Platform::Ui::Ref<Platform::Ui::Image> _image;
    Platform::Ui::Ref<Platform::Ui::Image> _icon;
    Platform::Ui::Ref<Platform::Ui::Button> _button;
    Platform::Color _unactiveColor;
    Platform::Color _activeColor;
    UiSubscription _click;
    UiSubscription _press;
};

class ToggleColorButton : public ToggleButton {
public:
    struct Fields : ToggleButton::Fields {
        /// Required: the swatch.
        Platform::Ui::Image* colorImage = nullptr;
    };
    explicit ToggleColorButton(const Fields& fields);

    Platform::Color Color() const;
    void SetColor(Platform::Color color);

private:
    Platform::Ui::Ref<Platform::Ui::Image> _colorImage;
};

class ToggleTextButton : public ToggleButton {
public:
    struct Fields : ToggleButton::Fields {
        /// Required.
        Platform::Ui::Text* text = nullptr;
    };
    explicit ToggleTextButton(const Fields& fields);

    void SetText(std::string text);

private:
    Platform::Ui::Ref<Platform::Ui::Text> _text;
};

class ToggleTwoColorsButton : public ToggleButton {
public:
    struct Fields : ToggleButton::Fields {
        /// Both required.
        Platform::Ui::Image* firstColorImage = nullptr;
        Platform::Ui::Image* secondColorImage = nullptr;
    };
    explicit ToggleTwoColorsButton(const Fields& fields);

    Platform::Color FirstColor() const;
    Platform::Color SecondColor() const;
    void SetColors(Platform::Color first, Platform::Color second);

private:
    Platform::Ui::Ref<Platform::Ui::Image> _firstColorImage;
    Platform::Ui::Ref<Platform::Ui::Image> _secondColorImage;
};

} // namespace Game::Components

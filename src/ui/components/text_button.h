#pragma once
// A hidable button with a label and an optional icon: it raises Clicked on every completed
// click of its button, and shows itself enabled or disabled.
//
// SetEnabled(false) dims the icon and the label to DisabledAlpha, tints the button's image with
// the disabled colour and makes the panel's canvas group non-interactive; SetEnabled(true)
// undoes all of it.

#include <string>

#include "framework/core/signal.h"
#include "platform/math/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"
#include "ui/components/ui_subscription.h"

namespace Game::Components {

class TextButton : public HidableComponent {
public:
    static constexpr float DisabledAlpha = 0.5f;
    static constexpr Platform::Color DefaultDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    struct Fields : HidableComponent::Fields {
        /// Optional.
        Platform::Ui::Image* icon = nullptr;
        /// Required; its node's image takes the normal or the disabled colour.
        Platform::Ui::Button* button = nullptr;
        /// Required.
        Platform::Ui::Text* text = nullptr;
        Platform::Color normalColor = Platform::Color::white();
        Platform::Color disabledColor = DefaultDisabledColor;
    };

    /// Throws std::invalid_argument naming the missing button or label.
    explicit TextButton(const Fields& fields);
    ~TextButton() override;

    /// Raised on each completed click of the button.
    Tavix::Signals::Signal<> Clicked;

    void SetText(std::string text);
    /// Activates or deactivates the button's node.
    void SetActive(bool value);
    /// Shows or hides the icon; nothing without one.
    void SetIconVisibility(bool visible);
    /// Enabled or disabled look and interactivity (see above).
    virtual void SetEnabled(bool value);

    Platform::Ui::Button* Button() const { return _button.get(); }
    Platform::Ui::Text* Text() const { return _text.get(); }
    Platform::Ui::Image* Icon() const { return _icon.get(); }

private:
    Platform::Ui::Ref<Platform::Ui::Image> _icon;
    Platform::Ui::Ref<Platform::Ui::Button> _button;
    Platform::Ui::Ref<Platform::Ui::Text> _text;
    Platform::Color _normalColor;
    Platform::Color _disabledColor;
    UiSubscription _click;
};

} // namespace Game::Components

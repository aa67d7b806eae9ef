#pragma once
// One upgrade button of the start screen, over its nodes in the upgrade panel's document:
//   <item>                   Button (and its Image): a press raises Clicked
//   <item>/Value             Text: "LVL 3", "X2.4"
//   <item>/PriceBadge        the price, shown unless the upgrade is offered for a video
//   <item>/PriceBadge/Active, <item>/PriceBadge/Dimmed   the affordable and the unaffordable
//                            look, each with a "Price" Text
//   <item>/Free              the rewarded-video badge
//   <item>/Hand, <item>/Tooltip   the pointing hand and the tooltip (hidden at start)
// The press animation is a short scale punch of the item; the effect a pulse of its "Glow".

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "platform/sequences/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/node.h"
#include "platform/ui/text.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class UpgradeItemView {
public:
    /// Finds the parts below `item`; throws UiLayoutError naming `source` and the missing part.
    UpgradeItemView(Platform::Ui::Node& item, std::string_view source);
    ~UpgradeItemView();
    UpgradeItemView(const UpgradeItemView&) = delete;
    UpgradeItemView& operator=(const UpgradeItemView&) = delete;

    /// Checks the parts without keeping anything.
    static void Check(Platform::Ui::Node& item, std::string_view source);

    Tavix::Signals::Signal<> Clicked;

    void SetData(const std::string& value, const std::string& price);
    /// The active price look when true, the dimmed one when false.
    void SetAvailable(bool available);
    /// The free badge instead of the price badge.
    void SetAvailableForAds(bool available);
    void SetTooltipEnabled(bool enabled);
    void SetHandEnabled(bool enabled);
    /// Tooltip scale = 1 + sin(t x _tooltipScaleSpeed) x _tooltipScaleDelta.
    void AnimateTooltip(float time);
    void SetHandPosition(Platform::Vector2 position);

    /// Routines the owning view runs: the press punch and the effect.
    Platform::Routine PressAnimation();
    Platform::Routine ShowFX();

    bool IsAvailable() const { return _isAvailable; }
    bool IsAvailableForAds() const { return _isAvailableForAds; }
    bool IsTooltipEnabled() const { return _isTooltipEnabled; }
    bool IsHandEnabled() const { return _isHandEnabled; }
    const std::string& ValueText() const { return _value->text(); }
    const std::string& PriceText() const { return _price->text(); }
    Platform::Ui::Node& Node() const { return *_item; }
    const Platform::Ui::Button* Button() const { return _button; }

    float tooltipScaleDelta = 0.015f;
    float tooltipScaleSpeed = 8.0f;

private:
    Platform::Ui::Node* _item;
    Platform::Ui::Button* _button;
    Platform::Ui::Text* _value;
    Platform::Ui::Text* _price;
    Platform::Ui::Text* _priceDimmed;
    Platform::Ui::Node* _priceBadge;
    Platform::Ui::Node* _priceBadgeActive;
    Platform::Ui::Node* _priceBadgeDimmed;
    Platform::Ui::Node* _freeBadge;
    Platform::Ui::Node* _hand;
    Platform::Ui::Node* _tooltip;
    Platform::Ui::Node* _glow;
    Components::UiSubscription _click;
    bool _isAvailable = false;
    bool _isAvailableForAds = false;
    bool _isTooltipEnabled = false;
    bool _isHandEnabled = false;
};

} // namespace Game::Views::Canvas

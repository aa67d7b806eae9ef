#pragma once
// One hat of the shop's grid, over its nodes in the shop's document ("Item<k>"): the node's
// Button and Image; "Icon" (the hat's sprite), "Active" (shown unless Locked) with
// "Active/PriceBadge" holding "Active" and "Dimmed" (each with a "Price" Text), "Active/Equipped"
// and "Active/Bought" badges; "Locked" (shown while Locked); "Fx" (the effect's flash).

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "game/progression/skins/skin_shop_item_state.h"
#include "platform/sequences/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/node.h"
#include "platform/ui/text.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class SkinShopItemView {
public:
    SkinShopItemView(Platform::Ui::Node& item, std::string_view source);
    ~SkinShopItemView();
    SkinShopItemView(const SkinShopItemView&) = delete;
    SkinShopItemView& operator=(const SkinShopItemView&) = delete;

    static void Check(Platform::Ui::Node& item, std::string_view source);

    Tavix::Signals::Signal<> Clicked;

    /// Ignored when unchanged; the locked group for Locked, the active one otherwise; the price
    /// badge for Unlocked, the equipped badge for Equipped, the bought badge for Bought.
    void SetState(DataTypes::SkinShopItemState state);
    /// The active price look when `available`, the dimmed one otherwise; the button takes presses
    /// when the state is not Locked and (`available` or the state is not Unlocked).
    void SetAvailable(bool available);
    void SetPrice(const std::string& text);
    void SetSprite(std::optional<Platform::Ui::Sprite> sprite);
    Platform::Routine PlayFX();

    DataTypes::SkinShopItemState State() const { return _state; }
    bool IsAvailable() const { return _available; }
    const Platform::Ui::Button* Button() const { return _button; }
    const std::string& PriceText() const { return _price->text(); }

private:
    void ApplyState();

    Platform::Ui::Button* _button;
    Platform::Ui::Image* _icon;
    Platform::Ui::Node* _active;
    Platform::Ui::Node* _locked;
    Platform::Ui::Node* _priceBadge;
    Platform::Ui::Node* _priceActive;
    Platform::Ui::Node* _priceDimmed;
    Platform::Ui::Text* _price;
    Platform::Ui::Text* _priceDimmedText;
    Platform::Ui::Node* _equipped;
    Platform::Ui::Node* _bought;
    Platform::Ui::Node* _fx;
    Components::UiSubscription _click;
    DataTypes::SkinShopItemState _state = DataTypes::SkinShopItemState::Locked;
    bool _available = false;
};

} // namespace Game::Views::Canvas

#pragma once
// The hat shop ("SkinShopView", a HUD document of its own): the start screen's shop button
// with its new-hat indicator, and the shop's popup, a paged 3 x 3 grid of hats with an
// earn-gems button and a close button. Document nodes: "Button" (Button and CanvasGroup),
// "Button/Indicator"; "Shop" (CanvasGroup; hidden at start), "Shop/Blackout" (Image),
// "Shop/Popup" (the sliding panel), "Shop/Popup/Pages" (PagedScrollView) whose pages hold the
// hats "Item0", "Item1", ... (skin_shop_item_view.h), "Shop/Popup/EarnGems" (a RewardsButton)
// and "Shop/Popup/Close" (Button).
//
// Template fields beside "_layout", optional: _blackoutAlpha (0.75), _hideButtonTime (0.3 s),
// _hideButtonDistance (320), _hidePopupTime (0.3 s), _hidePopupDistance (1600),
// _indicatorSpeed (6), _indicatorAmplitude (12 degrees).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "game/progression/skins/skin_shop_item_view.h"
#include "platform/math/vector2.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "ui/components/rewards_button.h"
#include "ui/components/ui_subscription.h"

namespace Game::Views::Canvas {

class SkinShopView : public Platform::Cloneable<SkinShopView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "SkinShopView";

    SkinShopView() = default;
    SkinShopView(const SkinShopView& other);
    ~SkinShopView() override;

    Tavix::Signals::Signal<> ShopClicked;
    Tavix::Signals::Signal<> EarnGemsClicked;
    Tavix::Signals::Signal<> CloseClicked;
    Tavix::Signals::Signal<std::int32_t> ItemClicked;

    /// The hats of the grid, in index order.
    std::span<const std::unique_ptr<SkinShopItemView>> Items() const { return _items; }
    /// The earn-gems button's screen position (pixels), where its gems burst from.
    Platform::Vector2 GemsAnchor() const;

    void ShowShop();
    void HideShop(bool immediate = false);
    bool IsShopShown() const;
    void ShowButton();
    void HideButton(bool immediate = false);
    bool IsButtonShown() const;
    void SetIndicatorEnabled(bool enabled);
    void ScrollToPage(int page);
    void SetEarnGemsValue(const std::string& text);
    void SetEarnGemsEnabled(bool enabled);
    /// While a video is awaited: nothing in the popup takes presses.
    void SetPopupLocked(bool locked);

    const Platform::Ui::Button* ShopButton() const { return _shopButton; }
    const Platform::Ui::Button* CloseButton() const { return _closeButton; }
    Components::RewardsButton* EarnGemsButton() const { return _earnGems; }
    int CurrentPage() const { return _pages ? _pages->currentPage() : 0; }

    static void LoadFields(SkinShopView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    static std::vector<Platform::Ui::Node*> FindItems(Platform::Ui::Node& root, std::string_view source);
    Platform::Routine SlidePopup(bool in);
    Platform::Routine SlideButtonOut();

    float _blackoutAlpha = 0.75f;
    float _hideButtonTime = 0.3f;
    float _hideButtonDistance = 320.0f;
    float _hidePopupTime = 0.3f;
    float _hidePopupDistance = 1600.0f;
    float _indicatorSpeed = 6.0f;
    float _indicatorAmplitude = 12.0f;

    Platform::Ui::Node* _button = nullptr;
    Platform::Ui::Button* _shopButton = nullptr;
    Platform::Ui::Node* _indicator = nullptr;
    Platform::Ui::CanvasGroup* _shop = nullptr;
    Platform::Ui::Image* _blackout = nullptr;
    Platform::Ui::Node* _popup = nullptr;
    Platform::Ui::PagedScrollView* _pages = nullptr;
    Components::RewardsButton* _earnGems = nullptr;
    Platform::Ui::Button* _closeButton = nullptr;
    Platform::Vector2 _buttonPosition;
    Platform::Vector2 _popupPosition;
    std::vector<std::unique_ptr<SkinShopItemView>> _items;
    std::vector<Tavix::Signals::Callback<>> _itemClicks;
    Components::UiSubscription _shopClick;
    Components::UiSubscription _closeClick;
    Tavix::Signals::Callback<> _earnClick;
    Platform::SequenceHandle _popupSlide;
    Platform::SequenceHandle _buttonSlide;
};

} // namespace Game::Views::Canvas

/*
 * Turns presses and game events into changes of the shop record and pushes the result back to the
 * view. Opening the shop fills the grid and computes the prices that later presses rely on. An
 * item press changes the states and ActiveSkin first, then announces SkinChanged, then saves, so
 * listeners see the finished record. The flags for an open shop and an awaited video decide which
 * presses count.
 */
#include "game/progression/skins/skin_shop_controller.h"

#include <algorithm>
#include <limits>

#include "framework/values/rounding.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/progression/balance/format_extensions.h"
#include "game/progression/skins/skin_shop_storage.h"
#include "game/services/constants/rewarded_video_trigger.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;
using DataTypes::SkinShopItemState;
using Extensions::FormatExtensions;

namespace {

// Adds in 64 bits so that a large price cannot wrap to a negative one, then caps the result:
// 2147483000 + 1000 gives 2147483647. Only the upper end is limited.
std::int32_t SaturatingSum(std::int32_t base, float extra) {
    const std::int64_t sum = static_cast<std::int64_t>(base) + Tavix::Basics::RoundToInt(extra);
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

SkinShopController::SkinShopController(Views::Canvas::SkinShopView& view, Models::GameModel& gameModel,
                                       Models::SkinShopModel& shopModel, Configs::SkinShopSettings& settings,
                                       Services::UpgradeUtil& upgradeUtil, Services::AdsService& adsService,
                                       Services::SpriteLibrary& sprites)
    : _view(view), _viewAlive(view), _gameModel(gameModel), _shopModel(shopModel), _settings(settings),
      _upgradeUtil(upgradeUtil), _adsService(adsService), _sprites(sprites) {
    // Sets every state to Locked, so a stored record has to be loaded after this controller is
    // built, or its states would be overwritten.
    _shopModel.Initialize(_settings.TotalSkins());
    // The handlers capture this, so the returned callbacks are kept for OnDispose to remove.
    _shopClicked = _view.ShopClicked.AddListener([this] { OnShopClicked(); });
    _itemClicked = _view.ItemClicked.AddListener([this](std::int32_t index) { OnItemClicked(index); });
    _earnGemsClicked = _view.EarnGemsClicked.AddListener([this] { OnEarnGemsClicked(); });
    _closeClicked = _view.CloseClicked.AddListener([this] { OnCloseClicked(); });
    AddListener(Events::SkinShopLoaded, [this] { UpdateShopButton(); });
    // A closed shop can skip this because OnShopClicked computes the prices again.
    AddListener(Events::BalanceUpdated, [this] {
        if (_isOpened) UpdateItemPrices();
    });
    AddListener(Events::SkinUnlocked, [this] {
        UpdateShopButton();
        Save();
    });
    AddListener(Events::NextLevel, [this] { Save(); });
    AddListener(Events::FastCompleteLevel, [this] { _view.HideButton(true); });
    AddListener(Events::StartRunning, [this] {
        _view.HideButton();
        if (_isOpened) OnCloseClicked();
    });
    AddListener(Events::LevelLoaded, [this] { UpdateShopButton(); });
    AddListener(Events::LevelRestart, [this] { UpdateShopButton(); });
}

// Clears the flag directly instead of calling OnCloseClicked, which would dispatch ButtonClicked
// and would refuse to close while a video is awaited.
void SkinShopController::OnDisabled() {
    _view.HideButton(true);
    _view.HideShop(true);
    _isOpened = false;
}

void SkinShopController::OnDispose() {
    // Goes through the object reference, not _view, because the view may be destroyed before this
    // controller; then there is nothing left to unsubscribe from.
    if (Views::Canvas::SkinShopView* view = _viewAlive.get()) {
        view->ShopClicked.RemoveListener(_shopClicked);
        view->ItemClicked.RemoveListener(_itemClicked);
        view->EarnGemsClicked.RemoveListener(_earnGemsClicked);
        view->CloseClicked.RemoveListener(_closeClicked);
    }
}

void SkinShopController::Save() { Services::SaveSkinShop(_shopModel); }

void SkinShopController::UpdateShopButton() {
    if (_shopModel.UnlockedSkins <= 0 || GameFlags::IsCreativeMode() || _gameModel.IsGemRushMode) {
        _view.HideButton(true);
        return;
    }
    _view.ShowButton();
    _view.SetIndicatorEnabled(_shopModel.HasNewSkins());
}

void SkinShopController::UpdateItemPrices() {
    _basePrice = _upgradeUtil.GetMaxPrice(_gameModel.KickLevel, _gameModel.MultiplierLevel);
    // With a base of 100, an increment of 0.5 and 2 hats bought, the extra is 0.5 x 2 x 100 = 100
    // and the price 200. A balance of 200 then still shows the dimmed look, 201 the active one.
    _activePrice = SaturatingSum(_basePrice, _settings.PriceIncrement * static_cast<float>(_shopModel.BoughtSkins) *
                                                 static_cast<float>(_basePrice));
    const std::string price = FormatExtensions::ToMoneyFormat(_activePrice);
    const bool available = _activePrice < _gameModel.GemsBalance;
    for (const auto& item : _view.Items()) {
        item->SetPrice(price);
        item->SetAvailable(available);
    }
    // Starting from 0 reuses the rounding and the cap: a multiplier of 1.5 on a base of 100 offers
    // 150 gems.
    _earnPrice = SaturatingSum(0, _settings.EarnGemsMultiplier * static_cast<float>(_basePrice));
    _view.SetEarnGemsValue(FormatExtensions::ToMoneyFormat(_earnPrice));
}

void SkinShopController::OnShopClicked() {
    if (_isOpened) return;
    _isOpened = true;
    const auto items = _view.Items();
    // The grid may hold more items than there are skins or states; the surplus ones get no sprite
    // and stay Locked, which also keeps their buttons off.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Configs::SkinShopItemData* skin = _settings.FindSkin(static_cast<std::int32_t>(i));
        items[i]->SetSprite(skin ? _sprites.Find(_settings.SpritesPath + "/" + skin->Name) : std::nullopt);
        items[i]->SetState(i < _shopModel.ItemStates.size() ? _shopModel.ItemStates[i] : SkinShopItemState::Locked);
    }
    UpdateItemPrices();
    _view.ShowShop();
    _view.SetEarnGemsEnabled(true);
    _view.SetPopupLocked(false);
    DispatchEvent(Events::ButtonClicked);
    // The integer division gives a page counted from 0: index 20 is on page 2. Without an Unlocked
    // hat the index is 0 and so is the page.
    NextFrameCall([this] { _view.ScrollToPage(_shopModel.GetLastUnlockedSkinIndex() / SkinsInPage); });
}

void SkinShopController::OnCloseClicked() {
    if (!_isOpened || _isAwaitingVideo) return;
    _isOpened = false;
    _view.HideShop();
    _view.SetIndicatorEnabled(_shopModel.HasNewSkins());
    DispatchEvent(Events::ButtonClicked);
}

// Finds the worn hat through ActiveSkin, so it must run before ActiveSkin gets the new index;
// otherwise the old hat would stay Equipped beside the new one. NoSkin (-1) or an index past the
// states changes nothing.
void SkinShopController::TakeOffWornSkin() {
    const std::int32_t worn = _shopModel.ActiveSkin;
    if (worn >= 0 && worn < static_cast<std::int32_t>(_shopModel.ItemStates.size()))
        _shopModel.ItemStates[static_cast<std::size_t>(worn)] = SkinShopItemState::Bought;
}

void SkinShopController::OnItemClicked(std::int32_t index) {
    if (!_isOpened || _isAwaitingVideo || index < 0 || index >= static_cast<std::int32_t>(_shopModel.ItemStates.size()))
        return;
    // A reference into the record: the assignments in the switch change ItemStates itself, so the
    // list must not be resized while it is in use.
    auto& state = _shopModel.ItemStates[static_cast<std::size_t>(index)];
    const auto items = _view.Items();
    // Null when the grid has fewer items than the record has states; the hat still changes state,
    // just without the effect.
    Views::Canvas::SkinShopItemView* item =
        static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)].get() : nullptr;
    switch (state) {
    case SkinShopItemState::Equipped:
        state = SkinShopItemState::Bought;
        _shopModel.ActiveSkin = Models::SkinShopModel::NoSkin;
        break;
    case SkinShopItemState::Bought:
        TakeOffWornSkin();
        if (item) StartCoroutine(item->PlayFX());
        _shopModel.ActiveSkin = index;
        state = SkinShopItemState::Equipped;
        break;
    case SkinShopItemState::Unlocked:
        if (!(_activePrice < _gameModel.GemsBalance)) break;
        TakeOffWornSkin();
        _shopModel.ActiveSkin = index;
        _shopModel.BoughtSkins += 1;
        state = SkinShopItemState::Equipped;
        if (item) StartCoroutine(item->PlayFX());
        // The event carries the price just paid, before UpdateItemPrices moves on to the next
        // hat's. With a base of 100 and an increment of 0.5, the first hat costs 100 and the
        // second 150.
        DispatchEvent(Events::Purchase, _activePrice);
        UpdateItemPrices();
        break;
    case SkinShopItemState::Locked: break;
    }
    // One press can change two hats, the pressed one and the one taken off, so the whole grid is
    // refreshed; SetState ignores those that did not change.
    for (std::size_t i = 0; i < items.size() && i < _shopModel.ItemStates.size(); ++i)
        items[i]->SetState(_shopModel.ItemStates[i]);
    DispatchEvent(Events::SkinChanged);
    DispatchEvent(Events::ButtonClicked);
    Save();
}

void SkinShopController::OnEarnGemsClicked() {
    if (!_isOpened || _isAwaitingVideo) return;
    StartCoroutine(EarnGems());
}

Platform::Routine SkinShopController::EarnGems() {
    _isAwaitingVideo = true;
    _view.SetPopupLocked(true);
    // Copied before the wait, because a BalanceUpdated in the meantime can recompute _earnPrice;
    // the gems claimed are then the same amount the video was requested for.
    const std::int32_t amount = _earnPrice;
    const bool watched = co_await _adsService.ShowRewardedVideoAsync(Constants::RewardedVideoTrigger::EarnGems, amount);
    _isAwaitingVideo = false;
    _view.SetPopupLocked(false);
    if (!watched) {
        // The offer stays disabled until the shop is opened again, where OnShopClicked enables it.
        _view.SetEarnGemsEnabled(false);
        co_return;
    }
    const Platform::Vector2 anchor = _view.GemsAnchor();
    DispatchEvent(Events::ClaimGems, DataTypes::ClaimGemsData(amount, {anchor.x, anchor.y, 0.0f}));
    DispatchEvent(Events::ButtonClicked);
}

} // namespace Game::Controllers::Canvas

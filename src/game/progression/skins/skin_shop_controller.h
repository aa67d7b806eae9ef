#pragma once
// The hat shop of the start screen, and the owner of the shop's record (SkinShopModel). A
// boss-mode controller: gem-rush levels switch it off, and its button hides at once then.
//
// Constructed: the model gets one Locked state per skin. The stored record is loaded by the
// unlock controller, which is never switched off (a run may start on a bonus level, where this
// one is). Events heard: SkinShopLoaded (the button), BalanceUpdated (prices, while open),
// SkinUnlocked (indicator, save), NextLevel (save), FastCompleteLevel (button hidden),
// StartRunning (button out, shop closed), LevelLoaded and LevelRestart (the button: hidden until
// a hat is unlocked, and in creative mode and gem-rush levels). Dispatches SkinChanged,
// ButtonClicked, Purchase, ClaimGems.
//
// Prices: base = the dearer next upgrade; a hat costs base + round(PriceIncrement x BoughtSkins
// x base) and can be bought with strictly more gems than that. A tap on an Unlocked hat buys and
// wears it; on a Bought one wears it; on the Equipped one takes it off. A purchase updates the
// record first and then dispatches Purchase, whose BalanceUpdated saves the player record; the
// shop's record is saved right after, in the same frame, so the hat and its gems reach storage
// together. Earn gems: a video for round(EarnGemsMultiplier x base) gems, credited (and saved)
// through ClaimGems when it was watched; while it is awaited nothing in the shop takes presses.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/progression/skins/skin_shop_model.h"
#include "game/progression/skins/skin_shop_settings.h"
#include "game/progression/skins/skin_shop_view.h"
#include "game/progression/upgrades/upgrade_util.h"
#include "game/services/ads/ads_service.h"
#include "game/services/sprites/sprite_library.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Canvas {

class SkinShopController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(SkinShopController, Tavix::Essence::Controller<>)

public:
    static constexpr std::int32_t SkinsInPage = 9;
    static constexpr std::string_view ShopStateKey = Models::SkinShopModel::SkinShopModelKey;

    SkinShopController(Views::Canvas::SkinShopView& view, Models::GameModel& gameModel, Models::SkinShopModel& shopModel,
                       Configs::SkinShopSettings& settings, Services::UpgradeUtil& upgradeUtil,
                       Services::AdsService& adsService, Services::SpriteLibrary& sprites);

    std::int32_t ActivePrice() const { return _activePrice; }
    std::int32_t EarnPrice() const { return _earnPrice; }
    bool IsOpened() const { return _isOpened; }
    bool IsAwaitingVideo() const { return _isAwaitingVideo; }

protected:
    void OnDisabled() override;
    void OnDispose() override;

private:
    void UpdateShopButton();
    void UpdateItemPrices();
    void OnShopClicked();
    void OnCloseClicked();
    void OnItemClicked(std::int32_t index);
    void OnEarnGemsClicked();
    Platform::Routine EarnGems();
    void TakeOffWornSkin();
    void Save();

    Views::Canvas::SkinShopView& _view;
    Platform::ObjectRef<Views::Canvas::SkinShopView> _viewAlive;
    Models::GameModel& _gameModel;
    Models::SkinShopModel& _shopModel;
    Configs::SkinShopSettings& _settings;
    Services::UpgradeUtil& _upgradeUtil;
    Services::AdsService& _adsService;
    Services::SpriteLibrary& _sprites;
    Tavix::Signals::Callback<> _shopClicked;
    Tavix::Signals::Callback<> _closeClicked;
    Tavix::Signals::Callback<> _earnGemsClicked;
    Tavix::Signals::Callback<std::int32_t> _itemClicked;
    std::int32_t _activePrice = 0;
    std::int32_t _basePrice = 0;
    std::int32_t _earnPrice = 0;
    bool _isOpened = false;
    bool _isAwaitingVideo = false;
};

} // namespace Game::Controllers::Canvas

#pragma once
// The two upgrades of the start screen, kick and multiplier, bought with gems or, when the
// player cannot afford one, had for a rewarded video. A boss-mode controller: the level flow
// switches it off in gem-rush levels, and the panel hides at once then.
//
// Constructed while the context binds: GameModel.MultiplierLevel = MultiplierStartLevel (the
// new player's value; a stored record overwrites it). Events heard, in this order:
//   PlayerStateLoaded          both items' texts, then their availability
//   StartRunning               the panel slides out
//   LevelLoaded, LevelRestart  the tooltips for this visit (the multiplier's after the boss hit
//                              the wall, the kick's otherwise; IsWallWasReached is cleared), the
//                              panel shows (not on the first level, nor in creative mode), and
//                              the availability
//   FastCompleteLevel          the panel slides out
//   BalanceUpdated             the availability
// Dispatches Purchase (the price), UpgradeKick or UpgradeMultiplier, then Upgrade.
//
// A press buys the upgrade when GemsBalance covers its price; otherwise, when the item is offered
// for a video (the kick always, the multiplier from KickLevel 5 on), it asks for a FreeUpgrade
// video and grants the upgrade only when it was watched. While that video is awaited both items
// ignore presses, so one video never grants two upgrades. No upgrade goes past
// PlayerStateData::MaxUpgradeLevel.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/progression/upgrades/upgrade_settings.h"
#include "game/progression/upgrades/upgrade_util.h"
#include "game/progression/upgrades/upgrade_view.h"
#include "game/services/ads/ads_service.h"
#include "platform/scene/object_ref.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Canvas {

class UpgradeController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(UpgradeController, Tavix::Essence::Controller<>)

public:
    /// From this kick level on, the multiplier too is offered for a video.
    static constexpr std::int32_t MultiplierForAdsFromKickLevel = 5;
    /// The kick tooltip shows only while the balance is more than this many kick prices.
    static constexpr std::int32_t KickTooltipPrices = 3;

    UpgradeController(Views::Canvas::UpgradeView& view, Models::GameModel& model, Configs::UpgradeSettings& settings,
                      Services::UpgradeUtil& upgradeUtil, Services::AdsService& adsService);

    /// True while a FreeUpgrade video is awaited.
    bool IsAwaitingVideo() const { return _isAwaitingVideo; }

protected:
    void OnDisabled() override;
    void OnDispose() override;

private:
    enum class Item { Kick, Multiplier };

    void OnPlayerStateLoaded();
    void OnShow();
    void OnItemPressed(Item item);
    Platform::Routine FreeUpgrade(Item item);
    void Upgrade(Item item);
    void UpdateKickText();
    void UpdateMultiplierText();
    void UpdateItemsAvailable();
    Views::Canvas::UpgradeItemView* ItemView(Item item) const;
    std::int32_t Price(Item item) const;
    std::int32_t Level(Item item) const;

    Views::Canvas::UpgradeView& _view;
    Platform::ObjectRef<Views::Canvas::UpgradeView> _viewAlive;
    Models::GameModel& _model;
    Services::UpgradeUtil& _upgradeUtil;
    Services::AdsService& _adsService;
    Tavix::Signals::Callback<> _kickClicked;
    Tavix::Signals::Callback<> _multiplierClicked;
    bool _isKickTooltipEnabled = false;
    bool _isMultiplierTooltipEnabled = false;
    bool _isAwaitingVideo = false;
};

} // namespace Game::Controllers::Canvas

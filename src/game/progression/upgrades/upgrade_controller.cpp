/*
 * Ties the upgrade panel to the game model: events and presses come in, levels go up, and texts,
 * badges, tooltips and hands are pushed to the view. A press enters at OnItemPressed and either
 * pays with gems or starts FreeUpgrade; both ways end in Upgrade followed by UpdateItemsAvailable.
 * That method works out both items together, because they share one balance and a tooltip on one
 * hides the hand of the other.
 */
#include "game/progression/upgrades/upgrade_controller.h"

#include "framework/values/number_format.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/progression/balance/format_extensions.h"
#include "game/services/constants/rewarded_video_trigger.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;
using Extensions::FormatExtensions;

namespace {

constexpr const char* KickValuePrefix = "LVL ";

} // namespace

UpgradeController::UpgradeController(Views::Canvas::UpgradeView& view, Models::GameModel& model,
                                     Configs::UpgradeSettings& settings, Services::UpgradeUtil& upgradeUtil,
                                     Services::AdsService& adsService)
    : _view(view), _viewAlive(view), _model(model), _upgradeUtil(upgradeUtil), _adsService(adsService) {
    _model.MultiplierLevel = settings.MultiplierStartLevel;
    _kickClicked = _view.KickItemClicked.AddListener([this] { OnItemPressed(Item::Kick); });
    _multiplierClicked = _view.MultiplierItemClicked.AddListener([this] { OnItemPressed(Item::Multiplier); });
    AddListener(Events::PlayerStateLoaded, [this] { OnPlayerStateLoaded(); });
    AddListener(Events::StartRunning, [this] { _view.Hide(); });
    AddListener(Events::LevelLoaded, [this] { OnShow(); });
    AddListener(Events::LevelRestart, [this] { OnShow(); });
    AddListener(Events::FastCompleteLevel, [this] { _view.Hide(); });
    AddListener(Events::BalanceUpdated, [this] { UpdateItemsAvailable(); });
}

void UpgradeController::OnDisabled() { _view.Hide(true); }

void UpgradeController::OnDispose() {
    // The view can be gone before the controller is disposed, so the listeners are removed through
    // the ObjectRef and not through _view.
    if (Views::Canvas::UpgradeView* view = _viewAlive.get()) {
        view->KickItemClicked.RemoveListener(_kickClicked);
        view->MultiplierItemClicked.RemoveListener(_multiplierClicked);
    }
}

void UpgradeController::OnPlayerStateLoaded() {
    UpdateKickText();
    UpdateMultiplierText();
    UpdateItemsAvailable();
}

void UpgradeController::OnShow() {
    // Both flags are read from IsWallWasReached before it is cleared, so a visit arms exactly one
    // tooltip. With the clearing first, it would be the kick's each time.
    _isMultiplierTooltipEnabled = _model.IsWallWasReached;
    _isKickTooltipEnabled = !_model.IsWallWasReached;
    _model.IsWallWasReached = false;
    if (_model.Level > 0 && !GameFlags::IsCreativeMode()) _view.Show();
    else _view.Hide(true);
    // Also here: a run that starts on a bonus level had this controller off at PlayerStateLoaded.
    UpdateKickText();
    UpdateMultiplierText();
    UpdateItemsAvailable();
}

Views::Canvas::UpgradeItemView* UpgradeController::ItemView(Item item) const {
    return item == Item::Kick ? _view.KickItem() : _view.MultiplierItem();
}

std::int32_t UpgradeController::Level(Item item) const {
    return item == Item::Kick ? _model.KickLevel : _model.MultiplierLevel;
}

std::int32_t UpgradeController::Price(Item item) const {
    return item == Item::Kick ? _upgradeUtil.GetKickPrice(_model.KickLevel)
                              : _upgradeUtil.GetMultiplierPrice(_model.MultiplierLevel);
}

void UpgradeController::UpdateKickText() {
    // Levels are stored from zero and shown from one: KickLevel 0 reads "LVL 1".
    _view.SetPunchData(KickValuePrefix + std::to_string(_model.KickLevel + 1),
                       FormatExtensions::ToMoneyFormat(Price(Item::Kick)));
}

void UpgradeController::UpdateMultiplierText() {
    _view.SetMultiplierData(Tavix::Basics::MultiplierLabel(_upgradeUtil.GetMultiplier(_model.MultiplierLevel)),
                            FormatExtensions::ToMoneyFormat(Price(Item::Multiplier)));
}

void UpgradeController::UpdateItemsAvailable() {
    Views::Canvas::UpgradeItemView* kick = _view.KickItem();
    Views::Canvas::UpgradeItemView* multiplier = _view.MultiplierItem();
    if (!kick || !multiplier) return;
    const std::int32_t k = Price(Item::Kick);
    const std::int32_t m = Price(Item::Multiplier);
    const std::int32_t g = _model.GemsBalance;
    kick->SetAvailable(g >= k);
    kick->SetAvailableForAds(g < k);
    multiplier->SetAvailable(g >= m);
    // With 100 gems and a multiplier price of 150, KickLevel 4 leaves the multiplier neither
    // affordable nor offered, so a press does nothing; at KickLevel 5 it is offered for a video.
    multiplier->SetAvailableForAds(g < m && _model.KickLevel >= MultiplierForAdsFromKickLevel);
    // At a kick price of 100 a balance of 300 shows no tooltip and 301 does. The product is taken
    // in 64 bits because three times a large int32 price would overflow.
    const bool kickTooltip =
        g >= k && _isKickTooltipEnabled && static_cast<std::int64_t>(KickTooltipPrices) * k < g;
    const bool multiplierTooltip = g >= m && _isMultiplierTooltipEnabled;
    kick->SetTooltipEnabled(kickTooltip);
    multiplier->SetTooltipEnabled(multiplierTooltip);
    // While one item's tooltip shows, the other item gets no hand, so the panel points at one
    // upgrade even when both are affordable.
    kick->SetHandEnabled(g >= k && !multiplierTooltip);
    multiplier->SetHandEnabled(g >= m && !kickTooltip);
}

void UpgradeController::OnItemPressed(Item item) {
    // The level cap is enforced here, for both gems and video; Upgrade raises the level without
    // checking it.
    if (_isAwaitingVideo || Level(item) >= DataTypes::PlayerStateData::MaxUpgradeLevel) return;
    Views::Canvas::UpgradeItemView* view = ItemView(item);
    if (!view) return;
    // Read before Upgrade, which raises the level the price depends on, so Purchase carries the
    // price the balance was compared with.
    const std::int32_t price = Price(item);
    if (_model.GemsBalance >= price) {
        DispatchEvent(Events::Purchase, price);
        Upgrade(item);
        UpdateItemsAvailable();
        return;
    }
    // Relies on the flag last set by UpdateItemsAvailable, which keeps the rule for video offers
    // in one place.
    if (view->IsAvailableForAds()) StartCoroutine(FreeUpgrade(item));
}

Platform::Routine UpgradeController::FreeUpgrade(Item item) {
    // Raised before the wait and lowered as soon as it ends, watched or not, so a declined video
    // leaves both items pressable.
    _isAwaitingVideo = true;
    const bool watched = co_await _adsService.ShowRewardedVideoAsync(Constants::RewardedVideoTrigger::FreeUpgrade, 0);
    _isAwaitingVideo = false;
    if (!watched) co_return;
    if (Views::Canvas::UpgradeItemView* view = ItemView(item)) _view.Play(view->PressAnimation());
    Upgrade(item);
    UpdateItemsAvailable();
}

// The level goes up before the text is rebuilt and the events are dispatched, so both see the new
// level. The item's tooltip flag stays off until the next OnShow. Badges are not touched here; the
// callers run UpdateItemsAvailable afterwards.
void UpgradeController::Upgrade(Item item) {
    Views::Canvas::UpgradeItemView* view = ItemView(item);
    if (item == Item::Kick) {
        _isKickTooltipEnabled = false;
        _model.KickLevel += 1;
        if (view) _view.Play(view->ShowFX());
        UpdateKickText();
        DispatchEvent(Events::UpgradeKick);
    } else {
        _isMultiplierTooltipEnabled = false;
        _model.MultiplierLevel += 1;
        if (view) _view.Play(view->ShowFX());
        UpdateMultiplierText();
        DispatchEvent(Events::UpgradeMultiplier);
    }
    DispatchEvent(Events::Upgrade);
}

} // namespace Game::Controllers::Canvas

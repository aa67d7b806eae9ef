#pragma once
// The gem balance, GameModel.GemsBalance, and its counter at the top of the screen.
//
// Events heard, in this order:
//   LevelRestart       hides the burst gems, then as LevelLoaded
//   LevelLoaded        the counter fades out in gem-rush levels and creative mode, else in
//   PlayerStateLoaded  the counter shows the loaded balance
//   StartRunning       the counter fades out; a burst still flying stops, the number shows the
//                      balance
//   ClaimGems          the counter fades in; the amount is credited at once (saturating at the
//                      int32 range), BalanceUpdated goes out (the player record is saved on it),
//                      and the gem burst shows the gems flying in while the number counts up
//   Purchase           the price is taken at once (down to the int32 minimum at worst), the
//                      number counts down, BalanceUpdated goes out
//   FastCompleteLevel  as StartRunning
// Each burst gem reaching the icon dispatches BalanceCounting.
//
// The credit and the debit come when the claim or the purchase is made, not when the animation
// ends: a record saved on BalanceUpdated then holds the gems with the hat or the level they went
// with, and quitting during a burst loses nothing.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/data/claim_gems_data.h"
#include "game/foundation/models/game_model.h"
#include "game/progression/balance/balance_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Canvas {

class BalanceController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(BalanceController, Tavix::Essence::Controller<>)

public:
    BalanceController(Views::Canvas::BalanceView& view, Models::GameModel& model, Configs::CommonSettings& settings);

    /// `balance` + `amount` kept within the int32 range.
    static std::int32_t AddSaturating(std::int32_t balance, std::int64_t amount);

protected:
    void OnInitialized() override;
    void OnDispose() override;

private:
    void OnLevelRestart();
    void OnLevelLoaded();
    void OnClaimGems(const DataTypes::ClaimGemsData& claim);
    void OnPurchase(std::int32_t price);
    void ShowForLevel();
    void OnHidden();

    Views::Canvas::BalanceView& _view;
    Platform::ObjectRef<Views::Canvas::BalanceView> _viewAlive;
    Models::GameModel& _model;
    Tavix::Signals::Callback<> _gemClaimed;
};

} // namespace Game::Controllers::Canvas

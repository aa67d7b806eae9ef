/*
 * Keeps the gem balance in the model and drives the on-screen counter from game events. Level
 * events choose whether the counter shows, while claims and purchases change the model at once and
 * leave the view to animate from the old number to the new one. Both go through AddSaturating, so
 * the balance cannot wrap around.
 */
#include "game/progression/balance/balance_controller.h"

#include <algorithm>
#include <limits>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;

BalanceController::BalanceController(Views::Canvas::BalanceView& view, Models::GameModel& model,
                                     Configs::CommonSettings&)
    : _view(view), _viewAlive(view), _model(model) {
    // The returned callback is kept because OnDispose needs it to remove this listener from the
    // view.
    _gemClaimed = _view.GemClaimed.AddListener([this] { DispatchEvent(Events::BalanceCounting); });
    AddListener(Events::LevelRestart, [this] { OnLevelRestart(); });
    AddListener(Events::LevelLoaded, [this] { OnLevelLoaded(); });
    AddListener(Events::PlayerStateLoaded, [this] { _view.SetBalance(_model.GemsBalance); });
    AddListener(Events::StartRunning, [this] { OnHidden(); });
    AddListener(Events::ClaimGems, {this, &BalanceController::OnClaimGems});
    AddListener(Events::Purchase, {this, &BalanceController::OnPurchase});
    AddListener(Events::FastCompleteLevel, [this] { OnHidden(); });
}

void BalanceController::OnInitialized() { _view.SetBalance(_model.GemsBalance); }

void BalanceController::OnDispose() {
    // The view can be destroyed before the controller, so this goes through the checked reference
    // instead of _view.
    if (Views::Canvas::BalanceView* view = _viewAlive.get()) view->GemClaimed.RemoveListener(_gemClaimed);
}

std::int32_t BalanceController::AddSaturating(std::int32_t balance, std::int64_t amount) {
    // Added in 64 bits so the sum can pass the int32 range before clamping: 2147483640 + 100
    // becomes 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void BalanceController::ShowForLevel() {
    if (_model.IsGemRushMode || GameFlags::IsCreativeMode()) _view.Hide();
    else _view.Show();
}

void BalanceController::OnLevelRestart() {
    _view.ResetState();
    ShowForLevel();
}

void BalanceController::OnLevelLoaded() { ShowForLevel(); }

// A burst still flying when the run starts goes with the counter, which then shows the balance.
void BalanceController::OnHidden() {
    _view.Hide();
    _view.ResetState();
    _view.SetBalance(_model.GemsBalance);
}

void BalanceController::OnClaimGems(const DataTypes::ClaimGemsData& claim) {
    _view.Show();
    // Sets the number to the balance before the credit, so the burst counts up from there: with 50
    // gems and a claim of 20, it starts at 50 and is given 20.
    _view.SetBalance(_model.GemsBalance);
    _model.GemsBalance = AddSaturating(_model.GemsBalance, claim.Amount);
    DispatchEvent(Events::BalanceUpdated);
    // Taken from the stored balance, not claim.Amount, so a credit cut short by the limit animates
    // only what was added.
    _view.StartGemBurst({claim.Position.x, claim.Position.y}, _model.GemsBalance - _view.ShownBalance());
}

void BalanceController::OnPurchase(std::int32_t price) {
    const std::int32_t before = _model.GemsBalance;
    // Widened before negating, as the negative of the lowest int32 does not fit in 32 bits.
    _model.GemsBalance = AddSaturating(before, -static_cast<std::int64_t>(price));
    _view.StartPurchaseCount(before, _model.GemsBalance);
    DispatchEvent(Events::BalanceUpdated);
}

} // namespace Game::Controllers::Canvas

/*
 * Adds a claim to the gem balance, announces the change and then saves, provided PlayerStateLoaded
 * has been heard.
 */
#include "game/feature_modules/gems_claim_controller.h"

#include <limits>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/player_state_storage.h"

namespace Game::Controllers::Infra {

using Constants::Events;

GemsClaimController::GemsClaimController(Models::GameModel& model) : _model(model) {
    AddListener(Events::PlayerStateLoaded, [this] { _recordLoaded = true; });
    AddListener(Events::ClaimGems, {this, &GemsClaimController::OnClaimGems});
}

void GemsClaimController::OnClaimGems(const DataTypes::ClaimGemsData& claim) {
    // The sum is formed in 64 bits so that it can pass the 32-bit limit before it is clamped:
    // 2147483647 plus 5 stays 2147483647, and a negative sum becomes 0.
    const std::int64_t balance = static_cast<std::int64_t>(_model.GemsBalance) + claim.Amount;
    _model.GemsBalance = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(balance, 0, std::numeric_limits<std::int32_t>::max()));
    DispatchEvent(Events::BalanceUpdated);
    if (_recordLoaded) Services::SavePlayerState(_model);
}

} // namespace Game::Controllers::Infra

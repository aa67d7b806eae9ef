#pragma once
// Puts claimed gems on the balance until the balance controller, which will do it after its
// claim animation, exists: on ClaimGems, GemsBalance += the amount, then BalanceUpdated, and the
// player record is saved at once (a claim made on the start screen must not wait for the next
// level's save). Remove its binding when BalanceController is bound.

#include "framework/core/controller.h"
#include "game/foundation/data/claim_gems_data.h"
#include "game/foundation/models/game_model.h"

namespace Game::Controllers::Infra {

class GemsClaimController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(GemsClaimController, Tavix::Essence::Controller<>)

public:
    explicit GemsClaimController(Models::GameModel& model);

private:
    void OnClaimGems(const DataTypes::ClaimGemsData& claim);

    Models::GameModel& _model;
    // Before the stored record is loaded, a save would overwrite it with new-player values.
    bool _recordLoaded = false;
};

} // namespace Game::Controllers::Infra

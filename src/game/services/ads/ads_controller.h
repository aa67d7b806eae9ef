#pragma once

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/services/ads/ads_service.h"

namespace Game::Controllers::Infra {

/// Shows the banner once the player's state is known (PlayerStateLoaded).
class AdsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(AdsController, Tavix::Essence::Controller<>)

public:
    AdsController(Models::GameModel& model, Services::AdsService& ads);

private:
    void OnPlayerStateLoaded();

    Models::GameModel& _model;
    Services::AdsService& _ads;
};

} // namespace Game::Controllers::Infra

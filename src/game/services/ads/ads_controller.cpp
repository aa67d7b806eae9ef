/*
 * Turns the PlayerStateLoaded event into a banner request; the ads service checks whether adverts
 * are disabled, so no test is made here.
 */
#include "game/services/ads/ads_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Infra {

AdsController::AdsController(Models::GameModel& model, Services::AdsService& ads) : _model(model), _ads(ads) {
    AddListener(Constants::Events::PlayerStateLoaded, [this] { OnPlayerStateLoaded(); });
}

void AdsController::OnPlayerStateLoaded() { _ads.ShowBanner(); }

} // namespace Game::Controllers::Infra

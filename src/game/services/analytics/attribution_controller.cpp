/*
 * Passes the configured token to the attribution SDK on initialisation; both constructor arguments
 * are held by reference, so they must outlive the controller.
 */
#include "game/services/analytics/attribution_controller.h"

namespace Game::Controllers::Infra {

AttributionController::AttributionController(Configs::CommonSettings& settings, Platform::AttributionSdk& attribution)
    : _settings(settings), _attribution(attribution) {}

void AttributionController::OnInitialized() {
    _attribution.Start(_settings.AttributionSdkToken, Platform::AttributionEnvironment::Production);
}

} // namespace Game::Controllers::Infra

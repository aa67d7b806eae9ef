#pragma once
// Starts the attribution SDK once, when the context initialises, with the game's token from
// CommonSettings.AttributionSdkToken in the production environment. The token is a secret of
// the deployment: nothing here logs or stores it.

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "platform/analytics/analytics_sdk.h"

namespace Game::Controllers::Infra {

class AttributionController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(AttributionController, Tavix::Essence::Controller<>)

public:
    AttributionController(Configs::CommonSettings& settings, Platform::AttributionSdk& attribution);

protected:
    void OnInitialized() override;

private:
    Configs::CommonSettings& _settings;
    Platform::AttributionSdk& _attribution;
};

} // namespace Game::Controllers::Infra

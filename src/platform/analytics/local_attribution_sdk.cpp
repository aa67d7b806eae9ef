/*
 * Accepts the first start that carries a token and records its environment; once started, further
 * calls change nothing.
 */
#include "platform/analytics/local_attribution_sdk.h"

#include "platform/log.h"

namespace Platform {

void LocalAttributionSdk::Start(std::string_view token, AttributionEnvironment environment) {
    if (_started) {
        Log::Warning("Attribution: already started; a second start is ignored.");
        return;
    }
    // Returns before _started is set, so a later call with a token can still start it.
    if (token.empty()) {
        Log::Error("Attribution: no app token was given, so attribution does not start.");
        return;
    }
    _started = true;
    _environment = environment;
    Log::Info(environment == AttributionEnvironment::Production
                  ? "Attribution: started in the production environment."
                  : "Attribution: started in the sandbox environment.");
}

} // namespace Platform

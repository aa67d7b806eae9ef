#pragma once
// The desktop's attribution provider: there is no attribution service to reach, so a start only
// records that attribution began and in which environment, and logs that much. The token is
// neither kept nor logged.

#include "platform/analytics/analytics_sdk.h"

namespace Platform {

class LocalAttributionSdk final : public AttributionSdk {
public:
    void Start(std::string_view token, AttributionEnvironment environment) override;

    bool IsStarted() const { return _started; }
    AttributionEnvironment Environment() const { return _environment; }

private:
    bool _started = false;
    AttributionEnvironment _environment = AttributionEnvironment::Sandbox;
};

} // namespace Platform

/*
 * Keeps one process-wide pointer to the current providers and falls back to a set that discards
 * events while it is null. Each scope saves the previous pointer and puts it back on destruction,
 * so scopes nest like a stack.
 */
#include "platform/analytics/analytics_sdk.h"

#include "platform/log.h"

namespace Platform {

namespace {

constexpr std::string_view NoProvidersMessage =
    "Analytics: no providers are installed, so analytics and attribution events are not recorded.";

class DroppingProviders final : public PublisherAnalyticsSdk, public DesignAnalyticsSdk, public AttributionSdk {
public:
    void ProgressionEvent(std::string_view, std::string_view, std::string_view, int) override { Drop(); }
    void DesignEvent(std::string_view, std::string_view) override { Drop(); }
    void DesignEvent(std::string_view) override { Drop(); }
    void Start(std::string_view, AttributionEnvironment) override { Drop(); }

private:
    void Drop() {
        if (_warned) return;
        _warned = true;
        Log::Info(NoProvidersMessage);
    }

    bool _warned = false;
};

const AnalyticsProviders* installed = nullptr;

AnalyticsProviders Dropping() {
    // One object fills all three roles, so they share _warned: a dropped Start also silences the
    // message for later design events.
    static DroppingProviders providers;
    return {providers, providers, providers};
}

} // namespace

AnalyticsProviders CurrentAnalyticsProviders() { return installed ? *installed : Dropping(); }

bool HasCurrentAnalyticsProviders() { return installed != nullptr; }

ScopedAnalyticsProviders::ScopedAnalyticsProviders(AnalyticsProviders providers)
    : _providers(providers), _previous(installed) {
    // Points into this object, so scopes must end in reverse order of creation, or the pointer
    // could outlive its target.
    installed = &_providers;
}

ScopedAnalyticsProviders::~ScopedAnalyticsProviders() { installed = _previous; }

} // namespace Platform

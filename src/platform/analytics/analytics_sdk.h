#pragma once
// The analytics and attribution SDKs as the game calls them. On a phone these wrap the
// publisher's library (progression and design events), a second analytics library (design
// events) and the attribution library; on a desktop the platform supplies local providers
// (json_lines_analytics.h, local_attribution_sdk.h). Every call is fire and forget: nothing
// answers, nothing waits. Main thread only.
//
// The host installs the run's providers with ScopedAnalyticsProviders before the game starts;
// CurrentAnalyticsProviders() is how the game reaches them. With none installed (tests that do
// not care, tools, a bot run that keeps no records) the current providers drop every event,
// and the first one dropped is logged once, so a missing installation never passes for a
// working one.

#include <string_view>

namespace Platform {

/// The analytics part of the publisher's SDK.
class PublisherAnalyticsSdk {
public:
    virtual ~PublisherAnalyticsSdk() = default;

    /// A progression event: the status ("Start", "Complete", "Fail"), the first and the second
    /// progression level as text, and a score.
    virtual void ProgressionEvent(std::string_view status, std::string_view progression01,
                                  std::string_view progression02, int score) = 0;
    /// A design event: its identifier and a second argument.
    virtual void DesignEvent(std::string_view eventId, std::string_view value) = 0;
};

/// The second analytics SDK, which receives design events only.
class DesignAnalyticsSdk {
public:
    virtual ~DesignAnalyticsSdk() = default;

    virtual void DesignEvent(std::string_view eventId) = 0;
};

enum class AttributionEnvironment { Sandbox, Production };

/// The attribution SDK: started once with the game's token.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    /// Starts attribution for the app `token` identifies. The token is a secret of the
    /// deployment: a provider never writes it to the log or to a file.
    virtual void Start(std::string_view token, AttributionEnvironment environment) = 0;
};

/// The run's providers; each must outlive whatever uses them.
struct AnalyticsProviders {
    PublisherAnalyticsSdk& publisher;
    DesignAnalyticsSdk& design;
    AttributionSdk& attribution;
};

/// The installed providers, or the dropping ones (see above).
AnalyticsProviders CurrentAnalyticsProviders();
bool HasCurrentAnalyticsProviders();

/// Installs `providers` while it lives; the ones installed before come back when it ends.
class ScopedAnalyticsProviders {
public:
    explicit ScopedAnalyticsProviders(AnalyticsProviders providers);
    ~ScopedAnalyticsProviders();
    ScopedAnalyticsProviders(const ScopedAnalyticsProviders&) = delete;
    ScopedAnalyticsProviders& operator=(const ScopedAnalyticsProviders&) = delete;

private:
    AnalyticsProviders _providers;
    const AnalyticsProviders* _previous;
};

} // namespace Platform

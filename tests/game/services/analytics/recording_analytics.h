/*
 * One object implements three SDK interfaces and sorts the calls into three lists, so a test can
 * compare a whole list, order included. The lists grow until a test clears them.
 */
#pragma once
// Analytics and attribution SDKs that list what they were sent, one text per call.

#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_sdk.h"

namespace AnalyticsTest {

class RecordingAnalytics final : public Platform::PublisherAnalyticsSdk,
                                 public Platform::DesignAnalyticsSdk,
                                 public Platform::AttributionSdk {
public:
    // Quotes around the second part keep an empty one visible, as in "Start 001 '' -1".
    void ProgressionEvent(std::string_view status, std::string_view progression01, std::string_view progression02,
                          int score) override {
        publisher.push_back(std::string(status) + " " + std::string(progression01) + " '" + std::string(progression02) +
                            "' " + std::to_string(score));
    }
    // Shares the publisher list with progression events; the "design" prefix tells them apart. The
    // one-argument overload fills the design list instead.
    void DesignEvent(std::string_view eventId, std::string_view value) override {
        publisher.push_back("design " + std::string(eventId) + " '" + std::string(value) + "'");
    }
    void DesignEvent(std::string_view eventId) override { design.push_back(std::string(eventId)); }
    void Start(std::string_view token, Platform::AttributionEnvironment environment) override {
        attribution.push_back(std::string(token) +
                              (environment == Platform::AttributionEnvironment::Production ? " production" : " sandbox"));
    }

    // All three entries refer to this object, so it has to outlive whoever uses them.
    Platform::AnalyticsProviders Providers() { return {*this, *this, *this}; }

    std::vector<std::string> publisher;
    std::vector<std::string> design;
    std::vector<std::string> attribution;
};

} // namespace AnalyticsTest

/*
 * Stands in for an ads provider by storing each video or interstitial request with its callback,
 * and showing nothing. The test reads the stored requests and calls Answer, which runs the last
 * callback with the status it picked. Until then the asking code is left waiting, which lets a
 * test look at that state.
 */
#pragma once
// An ads SDK whose answers the test gives, when it wants, or never.

#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"

namespace AdsTest {

class RecordingAdsSdk final : public Platform::AdsSdk {
public:
    struct Request {
        bool rewarded;
        std::string placement;
        int value;
        Platform::AdsCallback callback;
    };

    void ShowRewardedVideo(Platform::AdsCallback callback, std::string placement, int value) override {
        requests.push_back({true, std::move(placement), value, std::move(callback)});
    }
    void ShowInterstitial(Platform::AdsCallback callback, std::string placement, int value) override {
        requests.push_back({false, std::move(placement), value, std::move(callback)});
    }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    bool IsInterstitialAvailable() const override { return true; }

    /// Answers the latest request.
    void Answer(std::string_view status) {
        // Needs at least one stored request. The request stays in the list, so calling again
        // answers it again.
        const Request& request = requests.back();
        request.callback(status, request.placement, request.value);
    }

    std::vector<Request> requests;
    int bannerShows = 0;
};

} // namespace AdsTest

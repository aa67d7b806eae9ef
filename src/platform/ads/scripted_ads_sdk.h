#pragma once
// The ads provider of headless runs: no picture, every request answered on the next frame with
// the result chosen at start-up (--ads success|fail|unavailable).
//
//   success      rewarded videos are watched to their reward, interstitials shown and closed
//   fail         rewarded videos are closed early ("fail"); interstitials are shown and closed
//   unavailable  nothing is available: every request answers "fail", the banner never shows

#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ads_answer_queue.h"
#include "platform/ads/ads_sdk.h"

namespace Platform {

enum class ScriptedAdsResult { Success, Fail, Unavailable };

/// "success", "fail" or "unavailable"; none for any other text.
std::optional<ScriptedAdsResult> ParseScriptedAdsResult(std::string_view text);
std::string_view ScriptedAdsResultName(ScriptedAdsResult result);

class ScriptedAdsSdk final : public AdsSdk {
public:
    /// Answers in `loop`'s update phase; the loop must outlive the provider.
    ScriptedAdsSdk(MainLoop& loop, ScriptedAdsResult result);

    void ShowRewardedVideo(AdsCallback callback, std::string placement, int value) override;
    void ShowInterstitial(AdsCallback callback, std::string placement, int value) override;
    void ShowBanner() override;
    void HideBanner() override { _bannerVisible = false; }
    bool IsRewardedVideoAvailable() const override { return _result != ScriptedAdsResult::Unavailable; }
    bool IsInterstitialAvailable() const override { return _result != ScriptedAdsResult::Unavailable; }

    ScriptedAdsResult result() const { return _result; }
    /// The answer of the requests from now on.
    void SetResult(ScriptedAdsResult result) { _result = result; }
    /// The headless stand-in for the banner on screen.
    bool isBannerVisible() const { return _bannerVisible; }

private:
    ScriptedAdsResult _result;
    bool _bannerVisible = false;
    AdsAnswerQueue _answers;
};

} // namespace Platform

/*
 * Turns one result fixed at construction into the answer to every advert request. A request only
 * works out its status and hands the callback to the answer queue with the current frame, so no
 * callback runs inside the request itself. The text and enum conversions share one set of name
 * constants, which keeps them exact inverses of each other.
 */
#include "platform/ads/scripted_ads_sdk.h"

#include <utility>

namespace Platform {
namespace {
constexpr std::string_view SuccessName = "success";
constexpr std::string_view FailName = "fail";
constexpr std::string_view UnavailableName = "unavailable";
} // namespace

std::optional<ScriptedAdsResult> ParseScriptedAdsResult(std::string_view text) {
    if (text == SuccessName) return ScriptedAdsResult::Success;
    if (text == FailName) return ScriptedAdsResult::Fail;
    if (text == UnavailableName) return ScriptedAdsResult::Unavailable;
    return std::nullopt;
}

std::string_view ScriptedAdsResultName(ScriptedAdsResult result) {
    switch (result) {
    case ScriptedAdsResult::Success: return SuccessName;
    case ScriptedAdsResult::Fail: return FailName;
    case ScriptedAdsResult::Unavailable: return UnavailableName;
    }
    // Reached only by a value outside the enumerators, since each named case returns above.
    return UnavailableName;
}

ScriptedAdsSdk::ScriptedAdsSdk(MainLoop& loop, ScriptedAdsResult result) : _result(result), _answers(loop) {}

void ScriptedAdsSdk::ShowRewardedVideo(AdsCallback callback, std::string placement, int value) {
    const std::string_view status = _result == ScriptedAdsResult::Success ? AdsStatus::Success : AdsStatus::Fail;
    _answers.Post(std::move(callback), status, std::move(placement), value, _answers.CurrentFrame());
}

void ScriptedAdsSdk::ShowInterstitial(AdsCallback callback, std::string placement, int value) {
    // Differs from the rewarded video: a Fail result still answers success here, because only
    // Unavailable makes an interstitial unavailable.
    const std::string_view status = IsInterstitialAvailable() ? AdsStatus::Success : AdsStatus::Fail;
    _answers.Post(std::move(callback), status, std::move(placement), value, _answers.CurrentFrame());
}

void ScriptedAdsSdk::ShowBanner() { _bannerVisible = _result != ScriptedAdsResult::Unavailable; }

} // namespace Platform

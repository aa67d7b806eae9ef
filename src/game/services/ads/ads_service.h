#pragma once
// Adverts as awaitable results for the game's controllers, over the publisher's ads SDK, with a
// cooldown that keeps an interstitial from following a rewarded video too closely.
//
//     const bool earned = co_await ads.ShowRewardedVideoAsync(RewardedVideoTrigger::GemsDoubled, 0);
//     if (earned) GrantReward();
//
// Time is real time since the application started (Platform::Time::unscaledTime), untouched by
// the time scale and by pauses of the game. While GameFlags::IsAdsDisabled() (the editor host)
// nothing reaches the SDK: rewarded videos count as watched at once, interstitials and the
// banner are skipped.
//
// Requests the SDK cannot serve are settled by the service:
// - One advert at a time: a rewarded request while an advert shows yields false at once, an
//   interstitial request completes at once; neither reaches the SDK (a warning says so).
// - An SDK that never answers: after AnswerTimeout of real time the request settles as not
//   watched (rewarded) or over (interstitial), with a warning; a later answer is ignored.
// - A requester that is gone (its task stopped) before the answer: the answer still settles
//   the request, so a watched video starts the cooldown and is reported.
// - A status other than "success" or "fail" counts as "fail", with a warning.
// Tasks must not outlive the service. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/signal.h"
#include "platform/ads/ads_sdk.h"
#include "platform/sequences/task.h"
#include "game/services/constants/rewarded_video_trigger.h"

namespace Game::Services {

class AdsService {
public:
    /// Seconds of real time after a rewarded video during which no interstitial is shown.
    static constexpr float Cooldown = 15.0f;
    /// Seconds of real time the SDK has to answer a request before the service stops waiting.
    static constexpr double AnswerTimeout = 300.0;

    explicit AdsService(Platform::AdsSdk& sdk);
    ~AdsService();
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    /// Shows a rewarded video for `trigger` (the SDK gets the trigger's name and `value`); yields
    /// true when it was watched to its reward.
    Platform::Task<bool> ShowRewardedVideoAsync(Constants::RewardedVideoTrigger trigger, int value);
    /// Shows an interstitial unless the cooldown runs or adverts are disabled; completes when it
    /// is over, whether or not it could be shown.
    Platform::Task<> ShowInterstitialAsync();
    /// Shows the banner, unless adverts are disabled.
    void ShowBanner();

    /// True while a request waits for the SDK's answer.
    bool IsShowing() const;
    /// Whether the SDK could show a rewarded video now (for greying out reward buttons).
    bool IsRewardedVideoAvailable() const;
    /// Real seconds since start-up of the last rewarded video that counted; 0 before any.
    float LastTimeStamp() const { return _lastTimeStamp; }

    /// Raised with the trigger of each rewarded video the SDK reports watched (not for those
    /// skipped while adverts are disabled): where analytics sends its design event.
    Tavix::Signals::Signal<Constants::RewardedVideoTrigger> RewardedVideoWatched;

private:
    struct Request;

    std::shared_ptr<Request> Begin(bool rewarded, Constants::RewardedVideoTrigger trigger);
    Platform::AdsCallback AnswerTo(const Request& request);
    void OnAnswer(std::uint64_t ticket, std::string_view status);
    void OnAnswer(Request& request, std::string_view status);
    void Expire(Request& request);
    Platform::Task<> AwaitAnswer(std::shared_ptr<Request> request);

    Platform::AdsSdk& _sdk;
    float _lastTimeStamp = 0.0f;
    std::shared_ptr<Request> _pending;
    // Every request made, each reused once no waiting task holds it, so that showing an advert
    // allocates nothing after the first few. An answer finds its request by ticket.
    std::vector<std::shared_ptr<Request>> _requests;
};

} // namespace Game::Services

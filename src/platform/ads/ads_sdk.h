#pragma once
// The publisher's ads SDK as the game calls it: rewarded videos and interstitials that answer
// through a callback, and a banner. On a phone this wraps the publisher's library; on a desktop
// the platform supplies a local provider (overlay_ads_sdk.h) or, in headless runs, a scripted one
// (scripted_ads_sdk.h). Main thread only.
//
// Answer contract of every provider: each show call is answered exactly once, on the main
// thread, in a later frame than the call (never from inside it), also when the advert cannot be
// shown. A provider destroyed while an advert shows answers it "fail" in its destructor, so no
// requester waits for ever.

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

/// The statuses a provider answers with.
struct AdsStatus {
    AdsStatus() = delete;
    /// The rewarded video was watched to its reward; the interstitial was shown and closed.
    static constexpr std::string_view Success = "success";
    /// Not watched to the end, closed early, or not shown at all.
    static constexpr std::string_view Fail = "fail";
};

/// An answer: the status, a string argument and an integer argument (what the request passed).
using AdsCallback = std::function<void(std::string_view status, std::string_view argument, int value)>;

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Shows a rewarded video for `placement` (what it rewards, for the publisher's reports)
    /// and answers `callback` with "success" when it was watched to its reward, "fail" otherwise.
    virtual void ShowRewardedVideo(AdsCallback callback, std::string placement, int value) = 0;
    /// Shows an interstitial and answers `callback` once it has closed or could not be shown.
    virtual void ShowInterstitial(AdsCallback callback, std::string placement, int value) = 0;
    /// Shows the banner; it stays until HideBanner.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// True while a rewarded video could be shown now.
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// True while an interstitial could be shown now.
    virtual bool IsInterstitialAvailable() const = 0;
};

/// The provider of the running application, installed at start-up. Throws std::logic_error
/// when none is installed.
AdsSdk& CurrentAdsSdk();
bool HasCurrentAdsSdk();

/// Installs `sdk` as the current provider while it lives; the one before comes back when it
/// ends. The provider must outlive this object.
class ScopedAdsSdk {
public:
    explicit ScopedAdsSdk(AdsSdk& sdk);
    ~ScopedAdsSdk();
    ScopedAdsSdk(const ScopedAdsSdk&) = delete;
    ScopedAdsSdk& operator=(const ScopedAdsSdk&) = delete;

private:
    AdsSdk* _previous;
};

} // namespace Platform

#pragma once
// The desktop's local ads provider: adverts drawn as overlays on a UI canvas that the host puts
// above the game's canvases.
//
// - Rewarded video: a modal overlay with a countdown of real time and a close button. The
//   countdown starts in the frame after the request; when it runs out the overlay closes and
//   the answer is "success"; the close button ends it early with "fail".
// - Interstitial: a modal overlay with a close button; closing answers "success".
// - Banner: a strip along the bottom edge, shown until hidden.
// One advert shows at a time: a request while one shows answers "fail" at once (on the next
// frame) and leaves the one on screen alone. Every answer arrives in a later frame than its
// request (ads_sdk.h). Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ads_answer_queue.h"
#include "platform/ads/ads_sdk.h"
#include "platform/loop/loop_connection.h"
#include "platform/ui/ref.h"

namespace Platform {

class MainLoop;

namespace Ui {
class Canvas;
class Node;
class Text;
} // namespace Ui

struct OverlayAdsSettings {
    static constexpr double DefaultRewardedVideoSeconds = 5.0;

    /// How long a rewarded video plays before it has earned its reward, in real seconds.
    double rewardedVideoSeconds = DefaultRewardedVideoSeconds;
};

class OverlayAdsSdk final : public AdsSdk {
public:
    // The overlays' node names, for hosts and tests that look them up.
    static constexpr std::string_view RewardedVideoNodeName = "RewardedVideo";
    static constexpr std::string_view InterstitialNodeName = "Interstitial";
    static constexpr std::string_view BannerNodeName = "Banner";
    static constexpr std::string_view CloseButtonName = "Close";
    static constexpr std::string_view CountdownName = "Countdown";

    /// Draws on `canvas` and counts down in `loop`'s update phase. The loop must outlive the
    /// provider; a canvas destroyed first only takes the pictures with it (the answers still
    /// come). Throws std::invalid_argument for a video length that is not a positive number.
    OverlayAdsSdk(MainLoop& loop, Ui::Canvas& canvas, OverlayAdsSettings settings = {});
    /// Answers an advert still on screen "fail" and removes the overlays.
    ~OverlayAdsSdk() override;
    OverlayAdsSdk(const OverlayAdsSdk&) = delete;
    OverlayAdsSdk& operator=(const OverlayAdsSdk&) = delete;

    void ShowRewardedVideo(AdsCallback callback, std::string placement, int value) override;
    void ShowInterstitial(AdsCallback callback, std::string placement, int value) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedVideoAvailable() const override { return !_showing.has_value(); }
    bool IsInterstitialAvailable() const override { return !_showing.has_value(); }

    /// The overlay of the advert on screen, or null.
    Ui::Node* overlay() const;
    /// The banner strip (inactive while hidden), or null once the canvas is gone.
    Ui::Node* banner() const;
    /// Whole seconds left on the rewarded video's countdown, as shown; none without one.
    std::optional<int> secondsLeft() const;

private:
    enum class Kind { RewardedVideo, Interstitial };

    struct Showing {
        Kind kind = Kind::RewardedVideo;
        AdsCallback callback;
        std::string placement;
        int value = 0;
        std::int64_t requestFrame = 0;
        double elapsed = 0.0;
        int shownSeconds = 0;
        Ui::Ref<Ui::Node> node;
        Ui::Ref<Ui::Text> countdown;
    };

    void Show(Kind kind, AdsCallback callback, std::string placement, int value);
    void Finish(std::string_view status);
    void Tick();
    void BuildOverlay(Showing& showing);
    void BuildBanner();
    int SecondsLeft(const Showing& showing) const;

    MainLoop& _loop;
    Ui::Ref<Ui::Canvas> _canvas;
    OverlayAdsSettings _settings;
    AdsAnswerQueue _answers;
    std::optional<Showing> _showing;
    Ui::Ref<Ui::Node> _banner;
    LoopConnection _ticker;
};

} // namespace Platform

/*
 * Draws local adverts on a canvas and answers them through the answer queue. `Show` accepts one
 * advert at a time into `_showing`; a rewarded video ends when `Tick` has counted its length or
 * when it is closed early, an interstitial when it is closed. Both ends go through `Finish`, which
 * empties `_showing` before posting the answer. The queue calls the requester back later, so no
 * callback runs inside a show call or a click. The banner is built once and then merely switched
 * on and off.
 */
#include "platform/ads/overlay_ads_sdk.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/loop/main_loop.h"
#include "platform/math/color.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/node.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

// Canvas units at the 1080 × 1920 reference resolution.
constexpr float BannerHeight = 160.0f;
constexpr float TitleHeight = 120.0f;
constexpr float TitleFontSize = 56.0f;
constexpr float CountdownFontSize = 200.0f;
constexpr float BannerFontSize = 48.0f;
constexpr Vector2 CloseButtonSize{220.0f, 110.0f};
constexpr float EdgeMargin = 40.0f;
constexpr float CloseFontSize = 48.0f;

constexpr Color OverlayColor{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color BannerColor{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color CloseButtonColor{0.35f, 0.35f, 0.4f, 1.0f};
constexpr Color LabelColor{1.0f, 1.0f, 1.0f, 1.0f};

// A countdown that reaches its length within rounding of many frame times has run out.
constexpr double CountdownTolerance = 1e-6;

void Stretch(Ui::Node& node) {
    node.SetAnchors(Vector2{0.0f, 0.0f}, Vector2{1.0f, 1.0f});
    node.SetSizeDelta(Vector2::zero());
}

Ui::Text& AddLabel(Ui::Node& node, std::string text, float fontSize) {
    auto& label = node.AddWidget<Ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(Ui::Alignment::MiddleCenter);
    label.SetColor(LabelColor);
    return label;
}

} // namespace

OverlayAdsSdk::OverlayAdsSdk(MainLoop& loop, Ui::Canvas& canvas, OverlayAdsSettings settings)
    : _loop(loop), _canvas(&canvas), _settings(settings), _answers(loop) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // rejected too. Throwing before `BuildBanner` leaves no node on the canvas.
    if (!(settings.rewardedVideoSeconds > 0.0) || !std::isfinite(settings.rewardedVideoSeconds))
        throw std::invalid_argument("OverlayAdsSdk: the rewarded video length must be a positive number of "
                                    "seconds, not " + std::to_string(settings.rewardedVideoSeconds) + ".");
    BuildBanner();
    _ticker = loop.AddHandler(FramePhase::Update, [this] { Tick(); });
}

OverlayAdsSdk::~OverlayAdsSdk() {
    _ticker.Disconnect();
    // The answer goes into the queue, whose own destructor delivers it after this body has run.
    if (_showing) Finish(AdsStatus::Fail);
    if (Ui::Node* node = _banner.get()) node->Destroy();
}

void OverlayAdsSdk::ShowRewardedVideo(AdsCallback callback, std::string placement, int value) {
    Show(Kind::RewardedVideo, std::move(callback), std::move(placement), value);
}

void OverlayAdsSdk::ShowInterstitial(AdsCallback callback, std::string placement, int value) {
    Show(Kind::Interstitial, std::move(callback), std::move(placement), value);
}

void OverlayAdsSdk::ShowBanner() {
    if (Ui::Node* node = _banner.get()) node->SetActive(true);
}

void OverlayAdsSdk::HideBanner() {
    if (Ui::Node* node = _banner.get()) node->SetActive(false);
}

Ui::Node* OverlayAdsSdk::overlay() const { return _showing ? _showing->node.get() : nullptr; }

Ui::Node* OverlayAdsSdk::banner() const { return _banner.get(); }

std::optional<int> OverlayAdsSdk::secondsLeft() const {
    if (!_showing || _showing->kind != Kind::RewardedVideo) return std::nullopt;
    return _showing->shownSeconds;
}

void OverlayAdsSdk::Show(Kind kind, AdsCallback callback, std::string placement, int value) {
    const std::int64_t frame = _answers.CurrentFrame();
    if (_showing) {
        Log::Warning("Ads overlay: \"" + placement + "\" was requested while \"" + _showing->placement +
                     "\" is on screen; it is answered \"fail\" and not shown.");
        // A refused request gets its answer through the queue as well, stamped with this frame,
        // and the advert on screen is left alone.
        _answers.Post(std::move(callback), AdsStatus::Fail, std::move(placement), value, frame);
        return;
    }
    Showing& showing = _showing.emplace();
    showing.kind = kind;
    showing.callback = std::move(callback);
    showing.placement = std::move(placement);
    showing.value = value;
    showing.requestFrame = frame;
    // Set before the overlay is built, because the countdown label takes its first text from it.
    showing.shownSeconds = SecondsLeft(showing);
    BuildOverlay(showing);
}

void OverlayAdsSdk::Finish(std::string_view status) {
    // Needs an advert showing, as an empty `_showing` must not be dereferenced. The state is moved
    // out first, so `_showing` is already empty when the node is destroyed and the answer queued.
    Showing showing = std::move(*_showing);
    _showing.reset();
    // Destroyed at the canvas's next frame preparation, so the close button's own click
    // handler may end the advert.
    if (Ui::Node* node = showing.node.get()) node->Destroy();
    _answers.Post(std::move(showing.callback), status, std::move(showing.placement), showing.value,
                  showing.requestFrame);
}

void OverlayAdsSdk::Tick() {
    if (!_showing || _showing->kind != Kind::RewardedVideo) return;
    // The frame of the request does not count, as its delta covers time before the advert
    // appeared: an advert requested in frame 10 starts counting in frame 11.
    if (_answers.CurrentFrame() <= _showing->requestFrame) return;
    _showing->elapsed += _loop.Clock().unscaledDeltaTime();
    // Summed frame times can stop just short of the length, so a 10 s video is over from 9.99999
    // s.
    if (_showing->elapsed >= _settings.rewardedVideoSeconds * (1.0 - CountdownTolerance)) {
        Finish(AdsStatus::Success);
        return;
    }
    const int seconds = SecondsLeft(*_showing);
    if (seconds == _showing->shownSeconds) return;
    _showing->shownSeconds = seconds;
    if (Ui::Text* text = _showing->countdown.get()) text->SetText(std::to_string(seconds));
}

int OverlayAdsSdk::SecondsLeft(const Showing& showing) const {
    // Rounds up, so a 5 s video shows 5 at the start and still 5 after 0.2 s, then 1 after 4.3 s.
    return static_cast<int>(std::ceil(_settings.rewardedVideoSeconds - showing.elapsed));
}

void OverlayAdsSdk::BuildOverlay(Showing& showing) {
    Ui::Canvas* canvas = _canvas.get();
    // Without a canvas the advert goes on unseen: the handles stay empty, which `Tick` and
    // `Finish` test for, and a rewarded video still runs to its end.
    if (!canvas) return;
    const bool rewarded = showing.kind == Kind::RewardedVideo;
    Ui::Node& overlay = canvas->root().CreateChild(
        std::string(rewarded ? RewardedVideoNodeName : InterstitialNodeName));
    Stretch(overlay);
    // A raycast target over the whole screen with nothing to press on it: presses meant for
    // the game behind go nowhere while the advert shows.
    overlay.AddWidget<Ui::Image>().SetColor(OverlayColor);
    showing.node = &overlay;

    Ui::Node& title = overlay.CreateChild("Title");
    title.SetAnchors(Vector2{0.0f, 1.0f}, Vector2{1.0f, 1.0f});
    title.SetPivot(Vector2{0.5f, 1.0f});
    title.SetSizeDelta(Vector2{-2.0f * EdgeMargin, TitleHeight});
    // Starts 190 units below the top edge (2 × 40 + 110): the close button spans 40 to 150, and
    // one more margin separates the two.
    title.SetAnchoredPosition(Vector2{0.0f, -(2.0f * EdgeMargin + CloseButtonSize.y)});
    AddLabel(title, (rewarded ? "Rewarded video: " : "Advertisement: ") + showing.placement, TitleFontSize);

    if (rewarded) {
        Ui::Node& countdown = overlay.CreateChild(std::string(CountdownName));
        Stretch(countdown);
        showing.countdown = &AddLabel(countdown, std::to_string(showing.shownSeconds), CountdownFontSize);
    }

    Ui::Node& close = overlay.CreateChild(std::string(CloseButtonName));
    close.SetAnchors(Vector2{1.0f, 1.0f}, Vector2{1.0f, 1.0f});
    close.SetPivot(Vector2{1.0f, 1.0f});
    close.SetSizeDelta(CloseButtonSize);
    close.SetAnchoredPosition(Vector2{-EdgeMargin, -EdgeMargin});
    close.AddWidget<Ui::Image>().SetColor(CloseButtonColor);
    auto& button = close.AddWidget<Ui::Button>();
    Ui::Node& label = close.CreateChild("Label");
    Stretch(label);
    AddLabel(label, "Close", CloseFontSize);
    // Copied because `showing` refers into `_showing`, which is emptied when the advert finishes,
    // while the button lives on until its node is destroyed.
    const Kind kind = showing.kind;
    button.onClick.AddListener([this, kind] {
        // A click after the end finds no advert and does nothing. Closing a rewarded video early
        // forfeits the reward; closing an interstitial is its normal end.
        if (_showing && _showing->kind == kind)
            Finish(kind == Kind::RewardedVideo ? AdsStatus::Fail : AdsStatus::Success);
    });
}

void OverlayAdsSdk::BuildBanner() {
    Ui::Node& banner = _canvas.get()->root().CreateChild(std::string(BannerNodeName));
    banner.SetAnchors(Vector2{0.0f, 0.0f}, Vector2{1.0f, 0.0f});
    banner.SetPivot(Vector2{0.5f, 0.0f});
    banner.SetSizeDelta(Vector2{0.0f, BannerHeight});
    banner.AddWidget<Ui::Image>().SetColor(BannerColor);
    Ui::Node& label = banner.CreateChild("Label");
    Stretch(label);
    AddLabel(label, "Advertisement", BannerFontSize);
    banner.SetActive(false);
    _banner = &banner;
}

} // namespace Platform

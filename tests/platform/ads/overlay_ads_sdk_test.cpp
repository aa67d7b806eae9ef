/*
 * Drives the overlay ads provider the way a player would, on a simulated clock and a real canvas.
 * Requests go to the provider, taps travel through the event system to whatever node lies under
 * the finger, and the callbacks write status, placement, value and frame into a log. Time moves
 * only when a test calls Step, so the frame in which an answer arrives can be checked exactly. The
 * fixture holds one provider per test, built on the loop and the canvas that the other members
 * share.
 */
#include "platform/ads/overlay_ads_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <cmath>
#include <optional>

#include "ads_test_support.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/node.h"
#include "platform/ui/text.h"
#include "support/loop_fixture.h"

namespace {

using namespace Platform;
using AdsTest::AnswerLog;

// At half a second per frame the countdown takes 5 / 0.5 = 10 frames. The step counts in the tests
// below rest on these two values and must change with them.
constexpr double VideoSeconds = 5.0;
constexpr double Frame = 0.5;
constexpr int Finger = 0;

class OverlayAdsSdkTest : public TestSupport::LoopFixture {
protected:
    // Pointer events reach the nodes of a canvas only through the event system, so it has to know
    // the canvas before the first Tap.
    OverlayAdsSdkTest() { events.AddCanvas(canvas); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceFrame(Frame);
            canvas.PrepareFrame();
        }
    }

    // Presses and releases at one point with the same finger, which makes a click. The node only
    // supplies the position: if another node covers it, that one gets the press.
    void Tap(const Ui::Node& node) {
        const Vector2 at = node.screenBounds().center();
        events.PointerDown(Finger, at);
        events.PointerUp(Finger, at);
    }

    // A failed ASSERT leaves only this helper, not the calling test, which then runs on to its own
    // checks.
    void TapClose() {
        ASSERT_NE(sdk->overlay(), nullptr);
        Ui::Node* close = sdk->overlay()->Find(OverlayAdsSdk::CloseButtonName);
        ASSERT_NE(close, nullptr);
        Tap(*close);
    }

    // Needs an advert on screen, since the overlay is used without a null check. An overlay
    // without a countdown gives an empty string.
    std::string CountdownText() const {
        Ui::Node* countdown = sdk->overlay()->Find(OverlayAdsSdk::CountdownName);
        return countdown ? countdown->GetWidget<Ui::Text>()->text() : "";
    }

    Ui::Canvas canvas{{1080, 1920}};
    Ui::EventSystem events;
    // Held by pointer so that a test can destroy the provider midway. Declared after the canvas
    // because it is built from it and, members being destroyed in reverse order, must go before
    // it.
    std::unique_ptr<OverlayAdsSdk> sdk =
        std::make_unique<OverlayAdsSdk>(loop, canvas, OverlayAdsSettings{VideoSeconds});
    AnswerLog log;
};

TEST_F(OverlayAdsSdkTest, RewardedVideoSucceedsWhenItsCountdownRunsOut) {
    Step();
    sdk->ShowRewardedVideo(log.Callback(), "GemsDoubled", 7);
    const std::int64_t requested = Time::frameCount();
    ASSERT_NE(sdk->overlay(), nullptr);
    EXPECT_EQ(sdk->overlay()->name(), OverlayAdsSdk::RewardedVideoNodeName);
    EXPECT_EQ(CountdownText(), "5");

    Step(3);  // 1.5 s of the countdown
    // 3.5 of the 5 seconds remain and read as 4, so the time left is rounded up.
    EXPECT_EQ(CountdownText(), "4");
    EXPECT_EQ(sdk->secondsLeft(), 4);
    Step(6);  // 4.5 s
    EXPECT_TRUE(log.answers.empty());
    EXPECT_FALSE(sdk->IsRewardedVideoAvailable());

    Step(2);  // the countdown ends at 5 s; the answer comes in a frame after that
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0].status, AdsStatus::Success);
    EXPECT_EQ(log.answers[0].placement, "GemsDoubled");
    EXPECT_EQ(log.answers[0].value, 7);
    // The video may not pay out early: the full 5 seconds are 10 frames after the request.
    EXPECT_GE(log.answers[0].frame, requested + 10);
    EXPECT_EQ(sdk->overlay(), nullptr);
    EXPECT_EQ(canvas.root().Find(OverlayAdsSdk::RewardedVideoNodeName), nullptr);
    EXPECT_TRUE(sdk->IsRewardedVideoAvailable());
}

TEST_F(OverlayAdsSdkTest, ClosingAnAdvertAnswersInALaterFrameThroughTheCloseButton) {
    struct Case {
        const char* name;
        bool rewarded;
        std::string_view status;
    };
    // Closing early costs the player the reward, but an interstitial has none to lose, so closing
    // it counts as success.
    const Case cases[] = {
        {"rewarded video closed early", true, AdsStatus::Fail},
        {"interstitial closed", false, AdsStatus::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.answers.clear();
        Step();
        if (c.rewarded)
            sdk->ShowRewardedVideo(log.Callback(), "FreeSkin", 0);
        else
            sdk->ShowInterstitial(log.Callback(), "", 0);
        const std::int64_t requested = Time::frameCount();

        TapClose();  // in the same frame as the request: the answer still waits for the next one
        EXPECT_TRUE(log.answers.empty());
        EXPECT_EQ(sdk->overlay(), nullptr);
        Step();
        ASSERT_EQ(log.answers.size(), 1u);
        EXPECT_EQ(log.answers[0].status, c.status);
        EXPECT_EQ(log.answers[0].frame, requested + 1);
        // 20 frames are 10 seconds, twice the video length. A countdown that kept running after
        // the close would give its second answer within them.
        Step(20);
        EXPECT_EQ(log.answers.size(), 1u) << "answered once";
    }
}

TEST_F(OverlayAdsSdkTest, OverlayKeepsPressesFromTheGameBehindIt) {
    Ui::Node& game = canvas.root().CreateChild("GameButton");
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // its centre lies under the overlay.
    game.SetAnchors({0, 0}, {1, 1});
    game.SetSizeDelta({0, 0});
    game.AddWidget<Ui::Image>();
    int clicks = 0;
    game.AddWidget<Ui::Button>().onClick.AddListener([&] { ++clicks; });
    // Moves the button behind its siblings, as the overlay has to cover it and not the other way
    // round.
    game.SetAsFirstSibling();

    sdk->ShowInterstitial(log.Callback(), "", 0);
    Tap(game);
    EXPECT_EQ(clicks, 0);
    TapClose();
    Step();
    // The same tap now counts, which shows that the overlay, and not a badly set up button,
    // stopped the first one.
    Tap(game);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayAdsSdkTest, RequestWhileAnAdvertShowsFailsAndLeavesTheFirstAlone) {
    Step();
    sdk->ShowRewardedVideo(log.Callback(), "GemsDoubled", 0);
    sdk->ShowInterstitial(log.Callback(), "", 0);
    sdk->ShowRewardedVideo(log.Callback(), "FreeUpgrade", 0);
    EXPECT_EQ(sdk->overlay()->name(), OverlayAdsSdk::RewardedVideoNodeName);
    EXPECT_TRUE(log.answers.empty());
    Step();
    // Both refusals arrive after one frame while the first video still runs, so they come before
    // its answer in the log.
    ASSERT_EQ(log.answers.size(), 2u);
    EXPECT_EQ(log.answers[0].status, AdsStatus::Fail);
    EXPECT_EQ(log.answers[1].placement, "FreeUpgrade");
    EXPECT_EQ(log.answers[1].status, AdsStatus::Fail);
    // Together with the step above this makes 13 frames or 6.5 seconds, enough for the 5 second
    // countdown and its answer.
    Step(12);
    ASSERT_EQ(log.answers.size(), 3u);
    EXPECT_EQ(log.answers[2].placement, "GemsDoubled");
    EXPECT_EQ(log.answers[2].status, AdsStatus::Success);
}

TEST_F(OverlayAdsSdkTest, BannerIsAStripAlongTheBottomUntilHidden) {
    ASSERT_NE(sdk->banner(), nullptr);
    EXPECT_FALSE(sdk->banner()->activeSelf());
    sdk->ShowBanner();
    EXPECT_TRUE(sdk->banner()->activeInHierarchy());
    const Ui::Rect bounds = sdk->banner()->screenBounds();
    EXPECT_FLOAT_EQ(bounds.min.x, 0.0f);
    // Screen y grows upwards, so a minimum of 0 is the bottom edge. The strip must stay under a
    // quarter of the height, 480 of 1920.
    EXPECT_FLOAT_EQ(bounds.min.y, 0.0f);
    EXPECT_FLOAT_EQ(bounds.size.x, 1080.0f);
    EXPECT_GT(bounds.size.y, 0.0f);
    EXPECT_LT(bounds.size.y, 1920.0f / 4);
    sdk->HideBanner();
    EXPECT_FALSE(sdk->banner()->activeSelf());
}

TEST_F(OverlayAdsSdkTest, DestroyingTheProviderAnswersWhatIsOwed) {
    Step();
    sdk->ShowRewardedVideo(log.Callback(), "GemsDoubled", 0);
    sdk->ShowInterstitial(log.Callback(), "", 0);  // refused, its answer not yet delivered
    // No frame passes between here and the checks, so the destructor itself has to run both
    // callbacks: the running video's and the refused interstitial's.
    sdk.reset();
    ASSERT_EQ(log.answers.size(), 2u);
    EXPECT_EQ(log.answers[0].status, AdsStatus::Fail);
    EXPECT_EQ(log.answers[1].status, AdsStatus::Fail);
    canvas.PrepareFrame();
    EXPECT_EQ(canvas.root().childCount(), 0u) << "overlay and banner removed";
}

TEST(OverlayAdsSettingsTest, RefusesAVideoLengthThatIsNotPositive) {
    TestSupport::LogRecorder recorder;
    MainLoop loop;
    Ui::Canvas canvas{{1080, 1920}};
    // NaN is tried as well because it compares false with everything: a plain "seconds <= 0" test
    // would let it through.
    for (double seconds : {0.0, -1.0, std::nan("")})
        EXPECT_THROW(OverlayAdsSdk(loop, canvas, OverlayAdsSettings{seconds}), std::invalid_argument) << seconds;
}

} // namespace

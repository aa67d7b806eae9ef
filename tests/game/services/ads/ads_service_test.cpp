/*
 * Tests how the ads service turns an advert request into one settled result, using an SDK that
 * records requests and is answered by hand. Requests run as sequences on a runner and the clock
 * moves only when a test advances it, so cooldown, timeout and late answers can be placed exactly.
 * One request may be out at a time; it is settled by its own answer or by the timeout. A watched
 * video also stamps the time that holds back interstitials and notifies listeners.
 */
#include "game/services/ads/ads_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/data/game_flags.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/sequences/sequence_runner.h"
#include "platform/time/time.h"
#include "recording_ads_sdk.h"
#include "support/allocation_counter.h"
#include "support/loop_fixture.h"

namespace {

using Game::Constants::RewardedVideoTrigger;
using Game::DataTypes::GameFlags;
using Game::DataTypes::Host;
using Game::Services::AdsService;
using Platform::AdsStatus;
using Platform::TaskHandle;

constexpr double Second = 1.0;
// Later than the cooldown that applies from time zero, so the tests on the fixture start with
// interstitials allowed.
constexpr double StartUp = 100.0;

class AdsServiceTest : public TestSupport::LoopFixture {
protected:
    AdsServiceTest() {
        ads.RewardedVideoWatched.AddListener(
            [this](const RewardedVideoTrigger& trigger) { watched.push_back(trigger); });
        clock.AdvanceFrame(StartUp);
    }
    // The host is a global setting that one test switches to the editor, so it is put back for the
    // tests that follow.
    ~AdsServiceTest() override { GameFlags::Configure(Host::Device); }

    // The sequence runs up to its first wait inside Start, so the request has already reached the
    // SDK when this returns.
    TaskHandle<bool> Rewarded(RewardedVideoTrigger trigger = RewardedVideoTrigger::GemsDoubled, int value = 0) {
        return runner.Start(ads.ShowRewardedVideoAsync(trigger, value));
    }
    TaskHandle<> Interstitial() { return runner.Start(ads.ShowInterstitialAsync()); }

    /// A rewarded video answered "success" now; returns its time.
    float WatchVideo() {
        TaskHandle<bool> task = Rewarded();
        sdk.Answer(AdsStatus::Success);
        // A frame of no length lets the waiting sequence pick up the answer without moving the
        // time, so the stamp returned is the moment of the answer.
        clock.AdvanceFrame(0.0);
        EXPECT_TRUE(task.IsCompleted() && task.Result());
        return ads.LastTimeStamp();
    }

    bool LoggedWarningWith(const std::string& text) const {
        for (const std::string& message : log.MessagesAt(Platform::LogLevel::Warning))
            if (message.find(text) != std::string::npos) return true;
        return false;
    }

    // The SDK is declared before the service built on it, and the runner after both, so that on
    // destruction the runner and its sequences go first.
    AdsTest::RecordingAdsSdk sdk;
    AdsService ads{sdk};
    Platform::SequenceRunner runner{"AdsServiceTest"};
    std::vector<RewardedVideoTrigger> watched;
};

TEST_F(AdsServiceTest, RewardedVideoYieldsWhetherItWasWatched) {
    struct Case {
        std::string_view status;
        bool earned;
        const char* warning;
    };
    // Success has to stay the first row: its stamp is compared with StartUp + Second, which holds
    // only while no earlier case has moved the clock. A status that is neither success nor fail
    // counts as not watched and is named in a warning.
    const Case cases[] = {
        {AdsStatus::Success, true, nullptr},
        {AdsStatus::Fail, false, nullptr},
        {"closed", false, "unknown status \"closed\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status));
        sdk.requests.clear();
        watched.clear();
        // Kept to show that a video not watched leaves the stamp where it was.
        const float before = ads.LastTimeStamp();
        TaskHandle<bool> task = Rewarded(RewardedVideoTrigger::EarnGems, 25);
        ASSERT_EQ(sdk.requests.size(), 1u);
        EXPECT_TRUE(sdk.requests[0].rewarded);
        EXPECT_EQ(sdk.requests[0].placement, "EarnGems");
        EXPECT_EQ(sdk.requests[0].value, 25);
        EXPECT_TRUE(ads.IsShowing());

        clock.AdvanceFrame(Second);
        EXPECT_FALSE(task.IsCompleted()) << "waits for the answer";
        sdk.Answer(c.status);
        clock.AdvanceFrame(Second);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.earned);
        EXPECT_FALSE(ads.IsShowing());
        if (c.earned) {
            EXPECT_FLOAT_EQ(ads.LastTimeStamp(), static_cast<float>(StartUp + Second));
            EXPECT_EQ(watched, std::vector{RewardedVideoTrigger::EarnGems});
        } else {
            EXPECT_EQ(ads.LastTimeStamp(), before);
            EXPECT_TRUE(watched.empty());
        }
        // Without an expected warning both sides are false and the log is not searched; with one,
        // its text must be found.
        EXPECT_EQ(c.warning != nullptr && LoggedWarningWith(c.warning), c.warning != nullptr);
        clock.AdvanceFrame(AdsService::Cooldown);
    }
}

TEST_F(AdsServiceTest, ScriptedProviderAnswersInALaterFrame) {
    struct Case {
        Platform::ScriptedAdsResult result;
        bool earned;
    };
    const Case cases[] = {
        {Platform::ScriptedAdsResult::Success, true},
        {Platform::ScriptedAdsResult::Fail, false},
        {Platform::ScriptedAdsResult::Unavailable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::ScriptedAdsResultName(c.result));
        Platform::ScriptedAdsSdk scripted(loop, c.result);
        AdsService service(scripted);
        TaskHandle<bool> rewarded = runner.Start(service.ShowRewardedVideoAsync(RewardedVideoTrigger::FreeSkin, 0));
        const std::int64_t requested = Platform::Time::frameCount();
        EXPECT_FALSE(rewarded.IsCompleted());
        clock.AdvanceFrame(Second);
        ASSERT_TRUE(rewarded.IsCompleted());
        EXPECT_EQ(rewarded.Result(), c.earned);
        // The answer comes exactly one frame after the request and not within the call, so code
        // waiting for it has to work across frames.
        EXPECT_EQ(Platform::Time::frameCount(), requested + 1);

        // In the first case a video has just been watched, and without this pause the interstitial
        // would be skipped and complete at once, failing the check that it is still waiting.
        clock.AdvanceFrame(AdsService::Cooldown);
        TaskHandle<> interstitial = runner.Start(service.ShowInterstitialAsync());
        EXPECT_FALSE(interstitial.IsCompleted());
        clock.AdvanceFrame(Second);
        EXPECT_TRUE(interstitial.IsCompleted()) << "completes whether it could be shown or not";
    }
}

TEST_F(AdsServiceTest, InterstitialsWaitForTheCooldownAfterAWatchedVideoOnly) {
    const float watchedAt = WatchVideo();
    sdk.requests.clear();
    // Frame by frame: each second an interstitial is asked for; only those a full cooldown
    // after the video are shown, and showing one does not restart the cooldown.
    std::vector<int> shownAfter;
    for (int second = 1; second <= 17; ++second) {
        clock.AdvanceFrame(Second);
        // The recorded requests tell a shown interstitial from a skipped one, as the task of
        // either completes in the end.
        const std::size_t before = sdk.requests.size();
        TaskHandle<> task = Interstitial();
        if (sdk.requests.size() > before) {
            shownAfter.push_back(second);
            EXPECT_FALSE(task.IsCompleted());
            sdk.Answer(AdsStatus::Fail);  // its status does not matter
            clock.AdvanceFrame(0.0);
        }
        EXPECT_TRUE(task.IsCompleted()) << second;
    }
    // The limit is inclusive: with a cooldown of 15 seconds, second 14 is still skipped and second
    // 15 is shown.
    EXPECT_EQ(shownAfter, (std::vector<int>{15, 16, 17}));
    EXPECT_FLOAT_EQ(ads.LastTimeStamp(), watchedAt);

    // A failed video does not start the cooldown.
    sdk.requests.clear();
    TaskHandle<bool> failed = Rewarded();
    sdk.Answer(AdsStatus::Fail);
    clock.AdvanceFrame(Second);
    ASSERT_TRUE(failed.IsCompleted());
    Interstitial();
    // The failed video and the interstitial asked for one second later make two requests, so the
    // interstitial was not held back.
    ASSERT_EQ(sdk.requests.size(), 2u);
    EXPECT_FALSE(sdk.requests[1].rewarded);
}

TEST_F(AdsServiceTest, RequestWhileAnAdvertShowsIsSettledWithoutTheSdk) {
    TaskHandle<bool> first = Rewarded(RewardedVideoTrigger::GemsDoubled);
    // With a whole cooldown gone by, the advert still showing is the one reason left for turning
    // the interstitial away.
    clock.AdvanceFrame(AdsService::Cooldown);

    // A refused request completes at once, with false for a video, and does not join a queue: the
    // SDK still has a single request.
    TaskHandle<bool> second = Rewarded(RewardedVideoTrigger::FreeUpgrade);
    TaskHandle<> interstitial = Interstitial();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(interstitial.IsCompleted());
    EXPECT_EQ(sdk.requests.size(), 1u);
    EXPECT_TRUE(LoggedWarningWith("rewarded video \"FreeUpgrade\" was requested while the rewarded video "
                                  "\"GemsDoubled\" is showing"));

    sdk.Answer(AdsStatus::Success);
    clock.AdvanceFrame(Second);
    EXPECT_TRUE(first.IsCompleted() && first.Result());
    Rewarded(RewardedVideoTrigger::FreeSkin);
    EXPECT_EQ(sdk.requests.size(), 2u) << "free again once answered";
}

TEST_F(AdsServiceTest, AnAnswerThatNeverComesSettlesAfterTheTimeout) {
    TaskHandle<bool> rewarded = Rewarded();
    // One second before the limit the request is still waiting; at exactly AnswerTimeout it is
    // settled as not watched.
    clock.AdvanceFrame(AdsService::AnswerTimeout - Second);
    EXPECT_FALSE(rewarded.IsCompleted());
    clock.AdvanceFrame(Second);
    ASSERT_TRUE(rewarded.IsCompleted());
    EXPECT_FALSE(rewarded.Result());
    EXPECT_TRUE(LoggedWarningWith("did not answer the rewarded video \"GemsDoubled\" within 300 s"));
    EXPECT_FALSE(ads.IsShowing());

    sdk.Answer(AdsStatus::Success);  // too late: ignored
    // The stamp still has its starting value of 0, so the late success starts no cooldown, and
    // listeners hear nothing either.
    EXPECT_FLOAT_EQ(ads.LastTimeStamp(), 0.0f);
    EXPECT_TRUE(watched.empty());
    EXPECT_TRUE(LoggedWarningWith("after it was settled"));

    TaskHandle<> interstitial = Interstitial();
    clock.AdvanceFrame(AdsService::AnswerTimeout);
    EXPECT_TRUE(interstitial.IsCompleted()) << "the game moves on";
}

// A settled request's place serves the next one; an answer to the earlier request that comes
// only then is told apart and settles nothing.
TEST_F(AdsServiceTest, ALateAnswerDoesNotSettleTheRequestMadeInItsPlace) {
    TaskHandle<bool> first = Rewarded();
    clock.AdvanceFrame(AdsService::AnswerTimeout);
    ASSERT_TRUE(first.IsCompleted());
    TaskHandle<bool> second = Rewarded(RewardedVideoTrigger::FreeSkin);
    ASSERT_EQ(sdk.requests.size(), 2u);

    // The first request's own callback is called, with the second already waiting, so the service
    // has to know which request an answer belongs to and not merely that one is out.
    sdk.requests[0].callback(AdsStatus::Success, sdk.requests[0].placement, 0);
    clock.AdvanceFrame(Second);
    EXPECT_FALSE(second.IsCompleted()) << "the earlier answer is not the second's";
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_TRUE(watched.empty());
    EXPECT_TRUE(LoggedWarningWith("after it was settled"));

    // The second request is still open after the stray answer and is settled by its own, so
    // exactly one video is reported as watched.
    sdk.Answer(AdsStatus::Success);
    clock.AdvanceFrame(Second);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(watched, std::vector{RewardedVideoTrigger::FreeSkin});
}

TEST_F(AdsServiceTest, ShowingAVideoAgainAllocatesNothing) {
    // Room is reserved in the test's own lists, and one video is shown before counting starts, so
    // that neither the recording nor first-time setup is counted against the service.
    sdk.requests.reserve(4);
    watched.reserve(4);
    WatchVideo();
    TestSupport::AllocationScope allocations;
    WatchVideo();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(AdsServiceTest, AnswerAfterTheRequesterIsGoneStillCounts) {
    TaskHandle<bool> task = Rewarded(RewardedVideoTrigger::FreeSkin);
    // Stopping the task ends the waiting sequence but not the request. The stamp and the
    // notification therefore come from handling the answer itself and do not need anyone to be
    // waiting.
    runner.Stop(task);
    clock.AdvanceFrame(Second);
    sdk.Answer(AdsStatus::Success);
    EXPECT_FLOAT_EQ(ads.LastTimeStamp(), static_cast<float>(StartUp + Second));
    EXPECT_EQ(watched, std::vector{RewardedVideoTrigger::FreeSkin});
    Rewarded();
    EXPECT_EQ(sdk.requests.size(), 2u);

    // Gone without an answer: the next request after the timeout is not refused.
    runner.StopAll();
    clock.AdvanceFrame(AdsService::AnswerTimeout);
    EXPECT_FALSE(ads.IsShowing());
    Rewarded();
    EXPECT_EQ(sdk.requests.size(), 3u);
}

TEST_F(AdsServiceTest, AnswerAfterTheServiceIsGoneIsHarmless) {
    // Held in an optional so that it can be destroyed before the answer arrives.
    std::optional<AdsService> service(std::in_place, sdk);
    runner.Start(service->ShowRewardedVideoAsync(RewardedVideoTrigger::GemsDoubled, 0));
    // The sequence belongs to the service's call, so it is stopped before the service is
    // destroyed.
    runner.StopAll();
    service.reset();
    // The SDK still holds the callback of the destroyed service; the test passes when calling it
    // does no harm.
    sdk.Answer(AdsStatus::Success);
    clock.AdvanceFrame(Second);
}

TEST_F(AdsServiceTest, EditorHostSkipsEveryAdvert) {
    GameFlags::Configure(Host::Editor);
    TaskHandle<bool> rewarded = Rewarded();
    ASSERT_TRUE(rewarded.IsCompleted()) << "at once";
    EXPECT_TRUE(rewarded.Result());
    // The skipped video still stamps the current time, as a watched one does, but listeners are
    // not told of it.
    EXPECT_FLOAT_EQ(ads.LastTimeStamp(), static_cast<float>(StartUp));
    EXPECT_TRUE(watched.empty());

    // Once the cooldown is over it can no longer explain why the interstitial is skipped, which
    // leaves the editor host as the reason.
    clock.AdvanceFrame(AdsService::Cooldown);
    EXPECT_TRUE(Interstitial().IsCompleted());
    ads.ShowBanner();
    EXPECT_TRUE(sdk.requests.empty());
    EXPECT_EQ(sdk.bannerShows, 0);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST(AdsServiceStartUpTest, NoInterstitialInTheFirstSecondsAfterStartUp) {
    TestSupport::LogRecorder log;
    Platform::MainLoop loop;
    Platform::ManualClock clock(loop);
    AdsTest::RecordingAdsSdk sdk;
    AdsService ads(sdk);
    Platform::SequenceRunner runner("AdsServiceStartUpTest");
    // Stands apart from the fixture, whose constructor already moves the clock past this point.
    // The stamp starts at 0 and the cooldown is measured from it, so at 14 seconds the
    // interstitial is skipped and at 15 it goes to the SDK.
    clock.AdvanceFrame(AdsService::Cooldown - Second);
    EXPECT_TRUE(runner.Start(ads.ShowInterstitialAsync()).IsCompleted());
    EXPECT_TRUE(sdk.requests.empty());
    clock.AdvanceFrame(Second);
    runner.Start(ads.ShowInterstitialAsync());
    EXPECT_EQ(sdk.requests.size(), 1u);
}

} // namespace

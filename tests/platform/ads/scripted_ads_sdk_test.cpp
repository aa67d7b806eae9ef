/*
 * Checks the ads provider that shows nothing and answers with a result fixed in advance, and the
 * code that selects and installs a provider. Requests are answered one frame later, so the tests
 * note the frame of the request and advance the clock by hand. The later tests go from command
 * line arguments to a scripted result, from that result and the canvas to a provider, and from a
 * provider to the current one that other code looks up.
 */
#include "platform/ads/scripted_ads_sdk.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ads_test_support.h"
#include "platform/ads/open_ads_sdk.h"
#include "platform/ads/overlay_ads_sdk.h"
#include "platform/loop/main_loop.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "support/loop_fixture.h"

namespace {

using namespace Platform;
using AdsTest::AnswerLog;

class ScriptedAdsSdkTest : public TestSupport::LoopFixture {};

TEST_F(ScriptedAdsSdkTest, AnswersEachRequestOnTheNextFrameWithTheScriptedResult) {
    struct Case {
        ScriptedAdsResult result;
        std::string_view rewarded;
        std::string_view interstitial;
        bool available;
    };
    // Fail concerns only the reward: the interstitial still succeeds. Unavailable fails both,
    // reports no rewarded video and keeps the banner hidden even after ShowBanner.
    const Case cases[] = {
        {ScriptedAdsResult::Success, AdsStatus::Success, AdsStatus::Success, true},
        {ScriptedAdsResult::Fail, AdsStatus::Fail, AdsStatus::Success, true},
        {ScriptedAdsResult::Unavailable, AdsStatus::Fail, AdsStatus::Fail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ScriptedAdsResultName(c.result));
        // Each row gets a provider and a log of its own, so no answer or banner state carries over
        // from the row before.
        ScriptedAdsSdk sdk(loop, c.result);
        AnswerLog log;
        clock.AdvanceFrame(0.1);
        sdk.ShowRewardedVideo(log.Callback(), "EarnGems", 25);
        sdk.ShowInterstitial(log.Callback(), "", 0);
        sdk.ShowBanner();
        const std::int64_t requested = Time::frameCount();
        EXPECT_TRUE(log.answers.empty());
        clock.AdvanceFrame(0.1);
        ASSERT_EQ(log.answers.size(), 2u);
        EXPECT_EQ(log.answers[0].status, c.rewarded);
        EXPECT_EQ(log.answers[0].placement, "EarnGems");
        EXPECT_EQ(log.answers[0].value, 25);
        // Exactly one frame later: never inside the request call, where the caller may not be
        // ready for it, and not later than the next frame.
        EXPECT_EQ(log.answers[0].frame, requested + 1);
        EXPECT_EQ(log.answers[1].status, c.interstitial);
        EXPECT_EQ(sdk.IsRewardedVideoAvailable(), c.available);
        EXPECT_EQ(sdk.isBannerVisible(), c.available);
    }
}

// The request comes from the input phase, with the rest of that frame still to run. An answer
// given in a later phase of the same frame would be too early, so the log must still be empty when
// the frame ends.
TEST_F(ScriptedAdsSdkTest, RequestMadeEarlyInAFrameIsAnsweredInTheNextFrame) {
    ScriptedAdsSdk sdk(loop, ScriptedAdsResult::Success);
    AnswerLog log;
    std::int64_t requested = 0;
    // As a tapped button asks: from the input phase, before the frame's update.
    LoopConnection tap = loop.AddHandler(FramePhase::Input, [&] {
        // Zero stands for "not asked yet". The handler runs in both frames, and without this check
        // the second would ask again and overwrite the noted frame.
        if (requested != 0) return;
        requested = Time::frameCount();
        sdk.ShowRewardedVideo(log.Callback(), "GemsDoubled", 0);
    });
    clock.AdvanceFrame(0.1);
    EXPECT_TRUE(log.answers.empty());
    clock.AdvanceFrame(0.1);
    ASSERT_EQ(log.answers.size(), 1u);
    EXPECT_EQ(log.answers[0].frame, requested + 1);
}

TEST(AdsOptionTest, ReadsTheScriptedResultFromTheCommandLine) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<ScriptedAdsResult> result;
    };
    // No option gives no result, and the value may follow a space or an equals sign. When the
    // option is repeated the last one wins, so success followed by unavailable gives Unavailable.
    // "--adsx" only begins like the option and is ignored.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--host", "device"}, std::nullopt},
        {{"--ads", "success"}, ScriptedAdsResult::Success},
        {{"--ads=fail"}, ScriptedAdsResult::Fail},
        {{"--ads", "success", "--ads=unavailable"}, ScriptedAdsResult::Unavailable},
        {{"--adsx=fail"}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptedAdsResultFromArguments(c.arguments), c.result);

    // A missing value, an unknown word and an empty value are errors, unlike an absent option,
    // which is allowed.
    const std::vector<std::vector<std::string_view>> refused = {{"--ads"}, {"--ads", "maybe"}, {"--ads="}};
    for (const auto& arguments : refused) {
        // Caught by hand because the message is checked too: it must name the option so that the
        // user can find the mistake.
        try {
            ScriptedAdsResultFromArguments(arguments);
            ADD_FAILURE() << "accepted " << arguments.back();
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("--ads"), std::string::npos) << error.what();
        }
    }
}

TEST_F(ScriptedAdsSdkTest, StartUpPicksTheProviderFromTheOptionAndTheHost) {
    Ui::Canvas canvas{{1080, 1920}};
    const std::array<std::string_view, 2> scriptedFail = {"--ads", "fail"};

    // Without the option a canvas is enough to get the overlay provider.
    auto windowed = OpenAdsSdk({}, loop, &canvas);
    EXPECT_NE(dynamic_cast<OverlayAdsSdk*>(windowed.get()), nullptr);

    // The option wins over the canvas, which is passed here as well.
    auto scripted = OpenAdsSdk(scriptedFail, loop, &canvas);
    auto* typed = dynamic_cast<ScriptedAdsSdk*>(scripted.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->result(), ScriptedAdsResult::Fail);

    // With neither option nor canvas there is nowhere to show an advert, so the provider reports
    // none available instead of pretending success.
    auto headless = OpenAdsSdk({}, loop, nullptr);
    typed = dynamic_cast<ScriptedAdsSdk*>(headless.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->result(), ScriptedAdsResult::Unavailable);
}

TEST(CurrentAdsSdkTest, ScopedInstallRestoresThePreviousProvider) {
    TestSupport::LogRecorder recorder;
    MainLoop loop;
    ScriptedAdsSdk outer(loop, ScriptedAdsResult::Success);
    ScriptedAdsSdk inner(loop, ScriptedAdsResult::Fail);
    EXPECT_FALSE(HasCurrentAdsSdk());
    // Asking with none installed throws, so callers that can do without adverts must ask
    // HasCurrentAdsSdk first.
    EXPECT_THROW(CurrentAdsSdk(), std::logic_error);
    {
        // Installs nest like the scopes: leaving the inner one brings back outer, and leaving this
        // one brings back the state with none installed.
        ScopedAdsSdk installOuter(outer);
        {
            ScopedAdsSdk installInner(inner);
            EXPECT_EQ(&CurrentAdsSdk(), &inner);
        }
        EXPECT_EQ(&CurrentAdsSdk(), &outer);
    }
    EXPECT_FALSE(HasCurrentAdsSdk());
}

} // namespace

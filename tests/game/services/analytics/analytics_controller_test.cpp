/*
 * Runs the analytics and attribution controllers in a test context against recording SDKs and
 * compares the texts those SDKs received. A test sets the level or mode on the shared model,
 * dispatches an event on the root controller, then reads the recorder's lists. The model has to be
 * changed before the event goes out, because the report is built from the model as it stands then.
 * Marks for levels already reported go to an in-memory store, which a test can fill beforehand to
 * imitate an earlier run.
 */
#include "game/services/analytics/analytics_controller.h"

#include <gtest/gtest.h>

#include "../ads/recording_ads_sdk.h"
#include "game/foundation/constants/events.h"
#include "game/services/analytics/attribution_controller.h"
#include "platform/storage/current_store.h"
#include "recording_analytics.h"
#include "support/context_fixture.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Infra::AnalyticsController;
using Strings = std::vector<std::string>;

class AnalyticsControllerTest : public TestSupport::ContextTest {
protected:
    // The first lambda only lists the bindings. The controllers come into being through the
    // onInitialized hook, so the hook is set before Frame() runs; events sent before that frame
    // would find no controller listening.
    TestSupport::TestContext& AddGameplay() {
        TestSupport::TestContext& context = AddContext("Gameplay", [this](TestSupport::TestContext& c) {
            c.BindInstance(model);
            c.Container().Bind<Platform::AdsSdk>([this]() -> Platform::AdsSdk& { return sdk; });
            c.Bind<Game::Services::AdsService>();
            // Both analytics interfaces resolve to the same recorder. Which of its lists a text
            // lands in shows which kind of call the controller made.
            c.Container().Bind<Platform::PublisherAnalyticsSdk>(
                [this]() -> Platform::PublisherAnalyticsSdk& { return analytics; });
            c.Container().Bind<Platform::DesignAnalyticsSdk>([this]() -> Platform::DesignAnalyticsSdk& { return analytics; });
            c.BindController<AnalyticsController>();
        });
        context.onInitialized = [](TestSupport::TestContext& c) { c.CreateSingletonControllers(); };
        Frame();
        return context;
    }

    // Takes events without a payload only; an event that carries a value is dispatched directly on
    // the root controller.
    void Send(TestSupport::TestContext& context, const Tavix::Essence::TavixEvent<>& event) {
        context.RootController()->DispatchEvent(event);
    }

    // Must stay declared above useStore: members are destroyed in reverse order, so the scope
    // object goes before the store it was given.
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    std::shared_ptr<Game::Models::GameModel> model = std::make_shared<Game::Models::GameModel>();
    AdsTest::RecordingAdsSdk sdk;
    AnalyticsTest::RecordingAnalytics analytics;
};

// The reported number is the level plus one, padded to at least three digits: level 0 gives 001, 9
// gives 010 and 999 gives 1000. A start or completion is reported only when the level is above its
// stored mark.
TEST_F(AnalyticsControllerTest, StartsAndCompletionsAreReportedOncePerHigherLevelAndMarkedInTheStore) {
    TestSupport::TestContext& context = AddGameplay();
    Send(context, Events::StartRunning);
    Send(context, Events::StartRunning);  // a restart of level 0
    Send(context, Events::LevelCompleted);
    model->Level = 9;
    Send(context, Events::StartRunning);
    // Failures have no mark. This one is reported, while the start after it is not, since level 9
    // is already marked as started.
    Send(context, Events::LevelFailed);
    Send(context, Events::StartRunning);
    Send(context, Events::LevelCompleted);
    model->Level = 4;  // back to a lower level: nothing new
    Send(context, Events::StartRunning);
    Send(context, Events::LevelCompleted);
    model->Level = 999;
    Send(context, Events::StartRunning);

    EXPECT_EQ(analytics.publisher, (Strings{"Start 001 '' -1", "Complete 001 '' -1", "Start 010 '' -1",
                                            "Fail 010 '' -1", "Complete 010 '' -1", "Start 1000 '' -1"}));
    // The marks hold the model's level, not the reported number, so 999 is stored where 1000 was
    // sent. The completion mark stays at 9 because level 999 is started but not completed.
    EXPECT_EQ(store.FindInt("StartEvent"), 999);
    EXPECT_EQ(store.FindInt("CompleteEvent"), 9);
    EXPECT_FALSE(store.HasUnsavedChanges()) << "each mark is saved at once";
}

TEST_F(AnalyticsControllerTest, StoredMarksHoldAcrossRunsAndGemRushLevelsReportFailuresOnly) {
    // Level 4 equals the start mark and is above the completion mark 3, so of the two events sent
    // for it only the completion is reported, as 005.
    store.SetInt("StartEvent", 4);
    store.SetInt("CompleteEvent", 3);
    TestSupport::TestContext& context = AddGameplay();
    model->Level = 4;
    Send(context, Events::StartRunning);
    Send(context, Events::LevelCompleted);
    // Level 6 is above both marks, so only the gem rush flag can be what holds back its start and
    // completion.
    model->Level = 6;
    model->IsGemRushMode = true;
    Send(context, Events::StartRunning);
    Send(context, Events::LevelCompleted);
    Send(context, Events::LevelFailed);
    EXPECT_EQ(analytics.publisher, (Strings{"Complete 005 '' -1", "Fail 007 '' -1"}));
}

// The level is written plus one and the multiplier as it is, both padded to two digits: level 6
// and multiplier 7 each give 07. With both at 50 no design event is expected.
TEST_F(AnalyticsControllerTest, DesignEventsNameHowARunFailedAndTheMultiplierBelowFifty) {
    TestSupport::TestContext& context = AddGameplay();
    struct Case {
        std::int32_t level;
        std::int32_t multiplier;
        Strings design;
    };
    for (const Case& c : {Case{48, 7, {"WallFail:49", "ObstacleFail:49", "BossFail:49", "UpgradeMultiplier:07"}},
                          Case{6, 49, {"WallFail:07", "ObstacleFail:07", "BossFail:07", "UpgradeMultiplier:49"}},
                          Case{50, 50, {}}}) {
        SCOPED_TRACE("Level " + std::to_string(c.level));
        // The recorder lives for the whole test, so the texts of the case before have to go first.
        analytics.design.clear();
        model->Level = c.level;
        model->MultiplierLevel = c.multiplier;
        context.RootController()->DispatchEvent(Events::WallSmash, 12.5f);
        Send(context, Events::CollideObstacle);
        Send(context, Events::BossFatality);
        Send(context, Events::UpgradeMultiplier);
        EXPECT_EQ(analytics.design, c.design);
    }
    EXPECT_TRUE(analytics.publisher.empty());
}

TEST_F(AnalyticsControllerTest, AWatchedRewardedVideoIsADesignEventNamedAfterItsTrigger) {
    TestSupport::TestContext& context = AddGameplay();
    auto& ads = context.Container().GetInstance<Game::Services::AdsService>();
    // Invoking the service's signal directly stands for a watched video, so no ad has to be shown
    // by the SDK.
    ads.RewardedVideoWatched.Invoke(Game::Constants::RewardedVideoTrigger::EarnGems);
    ads.RewardedVideoWatched.Invoke(Game::Constants::RewardedVideoTrigger::ChestRoom);
    // These arrive through the two-argument DesignEvent, which the recorder puts in the publisher
    // list with an empty value.
    EXPECT_EQ(analytics.publisher, (Strings{"design EarnGems ''", "design ChestRoom ''"}));
}

TEST_F(AnalyticsControllerTest, AttributionStartsOnceWithTheSettingsTokenInProduction) {
    auto settings = std::make_shared<Game::Configs::CommonSettings>();
    settings->AttributionSdkToken = "app-token";
    TestSupport::TestContext& context = AddContext("Attribution", [&](TestSupport::TestContext& c) {
        c.BindInstance(settings);
        c.Container().Bind<Platform::AttributionSdk>([this]() -> Platform::AttributionSdk& { return analytics; });
        c.BindController<Game::Controllers::Infra::AttributionController>();
    });
    context.onInitialized = [](TestSupport::TestContext& c) { c.CreateSingletonControllers(); };
    Frame();
    // The second frame gives a repeated start the chance to show up; the list must still hold one
    // entry.
    Frame();
    EXPECT_EQ(analytics.attribution, (Strings{"app-token production"}));
}

} // namespace

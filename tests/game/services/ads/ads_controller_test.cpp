/*
 * Checks that the banner is requested when the player's state has loaded, and not before. The
 * fixture builds a Gameplay context with the real ads service and controller on top of a recording
 * SDK, and the tests dispatch the event and count the banner calls. On the editor host the same
 * event leads to no call.
 */
#include "game/services/ads/ads_controller.h"

#include <gtest/gtest.h>

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "recording_ads_sdk.h"
#include "support/context_fixture.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Infra::AdsController;
using Game::DataTypes::GameFlags;
using Game::DataTypes::Host;

class AdsControllerTest : public TestSupport::ContextTest {
protected:
    // The host setting is global, so it is restored even when a test ends early.
    ~AdsControllerTest() override { GameFlags::Configure(Host::Device); }

    TestSupport::TestContext& AddGameplay() {
        TestSupport::TestContext& context = AddContext("Gameplay", [this](TestSupport::TestContext& c) {
            c.Bind<Game::Models::GameModel>();
            // Bound by reference to the fixture's own recorder, so the service's calls can be
            // counted from the test.
            c.Container().Bind<Platform::AdsSdk>([this]() -> Platform::AdsSdk& { return sdk; });
            c.Bind<Game::Services::AdsService>();
            c.BindController<AdsController>();
        });
        // The hook is set before the frame is run, so the controllers are in place and listening
        // before a test dispatches anything.
        context.onInitialized = [](TestSupport::TestContext& c) { c.CreateSingletonControllers(); };
        Frame();
        return context;
    }

    AdsTest::RecordingAdsSdk sdk;
};

TEST_F(AdsControllerTest, ShowsTheBannerOnceThePlayerStateIsLoaded) {
    struct Case {
        Host host;
        int bannerShows;
    };
    for (const Case& c : {Case{Host::Device, 1}, Case{Host::Editor, 0}}) {
        SCOPED_TRACE(c.host == Host::Editor ? "editor host" : "device host");
        GameFlags::Configure(c.host);
        // Both cases share one recorder, so the count from the device case has to be cleared
        // first.
        sdk.bannerShows = 0;
        TestSupport::TestContext& context = AddGameplay();
        Frame();
        EXPECT_EQ(sdk.bannerShows, 0) << "not before the player's state is known";
        context.RootController()->DispatchEvent(Events::PlayerStateLoaded);
        EXPECT_EQ(sdk.bannerShows, c.bannerShows);
    }
}

} // namespace

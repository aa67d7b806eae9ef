/*
 * Checks that the flash view covers the screen while a level loads and fades afterwards, and that
 * a Flash event alone gives the same fade. Waits are FlashTime plus 0.1 s, so they follow the
 * setting.
 */
#include "game/hud/flash/flash_controller.h"

#include <gtest/gtest.h>

#include "game/foundation/configs/common_settings.h"
#include "game/hud/canvas/hud_document_fixture.h"
#include "game/hud/flash/flash_view.h"

namespace {

using Game::Views::Canvas::FlashView;

class FlashControllerTest : public TestSupport::HudDocumentFixture {
protected:
    FlashView& View() { return Get<FlashView>(); }
    float FlashTime() { return Get<Game::Configs::CommonSettings>().FlashTime; }
};

TEST_F(FlashControllerTest, TheBlackoutOfEveryLoadFadesTheFirstOneIncluded) {
    StartGame();
    bool coveredWhileBuilding = false;
    RunUntil([&] {
        // Latches if the view is shown at any polled moment between the player state loading and
        // the road being filled.
        if (PlayerStateLoaded() && View().IsShown()) coveredWhileBuilding = true;
        return PlayerStateLoaded() && !Model().RoadPositions.empty();
    });
    EXPECT_TRUE(coveredWhileBuilding);
    RunFor(FlashTime() + 0.1f);
    EXPECT_FALSE(View().IsShown()) << "the first level is not left covered";

    scenes->Context()->DispatchEvent(Game::Constants::Events::NextLevel);
    RunUntil([this] { return Model().Level == 1 && !Model().RoadPositions.empty(); });
    RunFor(FlashTime() + 0.1f);
    EXPECT_FALSE(View().IsShown());
}

TEST_F(FlashControllerTest, AFlashFadesFromFullToNothing) {
    StartHud();
    // Lets the load's own cover fade first, so what shows next comes from the Flash event.
    RunFor(FlashTime() + 0.1f);
    scenes->Context()->DispatchEvent(Game::Constants::Events::Flash);
    AdvanceFrame(Frame);
    EXPECT_TRUE(View().IsShown());
    EXPECT_GT(View().Alpha(), 0.5f);
    RunFor(FlashTime() + 0.1f);
    EXPECT_FALSE(View().IsShown());
}

} // namespace

/*
 * Taps the HUD's screen button and checks which taps become ScreenClicked. The button passes on
 * every press while it is shown; StartRunning hides it, and a load or a restart brings it back.
 */
#include "game/hud/canvas/canvas_controller.h"

#include <gtest/gtest.h>

#include "game/foundation/models/game_model.h"
#include "hud_fixture.h"

namespace {

using Game::Constants::Events;
using Heard = std::vector<std::string>;

class CanvasControllerTest : public TestSupport::HudFixture {};

TEST_F(CanvasControllerTest, EveryPressBeforeTheRunDispatchesScreenClicked) {
    StartHud();
    // A hero who does not start running leaves the button up: the canvas does not filter presses.
    scenes->Context()->Container().GetInstance<Game::Models::GameModel>().HeroState = Game::Constants::HeroState::Locked;
    Tap();
    Tap();
    EXPECT_EQ(heard, (Heard{"ScreenClicked", "ScreenClicked"})) << "the hero decides which one counts";
}

TEST_F(CanvasControllerTest, TheButtonIsThereFromEachLoadOrRestartUntilTheRunStarts) {
    StartHud();
    struct Step {
        const Tavix::Essence::TavixEvent<>* event;
        const char* name;
        bool shown;
    };
    // The steps alternate between hiding and showing, so each expects a change from the state
    // before it and an event with no effect would be noticed.
    const Step steps[] = {{&Events::StartRunning, "StartRunning", false}, {&Events::LoadLevel, "LoadLevel", true},
                          {&Events::StartRunning, "StartRunning", false}, {&Events::LevelRestart, "LevelRestart", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Dispatch(*step.event);
        EXPECT_EQ(view->ScreenButton()->node().activeSelf(), step.shown);
        // Drops anything recorded during the step's own event, so the count below is that of the
        // tap alone: one when the button is shown, none when hidden.
        heard.clear();
        Tap();
        EXPECT_EQ(heard.size(), step.shown ? 1u : 0u);
    }
}

} // namespace

/*
 * Checks that a tap after the end of a level moves the game on: to the next level after a win, to
 * a restart after a loss. The tap counts only once TapDelay has passed since the end, and only the
 * first one does. A context holds the controller next to a recorder, the tests send events and
 * taps through its root controller, and the recorder's journal shows what was dispatched in
 * answer.
 */
#include "game/level/flow/level_end_tap_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/constants/events.h"
#include "support/context_fixture.h"

namespace {

using Game::Constants::Events;
using Game::Controllers::Gameplay::LevelEndTapController;

/// Lists NextLevel and LevelRestart as they are dispatched.
class MoveOnRecorder : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MoveOnRecorder, Tavix::Essence::Controller<>)

public:
    explicit MoveOnRecorder(TestSupport::ControllerJournal& journal) {
        AddListener(Events::NextLevel, [&journal] { journal.entries.push_back("NextLevel"); });
        AddListener(Events::LevelRestart, [&journal] { journal.entries.push_back("LevelRestart"); });
    }
};

class LevelEndTapControllerTest : public TestSupport::ContextTest {
protected:
    // The callback that creates the controllers is set before the first Frame, so that it is in
    // place when the context initialises. Both controllers are bound first, since creation works
    // from the bindings.
    LevelEndTapControllerTest() {
        TestSupport::TestContext& made = AddContext("Gameplay", [](TestSupport::TestContext& c) {
            c.BindController<LevelEndTapController>();
            c.BindController<MoveOnRecorder>();
        });
        made.onInitialized = [](TestSupport::TestContext& c) { c.CreateSingletonControllers(); };
        Frame();
        context = &made;
    }

    void Dispatch(const Tavix::Essence::TavixEvent<>& event) { context->RootController()->DispatchEvent(event); }
    void Tap() { context->RootController()->DispatchEvent(Events::TouchBegan, Platform::Vector3{10.0f, 10.0f, 0.0f}); }
    // Steps in frames of 1/60 second and stops at the first one that reaches the time asked for,
    // so it can overshoot by up to a frame.
    void Wait(double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) Frame(1.0 / 60.0);
    }
    std::vector<std::string>& Dispatched() { return journal.entries; }

    TestSupport::TestContext* context = nullptr;
};

TEST_F(LevelEndTapControllerTest, ATapAfterTheEndMovesOnOnce) {
    struct Case {
        const Tavix::Essence::TavixEvent<>* ending;
        std::string movesOnWith;
    };
    for (const Case& c : {Case{&Events::LevelCompleted, "NextLevel"}, Case{&Events::LevelFailed, "LevelRestart"}}) {
        Dispatched().clear();
        Dispatch(*c.ending);
        Tap();  // a tap of the fight that just ended
        EXPECT_TRUE(Dispatched().empty()) << c.movesOnWith;
        // The extra 0.1 second puts the next tap clearly past the delay, whatever the rounding of
        // the frame steps.
        Wait(LevelEndTapController::TapDelay + 0.1);
        Tap();
        Tap();
        EXPECT_EQ(Dispatched(), std::vector<std::string>{c.movesOnWith});
        // Starts a new level, so that the second ending arrives during play and not on top of the
        // first.
        Dispatch(Events::LevelLoaded);
    }
}

TEST_F(LevelEndTapControllerTest, TapsDuringPlayAndAfterARestartDoNothing) {
    Tap();
    Dispatch(Events::LevelCompleted);
    Dispatch(Events::LevelRestart);
    // The recorder also lists the LevelRestart sent by the test itself, so the journal is emptied
    // before the tap that must add nothing.
    Dispatched().clear();
    Wait(LevelEndTapController::TapDelay + 0.1);
    Tap();
    EXPECT_TRUE(Dispatched().empty());
}

} // namespace

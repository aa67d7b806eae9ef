/*
 * Drives the feedback text and emoji with scale events and reads back the controller's state or
 * what the view shows. Both tests start a level first, dispatch through the scene context, then
 * advance frames.
 */
#include "game/hud/feedback/feedback_controller.h"

#include <gtest/gtest.h>

#include "game/foundation/configs/common_settings.h"
#include "game/hud/feedback/feedback_view.h"
#include "game/progression/progression_fixture.h"

namespace {

using Game::Controllers::Canvas::FeedbackController;
using State = FeedbackController::State;

class FeedbackControllerTest : public TestSupport::ProgressionFixture {
protected:
    FeedbackController& Feedback() { return Singleton<FeedbackController>(); }
    Game::Views::Canvas::FeedbackView& View() { return Get<Game::Views::Canvas::FeedbackView>(); }
    void Grow() { scenes->Context()->DispatchEvent(Events::ScaleIncreased); }
    void Shrink() { scenes->Context()->DispatchEvent(Events::ScaleDecreased); }
};

TEST_F(FeedbackControllerTest, OneHappyEmojiAtATimeButASadOneReplacesIt) {
    StartOn(0);
    Grow();
    AdvanceFrame(Frame);
    ASSERT_TRUE(Feedback().IsLocked());
    ASSERT_TRUE(View().IsTextShown(true));
    RunFor(0.2f);
    // Sent 0.2 s into the first reaction: the text shows again while the state stays Happy.
    Grow();
    EXPECT_TRUE(View().IsTextShown(true)) << "the text restarts";
    EXPECT_EQ(Feedback().CurrentState(), State::Happy);
    // A decrease does not wait for the happy emoji to end. The state and the texts are checked
    // with no frame in between.
    Shrink();
    EXPECT_EQ(Feedback().CurrentState(), State::Sad);
    EXPECT_TRUE(View().IsTextShown(false));
    EXPECT_FALSE(View().IsTextShown(true));
    RunFor(1.0f);
    EXPECT_FALSE(Feedback().IsLocked());
    EXPECT_FALSE(View().IsEmojiShown());
}

TEST_F(FeedbackControllerTest, FromTheLastEmojiLevelOnOnlyTheTextsShow) {
    StartOn();
    // The bound is exclusive: a level equal to the setting already gets no emoji.
    Model().Level = Get<Game::Configs::CommonSettings>().ShowEmojiesBeforeLevel;
    Grow();
    AdvanceFrame(Frame);
    EXPECT_FALSE(View().IsEmojiShown());
    EXPECT_TRUE(View().IsTextShown(true));
}

} // namespace

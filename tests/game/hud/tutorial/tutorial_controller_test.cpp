/*
 * Checks which tutorial hint each game event shows or hides, how the hands move, and that the hint
 * does not block taps. Event cases start from a hidden hint, play their events one by one with
 * time for each fade, then compare the view's type with the panel's active nodes. The motion and
 * fade tests call the view directly instead of going through events.
 */
#include "game/hud/tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/foundation/configs/debug_settings.h"
#include "game/hud/canvas/hud_document_fixture.h"
#include "game/hud/tutorial/tutorial_view.h"
#include "platform/time/time.h"

namespace {

using Game::Views::Canvas::TutorialView;
using Type = TutorialView::TutorialType;

class TutorialTest : public TestSupport::HudDocumentFixture {
protected:
    TutorialView& View() { return Get<TutorialView>(); }
    Platform::Ui::Node& Panel() { return Part(View(), "Panel"); }
    /// The first level's load has shown the sliding finger; tests start from a hidden hint.
    void StartWithTheHintHidden(Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        StartHud(host);
        EXPECT_EQ(View().Type(), Type::FingerMoving) << "shown by the first level's load";
        // Hiding takes a ShowTime to fade, and only after that wait are the type None and the
        // panel inactive.
        View().Hide();
        RunFor(View().ShowTime());
        ASSERT_EQ(View().Type(), Type::None);
        ASSERT_FALSE(Panel().activeSelf());
    }
    // Lets each event's fade end before the next is sent. It returns only once the time scale is
    // back to at least 1, so a step must not leave the game slowed for good.
    void Run(const std::vector<const Event*>& steps) {
        for (const Event* event : steps) {
            Dispatch(*event);
            RunFor(View().ShowTime());
            // The finishing blows play in slow motion, which stretches the fade in real time.
            while (Platform::Time::timeScale() < 1.0f) RunFor(View().ShowTime());
        }
    }
};

struct HintCase {
    const char* name;
    /// Dispatched outside creative mode, each followed by a fade's time.
    std::vector<const Tavix::Essence::TavixEvent<>*> before;
    /// Dispatched last, in creative mode when asked.
    const Tavix::Essence::TavixEvent<>* last;
    // Also selects the host: true starts the HUD on Editor, false on Device.
    bool creativeMode;
    Type shown;
};

using Events = Game::Constants::Events;

class TutorialHintTest : public TutorialTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TutorialHintTest, ShowsTheHintOfTheMomentAndHidesItWhenItIsOver) {
    const HintCase& hint = GetParam();
    // Creative mode exists only in development builds.
    StartWithTheHintHidden(hint.creativeMode ? Game::DataTypes::Host::Editor : Game::DataTypes::Host::Device);
    Run(hint.before);
    // Switched on after the earlier steps, so CreativeLevelRestartHides first gets its finger from
    // LevelLoaded and then checks that LevelRestart takes it away.
    SetCreativeMode(hint.creativeMode);
    Run({hint.last});
    EXPECT_EQ(View().Type(), hint.shown);
    EXPECT_EQ(Panel().activeSelf(), hint.shown != Type::None);
    // An inactive panel already hides its children, so their flags and the alpha matter only when
    // a hint is due.
    if (hint.shown == Type::None) return;
    EXPECT_EQ(Part(View(), "Panel/FingerMoving").activeSelf(), hint.shown == Type::FingerMoving);
    EXPECT_EQ(Part(View(), "Panel/FastTapping").activeSelf(), hint.shown == Type::FastTapping);
    EXPECT_FLOAT_EQ(Panel().GetWidget<Platform::Ui::CanvasGroup>()->alpha(), 1.0f);
}

// The StartFighting case walks through all three states: LevelLoaded shows the finger,
// StartRunning hides it, StartFighting shows the tapping hand. The fatality and kick cases begin
// with StartFighting so that None means the hint was hidden, not that it never appeared.
INSTANTIATE_TEST_SUITE_P(
    Moments, TutorialHintTest,
    ::testing::Values(
        HintCase{"LevelLoaded", {}, &Events::LevelLoaded, false, Type::FingerMoving},
        HintCase{"LevelRestart", {}, &Events::LevelRestart, false, Type::FingerMoving},
        HintCase{"StartFighting", {&Events::LevelLoaded, &Events::StartRunning}, &Events::StartFighting, false,
                 Type::FastTapping},
        HintCase{"StartRunning", {&Events::LevelLoaded}, &Events::StartRunning, false, Type::None},
        HintCase{"HeroFatality", {&Events::StartFighting}, &Events::HeroFatality, false, Type::None},
        HintCase{"BossFatality", {&Events::StartFighting}, &Events::BossFatality, false, Type::None},
        HintCase{"HeroKick", {&Events::StartFighting}, &Events::HeroKick, false, Type::None},
        HintCase{"CreativeLevelLoaded", {}, &Events::LevelLoaded, true, Type::None},
        HintCase{"CreativeStartFighting", {}, &Events::StartFighting, true, Type::None},
        HintCase{"CreativeLevelRestartHides", {&Events::LevelLoaded}, &Events::LevelRestart, true, Type::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, TheHandsFollowTheGameTime) {
    StartHud();
    Platform::Ui::Node& movingHand = Part(View(), "Panel/FingerMoving/Hand");
    const float designedY = movingHand.anchoredPosition().y;
    View().ShowMovingTutorial();
    for (int frame = 0; frame < 3; ++frame) {
        AdvanceFrame(Frame);
        // Read after the frame, because the hand's position depends on the absolute game time, not
        // on the time since the hint appeared.
        const float t = static_cast<float>(Platform::Time::time());
        // The hand sweeps between -200 and 200. At t = 0.1 the sine of 0.5 is about 0.479, which
        // puts x near 95.9.
        EXPECT_FLOAT_EQ(movingHand.anchoredPosition().x, std::sin(t * 5.0f) * 200.0f);
        EXPECT_FLOAT_EQ(movingHand.anchoredPosition().y, designedY);
    }

    View().ShowFastTapTutorial();
    Platform::Ui::Node& tappingHand = Part(View(), "Panel/FastTapping/Hand");
    Platform::Ui::Node& tapPoint = Part(View(), "Panel/FastTapping/TapPoint");
    for (int frame = 0; frame < 3; ++frame) {
        AdvanceFrame(Frame);
        const float a = std::sin(static_cast<float>(Platform::Time::time()) * 15.0f);
        // The offset runs from -12 to 4. At a = 1 the hand is at (-4, 4) and the tap point shrinks
        // to 0.8; at a = -1 the hand is at (12, -12) and the point grows to 1.2.
        const float d = -0.5f * 8.0f + a * 8.0f;
        EXPECT_FLOAT_EQ(tappingHand.anchoredPosition().x, -d);
        EXPECT_FLOAT_EQ(tappingHand.anchoredPosition().y, d);
        EXPECT_FLOAT_EQ(tapPoint.localScale().x, 1.0f - a * 0.2f);
        EXPECT_FLOAT_EQ(tapPoint.localScale().y, 1.0f - a * 0.2f);
    }
}

TEST_F(TutorialTest, HidingAHiddenHintDoesNothingAndAShowDuringTheFadeOutWins) {
    StartWithTheHintHidden();
    View().Hide();
    // With the type already None, hiding must not start a fade coroutine.
    EXPECT_EQ(View().RunningCoroutineCount(), 0u);
    EXPECT_FALSE(Panel().activeSelf());

    View().ShowMovingTutorial();
    RunFor(View().ShowTime());
    View().Hide();
    // One frame puts the fade out under way, so the next show interrupts it midway.
    AdvanceFrame(Frame);
    View().ShowFastTapTutorial();
    // A full ShowTime gives a leftover fade out the chance to switch the panel off, which the
    // checks below would catch.
    RunFor(View().ShowTime());
    EXPECT_EQ(View().Type(), Type::FastTapping);
    EXPECT_TRUE(Panel().activeSelf());
    EXPECT_FLOAT_EQ(Panel().GetWidget<Platform::Ui::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(TutorialTest, TapsPassThroughTheHintToTheStartButton) {
    StartHud();
    Run({&Events::LevelLoaded});
    // Aimed at the hand itself, the part drawn over the button, after Run has let the hint fade
    // in.
    Press(Part(View(), "Panel/FingerMoving/Hand"));
    EXPECT_EQ(heard, std::vector<std::string>{"ScreenClicked"});
}

} // namespace

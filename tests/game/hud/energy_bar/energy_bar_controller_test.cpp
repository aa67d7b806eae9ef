/*
 * Checks the energy bar over a whole level: hero size while running, tapped power in the boss
 * fight, then hiding at the end. The tests start the game headless, replace the bar's tuning with
 * exact binary fractions, write hero levels into the model and dispatch events. Results are read
 * from the controller's state, the model's power and the view. The order matters: the model is
 * written before the event that makes the bar read it, and eased or drained values need frames to
 * move.
 */
#include "game/hud/energy_bar/energy_bar_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/hud/canvas/hud_document_fixture.h"
#include "game/hud/energy_bar/energy_bar_view.h"
#include "game/level/flow/level_controller.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas_group.h"
#include "support/allocation_counter.h"

namespace {

using Game::Controllers::Canvas::EnergyBarController;
using Game::Views::Canvas::EnergyBarView;
using State = EnergyBarController::State;

// Binary fractions, so that sums and differences of them are exact in single precision.
constexpr float LerpFactor = 0.5f;
// With these numbers that is 0.75 − 0.25 = 0.5, so the bar closes half of the remaining gap each
// frame.
constexpr float LerpShare = 0.5f;  // 3f² − 2f³ of 0.5
constexpr float TapStep = 0.25f;
constexpr float DrainPerFrame = 0.0625f;

class EnergyBarTest : public TestSupport::HudDocumentFixture {
protected:
    /// The game started on its first level with the bar's tuning set to the values above.
    void Start() {
        StartHud();
        auto& settings = Get<Game::Configs::CommonSettings>();
        settings.EnergyProgressLerpFactor = LerpFactor;
        settings.PowerIncreaseStep = TapStep;
        settings.PowerDecreaseSpeed = DrainPerFrame;
        Model().HeroMaxLevel = 8;
        Model().HeroTargetLevel = 6;
    }
    EnergyBarView& View() { return Get<EnergyBarView>(); }
    /// The level flow's energy bar, its child.
    EnergyBarController& Controller() {
        // The bar is reached through its parent's children. With no level flow, or no bar among
        // its children, this throws and the test fails with a clear message instead of a null
        // dereference.
        auto* flow = FindController<Game::Controllers::Gameplay::LevelController>();
        for (std::size_t i = 0; flow && i < flow->ChildCount(); ++i)
            if (auto* bar = dynamic_cast<EnergyBarController*>(&flow->ChildAt(i))) return *bar;
        throw std::logic_error("the level flow made no energy bar");
    }
    Platform::Ui::Node& Panel() { return View().Hidable()->node(); }
    bool Shown() { return Panel().activeSelf(); }
    float Alpha() { return Panel().GetWidget<Platform::Ui::CanvasGroup>()->alpha(); }
    float FadeTime() { return View().Hidable()->ShowTime(); }
    // Sent straight to the context as a touch event, without going through the canvas's pointer
    // routing.
    void Tap() { scenes->Context()->DispatchEvent(Events::TouchBegan, Platform::Vector3{540.0f, 900.0f, 0.0f}); }
    void SetHeroLevel(std::int32_t level) {
        // The level has to be in the model before the event goes out, since the event carries no
        // value of its own.
        Model().HeroLevel = level;
        Dispatch(Events::ScaleChanded);
    }
    /// The run has started and the bar has faded in.
    void StartRunning() {
        Dispatch(Events::StartRunning);
        RunFor(FadeTime());
        // A failed ASSERT leaves just this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(Shown());
    }
    /// The hero at `level` of 8 reaches the boss; the fight begins.
    void StartFighting(std::int32_t level) {
        // The run comes first so that the bar is visible, and the level is set while running so
        // that the fight starts with a known hero size.
        StartRunning();
        SetHeroLevel(level);
        Dispatch(Events::StartFighting);
    }
};

TEST_F(EnergyBarTest, TheProgressBarEasesTowardsTheHerosShareOfHisLargestLevel) {
    Start();
    StartRunning();
    EXPECT_EQ(Controller().CurrentState(), State::Progress);
    SetHeroLevel(2);
    EXPECT_EQ(Controller().TargetProgress(), 0.25f);
    EXPECT_EQ(View().Progress(), 0.0f) << "the bar moves in the frames, not at the event";

    float expected = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        AdvanceFrame(Frame);
        // From 0 towards 0.25 the bar goes 0.125, 0.1875, 0.21875.
        expected += (0.25f - expected) * LerpShare;
        EXPECT_FLOAT_EQ(View().Progress(), expected) << "frame " << frame;
    }
    // A broken wall costs levels: the target follows at once, the bar in the frames.
    Model().HeroLevel = 1;
    // One level of 8 gives a target of 0.125. The next frame halves the gap from 0.21875, which
    // puts the bar at 0.171875.
    Dispatch(Events::WallBreak);
    EXPECT_EQ(Controller().TargetProgress(), 0.125f);
    AdvanceFrame(Frame);
    EXPECT_FLOAT_EQ(View().Progress(), expected + (0.125f - expected) * LerpShare);
    RunFor(1.0f);
    EXPECT_NEAR(View().Progress(), 0.125f, 1e-5f);
    EXPECT_EQ(View().Power(), 0.0f) << "no power while running";
}

TEST_F(EnergyBarTest, TheCrownMarksTheBossesShareOfTheBar) {
    Start();
    Platform::Ui::Node& bar = Part(View(), "Panel/Bar");
    Platform::Ui::Node& crown = Part(View(), "Panel/Bar/Crown");
    struct Case {
        std::int32_t target, max;
        float share;
    };
    // The crown's share is target level over largest level, such as 6 / 8 = 0.75. Both are set
    // before the run starts, because that is when the crown is placed; the restart at the end of
    // each round readies the bar for the next.
    for (const Case& c : {Case{6, 8, 0.75f}, Case{1, 4, 0.25f}, Case{5, 5, 1.0f}}) {
        Model().HeroTargetLevel = c.target;
        Model().HeroMaxLevel = c.max;
        StartRunning();
        const Platform::Ui::Rect screen = bar.screenBounds();
        EXPECT_NEAR(crown.screenPosition().x, screen.min.x + screen.width() * c.share, 0.01f)
            << c.target << " of " << c.max;
        EXPECT_NEAR(View().CrownPositionX(), View().BarRect().min.x + View().BarRect().width() * c.share, 1e-3f);
        Dispatch(Events::LevelRestart);
    }
    // Before the level's largest size is known the marker stays where it was.
    const float before = crown.screenPosition().x;
    // A largest level of zero would make the share a division by zero, so the crown must not be
    // moved at all.
    Model().HeroMaxLevel = 0;
    StartRunning();
    EXPECT_EQ(crown.screenPosition().x, before);
}

TEST_F(EnergyBarTest, InTheFightTapsRaiseThePowerAndEveryFrameDrainsIt) {
    Start();
    // Level 4 of 8 fills half of the bar, and that half is the space the power can fill during the
    // fight.
    StartFighting(4);
    EXPECT_EQ(Controller().CurrentState(), State::Power);
    EXPECT_EQ(View().Progress(), 0.5f) << "the hero's size shown at once";
    EXPECT_EQ(Controller().CurrentProgress(), 0.0f);

    Tap();
    Tap();
    AdvanceFrame(Frame);
    // Two taps give 0.5 and one frame drains 0.0625, leaving 0.4375. The view shows half of that,
    // 0.21875, because the hero's size is 0.5.
    EXPECT_EQ(Model().HeroPower, 2 * TapStep - DrainPerFrame);
    EXPECT_EQ(View().Power(), 0.5f * Model().HeroPower) << "power fills the hero's size";

    // Six taps would take 0.4375 to 1.9375. The cap applies at the taps, before the frame's drain,
    // so the result is 0.9375 and not 1.
    for (int tap = 0; tap < 6; ++tap) Tap();
    AdvanceFrame(Frame);
    EXPECT_EQ(Model().HeroPower, 1.0f - DrainPerFrame) << "taps stop at 1";
    EXPECT_EQ(View().Power(), 0.5f - 0.5f * DrainPerFrame);

    // A frame drains the same whatever its length: the drain is per frame, not per second.
    float power = Model().HeroPower;
    for (double seconds : {1.0 / 15.0, 1.0 / 60.0, 1.0 / 120.0}) {
        AdvanceFrame(seconds);
        power -= DrainPerFrame;
        EXPECT_EQ(Model().HeroPower, power) << seconds << " s";
    }
    // From 0.75 the power runs out after 12 frames; the rest of the second checks that it stops at
    // zero.
    RunFor(1.0f);
    EXPECT_EQ(Model().HeroPower, 0.0f) << "never below 0";

    // The meter allocates nothing while it drains. (A tap in the fight also punches, and the
    // boss's answer is a timed sequence of the fight's own.)
    Model().HeroState = Game::Constants::HeroState::Attack;
    Tap();
    AdvanceFrame(Frame);
    // Starts after the tap and its frame, so what the tap itself allocates is not counted. The
    // remaining power of 0.1875 drains in three frames, and the others run at zero.
    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) AdvanceFrame(Frame);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(EnergyBarTest, TheSameTappingRateHoldsMorePowerAtALowerFrameRate) {
    Start();
    // Six taps a second add less than 60 frames drain, more than 30 frames do.
    auto& settings = Get<Game::Configs::CommonSettings>();
    // At 30 frames per second a tap's 0.0625 loses 5 × 0.0078125 = 0.0390625 before the next tap,
    // so 0.0234375 is gained each time and 0.140625 is left after six. At 60 the drain over 10
    // frames is 0.078125, more than a tap adds, so the power falls back to zero between taps.
    settings.PowerIncreaseStep = 0.0625f;
    settings.PowerDecreaseSpeed = 0.0078125f;
    const auto powerAfterTapping = [this](int framesPerSecond) {
        // Clears the power left by the previous run, so both rates start from zero.
        Dispatch(Events::LevelRestart);
        StartFighting(8);
        const int framesPerTap = framesPerSecond / 6;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            if (frame % framesPerTap == 0) Tap();
            AdvanceFrame(1.0 / framesPerSecond);
        }
        return Model().HeroPower;
    };
    const float at30 = powerAfterTapping(30);
    const float at60 = powerAfterTapping(60);
    EXPECT_GT(at30, at60);
    EXPECT_GT(at30, 0.0f);
}

TEST_F(EnergyBarTest, TheFinishingBlowKeepsThePowerForTheFinishTrack) {
    Start();
    StartFighting(8);
    // Three taps less one frame's drain leave 0.6875, well away from both 0 and 1, so either a tap
    // or a drain after the blow would show.
    for (int tap = 0; tap < 3; ++tap) Tap();
    AdvanceFrame(Frame);
    const float power = Model().HeroPower;
    ASSERT_GT(power, 0.0f);

    Dispatch(Events::HeroFatality);
    EXPECT_EQ(Controller().CurrentState(), State::Idle);
    Tap();
    RunFor(0.5f);
    EXPECT_EQ(Model().HeroPower, power) << "neither drained nor raised";

    // The restart is what finally clears the kept power. It also returns the state to Progress and
    // hides the bar without a fade.
    Dispatch(Events::LevelRestart);
    EXPECT_EQ(Model().HeroPower, 0.0f);
    EXPECT_EQ(Controller().CurrentState(), State::Progress);
    EXPECT_FALSE(Shown()) << "hidden at once";
    EXPECT_EQ(View().Progress(), 0.0f);
    EXPECT_EQ(View().Power(), 0.0f);
}

TEST_F(EnergyBarTest, TheBarFadesOutWhenTheRunOrTheFightIsOver) {
    Start();
    // Wrapped in functions because WallSmash carries a number while the others have no argument.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"LevelFailed", [this] { Dispatch(Events::LevelFailed); }},
        {"LevelCompleted", [this] { Dispatch(Events::LevelCompleted); }},
        {"BossFatality", [this] { Dispatch(Events::BossFatality); }},
        {"WallSmash", [this] { scenes->Context()->DispatchEvent(Events::WallSmash, 12.0f); }},
        {"BossSwitchedToRagdoll", [this] { Dispatch(Events::BossSwitchedToRagdoll); }}};
    // The bar is shown again by each new run, with no restart in between, so a finished fade must
    // not keep it from coming back.
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        StartRunning();
        end();
        AdvanceFrame(Frame);
        EXPECT_TRUE(Shown()) << "fading, not gone at once";
        EXPECT_LT(Alpha(), 1.0f);
        RunFor(FadeTime());
        EXPECT_FALSE(Shown());
    }
}

TEST_F(EnergyBarTest, ADebugFastCompleteShowsTheHerosSizeAndStartsThePowerMeter) {
    Start();
    // The level is written with no scale event and no run started, so the fast-complete event must
    // itself read the model: 6 of 8 gives 0.75.
    Model().HeroLevel = 6;
    Dispatch(Events::FastCompleteLevel);
    EXPECT_EQ(Controller().CurrentState(), State::Power);
    EXPECT_EQ(View().Progress(), 0.75f);
    Tap();
    AdvanceFrame(Frame);
    EXPECT_EQ(Model().HeroPower, TapStep - DrainPerFrame);
    RunFor(FadeTime());
    EXPECT_TRUE(Shown());
}

TEST_F(EnergyBarTest, TheBarNeverShowsOnAGemRushLevel) {
    Start();
    Model().IsGemRushMode = true;
    // The controller is still active here, so the mode flag in the model alone must keep the bar
    // hidden.
    Dispatch(Events::StartRunning);
    RunFor(FadeTime());
    EXPECT_FALSE(Shown()) << "a gem-rush level the flow has not switched to yet";
    Model().IsGemRushMode = false;

    // The flow switches the bar off for a gem-rush level: a bar on screen goes at once.
    StartRunning();
    Model().IsGemRushMode = true;
    auto& flow = *FindController<Game::Controllers::Gameplay::LevelController>();
    // Loading with the flag set deactivates the bar's controller and hides the bar without a fade;
    // a later run start must not bring it back.
    flow.LoadLevel();
    EXPECT_FALSE(Controller().IsActive());
    EXPECT_FALSE(Shown());
    Dispatch(Events::StartRunning);
    RunFor(FadeTime());
    EXPECT_FALSE(Shown());

    Model().IsGemRushMode = false;
    // Loading an ordinary level activates the controller again, and the helper's own assertion
    // then proves that the bar can be shown.
    flow.LoadLevel();
    EXPECT_TRUE(Controller().IsActive());
    StartRunning();
}

TEST_F(EnergyBarTest, TheBarNeverShowsInCreativeMode) {
    StartHud(Game::DataTypes::Host::Editor);  // creative mode exists only in development builds
    SetCreativeMode(true);
    Dispatch(Events::StartRunning);
    RunFor(FadeTime());
    EXPECT_FALSE(Shown());
    SetCreativeMode(false);
    // The same event now shows the bar, so it was creative mode that had held it back.
    StartRunning();
}

} // namespace

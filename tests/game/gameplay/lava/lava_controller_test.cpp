/*
 * Feeds enter and exit signals from two lava volumes into the controller and follows what it does
 * frame by frame. The signals change a count of occupied volumes right away, while damage,
 * feedback and the slowing factor are worked out in the next frame, so tests call NextFrame
 * between a signal and its effect. TakeHeard empties the record, and each check covers only what
 * happened since the last one.
 */
#include "game/gameplay/lava/lava_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "support/allocation_counter.h"

namespace {

using Game::Configs::LavaSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::LavaController;
using Game::Views::Gameplay::LavaColliderView;
using Strings = std::vector<std::string>;

constexpr float DamageTime = 0.21f;
constexpr float FeedbackTime = 0.13f;
constexpr float SlowFactor = 0.6f;

class LavaControllerTest : public TestSupport::ControllerFixture {
protected:
    LavaControllerTest() {
        // Two volumes are needed for the overlap cases, and they must be in the list before the
        // context binds it.
        for (int i = 0; i < 2; ++i) colliders.push_back(&Spawn<LavaColliderView>("LavaColliderView"));
        settings.DamageTime = DamageTime;
        settings.FeedbackTime = FeedbackTime;
        settings.HeroSpeedMultiplier = SlowFactor;
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(colliders);
            c.BindInstance(settings);
            c.BindInstance(model);
            c.BindController<LavaController>();
        });
        for (auto [event, name] : {std::pair{&Events::LavaEnter, "LavaEnter"}, {&Events::LavaExit, "LavaExit"},
                                   {&Events::LavaDamage, "LavaDamage"}, {&Events::LavaFeedback, "LavaFeedback"}})
            Hear(*event, name);
        // Sent after the recorders are attached, so events raised from the load onwards are
        // captured.
        Dispatch(Events::LevelLoaded);
    }
    // Invokes the signal directly instead of moving a body through the volume, which lets a test
    // choose the exact order of enters and exits.
    void Enter(std::size_t volume) { colliders[volume]->TriggerEnter.Invoke(); }
    void Leave(std::size_t volume) { colliders[volume]->TriggerExit.Invoke(); }
    float Factor() { return Find<LavaController>().SpeedMultiplier().Value; }
    /// Runs `frames` frames; the times (seconds since the first of them) each event of `name` came.
    std::vector<double> TimesOf(const char* name, int frames) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            NextFrame();
            // Takes the record in every frame to tie an event to its frame; events with other
            // names are thrown away on the way.
            for (const std::string& event : TakeHeard())
                if (event == name) times.push_back(frame * OneFrame);
        }
        return times;
    }
    /// Every gap between successive times lies in [period, period + `slack` frames].
    static void ExpectPeriod(const std::vector<double>& times, double period, int slack, const char* what) {
        // Three times give at least two gaps. With fewer, the loop below would check little or
        // nothing and still pass.
        ASSERT_GE(times.size(), 3u) << what;
        for (std::size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], period - 1e-6) << what << " " << i;
            EXPECT_LE(times[i] - times[i - 1], period + slack * OneFrame + 1e-6) << what << " " << i;
        }
    }

    std::vector<LavaColliderView*> colliders;
    LavaSettings settings;
    Game::Models::GameModel model;
};

TEST_F(LavaControllerTest, InLavaTheHeroIsSlowedAndLosesALevelAtOnceThenEveryDamageTime) {
    // Compares addresses and not values, since any factor could happen to be 1. The factor has to
    // be in the model's list exactly once, or the slowing would be missing or applied twice.
    EXPECT_EQ(std::count_if(model.HeroSpeedMultipliers.begin(), model.HeroSpeedMultipliers.end(),
                            [this](const auto& factor) { return factor.get() == &Find<LavaController>().SpeedMultiplier(); }),
              1);
    NextFrame();
    EXPECT_FLOAT_EQ(Factor(), 1.0f);

    Enter(0);
    // LavaEnter comes with the signal itself, before any frame has run.
    EXPECT_EQ(TakeHeard(), Strings{"LavaEnter"});
    NextFrame();
    EXPECT_EQ(TakeHeard(), Strings{"LavaDamage"}) << "the first loss comes in the first frame";
    EXPECT_FLOAT_EQ(Factor(), SlowFactor);

    // The damage timer starts counting in the frame after a loss, and the loss comes in the
    // frame after it ran out: up to two frames beyond DamageTime.
    ExpectPeriod(TimesOf("LavaDamage", 120), DamageTime, 2, "damage");
    ExpectPeriod(TimesOf("LavaFeedback", 120), FeedbackTime, 1, "feedback");

    // Makes room for the recorded names, so that the recorder's own list does not grow while
    // allocations are counted.
    heard.reserve(64);
    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) NextFrame();
    EXPECT_EQ(allocations.Count(), 0u) << "steady frames in lava";
}

TEST_F(LavaControllerTest, OnlyLeavingTheLastVolumeEndsTheLavaAndReArmsTheImmediateLoss) {
    Enter(0);
    Enter(1);
    NextFrame();
    EXPECT_EQ(TakeHeard(), (Strings{"LavaEnter", "LavaDamage"})) << "one enter for overlapping volumes";
    // The count goes from 2 to 1. Only the steps from 0 to 1 and from 1 to 0 are reported, and the
    // running damage timer is not restarted.
    Leave(0);
    NextFrame();
    EXPECT_EQ(TakeHeard(), Strings{}) << "still in the other volume";
    EXPECT_FLOAT_EQ(Factor(), SlowFactor);

    Leave(1);
    NextFrame();
    EXPECT_EQ(TakeHeard(), Strings{"LavaExit"});
    EXPECT_FLOAT_EQ(Factor(), 1.0f);

    Enter(1);
    NextFrame();
    EXPECT_EQ(TakeHeard(), (Strings{"LavaEnter", "LavaDamage"})) << "a fresh pool hurts at once";
}

TEST_F(LavaControllerTest, RageModeNeitherSlowsNorDamagesButTheCountFollowsTheVolumes) {
    // Rage suppresses the effects but not the counting. After two enters and one exit the count is
    // 1, so damage begins in the first frame after rage ends with no new enter.
    model.IsRageMode = true;
    Enter(0);
    Enter(1);
    Leave(0);
    TakeHeard();
    EXPECT_EQ(TimesOf("LavaDamage", 60), std::vector<double>{});
    EXPECT_FLOAT_EQ(Factor(), 1.0f);

    model.IsRageMode = false;
    NextFrame();
    EXPECT_EQ(TakeHeard(), Strings{"LavaDamage"}) << "still in the second volume";
    EXPECT_FLOAT_EQ(Factor(), SlowFactor);
}

TEST_F(LavaControllerTest, TheRestartLeavesTheLavaAndTheVolumeLeftAfterItDoesNotUnbalanceTheCount) {
    Enter(0);
    NextFrame();
    TakeHeard();
    Dispatch(Events::LevelRestart);
    EXPECT_EQ(Find<LavaController>().LavaCounter(), 0);
    NextFrame();
    EXPECT_FLOAT_EQ(Factor(), 1.0f);
    EXPECT_EQ(TakeHeard(), Strings{});

    // Without a floor at zero this exit would bring the count to -1, and the next enter would only
    // raise it to 0, leaving that pool without effect.
    Leave(0); // the hero put back at the start leaves the volume he stood in
    EXPECT_EQ(Find<LavaController>().LavaCounter(), 0);
    TakeHeard();
    Enter(1);
    NextFrame();
    EXPECT_EQ(TakeHeard(), (Strings{"LavaEnter", "LavaDamage"})) << "the next pool counts";

    // Unlike the restart, the clear also disconnects the volumes, so neither signal is reported
    // afterwards.
    Dispatch(Events::LevelClear);
    Leave(1);
    Enter(0);
    EXPECT_EQ(TakeHeard(), Strings{}) << "not listened to after the level clear";
}

} // namespace

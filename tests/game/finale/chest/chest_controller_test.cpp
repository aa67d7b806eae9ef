/*
 * Plays the chest's part in a bonus level: the hero reaches it, punches shake and damage it, the
 * kick opens it and the completion adds confetti and a delayed second opening effect. The tests
 * dispatch game events and read the recorded events, the particle effects and the chest's
 * animator. Effects and triggers outlast the step that set them, so tests clear them between steps
 * to tie each one to its cause.
 */
#include "game/finale/chest/chest_controller.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../gem_rush_fixture.h"

namespace {

using Game::Constants::Triggers;

class ChestControllerTest : public TestSupport::GemRushFixture {
protected:
    // Each test begins on a loaded bonus level; the last one then reloads it as a regular level.
    void SetUp() override { StartBonusLevel(); }

    Platform::ParticleEffect& Effect(const char* path) {
        return *Chest().transform().Find(path)->gameObject().GetComponent<Platform::ParticleSystem>()->effect();
    }
    Platform::Animator& ChestAnimator() { return Chest().GetComponent<Platform::AnimatorComponent>()->animator(); }
    // Silences the effects so that a later IsEmitting can only come from what was dispatched after
    // this call.
    void StopEffects() {
        for (const char* effect : {"DamageFx", "OpenFx", "ShineFx", "CompleteEffects/Confetti"}) Effect(effect).Stop();
    }
};

TEST_F(ChestControllerTest, TheChestsResetGivesTheModelItsPlace) {
    EXPECT_EQ(Model().ChestPosition, Chest().transform().localPosition());
    EXPECT_GT(Model().ChestPosition.z, 0.0f) << "at the end of the road";
    EXPECT_TRUE(Chest().IsTriggerEnabled());
}

// A collider that enters again would otherwise start a second walk, countdown and kick.
TEST_F(ChestControllerTest, ChestReachedComesOncePerResetHoweverOftenTheHeroEnters) {
    ReachChest();
    EXPECT_EQ(Count("ChestReached"), 1);
    EXPECT_FALSE(Chest().IsTriggerEnabled());
    for (int entry = 0; entry < 2; ++entry) {
        // Leaving and entering each get a physics step of their own; without the step outside, the
        // hero would never have left the trigger.
        HeroView().SetPositionZ(Model().ChestPosition.z - 20.0f);
        AdvanceFixedSteps(1);
        HeroView().SetPositionZ(Model().ChestPosition.z);
        AdvanceFixedSteps(1);
    }
    RunFor(0.5);
    EXPECT_EQ(Count("ChestReached"), 1);
    EXPECT_EQ(Count("StartFighting"), 1);

    Dispatch(Events::LevelRestart);
    EXPECT_TRUE(Chest().IsTriggerEnabled());
    ReachChest();
    EXPECT_EQ(Count("ChestReached"), 2) << "a restarted run reaches the chest again";
}

TEST_F(ChestControllerTest, EachLandedPunchShakesAndDamagesTheChestAlsoAfterTheCountdown) {
    ReachChest();
    for (bool afterTimeout : {false, true}) {
        SCOPED_TRACE(afterTimeout ? "after the countdown" : "during the countdown");
        // The flag is set directly instead of waiting for the countdown to run out.
        Model().IsChestTimeout = afterTimeout;
        StopEffects();
        heard.clear();
        Dispatch(Events::HeroPunch);
        // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000" and miss the
        // recorded text.
        std::ostringstream shake;
        shake << "CameraShake(" << Settings().PunchCameraShake << ')';
        EXPECT_EQ(heard, (Strings{"HeroPunch", shake.str(), "ChestDamage"}));
        EXPECT_TRUE(Effect("DamageFx").IsEmitting());
        EXPECT_TRUE(ChestAnimator().IsTriggerSet(Triggers::ChestDamage));
        // The trigger would otherwise stay set and let the second pass succeed without a new
        // punch.
        ChestAnimator().ResetTrigger(Triggers::ChestDamage);
    }
}

TEST_F(ChestControllerTest, TheKickOpensTheChestAndTheCompletionPlaysTheOpenEffectAgainAfterItsDelay) {
    ReachChest();
    StopEffects();
    Dispatch(Events::HeroKickCompleted);
    EXPECT_TRUE(Heard("ChestOpen"));
    for (const char* effect : {"DamageFx", "ShineFx", "OpenFx"}) EXPECT_TRUE(Effect(effect).IsEmitting()) << effect;
    EXPECT_TRUE(ChestAnimator().IsTriggerSet(Triggers::ChestOpen));

    // The kick left OpenFx running, so it has to stop before the completion's delayed replay can
    // be seen.
    StopEffects();
    Dispatch(Events::GemRushCompleted);
    EXPECT_TRUE(Effect("CompleteEffects/Confetti").IsEmitting());
    EXPECT_FALSE(Effect("OpenFx").IsEmitting());
    RunForGameTime(Settings().OpenEffectDelay);  // the chest's opening plays in slow motion
    EXPECT_TRUE(Effect("OpenFx").IsEmitting());

    // A second completion starts the delay again, and the restart falls inside it.
    Dispatch(Events::GemRushCompleted);
    Dispatch(Events::LevelRestart);
    EXPECT_FALSE(Effect("ShineFx").IsEmitting());
    StopEffects();
    RunFor(Settings().OpenEffectDelay);
    EXPECT_FALSE(Effect("OpenFx").IsEmitting()) << "the restart cancelled the delayed effect";
}

TEST_F(ChestControllerTest, OnARegularLevelTheChestIsSwitchedOffAndIgnoresTheFightsPunches) {
    // The mode is changed before the level loads again, because the load decides whether the chest
    // takes part.
    Model().IsGemRushMode = false;
    LoadLevelAgain();
    EXPECT_FALSE(Mode<Game::Controllers::Gameplay::ChestController>().IsActive());
    EXPECT_FALSE(Chest().IsVisible());
    heard.clear();
    Dispatch(Events::HeroPunch);
    EXPECT_FALSE(Heard("ChestDamage"));
}

} // namespace

/*
 * Covers what rage mode does to the road and the hero: mob colours, the rainbow material, the
 * hero's speed, the wind and the magnet. Each test enters rage through the fixture, which runs and
 * fills the gauge, and then places the hero at a chosen distance from a mob, because the magnet
 * works frame by frame on what is near. Rage is ended by reaching the boss or by a restart, and
 * the two differ in how the speed returns to normal.
 */
#include "game/finale/rage/rage_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/gameplay/characters/color_util.h"
#include "support/allocation_counter.h"
#include "platform/render/components/rig_renderer.h"
#include "rage_fixture.h"

namespace {

using Game::Views::Gameplay::MobView;

class RageControllerTest : public TestSupport::RageFixture {
protected:
    void SetUp() override { StartRageLevel(); }

    // Gives the shared material itself, so comparing it with another pointer tells which material
    // the hero wears, not merely whether two look alike.
    const std::shared_ptr<Platform::Material>& HeroMaterial() {
        return HeroView().gameObject().GetComponentInChildren<Platform::RigRenderer>()->sharedMaterial();
    }
    /// The first mob ahead that stands still, not collected.
    MobView& MobAhead() {
        // The margin of 10 along z leaves out mobs near the start of the road. Without a match the
        // throw fails the test with a clear message, where a null reference would crash it.
        for (MobView* mob : Mobs())
            if (!mob->IsCollapseMode && mob->transform().position().z > 10.0f) return *mob;
        throw std::logic_error("the level has no mob ahead");
    }
    /// The hero, running, stands `distance` before the mob.
    void HeroBefore(const MobView& mob, float distance) {
        HeroView().SetPositionZ(mob.transform().position().z - distance);
    }
};

TEST_F(RageControllerTest, RageModeTurnsTheHeroIntoAFastRainbowAmongMobsOfHisColour) {
    ASSERT_EQ(std::count(Model().HeroSpeedMultipliers.begin(), Model().HeroSpeedMultipliers.end(), nullptr), 0);
    EnterRage();
    for (const MobView* mob : Mobs()) EXPECT_EQ(mob->Color, Model().HeroColor);
    EXPECT_EQ(HeroMaterial(), Rage().RainbowMaterial());
    EXPECT_TRUE(Rage().RainbowMaterial()->HasProperty(Game::Configs::RageSettings::ScaleProperty));
    EXPECT_EQ(Rage().SpeedMultiplier(), Settings().HeroSpeedMultiplier);
    EXPECT_TRUE(RageView().IsWindPlaying());
    NextFrame();
    // Checked only after a frame has passed, since the size is compared with the hero's scale of
    // that moment.
    EXPECT_FLOAT_EQ(Rage().RainbowMaterial()->GetFloat(Game::Configs::RageSettings::ScaleProperty), HeroView().Scale())
        << "the rainbow follows the hero's size";
}

TEST_F(RageControllerTest, ThePainterRecoloursEveryMobDuringRageOnly) {
    // Taken before the painter is reached: OtherColor depends on the hero's present colour, which
    // the painter may change.
    const auto other = OtherColor();
    scenes->Context()->DispatchEvent(Events::PainterReached, other);
    EXPECT_NE(std::count_if(Mobs().begin(), Mobs().end(), [other](const MobView* mob) { return mob->Color != other; }), 0)
        << "outside rage the painter paints the hero alone";
    EnterRage();
    // Must differ from the hero's colour, which the mobs already wear during rage; otherwise the
    // check would pass with no repainting. A hero of Third gets First, any other gets Third.
    const auto third = Game::Constants::ColorType::Third == Model().HeroColor ? Game::Constants::ColorType::First
                                                                              : Game::Constants::ColorType::Third;
    scenes->Context()->DispatchEvent(Events::PainterReached, third);
    for (const MobView* mob : Mobs()) EXPECT_EQ(mob->Color, third);
}

TEST_F(RageControllerTest, TheMagnetPullsNearMobsInAndCollectsThem) {
    EnterRage();
    MobView& mob = MobAhead();
    const float startZ = mob.transform().position().z;
    // One unit inside the reach, so the very next frame has to pull.
    HeroBefore(mob, Settings().MagnetDistance.Max - 1.0f);
    const std::int32_t collected = Model().MobsCollected;
    NextFrame();
    EXPECT_LT(mob.transform().position().z, startZ) << "pulled towards the hero";
    // The pull closes only a share of the way per frame, so collecting takes several; the limit of
    // 120 frames keeps a mob that never arrives from hanging the test.
    for (int frame = 0; frame < 120 && !mob.IsCollapseMode; ++frame) NextFrame();
    EXPECT_TRUE(mob.IsCollapseMode) << "collected as if touched";
    // More than before rather than exactly one more, as the magnet may take neighbouring mobs too.
    EXPECT_GT(Model().MobsCollected, collected);
}

// Collecting a mob runs its collect sequences as a touch does; the pull itself, the rainbow and
// the wind add no allocation to a frame: the same stretch of frames with the hero standing
// where nothing is in reach allocates no more in rage mode than outside it.
TEST_F(RageControllerTest, RageFramesAllocateNothingOfTheirOwnWhileNothingIsCollected) {
    constexpr int Frames = 60;
    Run();
    Model().HeroSpeed = 0.0f;
    float nearest = std::numeric_limits<float>::max();
    for (const MobView* mob : Mobs()) nearest = std::min(nearest, mob->transform().position().z);
    // Three reaches short of the nearest mob: with a reach of 6 the hero stands 18 before it. With
    // his speed at zero he stays there for both measurements.
    HeroView().SetPositionZ(nearest - 3.0f * Settings().MagnetDistance.Max);
    RunFor(0.5);
    const auto allocations = [this] {
        const TestSupport::AllocationScope frames;
        for (int frame = 0; frame < Frames; ++frame) NextFrame();
        return frames.Count();
    };
    const std::size_t running = allocations();
    EnterRage();
    RunFor(0.5);
    // Read after the rage has begun, because filling the gauge dispatches collected mobs of its
    // own.
    const std::int32_t collected = Model().MobsCollected + Model().GemsCollected;
    EXPECT_LE(allocations(), running);
    // Rage must outlast the counted frames, or part of the measurement would be of ordinary
    // running.
    EXPECT_TRUE(Rage().IsRaging());
    EXPECT_EQ(Model().MobsCollected + Model().GemsCollected, collected) << "nothing was in reach";
}

TEST_F(RageControllerTest, WhenRageEndsTheMobsGoBackAndOnlyThoseJustAheadKeepTheHerosColour) {
    EnterRage();
    MobView& pulled = MobAhead();
    const Platform::Vector3 place = pulled.transform().position();
    HeroBefore(pulled, Settings().MagnetDistance.Max - 0.5f);
    NextFrame();
    // These two guard the check of the place below: a mob that never moved would pass it for
    // nothing, and a collected one has no place to go back to.
    ASSERT_NE(pulled.transform().position().z, place.z);
    ASSERT_FALSE(pulled.IsCollapseMode);

    Dispatch(Events::BossReached);
    ASSERT_FALSE(Rage().IsRaging());
    EXPECT_EQ(pulled.transform().position(), place) << "back at its place";
    const float heroZ = Model().HeroPosition.z;
    for (const MobView* mob : Mobs()) {
        if (mob->IsCollapsing()) continue;
        // Both ends count: a mob level with the hero, at 0, and one exactly ExitColorDistance
        // ahead keep his colour.
        const float ahead = mob->transform().position().z - heroZ;
        if (ahead >= 0.0f && ahead <= Settings().ExitColorDistance) EXPECT_EQ(mob->Color, Model().HeroColor);
    }
    EXPECT_EQ(HeroMaterial(), HeroView().OwnMaterial());
    EXPECT_FALSE(RageView().IsWindPlaying());
    // Read with no frame in between, the multiplier is still near its damped start; it reaches
    // exactly 1 once the damping time has run.
    EXPECT_GE(Rage().SpeedMultiplier(), Settings().SpeedDamping) << "slowed right after the rage";
    EXPECT_LT(Rage().SpeedMultiplier(), 1.0f);
    RunFor(Settings().SpeedDampingDuration);
    EXPECT_EQ(Rage().SpeedMultiplier(), 1.0f) << "eased back to the normal speed";
}

TEST_F(RageControllerTest, ARestartDuringRagePutsTheRoadAndTheHeroBack) {
    EnterRage();
    MobView& pulled = MobAhead();
    const Platform::Vector3 place = pulled.transform().position();
    HeroBefore(pulled, Settings().MagnetDistance.Max - 0.5f);
    NextFrame();
    Dispatch(Events::LevelRestart);
    EXPECT_FALSE(Rage().IsRaging());
    // A restart sets the normal speed at once, without the slowed stretch that follows a rage
    // ended by the finale.
    EXPECT_EQ(Rage().SpeedMultiplier(), 1.0f);
    EXPECT_FALSE(RageView().IsWindPlaying());
    EXPECT_EQ(HeroMaterial(), HeroView().OwnMaterial());
    EXPECT_EQ(pulled.transform().position(), place);
    EXPECT_NE(std::count_if(Mobs().begin(), Mobs().end(),
                            [this](const MobView* mob) { return mob->Color != Model().HeroColor; }),
              0)
        << "the mobs have their own colours again";
}

} // namespace

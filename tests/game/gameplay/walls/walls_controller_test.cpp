/*
 * Runs the walls' controller against real walls and bricks made by the level's builder. The tests
 * invoke a wall's events directly or walk a physical hero through it, then compare the recorded
 * game events, the hero's level and speed, and the state of the bricks. Walls are added first and
 * loaded afterwards; a restart puts every brick back, so one wall can serve many cases.
 */
#include "game/gameplay/walls/walls_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/level/walls/wall_builder.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/allocation_counter.h"

namespace {

using Game::Configs::WallSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::WallsController;
using Game::Views::Gameplay::BrickView;
using Game::Views::Gameplay::WallView;
using Platform::Vector3;
using Strings = std::vector<std::string>;

constexpr float WallZ = 20.0f;
constexpr std::int32_t Rows = 2;
constexpr float HighMass = 1.0f;
constexpr float LowMass = 5.0f;
constexpr float Damping = 0.4f;
constexpr float DampingTime = 0.5f;
/// Long enough for a loose brick to fall from the wall below BrickMinY.
constexpr double FallTime = 2.0;

// Round, small values that let the tests work out their results by hand: a wall of level 10 needs
// a hero of level 5 at the 0.5 share, and a wall counts as passed 3 units beyond its z.
WallSettings Settings() {
    WallSettings settings;
    settings.WallPrefab = "WallView";
    settings.BrickPrefab = "BrickView";
    settings.BrickMesh = std::string(WallSettings::BoxBrickMesh);
    settings.BrickSize = {0.8f, 0.4f, 0.5f};
    settings.WallCols = 5;
    settings.MinWallSize = 1;
    settings.MaxWallSize = 3;
    settings.WallShakeForce = 2.0f;
    settings.BrickMinY = -2.0f;
    settings.WallPassedDistance = 3.0f;
    settings.HighLevelMass = HighMass;
    settings.LowLevelMass = LowMass;
    settings.BreakWallDamping = Damping;
    settings.BreakWallDampingTime = DampingTime;
    settings.WallBreakMinPercent = 0.5f;
    return settings;
}

class WallsControllerTest : public TestSupport::ControllerFixture {
protected:
    /// A wall at z as level construction makes it.
    WallView& AddWall(float z, std::int32_t level, std::int32_t damage) {
        WallView& wall = builder.CreateWall(z);
        wall.Initialize(level, damage, builder, Rows);
        return wall;
    }
    // The first call starts the context and the recording; later calls just dispatch another load,
    // so a test can check that loading twice adds nothing twice. Add the walls before calling it.
    void Load() {
        if (!context) {
            StartContext([this](TestSupport::TestContext& c) {
                c.BindInstance(walls);
                c.BindInstance(settings);
                c.BindInstance(model);
                c.BindController<WallsController>();
            });
            for (auto [event, name] : {std::pair{&Events::WallReached, "WallReached"}, {&Events::WallBreak, "WallBreak"},
                                       {&Events::WallPassed, "WallPassed"}, {&Events::WallFeedback, "WallFeedback"}})
                Hear(*event, name);
            Hear(Events::WallSmash, "WallSmash");
            Hear(Events::CameraShake, "CameraShake");
        }
        Dispatch(Events::LevelLoaded);
    }
    WallsController& Controller() { return Find<WallsController>(); }
    // Reads the factor in the model, not the controller's own, so it shows what the hero's
    // movement would see. It throws if no factor has been added.
    float Speed() const { return model.HeroSpeedMultipliers.at(0)->Value; }

    // The state of a wall nobody has hit: bricks hidden, out of the simulation, without gravity,
    // and exactly at their built positions. Equality is exact because a restart must restore the
    // stored positions and leave no drift.
    static void ExpectHeldWhereBuilt(const WallView& wall) {
        EXPECT_TRUE(wall.IsIntact());
        for (std::size_t i = 0; i < wall.Bricks().size(); ++i) {
            const BrickView& brick = *wall.Bricks()[i];
            EXPECT_FALSE(brick.IsVisible());
            EXPECT_TRUE(brick.Body().isParked());
            EXPECT_FALSE(brick.Body().useGravity());
            EXPECT_EQ(brick.transform().position(), wall.Positions()[i]) << "brick " << i;
            EXPECT_EQ(brick.transform().rotation(), Platform::Quaternion::identity());
        }
    }

    WallSettings settings = Settings();
    Game::Models::GameModel model;
    Platform::GameObject& obstacles = Create("Obstacles");
    std::vector<WallView*> walls;
    // Declared last because members are initialised in declaration order and the builder is given
    // the obstacles, the walls and the settings above it.
    Game::Services::WallBuilder builder{obstacles.transform(), walls, settings, engine.Templates()};
};

TEST_F(WallsControllerTest, TheHeroBreaksAWallHeIsBigEnoughForAndIsSmashedOtherwise) {
    WallView& wall = AddWall(WallZ, 10, 3);
    Load();
    const Strings shakes{"CameraShake(2)", "WallFeedback"};
    struct Case {
        float minPercent;
        std::int32_t wallLevel, damage, heroLevel;
        bool rage, gemRush;
        std::int32_t heroLevelAfter;
        bool smashed;
    };
    // The hero breaks the wall if his level is at least wall level * minPercent, and then loses
    // the damage, down to 0 at the lowest. With 9 * 0.75 = 6.75 a hero of level 6 is smashed;
    // rounding the need down to 6 would let him through.
    const Case cases[] = {
        {0.5f, 10, 3, 5, false, false, 2, false},   // 5 of 10 at half: enough
        {0.5f, 10, 3, 4, false, false, 4, true},    // 4 of 10: smashed, the level stays
        {0.75f, 9, 2, 6, false, false, 6, true},    // 6.75 needed, in floating point
        {0.5f, 10, 8, 6, false, false, 0, false},   // the damage beyond the level leaves 0
        {0.5f, 10, 3, 0, true, false, 0, false},    // rage breaks every wall
        {0.5f, 10, 3, 2, false, true, 2, false},    // gem rush breaks every wall at no cost
        {0.0f, 0, 0, 0, false, false, 0, false},    // a wall of level 0 stops nobody
    };
    for (const Case& test : cases) {
        settings.WallBreakMinPercent = test.minPercent;
        wall.Level = test.wallLevel;
        wall.Damage = test.damage;
        model.HeroLevel = test.heroLevel;
        model.IsRageMode = test.rage;
        model.IsGemRushMode = test.gemRush;
        // Makes the wall intact again after the previous case, without which the hit would be
        // ignored. The list is then emptied so that it holds this hit's events alone.
        Dispatch(Events::LevelRestart);
        TakeHeard();

        wall.WallCollide.Invoke(&wall);
        // The smash reports a z of 19.75, which is the wall's 20 less half the brick depth of 0.5.
        // The outcome comes first, then the shake and the feedback that both outcomes share.
        Strings expected = test.smashed ? Strings{"WallSmash(19.75)"} : Strings{"WallBreak"};
        expected.insert(expected.end(), shakes.begin(), shakes.end());
        const auto* row = &test;
        SCOPED_TRACE(testing::Message() << "case " << (row - cases));
        EXPECT_EQ(TakeHeard(), expected);
        EXPECT_EQ(model.HeroLevel, test.heroLevelAfter);
        EXPECT_FALSE(wall.IsIntact());
        for (const BrickView* brick : wall.Bricks()) {
            // The outcome also picks the bricks' mass: 5 when the hero is smashed, 1 when he
            // breaks through.
            EXPECT_EQ(brick->Body().mass(), test.smashed ? LowMass : HighMass);
            EXPECT_TRUE(brick->IsVisible());
        }
        wall.WallCollide.Invoke(&wall);
        EXPECT_TRUE(TakeHeard().empty()) << "a wall hits the hero once";
    }
}

// Walls of level 0 are used because any hero breaks them. The factor drops on the hit, climbs back
// to 1 within the damping time, and is one object shared by all walls, so a second hit restarts it
// and does not stack another.
TEST_F(WallsControllerTest, BreakingSlowsTheHeroForAMomentThroughOneSharedFactor) {
    WallView& first = AddWall(WallZ, 0, 0);
    WallView& second = AddWall(WallZ + 20.0f, 0, 0);
    Load();
    ASSERT_EQ(model.HeroSpeedMultipliers.size(), 1u) << "added once, at construction";
    EXPECT_EQ(&Controller().SpeedMultiplier(), model.HeroSpeedMultipliers[0].get());
    EXPECT_EQ(Speed(), 1.0f);

    first.WallCollide.Invoke(&first);
    EXPECT_GE(Speed(), Damping);
    EXPECT_LT(Speed(), 1.0f);
    RunFor(DampingTime * 0.5);
    const float halfway = Speed();
    second.WallCollide.Invoke(&second);
    EXPECT_LT(Speed(), halfway) << "the second wall starts the slow-down again";
    RunFor(DampingTime * 2.0);
    EXPECT_EQ(Speed(), 1.0f) << "back to exactly full speed";

    // The first restart makes the wall hittable again. The second comes while the slow-down is
    // still running, and the extra frame would reveal a tween that goes on writing a value below
    // 1.
    Dispatch(Events::LevelRestart);
    first.WallCollide.Invoke(&first);
    Dispatch(Events::LevelRestart);
    EXPECT_EQ(Speed(), 1.0f);
    NextFrame();
    EXPECT_EQ(Speed(), 1.0f) << "the restart stopped the tween";
    Load();
    EXPECT_EQ(model.HeroSpeedMultipliers.size(), 1u);
}

TEST_F(WallsControllerTest, LooseBricksFallAndAreParkedOnTheGroundUntilTheRestartPutsThemBack) {
    WallView& broken = AddWall(WallZ, 0, 0);
    // Level 100 needs a hero of level 50, so this wall smashes him while the first one breaks.
    // Both outcomes must loosen the bricks.
    WallView& smashing = AddWall(WallZ + 20.0f, 100, 0);
    WallView& standing = AddWall(WallZ + 40.0f, 0, 0);
    Load();
    broken.WallCollide.Invoke(&broken);
    smashing.WallCollide.Invoke(&smashing);
    for (const WallView* wall : {&broken, &smashing})
        for (const BrickView* brick : wall->Bricks()) {
            EXPECT_FALSE(brick->Body().isParked());
            EXPECT_TRUE(brick->Body().useGravity());
        }

    RunFor(FallTime);
    for (const WallView* wall : {&broken, &smashing})
        for (const BrickView* brick : wall->Bricks()) {
            EXPECT_FALSE(brick->IsVisible());
            EXPECT_TRUE(brick->Body().isParked()) << "out of the simulation";
            EXPECT_FALSE(brick->Body().useGravity());
            // Bricks are dropped once they fall below BrickMinY of -2, but are parked at height 0
            // and not where they were caught. Their velocities are cleared so that no motion
            // carries over.
            EXPECT_EQ(brick->transform().position().y, 0.0f);
            EXPECT_EQ(brick->Body().velocity(), Vector3());
            EXPECT_EQ(brick->Body().angularVelocity(), Vector3());
        }
    ExpectHeldWhereBuilt(standing);

    {
        const TestSupport::AllocationScope allocations;
        RunFor(0.5);
        EXPECT_EQ(allocations.Count(), 0u) << "steady frames with parked bricks";
    }

    Dispatch(Events::LevelRestart);
    for (const WallView* wall : walls) ExpectHeldWhereBuilt(*wall);
    // Waiting as long as a loose brick needs to fall shows that the restored ones are really held
    // and not merely put back for a moment.
    RunFor(FallTime);
    for (const WallView* wall : walls) ExpectHeldWhereBuilt(*wall);
    broken.WallCollide.Invoke(&broken);
    EXPECT_EQ(TakeHeard().back(), "WallFeedback") << "a restored wall is hit again";
}

TEST_F(WallsControllerTest, TheHeroWalkingThroughReachesBreaksAndPassesTheWall) {
    WallView& wall = AddWall(WallZ, 0, 0);
    Load();
    Platform::GameObject& hero = Create("Hero");
    hero.SetTag("Hero");
    hero.AddComponent<Platform::CapsuleCollider>(0.3f, 1.0f);
    auto& body = hero.AddComponent<Platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetDetectsTriggers(true);

    struct Case {
        float heroZ;
        bool beaten;
        Strings heard;
    };
    // The rows form one walk, so each depends on those before it. The wall's trigger is entered 4
    // units ahead, the collision comes at the wall, and passing needs more than 2.5 units beyond;
    // the last row shows it is reported once.
    const Case cases[] = {
        {WallZ - 8.0f, false, {}},
        {WallZ - 4.0f, false, {"WallReached"}},
        {WallZ, false, {"WallBreak", "CameraShake(2)", "WallFeedback"}},
        {WallZ + 2.5f, false, {}},
        {WallZ + 3.5f, false, {"WallPassed"}},
        {WallZ + 5.0f, false, {}},
    };
    for (const Case& test : cases) {
        model.IsHeroBeaten = test.beaten;
        // The model and the scene object are moved together: the pass check follows the model's
        // position, while the triggers need the physical body.
        model.HeroPosition = {0.0f, 0.0f, test.heroZ};
        hero.transform().SetPosition({0.0f, 0.5f, test.heroZ});
        AdvanceFixedSteps(2);
        EXPECT_EQ(TakeHeard(), test.heard) << "hero at z " << test.heroZ;
    }
    // Passing the wall resets the current wall to 0.
    EXPECT_EQ(Controller().CurrentWallZ(), 0.0f);

    Dispatch(Events::LevelRestart);
    wall.TriggerEnter.Invoke(&wall);
    EXPECT_EQ(Controller().CurrentWallZ(), WallZ);
    // At 10 units beyond the wall the distance alone would count as a pass, so the beaten flag is
    // what holds the event back.
    model.IsHeroBeaten = true;
    model.HeroPosition.z = WallZ + 10.0f;
    NextFrame();
    EXPECT_EQ(TakeHeard(), Strings{"WallReached"}) << "a beaten hero passes no wall";

    Dispatch(Events::LevelClear);
    wall.TriggerEnter.Invoke(&wall);
    wall.WallCollide.Invoke(&wall);
    EXPECT_TRUE(TakeHeard().empty()) << "walls of a cleared level are not heard";
}

} // namespace

/*
 * Drives the hero controller through a whole run by dispatching game events and stepping a fixed
 * clock, then compares the model, the hero's transform and the recorded events. The fixture owns
 * one model, one settings object and one event list, and the controller reads and writes that same
 * model, so a test steers it by changing fields between dispatches. Tests that loop over cases
 * begin each with a restart, because state from the case before would otherwise carry over. The
 * list is cleared again after the setup when only the events of the step under test should count.
 */
#include "game/gameplay/hero/hero_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/gameplay/hero/fighting_mode_rule.h"
#include "hero_fixture.h"
#include "platform/physics/components/mesh_collider.h"
#include "platform/scene/layer_mask.h"
#include "support/allocation_counter.h"

namespace {

using Game::Constants::ColorType;
using Game::Constants::FightingMode;
using Game::Constants::HeroState;
using Game::Constants::RoadProfileType;
using Game::DataTypes::RoadPositionData;
using Plugins::Tavix::DataTypes::FloatValue;
using Heard = std::vector<std::string>;

// Must match the length of one step of AdvanceFixedSteps, since expected distances are computed
// from it. With the fixture's speed 4 and scale 1.5, one step covers 4 * 1.5 / 60 = 0.1 units.
constexpr float FixedStep = 1.0f / 60.0f;
constexpr float Tolerance = 1e-4f;
/// More frames than any sequence of these tests takes (the fall plays one second).
constexpr int FramesToSettle = 240;

class HeroControllerTest : public TestSupport::HeroFixture {};

TEST_F(HeroControllerTest, TheFirstTapStartsTheRunAndLaterTapsDoNothing) {
    AdvanceFixedSteps(5);
    EXPECT_EQ(HeroPosition().z, 0.0f) << "no running before the tap";
    Dispatch(Events::ScreenClicked);
    EXPECT_EQ(model.HeroState, HeroState::Running);
    EXPECT_EQ(heard, (Heard{"StartRunning"}));
    // The state is written straight into the model, so each round proves that the tap is ignored
    // in that state without having to play the game up to it. Idle is left out because it is the
    // state in which a tap starts the run.
    for (HeroState state : {HeroState::Running, HeroState::Locked, HeroState::Attack}) {
        model.HeroState = state;
        Dispatch(Events::ScreenClicked);
        EXPECT_EQ(model.HeroState, state);
    }
    EXPECT_EQ(heard, (Heard{"StartRunning"}));
}

TEST_F(HeroControllerTest, RunsForwardAtTheLevelSpeedTimesEveryFactor) {
    const std::vector<std::vector<float>> factorSets = {{}, {0.5f}, {0.5f, 3.0f, 0.8f}};
    for (const std::vector<float>& factors : factorSets) {
        SCOPED_TRACE(testing::Message() << factors.size() << " factors");
        // The list is emptied before the restart, so only the factors pushed here take part. With
        // {0.5, 3.0, 0.8} the product is 1.2, making a step 0.12 units and ten steps 1.2; an empty
        // list has to act as a factor of 1.
        model.HeroSpeedMultipliers.clear();
        float product = 1.0f;
        for (float factor : factors) {
            model.HeroSpeedMultipliers.push_back(std::make_shared<FloatValue>(factor));
            product *= factor;
        }
        StartRun();
        AdvanceFixedSteps(10);
        const float step = model.HeroSpeed * settings.SpeedScale * product * FixedStep;
        EXPECT_NEAR(model.HeroMovingDelta, step, Tolerance);
        EXPECT_NEAR(HeroPosition().z, 10.0f * step, Tolerance);
        EXPECT_EQ(model.HeroPosition, HeroPosition()) << "the model records the hero";
        EXPECT_EQ(model.CameraPointerPosition, HeroPosition());
    }
}

// The side of the split on which the hero stands when the piece begins to apply decides the side
// he is kept on. Each case therefore places him at startX with no road pieces, adds the piece, and
// only then steers towards targetX.
TEST_F(HeroControllerTest, SteeringStaysWithinTheRoadPieceLimits) {
    struct Case {
        const char* what;
        RoadProfileType profile;
        float pieceStartZ;
        float maxOffsetX;
        std::int32_t heroLevel;
        float startX;
        float targetX;
        float heldX;
    };
    // The clearance around a split grows with the hero's scale: 0.28 at scale 1 (level 0) and 0.56
    // at scale 2 (level 5). The two left third cases stop at -1.24 and -0.12, which is 0.56 to
    // either side of a split at -0.68. In the last case 0.56 would lie beyond the road edge at
    // 0.5, so the edge wins.
    const Case cases[] = {
        {"half split, scale 1, left part", RoadProfileType::LeftHalf, 0.0f, 2.0f, 0, -1.0f, 1.5f, -0.28f},
        {"left third, scale 2, left part", RoadProfileType::LeftThird, 0.0f, 2.0f, 5, -1.5f, 0.0f, -1.24f},
        {"left third, scale 2, right part", RoadProfileType::LeftThird, 0.0f, 2.0f, 5, 0.0f, -2.0f, -0.12f},
        {"flat piece: the edges only", RoadProfileType::Flat, 0.0f, 2.0f, 0, 0.0f, -5.0f, -2.0f},
        {"between pieces: the edges only", RoadProfileType::LeftHalf, 500.0f, 2.0f, 0, -1.0f, 5.0f, 2.0f},
        {"a clearance reaching past the edge stops at it", RoadProfileType::RightHalf, 0.0f, 0.5f, 5, 0.2f, 0.3f, 0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        settings.MaxMoveOffsetX = test.maxOffsetX;
        // A piece left from the case before would already limit the steering to startX.
        model.RoadPositions.clear();
        StartRun();
        SetHeroLevel(test.heroLevel);
        // For a start at 0 this gives a keyboard speed of 0, so the event moves nothing whatever
        // its direction.
        SteerBy(test.startX);
        AdvanceFixedSteps(2);
        ASSERT_NEAR(HeroPosition().x, test.startX, Tolerance) << "free steering before the piece";
        model.RoadPositions = {RoadPositionData(test.profile, test.pieceStartZ, 1000.0f, test.maxOffsetX)};
        // SteerBy moves the target relative to where it is, so the distance from startX is passed
        // and not targetX itself.
        SteerBy(test.targetX - test.startX);
        AdvanceFixedSteps(2);
        EXPECT_NEAR(controller->TargetX(), test.heldX, Tolerance);
        EXPECT_NEAR(HeroPosition().x, test.heldX, Tolerance);
    }
}

// The height comes from a ray cast down at the previous step's position, so y lags one step behind
// z. The expected value is computed from that older z.
TEST_F(HeroControllerTest, FollowsASlopedRoadSurfaceAndStandsAtZeroBeyondIt) {
    // A road rising as y = 1 + z / 10 from z = -5 to its end at z = 5.25.
    constexpr float RoadEndZ = 5.25f;
    // The corner heights follow the slope: 1 - 5 / 10 = 0.5 at the near edge and 1 + 5.25 / 10 =
    // 1.525 at the far one.
    Platform::GameObject& road = Create("Road");
    road.SetLayer(Platform::LayerMask::NameToLayer("Roads"));
    road.AddComponent<Platform::MeshCollider>(
        std::vector<Platform::Vector3>{{-5, 0.5f, -5}, {5, 0.5f, -5}, {5, 1.525f, RoadEndZ}, {-5, 1.525f, RoadEndZ}},
        std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    // Rays fall at z 0, 0.5, 1.0 and so on. The road's end at 5.25 lies between two of them, so no
    // ray hits the edge itself: the one at 5.0 still gives 1.5, the one at 5.5 gives 0.
    model.HeroSpeed = 20.0f;  // half a unit per step
    StartRun();
    bool leftTheRoad = false;
    for (int step = 0; step < 16; ++step) {
        // The ray starts above the position recorded in the step before.
        const float rayZ = model.HeroPosition.z;
        AdvanceFixedSteps(1);
        const float expected = rayZ <= RoadEndZ ? 1.0f + rayZ / 10.0f : 0.0f;
        leftTheRoad = leftTheRoad || rayZ > RoadEndZ;
        EXPECT_NEAR(HeroPosition().y, expected, Tolerance) << "ray at z " << rayZ;
    }
    // Guards the loop: without it the test could pass with every ray still on the road.
    EXPECT_TRUE(leftTheRoad);
}

TEST_F(HeroControllerTest, TouchSteeringDragsTheTargetByMostOfTheFingerAndStopsOnRelease) {
    const Platform::TouchSource finger{1, 0};
    // Turns a screen x into a world x at the hero's distance from the camera. With a perspective
    // view the same number of pixels covers more world the further away it is, so the depth has to
    // be the hero's.
    auto worldX = [this](float screenX) {
        const float depth = hero.transform().position().z - camera->outputState().position.z;
        return camera->Projection().ScreenToWorldPoint({screenX, 960.0f, depth}).x;
    };
    input.BeginFrame();
    input.FingerDown(finger, {540.0f, 960.0f});
    // The start of the touch is told twice, to the input and as an event; the later moves go
    // through the input alone. The run is not started, so the hero stays at the same depth for
    // every conversion.
    Dispatch(Events::TouchBegan, Platform::Vector3{540.0f, 960.0f, 0.0f});
    AdvanceFixedSteps(1);
    float expected = 0.0f;
    float previousX = 540.0f;
    for (float screenX : {640.0f, 700.0f, 600.0f}) {
        input.BeginFrame();
        input.FingerMove(finger, {screenX, 960.0f});
        AdvanceFixedSteps(1);
        // The target adds up the finger's movement between frames instead of jumping to the
        // finger. Over 640, 700 and 600 the steps are +100, +60 and -100 pixels, each scaled by
        // the follow factor.
        expected += (worldX(screenX) - worldX(previousX)) * HeroController::PointerFollowFactor;
        previousX = screenX;
        EXPECT_NEAR(controller->TargetX(), expected, Tolerance);
    }
    // If the projection gave the same x for every pixel, the comparisons above would hold with
    // nothing moved.
    ASSERT_NE(expected, 0.0f);
    input.BeginFrame();
    input.FingerUp(finger, {600.0f, 960.0f});
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        AdvanceFixedSteps(1);
    }
    EXPECT_EQ(controller->TargetX(), HeroPosition().x) << "the released target holds where the hero is";
}

// Each touch is stored as a function and called only after the restart and level setup, so the
// dispatch meets the prepared state. The order of the events matters too: growing reports
// ScaleIncreased first, shrinking reports ScaleChanded first.
TEST_F(HeroControllerTest, MobsAndLavaGrowAndShrinkTheHero) {
    struct Case {
        const char* what;
        bool rage;
        std::int32_t startLevel;
        std::function<void()> touch;
        std::int32_t level;
        std::int32_t mobs;
        Heard events;
    };
    auto mob = [this](ColorType color) { return [this, color] { Dispatch(Events::MobCollected, color); }; };
    // At level 0 a shrink still reports ScaleDecreased, but not ScaleChanded, since the scale
    // stays the same. In rage another colour raises the mob count and leaves the level alone.
    const Case cases[] = {
        {"own colour grows", false, 0, mob(ColorType::First), 1, 1, {"ScaleIncreased", "ScaleChanded"}},
        {"own colour in rage grows", true, 2, mob(ColorType::First), 3, 1, {"ScaleIncreased", "ScaleChanded"}},
        {"another colour shrinks", false, 2, mob(ColorType::Second), 1, 0, {"ScaleChanded", "ScaleDecreased"}},
        {"another colour at level 0 stays at 0", false, 0, mob(ColorType::Third), 0, 0, {"ScaleDecreased"}},
        {"another colour in rage only counts", true, 2, mob(ColorType::Second), 2, 1, {}},
        {"lava shrinks", false, 1, [this] { Dispatch(Events::LavaDamage); }, 0, 0,
         {"ScaleChanded", "ScaleDecreased"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartRun();
        model.IsRageMode = test.rage;
        model.MobsCollected = 0;
        SetHeroLevel(test.startLevel);
        // Setting the level can report a scale change of its own, which must not be taken for the
        // touch's events.
        heard.clear();
        test.touch();
        EXPECT_EQ(model.HeroLevel, test.level);
        EXPECT_EQ(model.MobsCollected, test.mobs);
        EXPECT_EQ(heard, test.events);
        // Half a second lets the scale animation finish; by the fixture's curve level 1 ends at
        // 1.2.
        AdvanceFixedSteps(30);
        EXPECT_FLOAT_EQ(hero.Scale(), scale->GetScale(test.level));
    }
}

TEST_F(HeroControllerTest, APainterGivesItsColour) {
    StartRun();
    Dispatch(Events::PainterReached, ColorType::Second);
    EXPECT_EQ(model.HeroColor, ColorType::Second);
    EXPECT_EQ(heard, (Heard{"ColorChanged"}));
    // The colour fades over 0.2 seconds, which is 12 steps, so 20 steps are enough to reach the
    // final colour.
    AdvanceFixedSteps(20);
    TestSupport::ExpectColorNear(hero.CurrentMaterialColor(), colorSettings.MobColorB);
    heard.clear();
    Dispatch(Events::MobCollected, ColorType::Second);
    EXPECT_EQ(model.HeroLevel, 1) << "the painter's colour is his own now";
}

TEST_F(HeroControllerTest, AWallBreakShowsTheLoweredLevelAfterThePush) {
    StartRun();
    SetHeroLevel(6);
    // Written without dispatching HeroLevelChanged, so the hero still has the scale of level 6
    // (2.2) while the model already says level 2 (1.4).
    model.HeroLevel = 2;  // the walls lower the level before they report the break
    heard.clear();
    Dispatch(Events::WallBreak);
    // Three steps are 0.05 seconds, half of the 0.1 second delay before the scale may change.
    AdvanceFixedSteps(3);
    EXPECT_FLOAT_EQ(hero.Scale(), scale->GetScale(6)) << "no shrinking during the push";
    EXPECT_TRUE(heard.empty());
    AdvanceFixedSteps(30);
    EXPECT_EQ(heard, (Heard{"ScaleChanded"}));
    EXPECT_FLOAT_EQ(hero.Scale(), scale->GetScale(2));
    EXPECT_EQ(model.HeroState, HeroState::Running);
}

// The first hit decides how the run ends, and later hits must neither move the hero nor fail the
// level again. A wall pulls him to its z and switches his trigger detection off; an obstacle
// leaves him where he was hit, with detection on.
TEST_F(HeroControllerTest, TheRunFailsOnceWhateverHitsTheHeroNext) {
    constexpr float WallZ = 3.0f;
    struct Case {
        const char* what;
        std::vector<std::function<void()>> hits;
        bool heldAtWall;
    };
    auto smash = [this](float z) { return [this, z] { Dispatch(Events::WallSmash, z); }; };
    auto obstacle = [this] { Dispatch(Events::CollideObstacle); };
    auto wallBreak = [this] { Dispatch(Events::WallBreak); };
    const Case cases[] = {
        {"a wall too strong", {smash(WallZ)}, true},
        {"a wall, then an obstacle and another wall", {smash(WallZ), obstacle, smash(WallZ + 5.0f)}, true},
        {"an obstacle", {obstacle}, false},
        {"an obstacle, then another, a wall and a break", {obstacle, obstacle, smash(WallZ), wallBreak}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartRun();
        SetHeroLevel(4);
        AdvanceFixedSteps(3);
        // Three steps bring him to about 0.3, well short of the wall at 3, so the two possible end
        // positions cannot be confused.
        const float hitZ = HeroPosition().z;
        heard.clear();
        for (const auto& hit : test.hits) {
            hit();
            EXPECT_EQ(model.HeroState, HeroState::Locked);
            EXPECT_TRUE(model.IsHeroBeaten);
        }
        ASSERT_TRUE(RunUntilHeard("LevelFailed", FramesToSettle));
        // Keeps running after the first failure, because a second one started by a later hit would
        // arrive only after its own delay.
        AdvanceFixedSteps(FramesToSettle);
        EXPECT_EQ(heard, (Heard{"LevelFailed"})) << "no second failure, and no shrink from the late break";
        EXPECT_FLOAT_EQ(HeroPosition().z, test.heldAtWall ? WallZ : hitZ);
        EXPECT_EQ(DetectsTriggers(), !test.heldAtWall) << "a smashed hero stops touching things";
    }
}

TEST_F(HeroControllerTest, ALoadOrRestartPutsTheWholeRunBack) {
    // Both events must give the same result, so they share one body. They are held by address,
    // which also tells the trace which of them is running.
    for (const auto* reset : {&Events::LevelLoaded, &Events::LevelRestart}) {
        SCOPED_TRACE(reset == &Events::LevelLoaded ? "LevelLoaded" : "LevelRestart");
        StartRun();
        const Platform::Color startColour = hero.CurrentMaterialColor();
        Dispatch(Events::MobCollected, ColorType::First);
        Dispatch(Events::PainterReached, ColorType::Third);
        SteerBy(1.0f);
        AdvanceFixedSteps(10);
        // The reset comes two steps after the smash, in the middle of the fall. Anything still
        // playing then has to be stopped, or it would move the hero or fail the level later.
        Dispatch(Events::WallSmash, HeroPosition().z + 1.0f);
        AdvanceFixedSteps(2);

        Dispatch(*reset);
        // No step runs between the reset and these checks, so the values must be put back by the
        // dispatch itself and not over the next frames.
        EXPECT_EQ(model.HeroState, HeroState::Idle);
        EXPECT_EQ(model.HeroLevel, 0);
        EXPECT_EQ(model.HeroColor, ColorType::First);
        EXPECT_FALSE(model.IsHeroBeaten);
        EXPECT_EQ(controller->TargetX(), 0.0f);
        EXPECT_EQ(controller->CurrentX(), 0.0f);
        EXPECT_EQ(controller->RoadIndex(), 0);
        EXPECT_EQ(HeroPosition(), Platform::Vector3::zero());
        EXPECT_EQ(model.HeroPosition, Platform::Vector3::zero());
        EXPECT_EQ(hero.Scale(), 1.0f);
        EXPECT_TRUE(DetectsTriggers());
        heard.clear();
        AdvanceFixedSteps(FramesToSettle);
        EXPECT_TRUE(heard.empty()) << "the fall of the run before does not fail the new one";
        EXPECT_EQ(HeroPosition(), Platform::Vector3::zero()) << "nothing moves him before the tap";
        TestSupport::ExpectColorNear(hero.CurrentMaterialColor(), startColour);
    }
}

TEST_F(HeroControllerTest, TheWalkToTheFinaleEndsInFrontOfTheBossOrTheChest) {
    struct Case {
        const char* what;
        bool chest;
        float heroSpeed;
        float targetZ;
        float endZ;
        bool atOnce;
    };
    // Boss level 5 (scale 2), hero level 0 (scale 1): (1 + 2) / 2 in front of the boss; the
    // chest keeps the hero's own scale.
    const Case cases[] = {
        {"boss, at the level's speed", false, 4.0f, 10.0f, 8.5f, false},
        {"boss, with no speed", false, 0.0f, 10.0f, 8.5f, true},
        {"boss behind the hero", false, 4.0f, -5.0f, -6.5f, true},
        {"chest, at the level's speed", true, 4.0f, 8.0f, 7.0f, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartRun();
        // Speed, mode and goal position are all set before the dispatch, because an immediate
        // arrival is settled inside it.
        model.HeroSpeed = test.heroSpeed;
        model.BossLevel = 5;
        model.IsGemRushMode = test.chest;
        (test.chest ? model.ChestPosition : model.BossPosition) = {0.0f, 0.0f, test.targetZ};
        Dispatch(test.chest ? Events::ChestReached : Events::BossReached);
        EXPECT_EQ(HeroPosition().z == test.endZ, test.atOnce);
        EXPECT_EQ(model.HeroState, test.atOnce ? HeroState::Attack : HeroState::Locked) << "the fight starts on arrival";
        ASSERT_TRUE(RunUntilHeard("StartFighting", FramesToSettle));
        EXPECT_FLOAT_EQ(HeroPosition().z, test.endZ);
        EXPECT_EQ(model.HeroState, HeroState::Attack);
        // Hero level 0 against boss level 5 is below half the boss's level, which gives the lowest
        // outcome.
        EXPECT_EQ(model.FightingMode, FightingMode::Looser);
        // The camera point and the rotation still move after the arrival. For the first case the
        // camera point ends at (8.5 + 10) / 2 = 9.25.
        AdvanceFixedSteps(30);
        EXPECT_FLOAT_EQ(model.CameraPointerPosition.z, (test.endZ + test.targetZ) * 0.5f)
            << "the camera looks at the middle of the fight";
        EXPECT_NEAR(hero.GetRotationY(), 0.0f, Tolerance) << "he ends facing straight ahead";
    }
}

// Works without a started run. Both levels are 5, so both scales are 2 and the gap is (2 + 2) / 2
// = 2; equal levels count as a win.
TEST_F(HeroControllerTest, FastCompletionPutsTheHeroBeforeTheBossAndFights) {
    model.BossLevel = 5;
    model.BossPosition = {0.0f, 0.0f, 40.0f};
    model.HeroLevel = 5;
    Dispatch(Events::FastCompleteLevel);
    EXPECT_FLOAT_EQ(HeroPosition().z, 40.0f - 2.0f);
    EXPECT_EQ(model.FightingMode, FightingMode::Winner);
    EXPECT_TRUE(RunUntilHeard("StartFighting", FramesToSettle));
    EXPECT_EQ(heard.front(), "ScaleChanded");
}

TEST(FightingModeRuleTest, TheFirstLevelIsWonAndOthersDependOnTheLevels) {
    struct Case {
        std::int32_t levelNumber;
        std::int32_t heroLevel;
        std::int32_t bossLevel;
        FightingMode mode;
    };
    // The limits are inclusive: 20 against 20 wins, and 10 is exactly 0.5 * 20 and so still
    // AlmostLoose, while 9 falls below it. Level number 0 wins even with hero level 0 against 20.
    const Case cases[] = {
        {0, 0, 20, FightingMode::Winner}, {4, 20, 20, FightingMode::Winner},     {4, 25, 20, FightingMode::Winner},
        {4, 10, 20, FightingMode::AlmostLoose}, {4, 9, 20, FightingMode::Looser},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Game::Controllers::Gameplay::ChooseFightingMode(test.levelNumber, test.heroLevel, test.bossLevel, 0.5f),
                  test.mode)
            << "level number " << test.levelNumber << ", hero " << test.heroLevel << ", boss " << test.bossLevel;
}

TEST_F(HeroControllerTest, SteadyRunningAndSteeringAllocateNothing) {
    model.RoadPositions = {RoadPositionData(RoadProfileType::LeftHalf, 0.0f, 1000.0f, 2.0f)};
    StartRun();
    const Platform::TouchSource finger{1, 0};
    input.BeginFrame();
    input.FingerDown(finger, {540.0f, 960.0f});
    Dispatch(Events::TouchBegan, Platform::Vector3{540.0f, 960.0f, 0.0f});
    // The finger sweeps from 540 to 660 pixels in steps of 20 and then jumps back, so the steering
    // has work to do in nearly every frame.
    auto drag = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            input.BeginFrame();
            input.FingerMove(finger, {540.0f + static_cast<float>(frame % 7) * 20.0f, 960.0f});
            AdvanceFixedSteps(1);
        }
    };
    // Warm-up: whatever is allocated once on first use happens here, before the counting starts.
    drag(10);
    const TestSupport::AllocationScope allocations;
    drag(60);
    EXPECT_EQ(allocations.Count(), 0u);
    // Shows that the measured frames really ran; a hero standing still would prove little about
    // allocations.
    EXPECT_GT(HeroPosition().z, 0.0f);
}

} // namespace

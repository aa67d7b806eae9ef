/*
 * Drives ObstaclesController through level events, trigger entries and frames, and checks
 * collisions, mirroring, poses and the rage mode fade. A test first spawns its obstacles with Add,
 * then calls Load, which binds them and dispatches LevelLoaded. Events sent by the controller are
 * recorded as text and compared in order through TakeHeard. Poses depend on the hero position and
 * level in the shared model, so tests set those before loading or advancing a frame. Tests that
 * load several levels reuse one context and dispatch LevelClear between them.
 */
#include "game/gameplay/obstacles/obstacles_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/gameplay/obstacles/obstacle_kinds.h"
#include "platform/math/quaternion.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "support/allocation_counter.h"

namespace ObstaclesControllerTestLocal {

using Game::Configs::ObstaclesSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::ObstaclesController;
using Game::Views::Gameplay::ObstacleView;
using Game::Views::Gameplay::SinglePartObstacleView;
using Platform::Quaternion;
using Strings = std::vector<std::string>;

// The expected text CameraShake(3) spells this value out, so the two must change together.
constexpr float ShakeForce = 3.0f;
constexpr float FadeTime = 0.5f;
constexpr float MinShowDistance = 5.0f;
// The first level without tutorial arrows: with 2, level 1 shows them and level 2 does not.
constexpr std::int32_t TutorialLevels = 2;
/// Cycle lengths of every kind: 10 at level 0, 20 from level 10 on.
constexpr float ShortCycle = 10.0f;
constexpr float LongCycle = 20.0f;
// In degrees; leaves room for rounding in the quaternion arithmetic.
constexpr float AngleTolerance = 0.05f;

ObstaclesSettings Settings() {
    ObstaclesSettings settings;
    settings.TotalTutorialLevels = TutorialLevels;
    settings.ObstacleShakeForce = ShakeForce;
    settings.FadeTime = FadeTime;
    settings.MinShowDistance = MinShowDistance;
    settings.LevelsRange = {0, 10};
    // Every kind gets the same range, so expected distances depend on the level alone.
    for (auto& range : settings.ObstacleRanges) range = {ShortCycle, LongCycle};
    settings.BigSizeForObstacles = 1.0f;
    return settings;
}

class ObstaclesControllerTest : public TestSupport::ControllerFixture {
protected:
    // The order of the calls matters: mirror flags alternate along this list. Obstacles differ
    // only in z, the axis on which the hero's distance is measured.
    ObstacleView& Add(int kind, float z) {
        ObstacleView& obstacle = Spawn<ObstacleView>("ObstacleView_" + std::to_string(kind));
        obstacle.Type = kind;
        obstacle.transform().SetPosition({0.0f, 0.0f, z});
        obstacles.push_back(&obstacle);
        return obstacle;
    }
    void Load() {
        // Only the first call builds the context and registers the listeners. Registering them
        // again on a later load would record each event more than once.
        if (!context) {
            StartContext([this](TestSupport::TestContext& c) {
                c.BindInstance(obstacles);
                c.BindInstance(settings);
                c.BindInstance(model);
                c.BindController<ObstaclesController>();
            });
            for (auto [event, name] : {std::pair{&Events::CollideObstacle, "CollideObstacle"},
                                       {&Events::ObstacleClosed, "ObstacleClosed"}})
                Hear(*event, name);
            // Kept out of the loop because this event carries the shake force, which gives it
            // another type than the two plain events.
            Hear(Events::CameraShake, "CameraShake");
        }
        Dispatch(Events::LevelLoaded);
    }
    /// The hero's collider entering `volume`, as the physics reports it.
    void Enter(Game::Components::TriggerComponent& volume) {
        if (!heroCollider) {
            Platform::GameObject& hero = Create("Hero");
            hero.SetTag("Hero");
            // Far from the obstacles, which stand at x 0 and positive z, so the physics finds no
            // contact of its own and the direct call below is the sole entry.
            hero.transform().SetPosition({100.0f, 0.0f, -100.0f});
            heroCollider = &hero.AddComponent<Platform::CapsuleCollider>(0.3f, 1.0f);
        }
        volume.OnTriggerEnter(*heroCollider);
    }
    /// Degrees between the spinning bar's pose and `yaw` (turned the other way when mirrored).
    static float OffPose(const ObstacleView& bar, float yaw) {
        // The cast is unchecked, so pass only views that really derive from
        // SinglePartObstacleView, as kind 0 does here.
        const Quaternion pose = static_cast<const SinglePartObstacleView&>(bar).Obstacle()->localRotation();
        // Compares orientations rather than numbers, so 270 and -90 degrees count as the same
        // pose.
        return Quaternion::Angle(pose, Quaternion::Euler(0.0f, bar.IsInverted() ? -yaw : yaw, 0.0f));
    }
    /// "_Visibility" of every shared material, which the fade keeps equal.
    float Visibility() {
        // The list must not be empty, since front() is read even when the loop has nothing to
        // compare; the fade test asserts this before its first call.
        const auto& materials = Controller().Materials();
        for (const auto& material : materials)
            EXPECT_FLOAT_EQ(material->GetFloat(ObstaclesController::VisibilityProperty),
                            materials.front()->GetFloat(ObstaclesController::VisibilityProperty));
        return materials.front()->GetFloat(ObstaclesController::VisibilityProperty);
    }
    ObstaclesController& Controller() { return Find<ObstaclesController>(); }

    std::vector<ObstacleView*> obstacles;
    ObstaclesSettings settings = Settings();
    Game::Models::GameModel model;
    // Null until the first Enter, which creates the hero; later entries reuse the same collider.
    Platform::Collider* heroCollider = nullptr;
};

TEST_F(ObstaclesControllerTest, ADangerousVolumeEndsTheRunUnlessTheButtonDisarmedItsObstacle) {
    ObstacleView& bar = Add(0, 20.0f);
    ObstacleView& gate = Add(4, 40.0f);
    Load();
    // The shake is expected before the collision event, and the comparison is sensitive to that
    // order.
    const Strings hit{"CameraShake(3)", "CollideObstacle"};

    Enter(*bar.Triggers().front());
    EXPECT_EQ(TakeHeard(), hit);
    Enter(*gate.Button());
    EXPECT_EQ(TakeHeard(), Strings{"ObstacleClosed"});
    EXPECT_FALSE(gate.IsEnabled());
    // Tries every volume of the gate, because disarming has to cover the whole obstacle and not
    // just its first part.
    for (const auto& volume : gate.Triggers()) Enter(*volume);
    EXPECT_EQ(TakeHeard(), Strings{}) << "the disarmed gate";
    Enter(*bar.Triggers().front());
    EXPECT_EQ(TakeHeard(), hit) << "the button disarms its own obstacle only";

    Dispatch(Events::LevelRestart);
    EXPECT_TRUE(gate.IsEnabled());
    Enter(*gate.Triggers().front());
    EXPECT_EQ(TakeHeard(), hit) << "armed again after the restart";

    Dispatch(Events::LevelClear);
    Enter(*bar.Triggers().front());
    // The button is tried as well, so both kinds of listener are shown to be gone.
    Enter(*gate.Button());
    EXPECT_EQ(TakeHeard(), Strings{}) << "not listened to after the level clear";
}

TEST_F(ObstaclesControllerTest, SuccessiveObstaclesAlternateTheMirrorFlagAcrossLevels) {
    // The odd count is what reveals the carry-over: after false, true, false the next level starts
    // with true. With an even count each level would start with false whether or not the flag
    // carried over.
    for (int i = 0; i < 3; ++i) Add(0, 20.0f * static_cast<float>(i + 1));
    struct Case {
        std::int32_t level;
        std::vector<bool> inverted;
        bool arrowsShown;
    };
    const Case cases[] = {{TutorialLevels - 1, {false, true, false}, true},
                          {TutorialLevels, {true, false, true}, false},
                          {TutorialLevels + 3, {false, true, false}, false}};
    for (const Case& test : cases) {
        model.Level = test.level;
        Load();
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            EXPECT_EQ(obstacles[i]->IsInverted(), test.inverted[i]) << "level " << test.level << ", obstacle " << i;
            EXPECT_EQ(obstacles[i]->TutorialArrow()->activeSelf(), test.arrowsShown) << "level " << test.level;
        }
        Dispatch(Events::LevelClear);
    }
}

TEST_F(ObstaclesControllerTest, PosesFollowTheHerosDistanceOnTheLevelsCycleLength) {
    constexpr float ObstacleZ = 30.0f;
    ObstacleView& bar = Add(0, ObstacleZ);
    struct Case {
        std::int32_t level;
        float heroZ;
        float yaw;
    };
    // Kind 0 turns 360 t: a quarter of the cycle length ahead is 90 degrees.
    const Case cases[] = {
        {0, ObstacleZ, 0.0f},                        // level with the hero
        {0, ObstacleZ - ShortCycle, 0.0f},           // exactly one cycle ahead: as at 0
        {0, ObstacleZ - 2.5f, 90.0f},                // a quarter of the cycle ahead
        {0, ObstacleZ + 2.5f, 270.0f},               // behind: the cycle runs on backwards
        {5, ObstacleZ - 3.75f, 90.0f},               // halfway through the levels: length 15
        {10, ObstacleZ - 5.0f, 90.0f},               // the last level: length 20
        {40, ObstacleZ - 5.0f, 90.0f},               // beyond the range: clamped
    };
    // The single obstacle is mirrored on every second load, as the flag carries on from level to
    // level, so these cases exercise both turning directions through OffPose.
    for (const Case& test : cases) {
        model.Level = test.level;
        // Set before Load because the first check reads the pose given at load, with no frame run
        // in between.
        model.HeroPosition = {0.0f, 0.0f, test.heroZ};
        Load();
        EXPECT_LT(OffPose(bar, test.yaw), AngleTolerance) << "at load: level " << test.level << ", hero at " << test.heroZ;
        // Stepping 2.5 back and forth forces a new pose in each frame. That shift turns the bar 90
        // degrees at length 10 and 45 at length 20, so a pose left over from either step would
        // fall far outside the tolerance.
        model.HeroPosition.z -= ShortCycle * 0.25f;
        NextFrame();
        model.HeroPosition.z += ShortCycle * 0.25f;
        NextFrame();
        EXPECT_LT(OffPose(bar, test.yaw), AngleTolerance) << "every frame: level " << test.level << ", hero at " << test.heroZ;
        Dispatch(Events::LevelClear);
    }

    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) {
        model.HeroPosition.z += 0.1f;
        NextFrame();
    }
    EXPECT_EQ(allocations.Count(), 0u) << "steady frames";
}

TEST_F(ObstaclesControllerTest, RageModeFadesTheObstaclesOutAndBackInAndTheRestartRestoresThem) {
    ObstacleView& near = Add(0, 20.0f);
    ObstacleView& far = Add(4, 40.0f);
    Load();
    ASSERT_FALSE(Controller().Materials().empty());

    Dispatch(Events::RageModeEnter);
    // Collisions must stop at once, although the obstacles are still visible and only begin to
    // fade.
    EXPECT_FALSE(near.IsEnabled());
    EXPECT_FALSE(far.IsEnabled());
    RunFor(FadeTime);
    EXPECT_FLOAT_EQ(Visibility(), 0.0f);
    EXPECT_FALSE(near.gameObject().activeSelf());
    EXPECT_FALSE(far.gameObject().activeSelf());

    // Puts the hero at z 17.5: the near obstacle is 2.5 ahead, inside the minimum of 5, and the
    // far one 22.5 ahead.
    model.HeroPosition = {0.0f, 0.0f, 20.0f - MinShowDistance * 0.5f};
    Dispatch(Events::RageModeExit);
    EXPECT_TRUE(near.IsEnabled());
    EXPECT_TRUE(far.IsEnabled());
    EXPECT_FALSE(near.gameObject().activeSelf()) << "too near the hero to appear";
    EXPECT_TRUE(far.gameObject().activeSelf());
    RunFor(FadeTime);
    EXPECT_FLOAT_EQ(Visibility(), 1.0f);

    Dispatch(Events::RageModeEnter);
    // One frame leaves the fade partly done, so the restart has to both stop it and undo its
    // progress.
    NextFrame();
    EXPECT_LT(Visibility(), 1.0f);
    Dispatch(Events::LevelRestart);
    EXPECT_FLOAT_EQ(Visibility(), 1.0f);
    // Waits out a full fade, because one still running would deactivate the obstacles only at its
    // end. The loop also shows that the near obstacle, left hidden on leaving rage mode, is active
    // again.
    RunFor(FadeTime);
    for (const ObstacleView* obstacle : obstacles) {
        EXPECT_TRUE(obstacle->IsEnabled());
        EXPECT_TRUE(obstacle->gameObject().activeSelf()) << "the stopped fade hides nothing";
    }
    EXPECT_FLOAT_EQ(Visibility(), 1.0f);

    Dispatch(Events::RageModeEnter);
    NextFrame();
    // Fetched before Dispose, so the check does not have to ask the disposed controller for them.
    const auto materials = Controller().Materials();
    // Disposing in mid-fade means the final value of 1 must come from Dispose itself, not from a
    // fade that had finished.
    Controller().Dispose();
    for (const auto& material : materials)
        EXPECT_FLOAT_EQ(material->GetFloat(ObstaclesController::VisibilityProperty), 1.0f)
            << "the shared materials are left as found";
}

} // namespace ObstaclesControllerTestLocal

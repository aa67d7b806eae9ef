/*
 * Checks that rotating circles are posed from the hero's distance along z rather than from elapsed
 * time. The fixture spawns two circles, binds them with the model and settings, and starts the
 * controller; the tests then write the hero's state and position into the model, run a frame and
 * measure each circle's rotation. One test covers the angles and steady-frame allocations, the
 * other which states and events may change the pose.
 */
#include "game/gameplay/obstacles/rotating_circles_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "platform/math/quaternion.h"
#include "platform/scene/transform.h"
#include "support/allocation_counter.h"

namespace RotatingCirclesControllerTestLocal {

using Game::Constants::Events;
using Game::Constants::HeroState;
using Game::Controllers::Gameplay::RotatingCirclesController;
using Game::Views::Gameplay::RotatingCircleView;
using Platform::Quaternion;

constexpr float Cycle = 8.0f;
constexpr float AngleTolerance = 0.05f;

class RotatingCirclesControllerTest : public TestSupport::ControllerFixture {
protected:
    RotatingCirclesControllerTest() {
        for (float z : {40.0f, 60.0f}) {
            RotatingCircleView& circle = Spawn<RotatingCircleView>("RotatingCircleView");
            circle.transform().SetPosition({0.0f, 0.0f, z});
            circles.push_back(&circle);
        }
        settings.RotatingCircleCycles = Cycle;
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(circles);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindController<RotatingCirclesController>();
        });
    }
    /// Degrees between circle `index`'s turn and `yaw`.
    float OffTurn(std::size_t index, float yaw) const {
        // The angle between two rotations has no sign and ignores whole turns, so yaws of 270 and
        // −90 degrees compare as equal.
        return Quaternion::Angle(circles[index]->CircleTransform().localRotation(), Quaternion::Euler(0.0f, yaw, 0.0f));
    }

    std::vector<RotatingCircleView*> circles;
    Game::Models::GameModel model;
    Game::Configs::CommonSettings settings;
};

TEST_F(RotatingCirclesControllerTest, CirclesTurnWithTheHerosDistanceEveryOtherTheOtherWay) {
    struct Case {
        float heroZ;
        float firstYaw; // the second circle, 20 units on, is 2.5 cycles further: half a turn more
    };
    // The first yaw is (40 − hero z) / 8 of a full turn: at 38 that is 2 / 8, or 90 degrees, and
    // at 42 it is −90, the same as 270. At 38 the second circle is 22 / 8 = 2.75 turns away, which
    // is 270 degrees, and it is expected with the sign reversed.
    const Case cases[] = {{40.0f, 0.0f}, {40.0f - Cycle, 0.0f}, {38.0f, 90.0f}, {42.0f, 270.0f}, {0.0f, 0.0f}};
    model.HeroState = HeroState::Running;
    for (const Case& test : cases) {
        model.HeroPosition = {0.0f, 0.0f, test.heroZ};
        NextFrame();
        EXPECT_LT(OffTurn(0, test.firstYaw), AngleTolerance) << "hero at " << test.heroZ;
        EXPECT_LT(OffTurn(1, -(test.firstYaw + 180.0f)), AngleTolerance) << "hero at " << test.heroZ;
    }

    // Counting starts after the cases above have run their frames, so first-use allocations stay
    // out of it.
    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 30; ++frame) {
        model.HeroPosition.z += 0.1f;
        NextFrame();
    }
    EXPECT_EQ(allocations.Count(), 0u) << "steady frames";
}

TEST_F(RotatingCirclesControllerTest, OnlyARunningHeroTurnsThemButLoadAndRestartPoseThem) {
    struct Case {
        HeroState state;
        const Tavix::Essence::TavixEvent<>* event;
        bool posed;
    };
    const Case cases[] = {{HeroState::Idle, nullptr, false},
                          {HeroState::Locked, nullptr, false},
                          {HeroState::Idle, &Events::LevelLoaded, true},
                          {HeroState::Locked, &Events::LevelRestart, true},
                          {HeroState::Running, nullptr, true}};
    // Starts a whole number of cycles from the first circle in every case (40, 32, 24, 16, 8), so
    // the running frame always brings it back to yaw 0.
    float heroZ = 40.0f;
    for (const Case& test : cases) {
        model.HeroState = HeroState::Running;
        model.HeroPosition = {0.0f, 0.0f, heroZ};
        NextFrame();
        model.HeroState = test.state;
        // A quarter cycle nearer or further is a quarter turn, so a new pose shows as 90 degrees
        // and an untouched one as 0. State and position are set before the event, because the
        // event must pose from them.
        model.HeroPosition.z = heroZ - Cycle * 0.25f;
        if (test.event) Dispatch(*test.event);
        NextFrame();
        EXPECT_LT(OffTurn(0, test.posed ? 90.0f : 0.0f), AngleTolerance) << "case " << &test - cases;
        heroZ -= Cycle;
    }
}

} // namespace RotatingCirclesControllerTestLocal

/*
 * Turns a circle through several angles and checks that a mob parented to its container is carried
 * round while the circle itself stays in place. Positive angles turn the mob from +z towards +x.
 */
#include "game/gameplay/obstacles/rotating_circle_view.h"

#include <gtest/gtest.h>

#include "game/gameplay/obstacles/view_fixture.h"

namespace {

using Game::Views::Gameplay::RotatingCircleView;
using Platform::Vector3;

class RotatingCircleViewTest : public TestSupport::ViewFixture {};

TEST_F(RotatingCircleViewTest, MobsMadeInItsContainerTurnWithTheCircle) {
    auto& circle = Make<RotatingCircleView>("RotatingCircleView");
    circle.transform().SetPosition({0.0f, 0.0f, 42.0f});
    EXPECT_FLOAT_EQ(circle.PositionZ(), 42.0f);
    ASSERT_TRUE(circle.MobsContainer().IsChildOf(circle.CircleTransform()));

    Platform::GameObject& mob = Create("Mob");
    mob.transform().SetParent(&circle.MobsContainer(), false);
    mob.transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    struct Case {
        float degrees;
        Vector3 offset;
    };
    const Case cases[] = {{0.0f, {0.0f, 0.0f, 2.0f}},
                          {90.0f, {2.0f, 0.0f, 0.0f}},
                          {-90.0f, {-2.0f, 0.0f, 0.0f}},
                          {180.0f, {0.0f, 0.0f, -2.0f}}};
    for (const Case& test : cases) {
        circle.SetAngle(test.degrees);
        // Subtracting the container's position cancels the circle's placement at z 42 and leaves
        // just the turned offset. At 90 degrees the local (0, 0, 2) becomes (2, 0, 0); the
        // tolerance absorbs the rounding of the rotation.
        const Vector3 offset = mob.transform().position() - circle.MobsContainer().position();
        EXPECT_NEAR(offset.x, test.offset.x, 1e-5f) << test.degrees;
        EXPECT_NEAR(offset.z, test.offset.z, 1e-5f) << test.degrees;
    }
    EXPECT_FLOAT_EQ(circle.PositionZ(), 42.0f) << "turning does not move the circle";
}

} // namespace

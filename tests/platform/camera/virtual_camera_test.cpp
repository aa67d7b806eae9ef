/*
 * Tests one virtual camera at a time by calling UpdateState directly, with no brain frame in
 * between. An update takes the follow target for the position and the look-at target for the
 * rotation, damps both, writes the composed pose to the transform, and applies the recomposer to
 * the resulting state alone. The tests then read either the state or the place where a world point
 * shows on the screen. Zero damping makes a single update land on its goal, which the tests of
 * exact placement rely on.
 */
#include "platform/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "camera_fixture.h"
#include "platform/camera/camera_damping.h"
#include "platform/camera/camera_projection.h"

namespace {

using CameraTesting::Near;
using CameraTesting::SameRotation;
using Platform::CameraProjection;
using Platform::FollowSpace;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;
using Platform::VirtualCamera;

// A portrait screen. The expected pan in the recomposer test is computed from it, so the camera
// updates and ViewportOf must use the same value.
constexpr float Aspect = 9.0f / 16.0f;

class VirtualCameraTest : public CameraTesting::CameraRigTest {
protected:
    Platform::Transform& hero = AddTarget("Hero", {0, 0, 0});
    VirtualCamera& camera = AddCamera("Running", 1);

    // Where the target shows on a screen of the test's aspect.
    Vector2 ViewportOf(Vector3 world) const {
        // Viewport results are fractions of the picture, so only the ratio of this screen size
        // counts.
        Vector3 viewport = CameraProjection(camera.state(), {Aspect, 1}).WorldToViewportPoint(world);
        return {viewport.x, viewport.y};
    }
};

TEST_F(VirtualCameraTest, FollowDampingClosesTheSameShareWhateverTheFrameRate) {
    camera.followTarget = hero;
    camera.follow.offset = {0, 2, -6};
    camera.follow.damping = {0.5f, 1.0f, 0.0f};
    camera.UpdateState(0.016f, Aspect);
    EXPECT_TRUE(Near(camera.state().position, {0, 2, -6})) << "the first update jumps to the goal";

    for (float deltaTime : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        SCOPED_TRACE(deltaTime);
        hero.SetPosition({0, 0, 0});
        // Each rate has to start from (0, 2, -6). Without the snap, the camera would still be
        // gliding back from where the previous rate left it.
        camera.SnapNextUpdate();
        camera.UpdateState(deltaTime, Aspect);
        hero.SetPosition({10, 10, 10});
        // Rounds instead of truncating, because 1 / deltaTime in float can fall just short of the
        // whole number and lose a frame.
        int frames = static_cast<int>(std::lround(1.0f / deltaTime));
        for (int frame = 0; frame < frames; ++frame) camera.UpdateState(deltaTime, Aspect);
        // After one second the x axis (0.5 s) has gone through two damping times, y through one;
        // z is rigid.
        const float residual = Platform::CameraDamping::Residual;
        // The goal moves by 10 on each axis, to (10, 12, 4). Damping leaves a share `residual` of
        // the gap after each damping time: 10 × residual² on x, 10 × residual on y, nothing on z.
        EXPECT_TRUE(Near(camera.state().position, {10 - 10 * residual * residual, 12 - 10 * residual, 4}, 1e-3f));
        EXPECT_TRUE(Near(camera.transform().position(), camera.state().position));
    }
}

TEST_F(VirtualCameraTest, TheOffsetTurnsWithTheTargetInTargetSpace) {
    camera.followTarget = hero;
    camera.follow.offset = {0, 1, -5};
    camera.follow.damping = {};
    // A quarter turn about y takes the target's forward from +z to +x, so the offset's -5 along
    // forward becomes -5 along world x.
    hero.SetRotation(Quaternion::Euler(0, 90, 0));
    // TargetLocal comes last on purpose: the space stays set for the damping check after the loop.
    for (auto [space, expected] : {std::pair{FollowSpace::World, Vector3{0, 1, -5}},
                                   std::pair{FollowSpace::TargetLocal, Vector3{-5, 1, 0}}}) {
        camera.follow.space = space;
        camera.UpdateState(0.1f, Aspect);
        EXPECT_TRUE(Near(camera.state().position, expected));
    }
    // Damping in target space works along the target's axes: moving the target along its own
    // forward (world +x) is damped by the z damping only.
    camera.follow.damping = {0, 0, 1};
    hero.SetPosition({4, 0, 0});
    camera.UpdateState(0.1f, Aspect);
    EXPECT_NEAR(camera.state().position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(camera.state().position.z, 0.0f, 1e-5f);
    // The goal is now x = 4 - 5 = -1 and the camera starts at x = -5. After 0.1 s of a 1 s damping
    // it must lie strictly between the two.
    EXPECT_GT(camera.state().position.x, -5.0f);
    EXPECT_LT(camera.state().position.x, -1.0f);
}

TEST_F(VirtualCameraTest, LookAtShowsTheTargetAtItsScreenPosition) {
    struct Case {
        Vector3 cameraPosition;
        Vector3 target;
        Vector2 screen;
        float fieldOfView;
    };
    const Case cases[] = {
        {{0, 3, -8}, {0, 0, 0}, {0.5f, 0.5f}, 60},
        {{0, 3, -8}, {0, 0, 0}, {0.5f, 0.35f}, 60},
        {{2, 6, -4}, {-1, 0.5f, 3}, {0.2f, 0.8f}, 40},
        {{0, 0, 0}, {-5, -1, 2}, {0.9f, 0.1f}, 90},
        {{0, 20, 0}, {0, 0, 0.5f}, {0.5f, 0.4f}, 60}, // almost straight down
    };
    camera.lookAtTarget = hero;
    // Without damping one update is enough, so the cases do not depend on the pose the previous
    // case left behind.
    camera.composer.damping = {};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "screen (" << test.screen.x << ", " << test.screen.y << ")");
        camera.transform().SetPosition(test.cameraPosition);
        hero.SetPosition(test.target);
        camera.composer.screenPosition = test.screen;
        camera.lens.fieldOfView = test.fieldOfView;
        camera.UpdateState(0.1f, Aspect);
        Vector2 shown = ViewportOf(test.target);
        EXPECT_NEAR(shown.x, test.screen.x, 1e-4f);
        EXPECT_NEAR(shown.y, test.screen.y, 1e-4f);
        Vector3 up = camera.state().rotation * Vector3::up();
        // A horizontal right axis rules out roll but would also hold for a camera hanging upside
        // down; the check on `up.y` excludes that solution.
        EXPECT_NEAR(Vector3::Dot(camera.state().rotation * Vector3::right(), Vector3::up()), 0.0f, 1e-5f)
            << "no roll";
        EXPECT_GT(up.y, 0.0f);
    }
}

TEST_F(VirtualCameraTest, DampedLookAtConvergesOnTheComposition) {
    camera.transform().SetPosition({0, 2, -10});
    camera.lookAtTarget = hero;
    camera.composer.screenPosition = {0.4f, 0.6f};
    camera.composer.damping = {0.3f, 0.3f};
    // The first update composes without lag and sets the starting point for the jump below.
    camera.UpdateState(0.02f, Aspect);
    hero.SetPosition({6, 0, 4});
    // One 0.02 s step against a 0.3 s damping closes just a small part of the gap, so the target
    // still shows far to the right of its place at 0.4.
    camera.UpdateState(0.02f, Aspect);
    Vector2 early = ViewportOf(hero.position());
    EXPECT_GT(early.x, 0.6f) << "the camera lags behind a jump of its target";
    // 50 updates of 0.02 s make 1 s, more than three damping times.
    for (int frame = 0; frame < 50; ++frame) camera.UpdateState(0.02f, Aspect);
    Vector2 settled = ViewportOf(hero.position());
    EXPECT_NEAR(settled.x, 0.4f, 1e-3f);
    EXPECT_NEAR(settled.y, 0.6f, 1e-3f);
    EXPECT_TRUE(SameRotation(camera.transform().rotation(), camera.state().rotation));
}

TEST_F(VirtualCameraTest, RecomposeReframesOnTopOfTheComposition) {
    struct Case {
        const char* name;
        // The values are tilt, pan and dutch in degrees, then zoom as a factor on the field of
        // view, so 1 means no zoom.
        Platform::CameraRecomposer recomposer;
        Vector2 targetOnScreen;
        float fieldOfView;
    };
    // The tilt that moves a centred point by a quarter of the picture height, from 0.5 to 0.75,
    // with a 60 degree lens: atan(0.5 × tan 30°), about 16.1 degrees. It is not a turn of 90
    // degrees.
    const float quarterTurn = std::atan(0.5f * std::tan(30.0f * Platform::Mathf::Deg2Rad)) * Platform::Mathf::Rad2Deg;
    // A pan of 10 degrees shifts the target by tan 10° / (2 × 0.5625 × tan 30°), about 0.27, to x
    // = 0.23. A zoom of 10 asks for 600 degrees and stops at the lens maximum.
    const Case cases[] = {
        {"nothing", {}, {0.5f, 0.5f}, 60},
        {"tilt down moves the picture up", {quarterTurn, 0, 0, 1}, {0.5f, 0.75f}, 60},
        {"pan right moves the picture left", {0, 10, 0, 1}, {0.5f - std::tan(10 * Platform::Mathf::Deg2Rad) /
                                                                (2 * Aspect * std::tan(30 * Platform::Mathf::Deg2Rad)),
                                                            0.5f},
         60},
        {"zoom scales the field of view", {0, 0, 0, 0.5f}, {0.5f, 0.5f}, 30},
        {"zoom keeps the lens limits", {0, 0, 0, 10.0f}, {0.5f, 0.5f}, Platform::LensSettings::MaxFieldOfView},
    };
    camera.transform().SetPosition({0, 0, -10});
    camera.lookAtTarget = hero;
    camera.composer.damping = {};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        camera.recomposer = test.recomposer;
        camera.UpdateState(0.1f, Aspect);
        Vector2 shown = ViewportOf(hero.position());
        EXPECT_NEAR(shown.x, test.targetOnScreen.x, 1e-4f);
        EXPECT_NEAR(shown.y, test.targetOnScreen.y, 1e-4f);
        EXPECT_FLOAT_EQ(camera.state().lens.fieldOfView, test.fieldOfView);
        // From (0, 0, -10) the origin lies straight ahead, so the composed rotation is the
        // identity whatever the recomposer adds.
        EXPECT_TRUE(SameRotation(camera.transform().rotation(), Quaternion::identity()))
            << "the transform keeps the composed pose";
    }

    // Dutch rolls the picture clockwise: a point right of the target moves down.
    hero.SetPosition({0, 0, 0});
    Platform::Transform& marker = AddTarget("Marker", {1, 0, 0});
    camera.recomposer = {0, 0, 30, 1};
    camera.UpdateState(0.1f, Aspect);
    EXPECT_LT(ViewportOf(marker.position()).y, 0.5f);
    EXPECT_GT(ViewportOf(marker.position()).x, 0.5f);
}

TEST_F(VirtualCameraTest, WithoutTargetsTheTransformIsTheShot) {
    camera.transform().SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(10, 20, 0));
    camera.lens.fieldOfView = 35;
    camera.UpdateState(0.1f, Aspect);
    EXPECT_EQ(camera.state().position, (Vector3{3, 4, 5}));
    EXPECT_TRUE(SameRotation(camera.state().rotation, Quaternion::Euler(10, 20, 0)));
    EXPECT_EQ(camera.state().lens.fieldOfView, 35);

    camera.SetTargets(&hero);
    // Leaves the fixture's `hero` reference dangling, so nothing after this line may use it.
    Platform::DestroyImmediate(hero.gameObject());
    camera.UpdateState(0.1f, Aspect);
    EXPECT_EQ(camera.state().position, (Vector3{3, 4, 5})) << "a destroyed target is no target";
}

TEST_F(VirtualCameraTest, AReEnabledCameraStartsWithoutDamping) {
    camera.followTarget = hero;
    camera.follow.damping = {1, 1, 1};
    camera.UpdateState(0.1f, Aspect);
    camera.SetEnabled(false);
    hero.SetPosition({0, 0, 50});
    // Switching the camera off and on is what drops the damping history. With 1 s damping and the
    // old history, a 0.1 s update would stop far short of z = 50.
    camera.SetEnabled(true);
    camera.UpdateState(0.1f, Aspect);
    EXPECT_TRUE(Near(camera.state().position, Vector3{0, 0, 50} + camera.follow.offset));
}

} // namespace

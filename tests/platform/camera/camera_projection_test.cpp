/*
 * Checks the conversions between world, viewport and screen points in three ways: by round trips,
 * against the projection matrices, and against values worked out by hand. A table of lenses,
 * screen shapes and viewports feeds the first two tests. Points in viewport and screen space carry
 * the depth along the view direction in z, which is what makes them invertible. The last test
 * feeds in unusable sizes and rotations.
 */
#include "platform/camera/camera_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "camera_fixture.h"

namespace {

using CameraTesting::Near;
using Platform::CameraProjection;
using Platform::CameraState;
using Platform::CameraViewport;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;

// The pose is off the origin and turned about all three axes, so a swapped axis or a wrong sign
// cannot cancel out.
CameraState Perspective(float fieldOfView = 60.0f) {
    CameraState state{{1, 2, -3}, Quaternion::Euler(20, -35, 10), {}};
    state.lens.fieldOfView = fieldOfView;
    return state;
}

// Starts from Perspective to keep the same pose; only the lens changes.
CameraState Orthographic(float size) {
    CameraState state = Perspective();
    state.lens.orthographic = true;
    state.lens.orthographicSize = size;
    return state;
}

struct ScreenCase {
    const char* name;
    CameraState state;
    Vector2 screen;
    // Position and size as fractions of the screen. {0.5, 0.25, 0.5, 0.75} on 1080 by 1920 pixels
    // starts at pixel (540, 480) and measures 540 by 1440.
    CameraViewport viewport;
};

const ScreenCase ScreenCases[] = {
    {"portrait", Perspective(), {1080, 1920}, {}},
    {"landscape, wide lens", Perspective(90), {1920, 1080}, {}},
    {"small screen, narrow lens", Perspective(20), {320, 240}, {}},
    {"viewport in the upper right", Perspective(), {1080, 1920}, {0.5f, 0.25f, 0.5f, 0.75f}},
    {"orthographic", Orthographic(7), {800, 600}, {}},
    {"orthographic strip", Orthographic(2), {1080, 1920}, {0, 0.9f, 1, 0.1f}},
};

TEST(CameraProjectionTest, WorldAndScreenPointsRoundTripOnEveryScreen) {
    const Vector3 worldPoints[] = {{0, 0, 5}, {-3, 4, 20}, {2.5f, -1, 0.5f}, {40, 10, 80}};
    // x and y are pixels, z is a depth in world units. No depth is 0, since a perspective view
    // cannot be inverted there.
    const Vector3 screenPoints[] = {{0, 0, 1}, {100, 900, 7.5f}, {1000, 50, 30}};
    for (const ScreenCase& test : ScreenCases) {
        SCOPED_TRACE(test.name);
        CameraProjection projection(test.state, test.screen, test.viewport);
        for (Vector3 world : worldPoints) {
            Vector3 screen = projection.WorldToScreenPoint(world);
            // Results in pixels get a wider tolerance below than results in world units, because
            // pixel values run into the hundreds and thousands and lose more float precision.
            EXPECT_TRUE(Near(projection.ScreenToWorldPoint(screen), world, 1e-3f));
            Vector3 viewport = projection.WorldToViewportPoint(world);
            EXPECT_TRUE(Near(projection.ViewportToWorldPoint(viewport), world, 1e-3f));
            EXPECT_TRUE(Near(projection.ViewportToScreenPoint(viewport), screen, 1e-2f));
        }
        for (Vector3 screen : screenPoints) {
            Vector3 world = projection.ScreenToWorldPoint(screen);
            EXPECT_TRUE(Near(projection.WorldToScreenPoint(world), screen, 1e-2f));
            Platform::CameraRay ray = projection.ScreenPointToRay(screen);
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
            // The ray starts on the near plane, not at the camera's position.
            EXPECT_NEAR(projection.WorldToViewportPoint(ray.origin).z, test.state.lens.nearClipPlane, 1e-4f);
            // The ray passes through the screen point at every depth.
            Vector3 along = projection.WorldToScreenPoint(ray.GetPoint(12.0f));
            // Depth is left out: 12 units along a slanted ray are fewer than 12 units of depth,
            // and `screen.z` plays no part in it.
            EXPECT_NEAR(along.x, screen.x, 1e-2f);
            EXPECT_NEAR(along.y, screen.y, 1e-2f);
        }
    }
}

TEST(CameraProjectionTest, MatricesAgreeWithTheConversions) {
    for (const ScreenCase& test : ScreenCases) {
        SCOPED_TRACE(test.name);
        CameraProjection projection(test.state, test.screen, test.viewport);
        Platform::Matrix4x4 viewProjection = projection.viewProjectionMatrix();
        for (Vector3 world : {Vector3{0, 0, 5}, Vector3{-3, 4, 20}, Vector3{2.5f, -1, 0.5f}}) {
            Vector3 viewport = projection.WorldToViewportPoint(world);
            Vector3 ndc = viewProjection.MultiplyPoint(world);
            // Clip coordinates run from -1 to 1 and viewport coordinates from 0 to 1, so 0 maps to
            // 0.5.
            EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f);
            EXPECT_NEAR(projection.worldToCameraMatrix().MultiplyPoint3x4(world).z, -viewport.z, 1e-4f)
                << "GL eye space looks along -z";
        }
        const Platform::LensSettings& lens = test.state.lens;
        // The near plane maps to depth -1 and the far plane to +1. The point is off-centre, which
        // shows that depth does not depend on the place in the picture.
        EXPECT_NEAR(viewProjection.MultiplyPoint(projection.ViewportToWorldPoint({0.3f, 0.6f, lens.nearClipPlane})).z,
                    -1.0f, 1e-3f);
        EXPECT_NEAR(viewProjection.MultiplyPoint(projection.ViewportToWorldPoint({0.3f, 0.6f, lens.farClipPlane})).z,
                    1.0f, 1e-3f);
    }
}

TEST(CameraProjectionTest, FollowsTheGameAxesAndCountsPixelsFromTheBottomLeft) {
    CameraState state{{0, 0, 0}, Quaternion::identity(), {}};
    CameraProjection projection(state, {1000, 500});
    // Half the visible height at depth 10 for a 60 degree lens: tan(30°) × 10, about 5.77. The
    // screen is twice as wide as high, so half the width is 2 × 5.77 and the lower left corner
    // lands on pixel (0, 0).
    const float halfHeight = std::tan(30.0f * Platform::Mathf::Deg2Rad) * 10.0f;
    EXPECT_TRUE(Near(projection.WorldToScreenPoint({0, 0, 10}), {500, 250, 10}));
    EXPECT_TRUE(Near(projection.WorldToScreenPoint({0, halfHeight, 10}), {500, 500, 10}));
    EXPECT_TRUE(Near(projection.WorldToScreenPoint({-2 * halfHeight, -halfHeight, 10}), {0, 0, 10}));
    EXPECT_GT(projection.WorldToScreenPoint({1, 0, 10}).x, 500) << "+x is on the right";

    CameraProjection turned({{0, 0, 0}, Quaternion::Euler(0, 90, 0), {}}, {1000, 500});
    EXPECT_TRUE(Near(turned.WorldToViewportPoint({10, 0, 0}), {0.5f, 0.5f, 10})) << "a camera turned right looks along +x";
}

TEST(CameraProjectionTest, DegenerateInputStaysFinite) {
    // An all-zero rotation, a zero width and a negative height together. The aspect falls back to
    // 1, and the points below include depth 0, where a plain perspective divide would give
    // infinity or NaN.
    CameraProjection projection({{0, 0, 0}, Quaternion{0, 0, 0, 0}, {}}, {0, -5});
    EXPECT_EQ(projection.aspect(), 1.0f);
    for (Vector3 point : {projection.WorldToScreenPoint({0, 0, 0}), projection.ScreenToWorldPoint({3, 4, 0}),
                          projection.ScreenPointToRay({1, 1, 0}).direction}) {
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    }
}

} // namespace

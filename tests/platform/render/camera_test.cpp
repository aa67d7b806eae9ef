/*
 * Checks the camera's conversions between world, screen and viewport positions. One test sends
 * points through several camera set-ups and back, which proves that the conversions agree with
 * each other; the other fixes the axes and the centre with known values, which a round trip alone
 * cannot do.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform {
namespace {

// The tolerance bounds the length of the difference vector, not each coordinate separately.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_LT((actual - expected).magnitude(), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

struct CameraCase {
    const char* name;
    Camera camera;
};

// The set-ups vary what the conversions depend on: a default camera, a turned one with a portrait
// target, an orthographic one looking straight down, and one drawing to part of its target.
std::vector<CameraCase> Cameras() {
    Camera straight;
    Camera following;
    following.position = {1.5f, 8, -12};
    following.rotation = Quaternion::Euler(30, 10, 0);
    following.fieldOfView = 45;
    following.SetTargetSize({1080, 1920});
    Camera topView;
    topView.orthographic = true;
    topView.orthographicSize = 20;
    topView.position = {0, 50, 30};
    topView.rotation = Quaternion::Euler(90, 0, 0);
    Camera inset;
    inset.rect = {0.5f, 0.25f, 0.5f, 0.5f};
    return {{"straight", straight}, {"following", following}, {"top view", topView}, {"inset", inset}};
}

TEST(Camera, ScreenAndWorldPositionsConvertBackAndForth) {
    const std::vector<Vector3> points{{0, 0, 10}, {-3, 2, 25}, {4, -1, 60}, {0.5f, 0.5f, 1}};
    for (const CameraCase& c : Cameras()) {
        for (Vector3 world : points) {
            Vector3 screen = c.camera.WorldToScreenPoint(world);
            // The allowed error grows with distance from the origin, as float error does: for (4,
            // -1, 60) it is about 0.061.
            ExpectNear(c.camera.ScreenToWorldPoint(screen), world, 1e-3f * (1.0f + world.magnitude()), c.name);
            Vector3 viewport = c.camera.WorldToViewportPoint(world);
            ExpectNear(c.camera.ViewportToScreenPoint(viewport), screen, 1e-2f, c.name);
            ExpectNear(c.camera.ScreenToViewportPoint(screen), viewport, 1e-5f, c.name);
            Ray ray = c.camera.ScreenPointToRay(screen);
            // Projects the point onto the ray. With a direction of unit length, GetPoint then
            // gives the ray's nearest point, so the remaining difference is how far the ray
            // misses.
            float along = Vector3::Dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f * (1.0f + world.magnitude()), std::string(c.name) + " ray");
        }
    }
}

TEST(Camera, ScreenPositionsFollowTheGamesAxes) {
    Camera camera;
    camera.SetTargetSize({540, 960});
    // The centre is half of 540 by 960, and the z of a screen position keeps the distance ahead,
    // 10, instead of a depth buffer value.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f, "straight ahead is the centre");
    Vector3 left = camera.WorldToScreenPoint({-1, 0, 10});
    Vector3 up = camera.WorldToScreenPoint({0, 1, 10});
    EXPECT_LT(left.x, 270.0f) << "negative x is on the left of the screen";
    EXPECT_GT(up.y, 480.0f) << "screen y grows upwards from the bottom";
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 7}), {0, 0, 7}, 1e-5f, "viewport z is the distance ahead");
    // A point in the camera's own plane stays finite.
    Vector3 beside = camera.WorldToViewportPoint({1, 0, 0});
    // This point has a distance ahead of 0, by which a plain perspective division would divide.
    EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
}

} // namespace
} // namespace Platform

/*
 * Checks PhysicsWorld::Raycast directly, without scene objects: which body is hit, where, and with
 * what normal, and when nothing may be hit. Most rays go through DownFrom(), which casts straight
 * down onto road meshes built by the shared test helpers. Apart from one step in an otherwise
 * empty world, the tests do not step, so changes to shape, scale, pose or collision state have to
 * show in the next ray.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_test_scenes.h"
#include "platform/physics/physics_world.h"

namespace {

using namespace Platform;
using namespace PhysicsTestScenes;

constexpr int RoadsLayer = 8;
constexpr PhysicsLayerMask RoadsMask = LayerBit(RoadsLayer);
constexpr float RayHeight = 10.0f;
// Starting at y = 10, the ray ends at y = -10, so it reaches past the road heights used here.
constexpr float RayLength = 20.0f;
constexpr float Tolerance = 1e-4f;

std::optional<RaycastHit> DownFrom(const PhysicsWorld& world, float x, float z, PhysicsLayerMask mask = RoadsMask) {
    return world.Raycast({x, RayHeight, z}, Vector3::down(), RayLength, mask);
}

TEST(Raycast, FindsTheHeightOfFlatSlopedAndSplitRoads) {
    PhysicsWorld world;
    RoadPiece flat(-2, 2, 0, 20, 0.5f, 0.5f);
    RoadPiece slope(-2, 2, 20, 40, 0.5f, 2.5f);
    // A split road: two pieces at different heights with a gap between them.
    RoadPiece left(-2, -0.5f, 40, 60, 0.0f, 0.0f);
    RoadPiece right(0.5f, 2, 40, 60, 1.0f, 1.0f);
    BodyId flatId = AddRoad(world, flat, RoadsLayer);
    BodyId slopeId = AddRoad(world, slope, RoadsLayer);
    BodyId leftId = AddRoad(world, left, RoadsLayer);
    BodyId rightId = AddRoad(world, right, RoadsLayer);
    // The road rises 2 over a length of 20, along (0, 2, 20). The vector (0, 20, -2) is at right
    // angles to it, as 2 * 20 - 20 * 2 = 0, and points up.
    Vector3 slopeNormal = Vector3{0.0f, 20.0f, -2.0f}.normalized();

    // A case without a body expects a miss, and its height and normal are not read. On the slope
    // the height is 0.5 + 2 * (z - 20) / 20, so z = 20.5 gives 0.55 and z = 30 gives 1.5.
    struct Case {
        const char* name;
        float x, z;
        std::optional<BodyId> body;
        float height;
        Vector3 normal;
    } cases[] = {
        {"flat", 1.0f, 10.0f, flatId, 0.5f, Vector3::up()},
        {"slope foot", 0.0f, 20.5f, slopeId, 0.55f, slopeNormal},
        {"slope middle", -1.5f, 30.0f, slopeId, 1.5f, slopeNormal},
        {"left piece", -1.0f, 50.0f, leftId, 0.0f, Vector3::up()},
        {"right piece", 1.0f, 50.0f, rightId, 1.0f, Vector3::up()},
        {"gap between the pieces", 0.0f, 50.0f, std::nullopt, 0, {}},
        {"beside the road", 3.0f, 10.0f, std::nullopt, 0, {}},
        {"beyond the last piece", 0.0f, 61.0f, std::nullopt, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = DownFrom(world, c.x, c.z);
        ASSERT_EQ(hit.has_value(), c.body.has_value());
        if (!hit) continue;
        EXPECT_EQ(hit->body, *c.body);
        // The ray is vertical, so the distance is simply the drop from y = 10 to the surface.
        EXPECT_NEAR(hit->distance, RayHeight - c.height, Tolerance);
        EXPECT_NEAR(hit->point.y, c.height, Tolerance);
        EXPECT_NEAR(hit->point.x, c.x, Tolerance);
        EXPECT_NEAR(hit->normal.y, c.normal.y, Tolerance);
        EXPECT_NEAR(hit->normal.z, c.normal.z, Tolerance);
    }
}

TEST(Raycast, SeesOnlyBodiesOnTheMaskedLayers) {
    PhysicsWorld world;
    RoadPiece road(-2, 2, 0, 20, 0.0f, 0.0f);
    BodyId roadId = AddRoad(world, road, RoadsLayer);
    // Left on layer 0, the crate hangs over the road with its top at y = 2.5. The volume sits
    // higher still, so a ray from above passes it, then the crate, then the road.
    BodyId crate = AddBox(world, BodyType::Static, {1, 1, 1}, {0, 2, 5});
    TriggerDesc volume;
    volume.pose.position = {0, 4, 5};
    volume.layer = RoadsLayer;
    world.CreateTrigger(volume);

    EXPECT_EQ(DownFrom(world, 0, 5)->body, roadId) << "the crate is not on the roads layer, the volume is no body";
    EXPECT_EQ(DownFrom(world, 0, 5, AllLayers)->body, crate);
    EXPECT_EQ(DownFrom(world, 0, 5, LayerBit(3)), std::nullopt);
    world.SetCollisionsEnabled(roadId, false);
    EXPECT_EQ(DownFrom(world, 0, 5), std::nullopt) << "a body with collisions off is out of every query";
}

TEST(Raycast, HitsAMeshInTheStepItIsMadeAndRebuilt) {
    PhysicsWorld world;
    // The world has already been stepped once when the mesh is added, so the mesh cannot rely on a
    // first step to become visible.
    world.Step(FixedStep);
    RoadPiece low(-2, 2, 0, 20, 0.0f, 0.0f);
    BodyId road = AddRoad(world, low, RoadsLayer);
    EXPECT_NEAR(DownFrom(world, 0, 5)->distance, RayHeight, Tolerance);

    // Half as long as the first piece, so z = 15 was on the old surface but is off the new one.
    RoadPiece high(-2, 2, 0, 10, 3.0f, 3.0f);
    world.SetShape(road, high.Shape());
    EXPECT_NEAR(DownFrom(world, 0, 5)->distance, RayHeight - 3.0f, Tolerance);
    EXPECT_EQ(DownFrom(world, 0, 15), std::nullopt) << "the old surface is gone";

    world.SetScale(road, {1.0f, 2.0f, 1.0f});
    EXPECT_NEAR(DownFrom(world, 0, 5)->distance, RayHeight - 6.0f, Tolerance);
    // The offset is added after scaling: 3 * 2 + 1 = 7, not (3 + 1) * 2 = 8.
    world.SetPose(road, PhysicsPose{{0.0f, 1.0f, 0.0f}, {}});
    EXPECT_NEAR(DownFrom(world, 0, 5)->distance, RayHeight - 7.0f, Tolerance);
}

TEST(Raycast, DegenerateRaysAndShapesFindNothingAndNeverNaN) {
    PhysicsWorld world;
    RoadPiece road(-2, 2, 0, 20, 0.0f, 0.0f);
    BodyId roadId = AddRoad(world, road, RoadsLayer);
    EXPECT_EQ(world.Raycast({0, 10, 5}, Vector3::zero(), RayLength, RoadsMask), std::nullopt);
    EXPECT_EQ(world.Raycast({0, 10, 5}, Vector3::down(), 0.0f, RoadsMask), std::nullopt);
    // A mask of 0 selects no layer, so even a good ray finds nothing.
    EXPECT_EQ(world.Raycast({0, 10, 5}, Vector3::down(), RayLength, 0), std::nullopt);

    // Zero scale pulls all the vertices into the origin. A ray through that point may hit or miss,
    // but a reported hit must hold finite numbers; at x = 1, z = 5 there is nothing left to hit.
    world.SetScale(roadId, Vector3::zero());
    for (float x : {0.0f, 1e-5f, 1.0f}) {
        auto hit = DownFrom(world, x, 0.0f);
        if (hit) {
            EXPECT_TRUE(std::isfinite(hit->distance) && std::isfinite(hit->normal.y));
        }
    }
    EXPECT_EQ(DownFrom(world, 1.0f, 5.0f), std::nullopt);
    world.SetShape(roadId, MeshShape{});
    EXPECT_EQ(DownFrom(world, 0.0f, 0.0f), std::nullopt) << "an empty mesh has nothing to hit";
}

} // namespace

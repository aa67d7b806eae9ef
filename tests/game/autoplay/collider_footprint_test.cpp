/*
 * Turns a collider in its world pose into the rectangle it covers on the ground, in x and z. Each
 * case creates an object, sets its position, rotation and scale, adds one collider and compares
 * the four edges. The y axis plays no part in the result.
 */
#include "game/autoplay/collider_footprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/physics/components/primitive_colliders.h"
#include "support/engine_fixture.h"

namespace Game::Autoplay {
namespace {

class ColliderFootprintTest : public TestSupport::EngineFixture {};

TEST_F(ColliderFootprintTest, CoversWhatTheColliderCoversInItsPose) {
    struct Case {
        std::string name;
        Platform::Vector3 position;
        Platform::Vector3 eulerAngles;
        Platform::Vector3 scale;
        std::function<Platform::Collider&(Platform::GameObject&)> add;
        Footprint expected;
    };
    // The sphere shows scale at work: radius 0.5 times 2 is 1, so around z 5 it covers 4 to 6.
    const std::vector<Case> cases{
        {"a box turned a quarter about y", {1.0f, 0.0f, 10.0f}, {0.0f, 90.0f, 0.0f}, Platform::Vector3::one(),
         [](Platform::GameObject& o) -> Platform::Collider& {
             // The quarter turn swaps the sides: the 0.5 depth lies along x, giving 1 - 0.25 to 1
             // + 0.25, and the 4.0 width along z, giving 10 - 2 to 10 + 2.
             return o.AddComponent<Platform::BoxCollider>(Platform::Vector3{4.0f, 1.0f, 0.5f});
         },
         {0.75f, 1.25f, 8.0f, 12.0f}},
        {"a sphere on a scaled object", {0.0f, 0.0f, 5.0f}, Platform::Vector3::zero(), {2.0f, 2.0f, 2.0f},
         [](Platform::GameObject& o) -> Platform::Collider& { return o.AddComponent<Platform::SphereCollider>(0.5f); },
         {-1.0f, 1.0f, 4.0f, 6.0f}},
        {"a capsule lying across the road", {0.0f, 0.5f, 3.0f}, {0.0f, 0.0f, 90.0f}, Platform::Vector3::one(),
         [](Platform::GameObject& o) -> Platform::Collider& {
             // Turned about z, the capsule's height of 3 lies along x as -1.5 to 1.5, and z keeps
             // just the radius, 3 - 0.25 to 3 + 0.25.
             return o.AddComponent<Platform::CapsuleCollider>(0.25f, 3.0f);
         },
         {-1.5f, 1.5f, 2.75f, 3.25f}},
    };
    for (const Case& c : cases) {
        Platform::GameObject& object = Create(c.name);
        object.transform().SetPosition(c.position);
        object.transform().SetRotation(Platform::Quaternion::Euler(c.eulerAngles.x, c.eulerAngles.y, c.eulerAngles.z));
        object.transform().SetLocalScale(c.scale);
        const std::optional<Footprint> area = FootprintOf(c.add(object));
        ASSERT_TRUE(area) << c.name;
        // Rotation goes through a float quaternion, so the edges are compared within a tolerance.
        EXPECT_NEAR(area->MinX, c.expected.MinX, 1e-4f) << c.name;
        EXPECT_NEAR(area->MaxX, c.expected.MaxX, 1e-4f) << c.name;
        EXPECT_NEAR(area->MinZ, c.expected.MinZ, 1e-4f) << c.name;
        EXPECT_NEAR(area->MaxZ, c.expected.MaxZ, 1e-4f) << c.name;
    }
}

} // namespace
} // namespace Game::Autoplay

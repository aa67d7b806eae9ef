/*
 * Drops bricks on a floor in the engine's fixed steps and compares the transforms in the scene
 * with the bodies in the physics world. Tests build an object with Brick, change its Rigidbody or
 * the object itself, advance some steps and read the transform, while PoseOf reads the body behind
 * it. Where a check stands between a change and the next step, it shows that the change takes
 * effect at once, so the order of those lines matters.
 */
#include "platform/physics/components/rigidbody.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/components/mesh_collider.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/scene/instantiate.h"
#include "support/engine_fixture.h"

namespace RigidbodyTestLocal {

using namespace Platform;

constexpr float Tolerance = 1e-4f;
// Has to cover the fall from y = 3 to the floor and the time to come to rest there.
constexpr int SettleSteps = 120;

class RigidbodyTest : public TestSupport::EngineFixture {
protected:
    RigidbodyTest() {
        GameObject& floor = Create("Floor");
        // The floor is 1 thick and centred at -0.5, so its top lies at y = 0 and a unit brick
        // rests with its centre at 0.5.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>(Vector3{20, 1, 20});
    }
    /// A unit box, dynamic unless told otherwise, at `position` under `parent`.
    Rigidbody& Brick(Vector3 position, Transform* parent = nullptr, bool kinematic = false) {
        GameObject& brick = parent ? parent->gameObject().CreateChild("Brick") : Create("Brick");
        // This is a position in the world, not relative to the parent: under a parent at x = 4 the
        // brick still stands at the x asked for.
        brick.transform().SetPosition(position);
        brick.AddComponent<BoxCollider>();
        auto& body = brick.AddComponent<Rigidbody>();
        body.SetIsKinematic(kinematic);
        return body;
    }
    // Goes through the collider without a check, so the Rigidbody must have one.
    PhysicsPose PoseOf(const Rigidbody& body) { return engine.World().GetPose(body.collider()->body()); }
};

TEST_F(RigidbodyTest, WritesTheSimulatedPoseBackToItsObject) {
    GameObject& moved = Create("Moved");
    moved.transform().SetPosition({4, 0, 0});
    const struct {
        const char* what;
        Transform* parent;
        Vector3 center;
    } cases[] = {
        {"a root object", nullptr, {}},
        {"a child of a moved object", &moved.transform(), {}},
        {"a collider with an offset centre", nullptr, {0, 0.5f, 0}},
    };
    // Bricks of earlier cases stay in the scene, so each gets its own spot: x = -6, -2 and 2.
    float x = -6;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Rigidbody& brick = Brick({x, 3, 0}, test.parent);
        brick.GetComponent<Collider>()->SetCenter(test.center);
        AdvanceFixedSteps(SettleSteps);
        const Transform& transform = brick.transform();
        const PhysicsPose pose = PoseOf(brick);
        // Resting on the floor, the shape's centre half a unit above it.
        EXPECT_NEAR(pose.position.y, 0.5f, 0.02f);
        EXPECT_NEAR(transform.position().x, x, Tolerance);
        // The body's pose is at the shape's centre, the transform at the object's origin. With a
        // centre 0.5 up, the body rests at 0.5 and the transform at 0.
        EXPECT_NEAR(transform.position().y, pose.position.y - test.center.y, Tolerance);
        EXPECT_EQ(transform.rotation(), pose.rotation);
        x += 4;
    }
}

TEST_F(RigidbodyTest, BrickStartsFallingWhenMadeDynamicAndKeepsItsBody) {
    Rigidbody& brick = Brick({0, 3, 0}, nullptr, true);
    AdvanceFixedSteps(10);
    // Compared again after the switch: the same id means that the body changed its type without
    // being replaced.
    const BodyId body = brick.collider()->body();
    EXPECT_EQ(brick.transform().position().y, 3.0f) << "a kinematic body stays where code puts it";

    brick.SetIsKinematic(false);
    brick.AddImpulse({1, 0, 0}); // acts at once, before the next physics sync
    EXPECT_EQ(engine.World().GetType(body), BodyType::Dynamic);
    AdvanceFixedSteps(10);
    EXPECT_EQ(brick.collider()->body(), body);
    EXPECT_LT(brick.transform().position().y, 3.0f);
    // Gravity explains the fall, but the sideways motion can only come from the impulse.
    EXPECT_GT(brick.transform().position().x, 0.0f);
}

TEST_F(RigidbodyTest, CopiesMadeByInstantiateSimulateAtOnce) {
    Rigidbody& original = Brick({0, 3, 0});
    original.SetMass(2.0f);
    // Without a body the original cannot get in the way of the copy, which starts at the same
    // place.
    original.gameObject().SetActive(false);
    GameObject& copy = Instantiate(original.gameObject());
    copy.SetActive(true);
    auto& body = *copy.GetComponent<Rigidbody>();
    body.SetVelocity({0, 5, 0});
    EXPECT_EQ(engine.World().GetMass(body.collider()->body()), 2.0f);
    AdvanceFixedSteps(1);
    // Gravity alone would have taken it below 3, so this shows that the velocity set before the
    // first step was kept.
    EXPECT_GT(copy.transform().position().y, 3.0f);
    EXPECT_EQ(original.gameObject().GetComponent<Collider>()->body(), BodyId{}) << "the inactive original has no body";
}

TEST_F(RigidbodyTest, ParkedBodyWaitsAndComesBackWhereItsObjectIs) {
    Rigidbody& brick = Brick({0, 3, 0});
    brick.Park();
    AdvanceFixedSteps(20);
    EXPECT_EQ(brick.transform().position().y, 3.0f);
    brick.transform().SetPosition({2, 5, 0});
    // While the body is parked, a step must not write its old pose over the position set by code.
    AdvanceFixedSteps(1);
    EXPECT_EQ(brick.transform().position(), (Vector3{2, 5, 0}));

    brick.Unpark();
    // Read before the next step, so Unpark itself has to bring the body to where the object now
    // is.
    EXPECT_EQ(PoseOf(brick).position, (Vector3{2, 5, 0}));
    AdvanceFixedSteps(5);
    EXPECT_LT(brick.transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, ObjectActivatedAgainStartsAtRest) {
    Rigidbody& brick = Brick({0, 3, 0});
    brick.SetVelocity({0, 0, 10});
    brick.gameObject().SetActive(false);
    brick.transform().SetPosition({0, 3, 0});
    brick.gameObject().SetActive(true);
    // No step runs in this test, so the speed of 10 is lost through switching off and on, not
    // through a collision.
    EXPECT_EQ(brick.velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, ColliderTurnsStaticWithoutItsRigidbody) {
    Rigidbody& brick = Brick({0, 3, 0});
    // Taken before Destroy, because `brick` must not be used after it.
    GameObject& object = brick.gameObject();
    AdvanceFixedSteps(2);
    Destroy(brick);
    AdvanceFixedSteps(2);
    // The brick was still falling when its Rigidbody went, so it now hangs in mid-air and must
    // stay at this height.
    const float height = object.transform().position().y;
    const auto* collider = object.GetComponent<Collider>();
    EXPECT_EQ(engine.World().GetType(collider->body()), BodyType::Static);
    AdvanceFixedSteps(10);
    EXPECT_EQ(object.transform().position().y, height);
}

TEST_F(RigidbodyTest, ReportsWhatItCannotMove) {
    GameObject& bare = Create("Bare");
    auto& alone = bare.AddComponent<Rigidbody>();
    try {
        alone.AddForce({0, 1, 0});
        // Reached only if AddForce does not throw.
        FAIL() << "a Rigidbody without a collider took a force";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Rigidbody::AddForce on 'Bare': the object has no enabled collider that is not a "
                                   "trigger for it to move");
    }

    GameObject& twoShapes = Create("TwoShapes");
    // The box comes first and is the shape the Rigidbody moves; the sphere added after it is left
    // out with a warning.
    twoShapes.AddComponent<BoxCollider>();
    auto& second = twoShapes.AddComponent<SphereCollider>();
    twoShapes.AddComponent<Rigidbody>();
    GameObject& ramp = Create("Ramp");
    auto& mesh = ramp.AddComponent<MeshCollider>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                                 std::vector<std::uint32_t>{0, 1, 2});
    ramp.AddComponent<Rigidbody>();
    AdvanceFixedSteps(1);

    EXPECT_FALSE(second.body());
    EXPECT_FALSE(mesh.body());
    // Also shows that the other objects caused no warning. ASSERT ends the test before an empty
    // list could be indexed.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("SphereCollider of 'TwoShapes' stays out of the physics world: its Rigidbody "
                                     "already moves Platform::BoxCollider of 'TwoShapes'"),
              std::string::npos)
        << log.Warnings()[0];
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("MeshCollider of 'Ramp' stays out of the physics world: a triangle mesh cannot move"),
              std::string::npos)
        << log.Errors()[0];
}

} // namespace RigidbodyTestLocal

/*
 * Checks that a collider keeps its shape in the physics world in line with the scene object it
 * sits on. The tests build objects through the fixture, change them through transform and
 * component calls, then read the result back from engine.World() or by casting a ray from above.
 * Poses, layers and tags are read from the world after a fixed step, while the raycast checks
 * query with no step after the change.
 */
#include "platform/physics/components/collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/layer_mask.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;

constexpr float Tolerance = 1e-5f;

// Static has no Rigidbody, Kinematic adds one, and Trigger makes the shape a volume that is looked
// up by trigger id instead of body id.
enum class Kind { Static, Trigger, Kinematic };

struct FollowCase {
    const char* what;
    /// Builds the hierarchy around the collider's object and moves it; returns the expected
    /// world position of the shape's centre.
    std::function<Vector3(GameObject& root, GameObject& holder, BoxCollider& box)> move;
};

const FollowCase FollowCases[] = {
    {"its object moves",
     [](GameObject&, GameObject& holder, BoxCollider&) {
         holder.transform().SetPosition({1, 2, 3});
         return Vector3{1, 2, 3};
     }},
    {"its parent moves and turns",
     [](GameObject& root, GameObject& holder, BoxCollider&) {
         holder.transform().SetParent(&root.transform(), false);
         holder.transform().SetLocalPosition({1, 0, 0});
         // The quarter turn about y takes the local offset (1, 0, 0) to (0, 0, -1), so the holder
         // ends at z = 5 - 1 = 4.
         root.transform().SetPositionAndRotation({0, 0, 5}, Quaternion::Euler(0, 90, 0));
         return Vector3{0, 0, 4};
     }},
    {"its centre is offset and the object turns",
     [](GameObject&, GameObject& holder, BoxCollider& box) {
         box.SetCenter({0, 0, 1});
         // The same turn takes the centre offset (0, 0, 1) to (1, 0, 0), which is added to the
         // object's x of 2.
         holder.transform().SetPositionAndRotation({2, 0, 0}, Quaternion::Euler(0, 90, 0));
         return Vector3{3, 0, 0};
     }},
    {"its parent is scaled",
     [](GameObject& root, GameObject& holder, BoxCollider& box) {
         holder.transform().SetParent(&root.transform(), false);
         holder.transform().SetLocalPosition({1, 0, 0});
         box.SetCenter({0, 1, 0});
         // The parent's scale doubles both the holder's local position, x from 1 to 2, and the
         // centre offset, y from 1 to 2.
         root.transform().SetLocalScale({2, 2, 2});
         return Vector3{2, 2, 0};
     }},
};

class ColliderTest : public TestSupport::EngineFixture {
protected:
    // Bodies and triggers have separate ids, so the id has to be chosen by what the collider
    // currently is.
    Vector3 CentreInWorld(const Collider& collider) {
        return collider.isTrigger() ? engine.World().GetPose(collider.trigger()).position
                                    : engine.World().GetPose(collider.body()).position;
    }
};

TEST_F(ColliderTest, FollowsItsObject) {
    for (Kind kind : {Kind::Static, Kind::Trigger, Kind::Kinematic}) {
        for (const FollowCase& test : FollowCases) {
            SCOPED_TRACE(std::string(test.what) + ", kind " + std::to_string(static_cast<int>(kind)));
            GameObject& root = Create("Root");
            GameObject& holder = Create("Holder");
            auto& box = holder.AddComponent<BoxCollider>();
            box.SetIsTrigger(kind == Kind::Trigger);
            if (kind == Kind::Kinematic) holder.AddComponent<Rigidbody>().SetIsKinematic(true);
            // Stepping before the move puts the shape into the world at its old pose, so the case
            // tests an update and not just the pose at creation.
            AdvanceFixedSteps(1);

            const Vector3 expected = test.move(root, holder, box);
            AdvanceFixedSteps(1);
            const Vector3 centre = CentreInWorld(box);
            EXPECT_NEAR(centre.x, expected.x, Tolerance);
            EXPECT_NEAR(centre.y, expected.y, Tolerance);
            EXPECT_NEAR(centre.z, expected.z, Tolerance);
            // In two of the cases the holder is a child of root, so it goes first and is not
            // touched after its parent is destroyed. Both must be gone before the next case builds
            // its own pair.
            DestroyImmediate(holder);
            DestroyImmediate(root);
        }
    }
}

TEST_F(ColliderTest, TakesTheObjectsScale) {
    GameObject& parent = Create("Parent");
    parent.transform().SetLocalScale({3, 3, 3});
    GameObject& box = parent.CreateChild("Box");
    box.transform().SetLocalScale({1, 2, 1});
    box.AddComponent<BoxCollider>();
    // The box is 3 wide and 6 tall: a ray from above meets its top at y = 3.
    const auto hit = engine.Raycast({0, 10, 0}, Vector3::down(), 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 3.0f, Tolerance);
    // Half of the width 3 is 1.5, so x = 1.6 is just outside. The ray would hit if the y scale of
    // 2 leaked into x and made the half width 3.
    EXPECT_FALSE(engine.Raycast({1.6f, 10, 0}, Vector3::down(), 20));
}

TEST_F(ColliderTest, LeavesTheWorldWhileSwitchedOff) {
    GameObject& crate = Create("Crate");
    auto& box = crate.AddComponent<BoxCollider>();
    const struct {
        const char* what;
        std::function<void(bool on)> switchTo;
    } switches[] = {
        {"deactivating the object", [&](bool on) { crate.SetActive(on); }},
        {"disabling the collider", [&](bool on) { box.SetEnabled(on); }},
    };
    // Both switches work on the same crate, so each pass has to leave it switched on and back at
    // the origin for the first ray of the next.
    for (const auto& test : switches) {
        SCOPED_TRACE(test.what);
        ASSERT_TRUE(engine.Raycast({0, 10, 0}, Vector3::down(), 20));
        test.switchTo(false);
        EXPECT_FALSE(engine.Raycast({0, 10, 0}, Vector3::down(), 20));
        // Moving the object while its shape is out of the world shows that switching on uses the
        // current pose, not the one it left with.
        crate.transform().SetPosition({5, 0, 0});
        test.switchTo(true);
        const auto hit = engine.Raycast({5, 10, 0}, Vector3::down(), 20);
        ASSERT_TRUE(hit) << "switched on again where its object is now";
        EXPECT_EQ(hit->collider, &box);
        crate.transform().SetPosition({0, 0, 0});
    }
    // The id is copied now because the collider cannot be asked for it once its object is
    // destroyed.
    const BodyId body = box.body();
    Destroy(crate);
    AdvanceFixedSteps(1);
    EXPECT_FALSE(engine.World().Exists(body));
}

TEST_F(ColliderTest, CarriesTheObjectsLayerAndTag) {
    GameObject& road = Create("Road");
    auto& box = road.AddComponent<BoxCollider>();
    // The body exists before the layer and tag change, so the test covers passing on a change, not
    // only the values at creation.
    AdvanceFixedSteps(1);
    road.SetLayer(LayerMask::NameToLayer("Roads"));
    road.SetTag("Road");
    AdvanceFixedSteps(1);
    EXPECT_EQ(engine.World().GetLayer(box.body()), LayerMask::NameToLayer("Roads"));
    EXPECT_EQ(engine.World().TagName(engine.World().GetTag(box.body())), "Road");
}

TEST_F(ColliderTest, RejectsBadShapes) {
    GameObject& holder = Create("Holder");
    EXPECT_THROW(holder.AddComponent<BoxCollider>().SetSize({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(holder.AddComponent<SphereCollider>().SetRadius(0), std::invalid_argument);
    // With a radius of 1 the two round ends alone need a height of 2, so a height of 1 is refused.
    EXPECT_THROW(holder.AddComponent<CapsuleCollider>().SetDimensions(1, 1), std::invalid_argument);
    EXPECT_THROW(holder.AddComponent<BoxCollider>().SetCenter({0, NAN, 0}), std::invalid_argument);
}

TEST_F(ColliderTest, ResizesInTheWorld) {
    GameObject& ball = Create("Ball");
    auto& sphere = ball.AddComponent<SphereCollider>(1.0f);
    ASSERT_NEAR(engine.Raycast({0, 10, 0}, Vector3::down(), 20)->point.y, 1.0f, Tolerance);
    // No step runs before the next ray, so the new radius has to reach the world at once.
    sphere.SetRadius(2.0f);
    EXPECT_NEAR(engine.Raycast({0, 10, 0}, Vector3::down(), 20)->point.y, 2.0f, Tolerance);
}

TEST_F(ColliderTest, ReportsARefusedPoseOnceAndTriesAgainWhenMoved) {
    GameObject& hero = Create("Hero");
    auto& box = hero.AddComponent<BoxCollider>();
    hero.AddComponent<Rigidbody>().SetIsKinematic(true);
    AdvanceFixedSteps(1);
    hero.transform().SetPosition({0, NAN, 0});
    // The bad pose is still there on all three steps, yet it may be logged only once.
    AdvanceFixedSteps(3);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Physics: Platform::BoxCollider of 'Hero' could not be updated in the physics world"),
              std::string::npos)
        << log.Errors()[0];

    // A new finite position has to be tried again and accepted, which shows that the earlier
    // refusal does not cut the collider off for good.
    hero.transform().SetPosition({0, 2, 0});
    AdvanceFixedSteps(1);
    EXPECT_EQ(engine.World().GetPose(box.body()).position, (Vector3{0, 2, 0}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

} // namespace

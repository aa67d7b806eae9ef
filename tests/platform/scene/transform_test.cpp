/*
 * Checks the geometry and hierarchy of transforms: conversion between local and world space,
 * parenting, sibling order and path lookup. Each test starts from a fresh parent with one child
 * and compares results with poses worked out by hand, in degrees and within a small tolerance.
 * World poses are cached, so a change to a transform has to reach everything below it; two tests
 * cover that, one through the poses and one through the change count that watchers rely on.
 */
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/scene/game_object.h"
#include "support/scene_fixture.h"

namespace {

using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class TransformTest : public TestSupport::SceneTest {
protected:
    Transform& parent = scene.CreateGameObject("Parent").transform();
    Transform& child = parent.gameObject().CreateChild("Child").transform();
};

// The world position is the child's local position scaled, then rotated, then moved by the parent.
// In "yawed and scaled", (1, 0, 0) scales to (2, 0, 0), turns into (0, 0, -2) and lands at (1, 2,
// 1). Rotating first would pick up the z scale of 3 instead and give (1, 2, 0).
struct PoseCase {
    const char* name;
    Vector3 parentPosition;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

// Euler(0, 90, 0) turns +z into +x and +x into -z; Euler(0, 0, 90) turns +x into +y.
const PoseCase PoseCases[] = {
    {"translated", {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {6, 1, 1}},
    {"scaled non-uniformly", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
    {"yawed and scaled", {1, 2, 3}, {0, 90, 0}, {2, 1, 3}, {1, 0, 0}, {1, 2, 1}},
    {"rolled", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    {"yawed with the child on z", {0, 0, 0}, {0, 90, 0}, {2, 1, 3}, {0, 0, 1}, {3, 0, 0}},
};

TEST_F(TransformTest, LocalAndWorldAgreeUnderRotatedNonUniformParents) {
    for (const PoseCase& pose : PoseCases) {
        SCOPED_TRACE(pose.name);
        parent.SetLocalPosition(pose.parentPosition);
        parent.SetLocalEulerAngles(pose.parentEuler);
        parent.SetLocalScale(pose.parentScale);
        child.SetLocalPosition(pose.childLocal);

        ExpectNear(child.position(), pose.expectedWorld);
        ExpectNear(parent.TransformPoint(pose.childLocal), pose.expectedWorld);
        ExpectNear(parent.InverseTransformPoint(pose.expectedWorld), pose.childLocal);

        // Cleared first, since the local position set above would satisfy the last check even if
        // SetPosition did nothing.
        child.SetLocalPosition(Vector3::zero());
        child.SetPosition(pose.expectedWorld);
        ExpectNear(child.localPosition(), pose.childLocal);
    }
}

TEST_F(TransformTest, RotationsComposeAndDirectionsIgnoreScale) {
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 1, 3});
    child.SetLocalEulerAngles({0, 90, 0});

    ExpectNear(child.forward(), {0, 0, -1});
    ExpectNear(parent.TransformDirection({1, 0, 0}), {0, 0, -1});
    // A vector takes the scale as well: x doubles to 2 before it turns into -z. A direction only
    // turns and keeps its length.
    ExpectNear(parent.TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(parent.InverseTransformVector({0, 0, -2}), {1, 0, 0});
    ExpectNear(parent.InverseTransformDirection({0, 0, -1}), {1, 0, 0});

    // Cancelling the parent's yaw of 90 takes -90 locally, which is read back as 270.
    child.SetRotation(Quaternion::identity());
    ExpectNear(child.localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, LossyScaleMultipliesAlongTheHierarchy) {
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 3, 4});
    child.SetLocalScale({0.5f, 1, 2});
    ExpectNear(child.lossyScale(), {1, 3, 8});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& other = scene.CreateGameObject("Other").transform();
    other.SetPosition({1, 2, 1});
    other.SetRotation(Quaternion::Euler(0, 90, 0));

    // The world pose is kept by default, so the local one is recomputed: the offset from the
    // parent is (0, 0, -2), which the inverse yaw turns into (2, 0, 0) and the scale of 2 halves
    // to (1, 0, 0). The local scale becomes 0.5 to keep the world scale at 1.
    other.SetParent(&parent);
    ExpectNear(other.position(), {1, 2, 1});
    ExpectNear(other.localPosition(), {1, 0, 0});
    ExpectNear(other.forward(), {1, 0, 0});
    ExpectNear(other.localScale(), {0.5f, 0.5f, 0.5f});

    // With false the local values stay, so the local (1, 0, 0) now is the world position. The
    // detached object goes to the end of the scene's roots.
    other.SetParent(nullptr, false);
    ExpectNear(other.position(), {1, 0, 0});
    EXPECT_EQ(other.parent(), nullptr);
    EXPECT_EQ(scene.GetRoot(scene.rootCount() - 1).name(), "Other");
}

TEST_F(TransformTest, ZeroScaleNeverProducesNaN) {
    parent.SetLocalPosition({1, 2, 3});
    child.SetLocalPosition({4, 0, 0});
    parent.SetLocalScale(Vector3::zero());

    ExpectNear(child.position(), {1, 2, 3});
    // Going from world to local divides by the scale, here zero. No local position can reach the
    // point, but the stored one must be finite, or NaN would spread to everything below.
    child.SetPosition({5, 5, 5});
    EXPECT_TRUE(IsFinite(child.localPosition()));
    EXPECT_TRUE(IsFinite(parent.InverseTransformPoint({7, 7, 7})));
    EXPECT_TRUE(IsFinite(child.lossyScale()));
    Transform& adopted = scene.CreateGameObject("Adopted").transform();
    adopted.SetParent(&parent);
    EXPECT_TRUE(IsFinite(adopted.localScale()));

    parent.SetLocalScale(Vector3::one());
    child.SetLocalPosition({4, 0, 0});
    ExpectNear(child.position(), {5, 2, 3});
    child.SetPosition({0, 0, 0});
    ExpectNear(child.localPosition(), {-1, -2, -3});
}

TEST_F(TransformTest, CachedWorldPosesFollowEveryChangeAbove) {
    Transform& grandchild = child.gameObject().CreateChild("Grandchild").transform();
    grandchild.SetLocalPosition({0, 0, 1});
    ExpectNear(grandchild.position(), {0, 0, 1});

    // Reading the parent refreshes it and leaves child and grandchild stale. The second move then
    // meets descendants that are stale already, and the grandchild must still end up at 20 and not
    // 10.
    parent.SetLocalPosition({10, 0, 0});
    ExpectNear(parent.position(), {10, 0, 0}); // refreshes the parent only
    parent.SetLocalPosition({20, 0, 0});
    ExpectNear(grandchild.position(), {20, 0, 1});

    child.SetLocalScale({1, 1, 3});
    ExpectNear(grandchild.position(), {20, 0, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(grandchild.position(), {23, 0, 0});

    // The local (0, 0, 1) is kept but no longer passes through child, so the z scale of 3 drops
    // out and x becomes 20 + 1.
    grandchild.SetParent(&parent, false);
    ExpectNear(grandchild.position(), {21, 0, 0});
}

// A watcher notes the count after reading the pose; every later change above or at the
// transform must change the count, also when the walk stops at a transform already stale.
TEST_F(TransformTest, ChangeCountFollowsEveryChangeAboveOnceThePoseWasRead) {
    Transform& grandchild = child.gameObject().CreateChild("Grandchild").transform();
    // The changes build on one another, as nothing is reset between them. The new parent comes
    // last because it takes the grandchild out from under child, which the two cases before it
    // change.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"its own position", [&] { grandchild.SetLocalPosition({1, 0, 0}); }},
        {"the grandparent after the parent", [&] {
             child.SetLocalPosition({0, 2, 0}); // stale now, so the walk below stops there
             parent.SetLocalScale({2, 2, 2});
         }},
        {"the parent read in between", [&] {
             child.SetLocalRotation(Quaternion::Euler(0, 45, 0));
             (void)child.position();
             parent.SetLocalPosition({0, 0, 3});
         }},
        {"a new parent", [&] { grandchild.SetParent(&parent, false); }},
    };
    for (const auto& test : changes) {
        SCOPED_TRACE(test.what);
        (void)grandchild.position();
        const std::uint32_t noted = grandchild.changeCount();
        (void)grandchild.position();
        EXPECT_EQ(grandchild.changeCount(), noted) << "reading changes nothing";
        test.change();
        EXPECT_NE(grandchild.changeCount(), noted);
    }
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePointAndIgnoresItsOwnPosition) {
    child.SetPosition({1, 0, 0});
    child.LookAt(Vector3{1, 0, 5});
    ExpectNear(child.forward(), {0, 0, 1});
    child.LookAt(Vector3{11, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    // The direction has no length here, so the rotation must stay as it is. Facing +x beforehand
    // makes a reset to +z visible.
    child.LookAt(child.position());
    ExpectNear(child.forward(), {1, 0, 0});
}

TEST_F(TransformTest, TranslateAndRotateAroundUseTheRequestedSpace) {
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.Translate({0, 0, 1});
    ExpectNear(parent.position(), {1, 0, 0});
    parent.Translate({0, 0, 1}, Platform::Space::World);
    ExpectNear(parent.position(), {1, 0, 1});

    // The parent is at (1, 0, 0) from the pivot, and the turn takes that offset to (0, 0, -1), so
    // it ends at the origin. Its own rotation turns along, from +x to -z.
    parent.RotateAround({0, 0, 1}, Vector3::up(), 90);
    ExpectNear(parent.position(), {0, 0, 0});
    ExpectNear(parent.forward(), {0, 0, -1});
}

TEST_F(TransformTest, SiblingOrderAndPathsFindChildren) {
    Transform& second = parent.gameObject().CreateChild("Second").transform();
    Transform& deep = second.gameObject().CreateChild("Deep").transform();
    EXPECT_EQ(second.GetSiblingIndex(), 1);

    second.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &second);
    EXPECT_EQ(&parent.GetChild(1), &child);
    child.SetSiblingIndex(-5);
    EXPECT_EQ(child.GetSiblingIndex(), 0);

    EXPECT_EQ(parent.Find("Second/Deep"), &deep);
    // An empty path means the transform itself, yet an empty part within a path, as in
    // "Second//Deep", matches no child.
    EXPECT_EQ(parent.Find(""), &parent);
    EXPECT_EQ(parent.Find("Second/Missing"), nullptr);
    EXPECT_EQ(parent.Find("Second//Deep"), nullptr);
    EXPECT_TRUE(deep.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(deep));
    // Parenting to a descendant would close a loop in the hierarchy, so it is refused.
    EXPECT_THROW(parent.SetParent(&deep), std::invalid_argument);
    EXPECT_THROW(parent.GetChild(2), std::out_of_range);
}

} // namespace

/*
 * Exercises free functions that edit chosen components of a Transform's position, scale or
 * rotation, in world or in local space. Three tests are driven by tables: a row pairs a name with
 * an operation, and the loop resets the child, runs the operation and compares the outcome with
 * the row's expected value. The child hangs under a moved, turned and scaled parent, so its world
 * and local positions differ and a row shows which space an operation works in. The last test
 * chains edits through zero scales, restores the scales and then looks for values that stayed
 * non-finite.
 */
#include "framework/geometry/transform_extensions.h"

#include <gtest/gtest.h>

#include <functional>

#include "geometry_expect.h"
#include "support/scene_fixture.h"

namespace {

using namespace Tavix::Extensions::TransformExtensions;
using GeometryTest::IsFinite;
using GeometryTest::Near;
using Platform::Quaternion;

// A child at local (1, 0, 0) of a parent at (1, 2, 3), turned 90° about y and scaled by 2: the
// child sits at world (1, 2, 1), and a local step along x is a world step of 2 along −z.
class TransformExtensionsTest : public TestSupport::SceneTest {
protected:
    // The initialisers run in declaration order and each uses the one before it, so parent must
    // stay above child and child above transform.
    Platform::GameObject& parent = scene.CreateGameObject("Parent");
    Platform::GameObject& child = parent.CreateChild("Child");
    Transform& transform = child.transform();

    // GoogleTest builds a new fixture object for each test, so edits made to the parent in one
    // test do not reach the next. The loops below reset only the child.
    TransformExtensionsTest() {
        parent.transform().SetLocalPosition({1, 2, 3});
        parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.transform().SetLocalScale({2, 2, 2});
        transform.SetLocalPosition({1, 0, 0});
    }
};

// Selects which position a row is compared with: the world position or the local one.
enum class Space { World, Local };

// The operation is expected to change only the components its row alters; the others in expected
// repeat the start value, so an operation that disturbs a neighbouring axis fails too.
struct PositionCase {
    const char* name;
    std::function<void(Transform&)> operation;
    Space space;
    Vector3 expected;
};

// World rows start from (1, 2, 1) and local rows from (1, 0, 0). A lerp to a target starts at the
// current component and is not clamped: LerpToX to 11 at 1.5 gives 1 + 10 × 1.5 = 16. A from-to
// lerp ignores the current component: 0 to 10 at −0.5 gives −5.
TEST_F(TransformExtensionsTest, PositionOperationsWorkInTheirOwnSpace) {
    const PositionCase cases[] = {
        {"SetX", [](Transform& t) { SetX(t, 5); }, Space::World, {5, 2, 1}},
        {"SetY", [](Transform& t) { SetY(t, 5); }, Space::World, {1, 5, 1}},
        {"SetZ", [](Transform& t) { SetZ(t, 5); }, Space::World, {1, 2, 5}},
        {"SetXY", [](Transform& t) { SetXY(t, 5, 6); }, Space::World, {5, 6, 1}},
        {"SetXZ", [](Transform& t) { SetXZ(t, 5, 6); }, Space::World, {5, 2, 6}},
        {"AddX", [](Transform& t) { AddX(t, 1); }, Space::World, {2, 2, 1}},
        {"AddY", [](Transform& t) { AddY(t, 1); }, Space::World, {1, 3, 1}},
        {"AddZ", [](Transform& t) { AddZ(t, 1); }, Space::World, {1, 2, 2}},
        {"AddXY", [](Transform& t) { AddXY(t, 1, -1); }, Space::World, {2, 1, 1}},
        {"LerpToX extrapolates", [](Transform& t) { LerpToX(t, 11, 1.5f); }, Space::World, {16, 2, 1}},
        {"LerpToY", [](Transform& t) { LerpToY(t, 4, 0.5f); }, Space::World, {1, 3, 1}},
        {"LerpToZ", [](Transform& t) { LerpToZ(t, 3, 0.5f); }, Space::World, {1, 2, 2}},
        {"LerpFromToX", [](Transform& t) { LerpFromToX(t, 0, 10, 0.25f); }, Space::World, {2.5f, 2, 1}},
        {"LerpFromToY", [](Transform& t) { LerpFromToY(t, 0, 10, -0.5f); }, Space::World, {1, -5, 1}},
        {"LerpFromToZ", [](Transform& t) { LerpFromToZ(t, 0, 10, 1); }, Space::World, {1, 2, 10}},
        {"SetLocalX", [](Transform& t) { SetLocalX(t, 3); }, Space::Local, {3, 0, 0}},
        {"SetLocalY", [](Transform& t) { SetLocalY(t, 3); }, Space::Local, {1, 3, 0}},
        {"SetLocalZ", [](Transform& t) { SetLocalZ(t, 3); }, Space::Local, {1, 0, 3}},
        {"SetLocalXY", [](Transform& t) { SetLocalXY(t, 3, 4); }, Space::Local, {3, 4, 0}},
        {"SetLocalXZ", [](Transform& t) { SetLocalXZ(t, 3, 4); }, Space::Local, {3, 0, 4}},
        {"AddLocalX", [](Transform& t) { AddLocalX(t, 1); }, Space::Local, {2, 0, 0}},
        {"AddLocalY", [](Transform& t) { AddLocalY(t, 1); }, Space::Local, {1, 1, 0}},
        {"AddLocalZ", [](Transform& t) { AddLocalZ(t, 1); }, Space::Local, {1, 0, 1}},
        {"AddLocalXY", [](Transform& t) { AddLocalXY(t, 1, 2); }, Space::Local, {2, 2, 0}},
        {"LerpToLocalX", [](Transform& t) { LerpToLocalX(t, 3, 0.5f); }, Space::Local, {2, 0, 0}},
        {"LerpToLocalY", [](Transform& t) { LerpToLocalY(t, 4, 0.5f); }, Space::Local, {1, 2, 0}},
        {"LerpToLocalZ", [](Transform& t) { LerpToLocalZ(t, 4, 2); }, Space::Local, {1, 0, 8}},
        {"LerpFromToLocalX", [](Transform& t) { LerpFromToLocalX(t, 2, 4, 0.5f); }, Space::Local, {3, 0, 0}},
        {"LerpFromToLocalY", [](Transform& t) { LerpFromToLocalY(t, 2, 4, 0.5f); }, Space::Local, {1, 3, 0}},
        {"LerpLocalPosition to", [](Transform& t) { LerpLocalPosition(t, Vector3{3, 2, 2}, 0.5f); }, Space::Local, {2, 1, 1}},
        {"LerpLocalPosition from-to", [](Transform& t) { LerpLocalPosition(t, {0, 0, 0}, {0, 2, 4}, 1.5f); },
         Space::Local, {0, 3, 6}},
    };
    for (const PositionCase& c : cases) {
        // Adds the row's name to a failure message, since all rows share one assertion line.
        SCOPED_TRACE(c.name);
        // Setting the local position also restores the world position, because the parent does not
        // move in this test. Without the reset the Add and LerpTo rows would build on the row
        // before.
        transform.SetLocalPosition({1, 0, 0});
        c.operation(transform);
        // A world edit is stored through the parent's rotation and scale and read back through
        // them, so the comparison allows for rounding instead of asking for equal floats.
        EXPECT_TRUE(Near(c.space == Space::World ? transform.position() : transform.localPosition(), c.expected));
    }
}

// The expected values are local scales, so the parent's scale of 2 does not enter them.
// LerpScaleXY at 1.5 runs past its targets: x is 1 + 2 × 1.5 = 4 and y is 1 − 2 × 1.5 = −2, while
// z stays 5.
TEST_F(TransformExtensionsTest, ScaleOperationsSetTheLocalScale) {
    const struct {
        const char* name;
        std::function<void(Transform&)> operation;
        Vector3 expected;
    } cases[] = {
        {"SetScale uniform", [](Transform& t) { SetScale(t, 3); }, {3, 3, 3}},
        {"SetScale", [](Transform& t) { SetScale(t, 1, 2, 3); }, {1, 2, 3}},
        {"SetScaleX", [](Transform& t) { SetScaleX(t, 4); }, {4, 1, 5}},
        {"SetScaleY", [](Transform& t) { SetScaleY(t, 4); }, {1, 4, 5}},
        {"SetScaleZ", [](Transform& t) { SetScaleZ(t, 4); }, {1, 1, 4}},
        {"SetScaleXY keeps z", [](Transform& t) { SetScaleXY(t, 2, 3); }, {2, 3, 5}},
        {"LerpScaleVector", [](Transform& t) { LerpScaleVector(t, {3, 3, 1}, 0.5f); }, {2, 2, 3}},
        {"LerpScaleXY keeps z", [](Transform& t) { LerpScaleXY(t, 3, -1, 1.5f); }, {4, -2, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The z of 5 differs from x and y, so a row that should keep z fails if z is overwritten
        // with one of the others.
        transform.SetLocalScale({1, 1, 5});
        c.operation(transform);
        EXPECT_TRUE(Near(transform.localScale(), c.expected));
    }
}

// Each row is checked in both spaces. With the parent turned only about y, world yaw is local yaw
// plus 90 while pitch and roll agree: SetRotationY to 30 needs a local yaw of 30 − 90 = −60, which
// reads back as 300.
TEST_F(TransformExtensionsTest, RotationOperationsEditEulerAnglesInTheirOwnSpace) {
    // The parent's 90° about y lies between the child's local and world yaw.
    const struct {
        const char* name;
        std::function<void(Transform&)> operation;
        // Angles in degrees, with negative ones written in their wrapped form, such as 315 for
        // −45.
        Vector3 world;
        Vector3 local;
    } cases[] = {
        {"SetRotation", [](Transform& t) { SetRotation(t, Vector3{10, 120, 0}); }, {10, 120, 0}, {10, 30, 0}},
        {"SetRotation xyz", [](Transform& t) { SetRotation(t, 0, 45, 20); }, {0, 45, 20}, {0, 315, 20}},
        {"SetLocalRotation", [](Transform& t) { SetLocalRotation(t, Vector3{0, 30, 0}); }, {0, 120, 0}, {0, 30, 0}},
        {"SetLocalRotation xyz", [](Transform& t) { SetLocalRotation(t, 20, 0, 0); }, {20, 90, 0}, {20, 0, 0}},
        {"SetRotationX", [](Transform& t) { SetRotationX(t, 30); }, {30, 90, 0}, {30, 0, 0}},
        {"SetRotationY", [](Transform& t) { SetRotationY(t, 30); }, {0, 30, 0}, {0, 300, 0}},
        {"SetRotationZ", [](Transform& t) { SetRotationZ(t, 30); }, {0, 90, 30}, {0, 0, 30}},
        {"SetRotationXY", [](Transform& t) { SetRotationXY(t, 10, 100); }, {10, 100, 0}, {10, 10, 0}},
        {"SetLocalRotationX", [](Transform& t) { SetLocalRotationX(t, 15); }, {15, 90, 0}, {15, 0, 0}},
        {"SetLocalRotationY", [](Transform& t) { SetLocalRotationY(t, 15); }, {0, 105, 0}, {0, 15, 0}},
        {"SetLocalRotationZ", [](Transform& t) { SetLocalRotationZ(t, 15); }, {0, 90, 15}, {0, 0, 15}},
        {"SetLocalRotationXY", [](Transform& t) { SetLocalRotationXY(t, 5, 15); }, {5, 105, 0}, {5, 15, 0}},
        {"AddRotationX", [](Transform& t) { AddRotationX(t, 10); }, {10, 90, 0}, {10, 0, 0}},
        {"AddRotationY", [](Transform& t) { AddRotationY(t, 45); }, {0, 135, 0}, {0, 45, 0}},
        {"AddRotationZ", [](Transform& t) { AddRotationZ(t, 10); }, {0, 90, 10}, {0, 0, 10}},
        {"AddLocalRotationX", [](Transform& t) { AddLocalRotationX(t, 10); }, {10, 90, 0}, {10, 0, 0}},
        {"AddLocalRotationY wraps", [](Transform& t) { AddLocalRotationY(t, -45); }, {0, 45, 0}, {0, 315, 0}},
        {"AddLocalRotationZ", [](Transform& t) { AddLocalRotationZ(t, 10); }, {0, 90, 10}, {0, 0, 10}},
    };
    // In degrees. The angles pass through quaternions and back, which loses more precision than
    // the position and scale edits do.
    constexpr float AngleTolerance = 1e-2f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Identity locally means a world yaw of 90, the start value for rows that set or add a
        // single world angle.
        transform.SetLocalRotation(Quaternion::identity());
        c.operation(transform);
        EXPECT_TRUE(Near(GetRotation(transform), c.world, AngleTolerance));
        EXPECT_TRUE(Near(GetLocalRotation(transform), c.local, AngleTolerance));
        // The single-angle getters must give exactly the component of the vector getter, so no
        // tolerance is used here.
        EXPECT_EQ(GetRotationY(transform), GetRotation(transform).y);
        EXPECT_EQ(GetLocalRotationX(transform), GetLocalRotation(transform).x);
    }
}

// Moving to a world position or rotation under a parent means undoing the parent's scale, and a
// scale of 0 cannot be divided out. The edits here go through such parents at two levels and must
// leave finite local values behind.
TEST_F(TransformExtensionsTest, AZeroScaleNeverPoisonsLaterTransformsWithNaN) {
    Platform::GameObject& grandchild = child.CreateChild("Grandchild");
    SetScaleX(parent.transform(), 0);
    SetX(transform, 5);                       // the parent's x axis is gone: no local x reaches 5
    // The parent's local x runs along world −z, so this edit aims along the flattened direction:
    // no local x can move the child in world z.
    LerpToZ(transform, 7, 0.5f);
    AddXY(grandchild.transform(), 1, 1);
    SetRotationY(grandchild.transform(), 30);
    // A factor of 1 lands on the target, so the child's own scale becomes 0 on all three axes and
    // the next edit of the grandchild has no usable axis left.
    LerpScaleVector(transform, Vector3::zero(), 1);
    SetXZ(grandchild.transform(), 2, 2);

    // With scales of 1 the hierarchy maps normally again, so a non-finite result below would have
    // to come from a value stored during the edits above.
    SetScale(parent.transform(), 1);
    SetScale(transform, 1);
    for (Platform::GameObject* object : {&child, &grandchild}) {
        SCOPED_TRACE(object->name());
        const Transform& t = object->transform();
        EXPECT_TRUE(IsFinite(t.localPosition()));
        EXPECT_TRUE(IsFinite(t.position()));
        EXPECT_TRUE(IsFinite(t.localScale()));
        EXPECT_TRUE(IsFinite(GetRotation(t)));
    }
    EXPECT_EQ(transform.localPosition().x, 0.0f) << "a dropped axis maps to local 0";
    // The grandchild's world position must still be its local position mapped through the child,
    // so the hierarchy is consistent as well as finite.
    EXPECT_TRUE(Near(grandchild.transform().position(), transform.TransformPoint(grandchild.transform().localPosition())));
}

} // namespace

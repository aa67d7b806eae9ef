/*
 * Checks the helpers that create, find and clear the children of a game object. Small trees are
 * built under one root; lookups go by slash-separated path and give null when nothing matches. The
 * clearing tests record engine callbacks to pin down the order of destruction, and use one such
 * callback to change the children while the clear is still running.
 */
#include "framework/geometry/scene_object_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_expect.h"
#include "platform/scene/scene_manager.h"
#include "support/scene_fixture.h"

namespace {

namespace Objects = Tavix::Extensions::SceneObjectExtension;
using GeometryTest::Near;
using Platform::EngineCall;
using Platform::GameObject;
using TestSupport::RecordingComponent;

// Carries no data; it gives the component lookups something to find.
struct Marker : Platform::Cloneable<Marker> {};

class SceneObjectExtensionTest : public TestSupport::SceneTest {
protected:
    GameObject& root = scene.CreateGameObject("Root");
};

TEST_F(SceneObjectExtensionTest, CreateChildSitsAtTheParentsOrigin) {
    // A moved and turned parent tells local from world: a child left at the world origin would
    // have a nonzero local position.
    root.transform().SetLocalPosition({1, 2, 3});
    root.transform().SetLocalRotation(Platform::Quaternion::Euler(0, 90, 0));
    GameObject& child = Objects::CreateChild(root, "Child");
    EXPECT_EQ(child.name(), "Child");
    EXPECT_EQ(child.transform().parent(), &root.transform());
    EXPECT_EQ(child.transform().localPosition(), Platform::Vector3::zero());
    EXPECT_TRUE(Near(child.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child.transform().forward(), root.transform().forward()));
}

TEST_F(SceneObjectExtensionTest, ChildrenAndTheirComponentsAreFoundByPath) {
    GameObject& body = root.CreateChild("Body");
    GameObject& head = body.CreateChild("Head");
    Marker& marker = head.AddComponent<Marker>();

    EXPECT_EQ(Objects::GetChild(root, "Body"), &body);
    EXPECT_EQ(Objects::GetChild(root, "Body/Head"), &head);
    // Head sits one level down, so the path has to spell out each step, as in Body/Head.
    EXPECT_EQ(Objects::GetChild(root, "Head"), nullptr) << "only direct children by plain name";
    EXPECT_EQ(Objects::GetChild(root, ""), nullptr) << "the object itself is no child";
    EXPECT_EQ(Objects::GetChildComponent<Marker>(root, "Body/Head"), &marker);
    EXPECT_EQ(Objects::GetChildComponent<Marker>(root, "Body"), nullptr);
    // A missing object gives null just as a missing component does, so callers need one check for
    // both.
    EXPECT_EQ(Objects::GetChildComponent<Marker>(root, "Tail"), nullptr);
}

TEST_F(SceneObjectExtensionTest, ClearDestroysEveryChildAtOnceFromTheLast) {
    for (const char* name : {"A", "B", "C"}) Record(root.CreateChild(name));
    Record(root.transform().GetChild(0).gameObject().CreateChild("A1"));
    // Drops what was recorded while the tree was built, so the list below holds the calls made by
    // Clear.
    Take();

    Objects::Clear(root);
    EXPECT_EQ(root.transform().childCount(), 0);
    // Siblings go from last to first, but inside A the order is downward: the whole subtree is
    // disabled before its first object is destroyed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "B.OnDisable", "B.OnDestroy",
                                                "A.OnDisable", "A1.OnDisable", "A.OnDestroy", "A1.OnDestroy"}));
}

TEST_F(SceneObjectExtensionTest, ClearCopesWithChildrenThatDestroyOrMoveTheirSiblings) {
    GameObject& first = root.CreateChild("First");
    GameObject& second = root.CreateChild("Second");
    GameObject& third = root.CreateChild("Third");
    GameObject& elsewhere = scene.CreateGameObject("Elsewhere");
    Platform::ObjectRef<GameObject> moved = second;
    // Third is cleared first, so this runs in the middle of the clear: Second leaves for another
    // parent and First is already gone. A child count or list taken beforehand would now point at
    // objects that are no longer there or no longer children.
    Record(third).On(EngineCall::OnDestroy) = [&](RecordingComponent&) {
        second.transform().SetParent(&elsewhere.transform());
        Platform::DestroyImmediate(first);
    };

    // Held as a plain component to go through the overload that clears the children of the
    // component's object.
    Platform::Component& holder = root.AddComponent<Marker>();
    Tavix::Extensions::ComponentExtension::Clear(holder);
    EXPECT_EQ(root.transform().childCount(), 0);
    ASSERT_TRUE(moved) << "a child moved away during the clear is no longer the object's";
    EXPECT_EQ(moved->transform().parent(), &elsewhere.transform());
}

} // namespace

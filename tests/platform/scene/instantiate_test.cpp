/*
 * Copies object trees with Instantiate and checks the result: names, tags, poses, fields and
 * references, then the engine calls the copies receive. The fixture builds a template tree in the
 * manager's template scene, with a Body whose references point inside the tree, outside it and at
 * itself. In a copy, references into the tree must lead to the copied objects, and those that
 * leave it must stay as they are.
 */
#include "platform/scene/instantiate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "support/scene_fixture.h"

namespace {

using Platform::Cloneable;
using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Transform;
using Calls = std::vector<std::string>;

struct Body : Cloneable<Body> {
    ObjectRef<Transform> pelvis;        // inside the tree
    ObjectRef<GameObject> target;       // outside the tree
    ObjectRef<Body> self;               // this component
    std::vector<ObjectRef<GameObject>> parts;
    int strength = 0;
};

struct Base : Cloneable<Base> {};
// Has only the clone inherited from Base, which knows nothing of this type. Instantiate must throw
// instead of quietly making a plain Base.
struct DerivedWithoutClone : Base {};

class InstantiateTest : public TestSupport::SceneTest {
protected:
    // Template ─ Pelvis ─ Foot
    //          └ Hidden (inactive)
    InstantiateTest() {
        GameObject& root = manager.templateScene().CreateGameObject("Template");
        GameObject& pelvis = root.CreateChild("Pelvis");
        GameObject& foot = pelvis.CreateChild("Foot");
        GameObject& hidden = root.CreateChild("Hidden");
        hidden.SetActive(false);
        root.SetTag("Hero");
        pelvis.transform().SetLocalPosition({0, 1, 0});
        Body& body = root.AddComponent<Body>();
        body.pelvis = pelvis.transform();
        body.target = outside;
        body.self = body;
        // One reference inside the tree and one outside it, to show that elements of a vector are
        // remapped one by one.
        body.parts = {foot, outside};
        body.strength = 7;
        Record(root, "Root");
        Record(foot, "Foot");
        Record(hidden, "Hidden");
        original = &body;
    }

    // Default member initialisers run before the constructor body, so this object exists when the
    // body above refers to it.
    GameObject& outside = scene.CreateGameObject("Outside");
    Body* original = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeAndRemapsReferencesIntoIt) {
    Transform& holder = scene.CreateGameObject("Holder").transform();
    holder.SetLocalPosition({10, 0, 0});
    // Given a component, Instantiate copies the whole tree of its object and returns the matching
    // component of the copy.
    Body& copy = Platform::Instantiate(*original, &holder);

    GameObject& root = copy.gameObject();
    EXPECT_EQ(root.name(), "Template(Clone)");
    EXPECT_EQ(root.tag(), "Hero");
    EXPECT_EQ(root.transform().parent(), &holder);
    ASSERT_EQ(root.transform().childCount(), 2);
    Transform& pelvis = root.transform().GetChild(0);
    EXPECT_EQ(pelvis.gameObject().name(), "Pelvis");
    // The root's local position is zero and the pelvis sits at local (0, 1, 0), so below a holder
    // at x = 10 the world x is 10.
    EXPECT_EQ(pelvis.position().x, 10.0f) << "the local pose is kept under the new parent";
    EXPECT_FALSE(root.transform().GetChild(1).gameObject().activeSelf());

    EXPECT_EQ(copy.strength, 7);
    EXPECT_EQ(copy.pelvis.get(), &pelvis);
    EXPECT_EQ(copy.target.get(), &outside);
    EXPECT_EQ(copy.self.get(), &copy);
    ASSERT_EQ(copy.parts.size(), 2u);
    EXPECT_EQ(copy.parts[0].get(), &pelvis.GetChild(0).gameObject());
    EXPECT_EQ(copy.parts[1].get(), &outside);
    EXPECT_EQ(original->pelvis->gameObject().scene().name(), manager.templateScene().name())
        << "the template is untouched";
}

TEST_F(InstantiateTest, CopiesWakeInHierarchyOrderWhileTemplatesStayQuiet) {
    EXPECT_EQ(Take(), Calls{}) << "templates never receive engine calls";
    GameObject& copy = Platform::Instantiate(original->gameObject());
    // Without a parent the copy goes into the test's scene and not into the template scene it was
    // copied from, which is why it wakes.
    EXPECT_EQ(&copy.scene(), &scene);
    // Hidden is copied inactive, so its recorder gets no Awake.
    EXPECT_EQ(Take(), (Calls{"Root.Awake", "Root.OnEnable", "Foot.Awake", "Foot.OnEnable"}));
    RunFrame();
    // Each phase goes through all the components before the next phase starts.
    EXPECT_EQ(Take(), (Calls{"Root.Start", "Foot.Start", "Root.FixedUpdate", "Foot.FixedUpdate", "Root.Update",
                             "Foot.Update", "Root.LateUpdate", "Foot.LateUpdate"}));
}

TEST_F(InstantiateTest, MisuseIsReported) {
    GameObject& holder = scene.CreateGameObject("Holder");
    holder.AddComponent<DerivedWithoutClone>();
    EXPECT_THROW(Platform::Instantiate(holder), std::logic_error);
    // The two roots are Outside, from the fixture, and Holder.
    EXPECT_EQ(scene.rootCount(), 2) << "nothing is left behind by a failed copy";

    // No ordinary scene is created in this manager, so a copy without a parent has nowhere to go.
    // With a parent, the call fails differently because the holder belongs to another manager.
    Platform::SceneManager empty;
    GameObject& lonely = empty.templateScene().CreateGameObject("Lonely");
    EXPECT_THROW(Platform::Instantiate(lonely), std::logic_error);
    EXPECT_THROW(Platform::Instantiate(lonely, &holder.transform()), std::invalid_argument);
}

} // namespace

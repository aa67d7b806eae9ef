/*
 * Checks the order and timing of component callbacks as objects are switched, moved, enabled or
 * loaded, and also component search, layers and tags. Most tests build a small hierarchy, attach
 * recorders through Record, change something and compare the journal from Take with the exact
 * calls expected. Take also empties the journal, so each comparison covers only what happened
 * since the previous one, and a bare Take() discards calls that don't matter to the test.
 */
#include "platform/scene/game_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/layer_mask.h"
#include "platform/scene/scene_manager.h"
#include "support/scene_fixture.h"

namespace GameObjectTestLocal {

using Platform::Cloneable;
using Platform::Component;
using Platform::GameObject;
using Calls = std::vector<std::string>;

// Carries an id so that a search result can be compared as a list of numbers, in the order found.
struct Marker : Cloneable<Marker> {
    explicit Marker(int id_ = 0) : id(id_) {}
    int id;
};
// Counts as a Marker in searches for Marker, while a search for OtherMarker skips plain ones. The
// inherited constructors let AddComponent pass the id on.
struct OtherMarker : Cloneable<OtherMarker, Marker> {
    using Cloneable::Cloneable;
};

class GameObjectTest : public TestSupport::SceneTest {};

TEST_F(GameObjectTest, ActivationCascadesWithCallsInHierarchyOrder) {
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& grandchild = child.CreateChild("Grandchild");
    GameObject& sibling = root.CreateChild("Sibling");
    Record(root, "A");
    Record(root, "A2");
    Record(child, "B");
    Record(grandchild, "C");
    Record(sibling, "D");
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                             "C.OnEnable", "D.Awake", "D.OnEnable"}));

    struct Step {
        const char* what;
        std::function<void()> act;
        Calls expected;
    };
    // The steps share one hierarchy and run in order, each from the state the last one left. The
    // child switched off in the second step is why B and C are missing when the root comes back in
    // the third.
    const Step steps[] = {
        {"deactivate the root", [&] { root.SetActive(false); },
         {"A.OnDisable", "A2.OnDisable", "B.OnDisable", "C.OnDisable", "D.OnDisable"}},
        {"deactivate a child below an inactive root", [&] { child.SetActive(false); }, {}},
        {"reactivate the root", [&] { root.SetActive(true); }, {"A.OnEnable", "A2.OnEnable", "D.OnEnable"}},
        {"reactivate the child", [&] { child.SetActive(true); }, {"B.OnEnable", "C.OnEnable"}},
        {"activate an active object", [&] { child.SetActive(true); }, {}},
        {"move the child under the inactive sibling", [&] {
             sibling.SetActive(false);
             // Drops D.OnDisable, so that only the calls caused by the move are compared.
             Take();
             child.transform().SetParent(&sibling.transform());
         },
         {"B.OnDisable", "C.OnDisable"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Take(), step.expected);
    }
    // Moving below an inactive parent changes the activity in the hierarchy, not the object's own
    // flag.
    EXPECT_FALSE(grandchild.activeInHierarchy());
    EXPECT_TRUE(grandchild.activeSelf());
}

TEST_F(GameObjectTest, AwakeComesOnceWhenFirstActiveEvenIfDisabled) {
    GameObject& object = scene.CreateGameObject("Object");
    object.SetActive(false);
    auto& enabled = Record(object, "On");
    auto& disabled = Record(object, "Off");
    disabled.SetEnabled(false);
    EXPECT_EQ(Take(), Calls{});

    // The first activation wakes both components, but the disabled one gets no OnEnable. Later
    // switches don't repeat Awake.
    object.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"On.Awake", "On.OnEnable", "Off.Awake"}));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"On.OnDisable", "On.OnEnable"}));
    disabled.SetEnabled(true);
    EXPECT_EQ(Take(), Calls{"Off.OnEnable"});
    EXPECT_TRUE(enabled.isActiveAndEnabled());
}

TEST_F(GameObjectTest, StartRunsOnceBeforeTheFirstUpdateAndOnlyWhileEnabled) {
    GameObject& object = scene.CreateGameObject("Object");
    auto& early = Record(object, "Early");
    auto& late = Record(object, "Late");
    late.SetEnabled(false);
    Take();

    manager.StartPending();
    manager.Update();
    EXPECT_EQ(Take(), (Calls{"Early.Start", "Early.Update"}));

    // Late joins the walk first and Early rejoins behind it, so the order is now Late, Early.
    // Early has had its Start and doesn't get another.
    late.SetEnabled(true);
    early.SetEnabled(false);
    early.SetEnabled(true);
    Take();
    manager.Update();
    EXPECT_EQ(Take(), Calls{"Early.Update"}) << "not started yet, so no update";
    manager.StartPending();
    manager.Update();
    EXPECT_EQ(Take(), (Calls{"Late.Start", "Late.Update", "Early.Update"})) << "walks follow the order of enabling";
}

TEST_F(GameObjectTest, ComponentSearchFollowsHierarchyOrderAndActivity) {
    // Root(1) ─ A(2) ─ A1(3, inactive) ─ A1a(4)
    //        └ B(5, other marker) └ C(6)
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& a1 = a.CreateChild("A1");
    GameObject& a1a = a1.CreateChild("A1a");
    GameObject& b = root.CreateChild("B");
    GameObject& c = root.CreateChild("C");
    root.AddComponent<Marker>(1);
    a.AddComponent<Marker>(2);
    a1.AddComponent<Marker>(3);
    a1a.AddComponent<Marker>(4);
    b.AddComponent<OtherMarker>(5);
    c.AddComponent<Marker>(6);
    a1.SetActive(false);

    auto ids = [](const auto& markers) {
        std::vector<int> result;
        for (const Marker* marker : markers) result.push_back(marker->id);
        return result;
    };
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ids(root.GetComponentsInChildren<OtherMarker>(true)), std::vector<int>{5});
    // The default search skips inactive objects, even the one it starts from, so a1 doesn't find
    // its own Marker.
    EXPECT_EQ(a1.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a1.GetComponentInChildren<Marker>(true)->id, 3);
    EXPECT_EQ(b.GetComponentInChildren<Marker>()->id, 5);

    // Going up, a1a and a1 are passed over as inactive and a is the first match. With true the
    // search accepts a1a itself and finds 4.
    EXPECT_EQ(a1a.GetComponentInParent<Marker>()->id, 2);
    EXPECT_EQ(a1a.GetComponentInParent<Marker>(true)->id, 4);
    EXPECT_EQ(c.GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(a1a.GetComponent<Marker>()->GetComponentInParent<OtherMarker>(true), nullptr);

    b.transform().SetAsFirstSibling();
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 5, 2, 6}));
    // Only the Marker is counted; the transform isn't among the components.
    EXPECT_EQ(root.GetComponents<Component>().size(), 1u);
}

TEST_F(GameObjectTest, LayersAreCheckedAndNamed) {
    GameObject& road = scene.CreateGameObject("Road");
    road.SetLayer(Platform::LayerMask::NameToLayer("Roads"));
    EXPECT_EQ(Platform::LayerMask::LayerToName(road.layer()), "Roads");
    // The unknown name adds no bit to the mask. Its NameToLayer value, -1, is one that SetLayer
    // refuses.
    EXPECT_EQ(Platform::LayerMask::GetMask({"Roads", "Nothing"}), 1u << road.layer());
    EXPECT_EQ(Platform::LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_THROW(road.SetLayer(32), std::out_of_range);
    EXPECT_THROW(road.SetLayer(-1), std::out_of_range);
    EXPECT_TRUE(road.CompareTag("Untagged"));
}

TEST_F(GameObjectTest, ObjectsInAnUnloadedSceneStayQuiet) {
    manager.RegisterScene("Level", 1, [&](Platform::Scene& level) { Record(level.CreateGameObject("Built")); });
    auto operation = manager.LoadSceneAsync("Level", Platform::LoadSceneMode::Additive);
    Platform::Scene& loading = *manager.GetSceneByName("Level");
    // The scene can be found by name before its load is finished. This object is added before the
    // builder has run, so it wakes ahead of Built at EndOfFrame.
    Record(loading.CreateGameObject("Early"));
    EXPECT_EQ(Take(), Calls{});
    manager.EndOfFrame();
    EXPECT_EQ(Take(), (Calls{"Early.Awake", "Early.OnEnable", "Built.Awake", "Built.OnEnable"}));
}

} // namespace GameObjectTestLocal

/*
 * Tests a factory that clones a template component, hands the copies out and takes them back for
 * reuse. Create takes the object parked last, or clones the template when none is parked; Dispose
 * resets the placement, deactivates the object and moves it under an inactive container in the
 * factory's scene. The tests follow objects through that cycle by comparing addresses, parents and
 * counts. They also cover refused disposals, disposal of whole collections, and templates or
 * parked objects destroyed from outside.
 */
#include "framework/pooling/factory.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "support/log_recorder.h"
#include "support/scene_fixture.h"

namespace {

using Platform::GameObject;
using Platform::ObjectRef;
using Platform::Quaternion;
using Platform::Vector3;
using Tavix::Essence::Factory;

class MobView : public Platform::Cloneable<MobView> {};

class FactoryTest : public TestSupport::SceneTest {
protected:
    // The template lives in the manager's template scene, apart from the scene under test. Its
    // height of 0.5 tells a new copy, which keeps the template's pose, from a reused one, which
    // comes back at zero.
    FactoryTest() {
        GameObject& prefab = manager.templateScene().CreateGameObject("Mob");
        prefab.transform().SetLocalPosition({0, 0.5f, 0});
        mobTemplate = &prefab.AddComponent<MobView>();
    }

    /// The root objects of the test scene with that name.
    std::vector<GameObject*> Roots(const std::string& name) const {
        std::vector<GameObject*> found;
        // Inactive roots must be listed too, since the tests find the deactivated pool container
        // through this search.
        for (GameObject* root : scene.GetRootGameObjects())
            if (root->name() == name) found.push_back(root);
        return found;
    }

    TestSupport::LogRecorder log;
    MobView* mobTemplate = nullptr;
    GameObject& road = scene.CreateGameObject("Road");
};

// The parent given to Create takes precedence over the one given to the constructor: the first
// copy lands under Road by default, the reused one under Gate.
TEST_F(FactoryTest, CreateMakesANamedCopyAndReusesTheObjectDisposedLast) {
    struct NameCase {
        const char* name;
        const char* expected;
    };
    for (const NameCase& c : {NameCase{"Mob", "Mob"}, NameCase{"", "Mob(Clone)"}}) {
        SCOPED_TRACE(c.expected);
        Factory<MobView> factory(scene, *mobTemplate, &road.transform(), c.name);
        MobView& first = factory.Create();
        EXPECT_EQ(first.name(), c.expected);
        EXPECT_EQ(first.transform().parent(), &road.transform());
        EXPECT_EQ(first.transform().localPosition(), Vector3(0, 0.5f, 0)) << "a new copy keeps the template's pose";

        factory.Dispose(first);
        GameObject& gate = scene.CreateGameObject("Gate");
        MobView& again = factory.Create(&gate.transform());
        EXPECT_EQ(&again, &first);
        EXPECT_TRUE(again.gameObject().activeSelf());
        EXPECT_EQ(again.transform().parent(), &gate.transform());
        EXPECT_EQ(again.transform().localPosition(), Vector3::zero()) << "the parked placement is kept";
        // The only parked object was taken out just above, so this call has to clone a new one.
        EXPECT_NE(&factory.Create(), &first) << "an object handed out is not handed out again";
    }
}

// Two objects from different parents are parked and must end up in the same container with the
// same neutral placement.
TEST_F(FactoryTest, DisposeResetsThePlacementAndParksUnderOneHiddenContainer) {
    Factory<MobView> factory(scene, *mobTemplate);
    MobView& a = factory.Create(&road.transform());
    // Makes a different scene active, so a copy that followed the active scene instead of the
    // factory's own would end up in Hud.
    manager.SetActiveScene(manager.CreateScene("Hud"));
    MobView& b = factory.Create();
    EXPECT_EQ(&b.gameObject().scene(), &scene) << "a parentless copy goes to the factory's scene";
    EXPECT_TRUE(Roots("MobView Pool").empty()) << "the container is made when first needed";
    // Position, rotation and scale are all moved off their neutral values, so the checks below
    // prove that Dispose resets each of them.
    a.transform().SetLocalPosition({1, 2, 3});
    a.transform().SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    a.transform().SetLocalScale({2, 2, 2});

    factory.Dispose(a);
    factory.Dispose(b);

    const std::vector<GameObject*> containers = Roots("MobView Pool");
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_FALSE(containers[0]->activeSelf());
    for (MobView* parked : {&a, &b}) {
        // Checks the object's own flag. Being under an inactive container would hide it but leave
        // activeSelf true.
        EXPECT_FALSE(parked->gameObject().activeSelf());
        EXPECT_EQ(parked->transform().parent(), &containers[0]->transform());
        EXPECT_EQ(parked->transform().localPosition(), Vector3::zero());
        EXPECT_EQ(parked->transform().localRotation(), Quaternion::identity());
        EXPECT_EQ(parked->transform().localScale(), Vector3::one());
    }
    EXPECT_EQ(&factory.Create(), &b) << "the object parked last comes out first";
}

// Fill adds its amount to what is already parked, so 3 and 3 give 6. Pool::Fill differs: it only
// tops the parked items up to the amount.
TEST_F(FactoryTest, FillParksExactlyTheAmountEachTime) {
    Factory<MobView> factory(scene, *mobTemplate, "Mob");
    factory.Fill(3);
    factory.Fill(3);
    EXPECT_EQ(factory.ParkedCount(), 6u);
    ASSERT_EQ(Roots("MobView Pool").size(), 1u);
    // Holding the reference lets the same container be counted again after Create, where 6
    // children become 5.
    const Platform::Transform& container = Roots("MobView Pool")[0]->transform();
    EXPECT_EQ(container.childCount(), 6);
    for (int i = 0; i < container.childCount(); ++i) EXPECT_FALSE(container.GetChild(i).gameObject().activeSelf());

    MobView& taken = factory.Create(&road.transform());
    EXPECT_EQ(taken.name(), "Mob");
    EXPECT_EQ(container.childCount(), 5) << "Create takes a filled object instead of making one";
}

// One misuse of Dispose with the single warning it must log and the number of objects parked
// afterwards.
struct RefusalCase {
    const char* name;
    std::function<void(Factory<MobView>& factory, MobView& made, MobView& foreign)> dispose;
    const char* warning;
    std::size_t parked;
};

const RefusalCase RefusalCases[] = {
    {"an object disposed twice",
     [](Factory<MobView>& factory, MobView& made, MobView&) {
         factory.Dispose(made);
         factory.Dispose(made);
     },
     "Factory<MobView>.Dispose: 'Mob' is parked already; an object is parked once; it is left as it is.", 1},
    {"an object the factory did not make",
     [](Factory<MobView>& factory, MobView&, MobView& foreign) { factory.Dispose(foreign); },
     "Factory<MobView>.Dispose: 'Stray' was not made by this factory; it is left as it is.", 0},
};

TEST_F(FactoryTest, OnlyObjectsItMadeAreParkedAndEachOnce) {
    for (const RefusalCase& c : RefusalCases) {
        SCOPED_TRACE(c.name);
        // The recorder belongs to the fixture and outlives a row, so the first row's warning would
        // otherwise be counted in the second.
        log.entries.clear();
        Factory<MobView> factory(scene, *mobTemplate, "Mob");
        MobView& made = factory.Create(&road.transform());
        MobView& foreign = scene.CreateGameObject("Stray").AddComponent<MobView>();

        c.dispose(factory, made, foreign);

        // Comparing the whole list also proves that the valid first Dispose of the double-dispose
        // row logs nothing.
        EXPECT_EQ(log.Warnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(factory.ParkedCount(), c.parked);
        EXPECT_TRUE(foreign.gameObject().activeSelf());
        // If the double disposal had stored the object twice, these two calls would return the
        // same address.
        EXPECT_NE(&factory.Create(), &factory.Create()) << "one object handed out twice";
    }
}

TEST_F(FactoryTest, ListsAreEmptiedAndArraySlotsCleared) {
    Factory<MobView> factory(scene, *mobTemplate);
    // The null entry must be skipped without being parked: the count of 5 below is two from this
    // list, one from refs and two from slots.
    std::vector<MobView*> list{&factory.Create(), nullptr, &factory.Create()};
    std::vector<ObjectRef<MobView>> refs{factory.Create()};
    std::array<MobView*, 2> slots{&factory.Create(), &factory.Create()};

    factory.Dispose(list);
    factory.Dispose(refs);
    // An array cannot shrink, so the span overload sets each slot to null where the vector
    // overloads empty the container.
    factory.Dispose(std::span<MobView*>(slots));

    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(refs.empty());
    EXPECT_EQ(slots, (std::array<MobView*, 2>{nullptr, nullptr}));
    EXPECT_EQ(factory.ParkedCount(), 5u);
}

TEST_F(FactoryTest, ParkedObjectsDestroyedElsewhereAreNeverHandedOut) {
    Factory<MobView> factory(scene, *mobTemplate, "Mob");
    factory.Fill(2);
    // Destroying the container takes its two parked children with it, behind the factory's back.
    // The count has to drop to 0 at once.
    Platform::DestroyImmediate(*Roots("MobView Pool")[0]);
    EXPECT_EQ(factory.ParkedCount(), 0u);

    MobView& fresh = factory.Create(&road.transform());
    EXPECT_TRUE(fresh.IsAlive());
    factory.Dispose(fresh);
    EXPECT_EQ(Roots("MobView Pool").size(), 1u) << "a new container replaces the destroyed one";
    EXPECT_EQ(&factory.Create(), &fresh);
}

// The template is alive when the factory is built and destroyed afterwards. With nothing parked,
// Create has to clone it, and that is where the exception is due.
TEST_F(FactoryTest, ADestroyedTemplateIsReportedWhenAnObjectIsNeeded) {
    Factory<MobView> factory(scene, *mobTemplate);
    Platform::DestroyImmediate(mobTemplate->gameObject());
    EXPECT_THROW(factory.Create(), Tavix::TavixException);
}

} // namespace

/*
 * Drives ObjectsFactory through its life: it makes views under a level's containers, files some of
 * them in lists shared with the rest of the game, and parks them in pools when cleared. One
 * fixture builds a small level from a JSON template and owns the lists, so the tests can watch the
 * factory fill and empty them. The tests then cover reuse after Clear, the ways to give a parent
 * or position, the fallback for unknown obstacle types, and the errors on misuse. The last test
 * takes the factory from the running game's container instead, to check that it is wired to the
 * same level and lists.
 */
#include "game/level/factory/objects_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/tavix_exception.h"
#include "game/composition/game_start_fixture.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/gameplay/obstacles/obstacle_kinds.h"
#include "game/level/factory/level_objects_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

using namespace Game::Views::Gameplay;
using Game::Services::ObjectsFactory;
using Platform::Transform;
using Platform::Vector3;

/// A class of no registered kind.
class UnregisteredView final : public Platform::Cloneable<UnregisteredView> {};

// The field values of the component are names of the children listed below them, so a container
// renamed in one place must be renamed in the other.
constexpr const char* LevelTemplate = R"({
    "name": "Level",
    "components": [{"type": "LevelView", "fields": {"_pathContainer": "Path", "_obstacleContainer": "Obstacles",
        "_mobsContainer": "Mobs", "_gemsContainer": "Gems", "_lavaContainer": "Lava"}}],
    "children": [{"name": "Path"}, {"name": "Obstacles"}, {"name": "Mobs"}, {"name": "Gems"}, {"name": "Lava"}]
})";

// Counts the transform itself and then its whole subtree by recursion, so an object with two
// childless children gives 3. The active flag is not looked at, so inactive objects count too.
int CountObjects(const Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(transform.GetChild(i));
    return count;
}

// Sums the subtrees of all the roots, which gives 0 for a scene without roots.
int CountObjects(const Platform::Scene& scene) {
    int count = 0;
    for (int i = 0; i < scene.rootCount(); ++i) count += CountObjects(scene.GetRoot(i).transform());
    return count;
}

// The members depend on their order: C++ initialises them from top to bottom, and the factory is
// constructed from all the ones above it. It must stay last, which also means that it is destroyed
// before the lists and the level.
class ObjectsFactoryTest : public TestSupport::LevelObjectsFixture {
protected:
    LevelView& level = *InstantiateTemplate("Level", LevelTemplate).GetComponent<LevelView>();
    Game::Configs::PrefabsSettings settings =
        Game::Configs::LoadSettings<Game::Configs::PrefabsSettings>(TestSupport::AssetsFolder());
    std::vector<MobView*> mobs;
    std::vector<GemView*> gems;
    std::vector<PainterView*> painters;
    std::vector<RotatingCircleView*> rotatingCircles;
    std::vector<LavaView*> lavas;
    std::vector<LavaColliderView*> lavaColliders;
    ObjectsFactory factory{level, settings, mobs, gems, painters, rotatingCircles, lavas, lavaColliders};
};

// One object made by the factory, with the parent and the name it is expected to have.
struct Made {
    Platform::Component* object;
    Transform* container;
    std::string name;
};

TEST_F(ObjectsFactoryTest, ClearParksEveryObjectAndEmptiesTheListsAndTheNextLevelReusesThem) {
    // Makes eleven objects, with the road, the gem and the lava collider made twice so that a pool
    // has to deal with several of one class. A braced list is evaluated from left to right, so the
    // objects are made in the order written and the indexes used below are fixed.
    const auto build = [&] {
        return std::vector<Made>{
            {&factory.Instantiate<ArenaView>(), &level.PathContainer(), "Arena"},
            {&factory.Instantiate<RoadView>(), &level.PathContainer(), "Road"},
            {&factory.Instantiate<RoadView>(), &level.PathContainer(), "Road"},
            {&factory.Instantiate<CircleView>(), &level.PathContainer(), "Circle"},
            {&factory.Instantiate<StartCircleView>(), &level.PathContainer(), "StartCircle"},
            {&factory.Instantiate<GemView>(), &level.GemsContainer(), "Gem"},
            {&factory.Instantiate<GemView>(), &level.GemsContainer(), "Gem"},
            {&factory.Instantiate<PainterView>(), &level.ObstacleContainer(), "Painter"},
            {&factory.Instantiate<LavaView>(), &level.LavaContainer(), "Lava"},
            {&factory.Instantiate<LavaColliderView>(), &level.LavaContainer(), "LavaCollider"},
            {&factory.Instantiate<LavaColliderView>(), &level.LavaContainer(), "LavaCollider"},
        };
    };
    // The first build supplies the objects that the later steps expect to get back, so the list is
    // kept beyond Clear.
    const std::vector<Made> first = build();
    for (const Made& made : first) {
        SCOPED_TRACE(made.name);
        EXPECT_EQ(made.object->transform().parent(), made.container);
        EXPECT_EQ(made.object->name(), made.name);
        EXPECT_TRUE(made.object->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(gems.size(), 2u);
    // Index 7 is the painter in the order of build. The downcast is needed because Made holds it
    // as a plain component.
    EXPECT_EQ(painters, std::vector<PainterView*>{static_cast<PainterView*>(first[7].object)});
    EXPECT_EQ(lavas.size(), 1u);
    EXPECT_EQ(lavaColliders.size(), 2u);
    // Roads are in none of the shared lists, so their number is read from the factory of their own
    // class.
    EXPECT_EQ(factory.FactoryOf<RoadView>().Instances().size(), 2u);

    factory.Clear();
    EXPECT_TRUE(gems.empty() && painters.empty() && lavas.empty() && lavaColliders.empty());
    EXPECT_TRUE(factory.FactoryOf<RoadView>().Instances().empty());
    // The pointers from the first build are still used after Clear, which relies on the objects
    // being parked and not destroyed.
    for (const Made& made : first) {
        SCOPED_TRACE(made.name);
        EXPECT_FALSE(made.object->gameObject().activeInHierarchy());
        EXPECT_NE(made.object->transform().parent(), made.container) << "parked in its pool";
    }

    // Taken after Clear and before the second build, so a single object made anew instead of taken
    // from a pool would raise the later count.
    const int objects = CountObjects(level.gameObject().scene());
    const std::vector<Made> second = build();
    EXPECT_EQ(CountObjects(level.gameObject().scene()), objects) << "no new scene objects";
    // Compares by index only what is equal for objects of the same class, since two roads may come
    // back from the pool in swapped order.
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(second[i].object->transform().parent(), first[i].container);
        EXPECT_TRUE(second[i].object->gameObject().activeInHierarchy());
    }
    // Sorting the pointers takes the order out of the comparison. An object handed out twice would
    // still fail it, because its address would appear twice and another would be absent.
    const auto objectsOf = [](const std::vector<Made>& list) {
        std::vector<Platform::Component*> objects;
        for (const Made& made : list) objects.push_back(made.object);
        std::sort(objects.begin(), objects.end());
        return objects;
    };
    EXPECT_EQ(objectsOf(second), objectsOf(first)) << "the pooled objects, each once";
    EXPECT_EQ(gems.size(), 2u);
}

// Runs each form of Instantiate twice, first before any gem has been parked and then with the gems
// that Clear has parked, and expects the same parent and position both times.
TEST_F(ObjectsFactoryTest, EachInstantiateFormPlacesTheObject) {
    Transform& custom = Create("Custom").transform();
    struct Case {
        const char* form;
        std::function<GemView&()> make;
        Transform* parent;
        Vector3 localPosition;
    };
    // The lambdas spell out the reference return type because a deduced one would be a copy, not
    // the object in the scene. The cast on nullptr picks the form that takes a parent, and a null
    // parent there means the default container.
    const Case cases[] = {
        {"default", [&]() -> GemView& { return factory.Instantiate<GemView>(); }, &level.GemsContainer(), Vector3::zero()},
        {"z", [&]() -> GemView& { return factory.Instantiate<GemView>(7.5f); }, &level.GemsContainer(), {0, 0, 7.5f}},
        {"position", [&]() -> GemView& { return factory.Instantiate<GemView>(Vector3{1, 2, 3}); }, &level.GemsContainer(),
         {1, 2, 3}},
        {"parent", [&]() -> GemView& { return factory.Instantiate<GemView>(&custom); }, &custom, Vector3::zero()},
        {"no parent", [&]() -> GemView& { return factory.Instantiate<GemView>(static_cast<Transform*>(nullptr)); },
         &level.GemsContainer(), Vector3::zero()},
    };
    for (const char* round : {"new objects", "pooled objects"}) {
        SCOPED_TRACE(round);
        for (const Case& test : cases) {
            SCOPED_TRACE(test.form);
            GemView& gem = test.make();
            EXPECT_EQ(gem.transform().parent(), test.parent);
            EXPECT_EQ(gem.transform().localPosition(), test.localPosition);
            // The new gem has to be at the end of the shared list, whichever parent it was given.
            EXPECT_EQ(gems.back(), &gem);
            gem.transform().SetLocalPosition({5, 5, 5});  // pooled objects must not keep it
        }
        // Parks the five gems of this round, so that the next round asks for as many as the pool
        // has received.
        factory.Clear();
    }
}

// Types 0 to 7 select the view of that kind, and any other tried here, below or above the range,
// gives kind 0. The object's name counts from 1, so type 3 is named Obstacle_4.
TEST_F(ObjectsFactoryTest, InstantiateObstacleMakesTheKindsViewAndFallsBackToKindZero) {
    struct Case {
        int type;
        int kind;
        const char* name;
    };
    const Case cases[] = {{0, 0, "Obstacle_1"}, {3, 3, "Obstacle_4"}, {7, 7, "Obstacle_8"}, {9, 0, "Obstacle_1"},
                          {8, 0, "Obstacle_1"}, {-1, 0, "Obstacle_1"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        ObstacleView& obstacle = factory.InstantiateObstacle(test.type);
        // The three casts are compared for equality and not just for success, so type 3 must be an
        // ObstacleView_3 and must also not be one of the other two.
        EXPECT_EQ(dynamic_cast<ObstacleView_3*>(&obstacle) != nullptr, test.kind == 3);
        EXPECT_EQ(dynamic_cast<ObstacleView_7*>(&obstacle) != nullptr, test.kind == 7);
        EXPECT_EQ(dynamic_cast<ObstacleView_0*>(&obstacle) != nullptr, test.kind == 0);
        EXPECT_EQ(obstacle.name(), test.name);
        EXPECT_EQ(obstacle.transform().parent(), &level.ObstacleContainer());
    }
    // Four of the six cases end in kind 0: type 0 itself and the types 9, 8 and -1 that fall back
    // to it.
    EXPECT_EQ(factory.FactoryOf<ObstacleView_0>().Instances().size(), 4u);
    factory.Clear();
    EXPECT_TRUE(factory.FactoryOf<ObstacleView_0>().Instances().empty());
}

TEST_F(ObjectsFactoryTest, MobsAndRotatingCirclesGoToTheirContainersAndSharedLists) {
    RotatingCircleView& circle = factory.Instantiate<RotatingCircleView>(12.0f);
    MobView& onRoad = factory.Instantiate<MobView>();
    // This mob is made inside the rotating circle, so its parent differs from that of the first
    // mob, yet both must be in the one mobs list in the order they were made.
    MobView& onCircle = factory.Instantiate<MobView>(&circle.MobsContainer());
    EXPECT_EQ(rotatingCircles, std::vector<RotatingCircleView*>{&circle});
    EXPECT_EQ(circle.transform().parent(), &level.ObstacleContainer());
    EXPECT_EQ(mobs, (std::vector<MobView*>{&onRoad, &onCircle}));
    EXPECT_EQ(onRoad.transform().parent(), &level.MobsContainer());
    EXPECT_EQ(onCircle.transform().parent(), &circle.MobsContainer());
    factory.Clear();
    EXPECT_TRUE(mobs.empty() && rotatingCircles.empty());
}

// Each misuse must throw a TavixException whose text contains the given fragment, so the rest of
// the message can change freely.
TEST_F(ObjectsFactoryTest, MisuseThrowsNamingWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
    };
    const Case cases[] = {
        {"a class registered twice",
         [&] { factory.RegisterFactory<GemView>(*engine.Templates().Get("GemView").GetComponent<GemView>(), nullptr, "Gem"); },
         "GemView has a factory already"},
        {"an obstacle kind out of range",
         [&] {
             // 8 is the first kind past the end of the range, which runs from 0 to 7.
             factory.RegisterObstacleFactory<ObstacleView_2>(
                 8, *engine.Templates().Get("ObstacleView_2").GetComponent<ObstacleView_2>());
         },
         "outside 0 to 7"},
        {"an obstacle kind registered twice",
         [&] {
             // Kind 1 is in range but already has its view from the factory's own setup, so here
             // the duplicate is refused and not the number.
             factory.RegisterObstacleFactory<ObstacleView_2>(
                 1, *engine.Templates().Get("ObstacleView_2").GetComponent<ObstacleView_2>());
         },
         "obstacle kind 1 has a view already"},
        {"a class without a factory", [&] { factory.Instantiate<UnregisteredView>(); }, "no factory for UnregisteredView"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        try {
            test.act();
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "went on";
        } catch (const Tavix::TavixException& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
    // The refused calls must leave the factory loaded.
    EXPECT_TRUE(factory.IsLoaded());
}

class ObjectsFactoryInGameTest : public TestSupport::GameStartFixture {};

TEST_F(ObjectsFactoryInGameTest, TheGameplayContextMakesItWithTheLevelAndTheSharedLists) {
    StartGame();
    // The context pointer is tested first because it can be null in the frames before the scene
    // has made its context.
    RunUntil([&] { return scenes->Context() && scenes->Context()->IsInitialized(); });
    auto& container = scenes->Context()->Container();
    auto& factory = container.GetInstance<ObjectsFactory>();
    EXPECT_TRUE(factory.IsLoaded());

    GemView& gem = factory.Instantiate<GemView>(3.0f);
    LavaColliderView& cell = factory.Instantiate<LavaColliderView>();
    // The list is fetched from the container, not from the factory. Finding exactly this gem in it
    // shows that both hold the same list and that it was empty before.
    EXPECT_EQ(container.GetInstance<std::vector<GemView*>>(), std::vector<GemView*>{&gem});
    EXPECT_EQ(container.GetInstance<std::vector<LavaColliderView*>>(), std::vector<LavaColliderView*>{&cell});
    EXPECT_EQ(gem.transform().parent(), &container.GetInstance<LevelView>().GemsContainer());
    EXPECT_EQ(gem.transform().parent()->gameObject().name(), "Gems");
    factory.Clear();
    EXPECT_TRUE(container.GetInstance<std::vector<GemView*>>().empty());
    EXPECT_EQ(scenes->Failure(), std::nullopt);
}

} // namespace

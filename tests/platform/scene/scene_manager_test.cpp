/*
 * Drives a SceneManager by hand through StartPending, Update, LateUpdate and EndOfFrame, and
 * checks the exact order of engine calls while objects are destroyed, moved, disabled or added,
 * and while scenes load and unload. Recording components log their calls, and Take() returns and
 * empties that log. Destroy, loads and unloads are only requests until EndOfFrame carries them
 * out, so a test has to call it before it looks for their effects. Handlers set with On() run
 * inside a call and make changes in the middle of a walk.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "support/log_recorder.h"
#include "support/scene_fixture.h"

namespace {

using Platform::EngineCall;
using Platform::GameObject;
using Platform::LoadSceneMode;
using Platform::ObjectRef;
using TestSupport::RecordingComponent;
using Calls = std::vector<std::string>;

class SceneManagerTest : public TestSupport::SceneTest {
protected:
    /// Runs `action` the first time `component` gets `call`.
    static void Once(RecordingComponent& component, EngineCall call, std::function<void()> action) {
        // The flag lives in the handler itself, hence `mutable`. It is set before the action runs,
        // so an action that throws or leads back here is still not repeated.
        component.On(call) = [action = std::move(action), done = false](RecordingComponent&) mutable {
            if (done) return;
            done = true;
            action();
        };
    }
};

// One change made in the middle of an Update walk, with the calls expected in that frame and in
// the next.
struct WalkCase {
    const char* what;
    // Runs during B's Update; A, B and C are started and enabled in that order.
    std::function<void(SceneManagerTest&, RecordingComponent& a, RecordingComponent& b, RecordingComponent& c)> act;
    Calls frame;     // Update and EndOfFrame of the frame it happens in
    Calls nextFrame; // StartPending and Update of the frame after
};

// Destroy and DestroyImmediate both keep a later sibling from its update; they differ in when the
// object ends. B's OnDisable comes before C.Update when B destroys itself immediately, but after
// it when B's component is only marked, since EndOfFrame does the work. An added component wakes
// at once but gets no Update until StartPending has started it in the next frame.
const WalkCase WalkCases[] = {
    {"Destroy a later sibling",
     [](auto&, auto&, auto&, auto& c) { Platform::Destroy(c.gameObject()); },
     {"A.Update", "B.Update", "C.OnDisable", "C.OnDestroy"},
     {"A.Update", "B.Update"}},
    {"DestroyImmediate a later sibling",
     [](auto&, auto&, auto&, auto& c) { Platform::DestroyImmediate(c.gameObject()); },
     {"A.Update", "B.Update", "C.OnDisable", "C.OnDestroy"},
     {"A.Update", "B.Update"}},
    {"DestroyImmediate itself",
     [](auto&, auto&, auto& b, auto&) { Platform::DestroyImmediate(b.gameObject()); },
     {"A.Update", "B.Update", "B.OnDisable", "B.OnDestroy", "C.Update"},
     {"A.Update", "C.Update"}},
    {"Destroy its own component",
     [](auto&, auto&, auto& b, auto&) { Platform::Destroy(b); },
     {"A.Update", "B.Update", "C.Update", "B.OnDisable", "B.OnDestroy"},
     {"A.Update", "C.Update"}},
    {"disable an earlier sibling",
     [](auto&, auto& a, auto&, auto&) { a.SetEnabled(false); },
     {"A.Update", "B.Update", "A.OnDisable", "C.Update"},
     {"B.Update", "C.Update"}},
    {"disable a later sibling",
     [](auto&, auto&, auto&, auto& c) { c.SetEnabled(false); },
     {"A.Update", "B.Update", "C.OnDisable"},
     {"A.Update", "B.Update"}},
    {"re-enable an earlier sibling, which moves to the end",
     [](auto&, auto& a, auto&, auto&) {
         // Enabling again puts A at the end of the update order, but the running walk does not
         // reach it a second time. It updates last from the next frame on.
         a.gameObject().SetActive(false);
         a.gameObject().SetActive(true);
     },
     {"A.Update", "B.Update", "A.OnDisable", "A.OnEnable", "C.Update"},
     {"B.Update", "C.Update", "A.Update"}},
    {"add a component",
     [](auto& test, auto&, auto&, auto&) { test.Record(test.scene.CreateGameObject("D")); },
     {"A.Update", "B.Update", "D.Awake", "D.OnEnable", "C.Update"},
     {"D.Start", "A.Update", "B.Update", "C.Update", "D.Update"}},
};

TEST_F(SceneManagerTest, WalksTolerateChangesMadeDuringThem) {
    for (const WalkCase& walk : WalkCases) {
        SCOPED_TRACE(walk.what);
        // The cases share one scene, so the roots of the case before are removed. Going from the
        // last index down keeps the remaining indices valid as roots disappear.
        for (int i = scene.rootCount() - 1; i >= 0; --i) Platform::DestroyImmediate(scene.GetRoot(i));
        auto& a = Record(scene.CreateGameObject("A"));
        auto& b = Record(scene.CreateGameObject("B"));
        auto& c = Record(scene.CreateGameObject("C"));
        // Starts A, B and C, then drops their Awake, OnEnable and Start calls, so that the log
        // holds only the frame under test.
        manager.StartPending();
        Take();

        // Captures by reference are enough here, because the action runs during the Update below,
        // while the loop's variables still exist.
        Once(b, EngineCall::Update, [&, this] { walk.act(*this, a, b, c); });
        manager.Update();
        manager.EndOfFrame();
        EXPECT_EQ(Take(), walk.frame);
        manager.StartPending();
        manager.Update();
        EXPECT_EQ(Take(), walk.nextFrame);
    }
}

TEST_F(SceneManagerTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheSubtree) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    GameObject& asleep = parent.CreateChild("Asleep");
    asleep.SetActive(false);
    Record(parent);
    Record(child);
    Record(asleep);
    RunFrame();
    Take();
    ObjectRef<GameObject> parentRef = parent;
    ObjectRef<Platform::Transform> childTransform = child.transform();

    Platform::Destroy(parent);
    // Asking twice must not give the objects a second round of OnDisable and OnDestroy.
    Platform::Destroy(parent);
    manager.Update();
    manager.LateUpdate();
    EXPECT_EQ(Take(), Calls{}) << "a destroyed object gets no more per-frame calls";
    // Until EndOfFrame the object still exists, and references to it stay valid although it gets
    // no more updates.
    EXPECT_TRUE(parentRef);
    manager.EndOfFrame();
    // The whole subtree is disabled before the first object in it is destroyed, so an OnDisable
    // handler still finds its parents and children.
    EXPECT_EQ(Take(), (Calls{"Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"}))
        << "the object that never woke gets no OnDestroy";
    EXPECT_FALSE(parentRef);
    // Destroying the parent also clears references to a child's transform. Dereferencing one then
    // throws instead of reaching freed memory.
    EXPECT_TRUE(childTransform == nullptr);
    EXPECT_THROW(*childTransform, std::logic_error);
    EXPECT_EQ(scene.rootCount(), 0);
}

TEST_F(SceneManagerTest, AChildMovedOutOfADestroyedObjectLivesOn) {
    GameObject& doomed = scene.CreateGameObject("Doomed");
    GameObject& rescued = doomed.CreateChild("Rescued");
    GameObject& leftBehind = doomed.CreateChild("LeftBehind");
    Record(rescued);
    Record(leftBehind);
    manager.StartPending();
    Take();
    Platform::Destroy(doomed);
    manager.Update();
    EXPECT_EQ(Take(), Calls{});

    // Becoming a root before EndOfFrame takes the object out of the doomed subtree, and its
    // updates resume in the same frame. LeftBehind stays below and is destroyed with the parent.
    rescued.transform().SetParent(nullptr);
    manager.Update();
    manager.EndOfFrame();
    EXPECT_EQ(Take(), (Calls{"Rescued.Update", "LeftBehind.OnDisable", "LeftBehind.OnDestroy"}));
    manager.Update();
    EXPECT_EQ(Take(), Calls{"Rescued.Update"});
}

TEST_F(SceneManagerTest, ACallThatThrowsIsLoggedAndTheWalkGoesOn) {
    TestSupport::LogRecorder log;
    GameObject& thrower = scene.CreateGameObject("Thrower");
    // Inactive while the handlers are set; otherwise Awake would have run inside Record, before
    // there was a handler to throw from it.
    thrower.SetActive(false);
    auto& first = Record(thrower);
    first.On(EngineCall::Update) = [](RecordingComponent&) { throw std::runtime_error("boom"); };
    // Throws an int so that the handling of exceptions not derived from std::exception is covered
    // too.
    first.On(EngineCall::Awake) = [](RecordingComponent&) { throw 42; };
    thrower.SetActive(true);
    Record(scene.CreateGameObject("Next"));
    manager.StartPending();
    manager.Update();
    // A throwing call is still recorded, and its component goes on to get OnEnable, Start and
    // Update. A failed Awake does not switch it off.
    EXPECT_EQ(Take(), (Calls{"Thrower.Awake", "Thrower.OnEnable", "Next.Awake", "Next.OnEnable", "Thrower.Start",
                             "Next.Start", "Thrower.Update", "Next.Update"}));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "Exception in Awake of TestSupport::RecordingComponent on object 'Thrower': an "
                               "exception that is not a std::exception");
    EXPECT_EQ(log.Errors()[1], "Exception in Update of TestSupport::RecordingComponent on object 'Thrower': boom");
}

TEST_F(SceneManagerTest, CallsDuringDestructionCannotRevive) {
    TestSupport::LogRecorder log;
    GameObject& object = scene.CreateGameObject("Object");
    auto& recorder = Record(object);
    Take();
    // Tries to revive the object in three ways during its destruction. SetActive and SetEnabled
    // have no effect and log nothing. CreateChild throws before Record is reached, which accounts
    // for the single error.
    recorder.On(EngineCall::OnDisable) = [&](RecordingComponent& self) {
        self.gameObject().SetActive(true);
        self.SetEnabled(true);
        Record(self.gameObject().CreateChild("Late"));
    };
    Platform::DestroyImmediate(object);
    EXPECT_EQ(Take(), (Calls{"Object.OnDisable", "Object.OnDestroy"}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("CreateChild on 'Object': the object is destroyed or being destroyed"),
              std::string::npos);
}

struct HiddenUpdate : Platform::Cloneable<HiddenUpdate> {
    int updates = 0;

protected:
    // Protected on purpose: the manager must find and call an override that outside code couldn't
    // call by name.
    void Update() override { ++updates; }
};
// Has no Update of its own; the one it inherits must be called just the same.
struct InheritedUpdate : Platform::Cloneable<InheritedUpdate, HiddenUpdate> {};
struct NoUpdate : Platform::Cloneable<NoUpdate> {};

TEST_F(SceneManagerTest, EveryOverrideIsCalledWhateverItsAccess) {
    GameObject& object = scene.CreateGameObject("Object");
    auto& hidden = object.AddComponent<HiddenUpdate>();
    auto& inherited = object.AddComponent<InheritedUpdate>();
    object.AddComponent<NoUpdate>();
    RunFrame();
    EXPECT_EQ(hidden.updates, 1);
    EXPECT_EQ(inherited.updates, 1);
}

class SceneLoadingTest : public SceneManagerTest {
protected:
    // Registers "Menu" with build index 0 and "Level" with 1; the tests below rely on these
    // numbers. Each scene builds three roots whose recorders carry the scene's name, such as
    // "Level/First".
    SceneLoadingTest() {
        for (const char* name : {"Menu", "Level"}) {
            manager.RegisterScene(name, static_cast<int>(builtScenes++), [this, name](Platform::Scene& built) {
                for (const char* root : {"First", "Second", "Third"})
                    Record(built.CreateGameObject(root), std::string(name) + "/" + root);
            });
        }
    }
    static std::vector<std::string> RootNames(const Platform::Scene& scene) {
        std::vector<std::string> names;
        for (const GameObject* root : scene.GetRootGameObjects()) names.push_back(root->name());
        return names;
    }
    std::size_t builtScenes = 0;
};

TEST_F(SceneLoadingTest, AdditiveLoadCompletesOnALaterFrameWithRootsInOrder) {
    auto operation = manager.LoadSceneAsync("Level", LoadSceneMode::Additive);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(operation->progress(), 0.0f);
    // The scene can be found as soon as it is requested, so being found does not mean being
    // loaded; isLoaded() tells the two apart.
    ASSERT_NE(manager.GetSceneByName("Level"), nullptr);
    EXPECT_FALSE(manager.GetSceneByName("Level")->isLoaded());
    manager.StartPending();
    manager.Update();
    EXPECT_FALSE(operation->isDone());

    manager.EndOfFrame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(operation->error(), "");
    Platform::Scene& level = *manager.GetSceneByBuildIndex(1);
    EXPECT_TRUE(level.isLoaded());
    EXPECT_EQ(RootNames(level), (std::vector<std::string>{"First", "Second", "Third"}));
    // A position among the loaded scenes, not a build index: the test's own scene is at 0 and the
    // new one follows. The two numbers merely agree here.
    EXPECT_EQ(&manager.GetSceneAt(1), &level);
    EXPECT_EQ(manager.sceneCount(), 2);
    EXPECT_EQ(manager.GetActiveScene(), &scene) << "an additive load keeps the active scene";
    // The roots wake one after another, each getting Awake and OnEnable before the next. Start is
    // left to the next StartPending.
    EXPECT_EQ(Take(), (Calls{"Level/First.Awake", "Level/First.OnEnable", "Level/Second.Awake", "Level/Second.OnEnable",
                             "Level/Third.Awake", "Level/Third.OnEnable"}));
    manager.StartPending();
    EXPECT_EQ(Take(), (Calls{"Level/First.Start", "Level/Second.Start", "Level/Third.Start"}));
}

TEST_F(SceneLoadingTest, UnloadDestroysTheSceneObjectsOnALaterFrame) {
    manager.LoadSceneAsync(1, LoadSceneMode::Additive);
    manager.EndOfFrame();
    Take();
    ObjectRef<GameObject> first = manager.GetSceneByName("Level")->GetRoot(0);

    auto operation = manager.UnloadSceneAsync("Level");
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(first);
    manager.EndOfFrame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(first);
    EXPECT_EQ(manager.GetSceneByName("Level"), nullptr);
    EXPECT_EQ(manager.sceneCount(), 1);
    // Unloading finishes one root before it turns to the next, whereas objects within one subtree
    // are all disabled before any is destroyed.
    EXPECT_EQ(Take(), (Calls{"Level/First.OnDisable", "Level/First.OnDestroy", "Level/Second.OnDisable",
                             "Level/Second.OnDestroy", "Level/Third.OnDisable", "Level/Third.OnDestroy"}));
    // The scene is already gone, and unloading an unknown name is an error rather than a call
    // without effect.
    EXPECT_THROW(manager.UnloadSceneAsync("Level"), std::invalid_argument);
}

TEST_F(SceneLoadingTest, SingleLoadReplacesTheLoadedScenesButKeepsPersistentObjects) {
    GameObject& runner = scene.CreateGameObject("Runner");
    manager.DontDestroyOnLoad(runner);
    GameObject& doomed = scene.CreateGameObject("Doomed");
    ObjectRef<GameObject> doomedRef = doomed;
    // Recording starts after the valid call above, so the one warning comes from the call below,
    // which passes a child and not a root.
    TestSupport::LogRecorder log;
    manager.DontDestroyOnLoad(doomed.CreateChild("Child"));
    EXPECT_EQ(log.Warnings().size(), 1u);

    // Without a mode the load replaces the loaded scenes: the test's scene goes away with Doomed
    // in it, while Runner has already moved to the persistent scene, which sceneCount() leaves
    // out.
    manager.LoadSceneAsync("Menu");
    manager.EndOfFrame();
    EXPECT_EQ(manager.sceneCount(), 1);
    EXPECT_EQ(manager.GetActiveScene(), manager.GetSceneByName("Menu"));
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(&runner.scene(), &manager.persistentScene());
    EXPECT_TRUE(runner.activeInHierarchy());
}

TEST_F(SceneLoadingTest, RequestsMadeWhileCompletingWaitForTheNextFrame) {
    std::shared_ptr<Platform::SceneOperation> chained;
    manager.RegisterScene("Chain", 2, [&](Platform::Scene& built) {
        auto& recorder = Record(built.CreateGameObject("Loader"));
        // Awake runs while EndOfFrame is completing "Chain", so this request arrives in the middle
        // of that work. It must wait for the next EndOfFrame, or scenes that load each other could
        // keep one frame from ending.
        recorder.On(EngineCall::Awake) = [&](RecordingComponent&) {
            chained = manager.LoadSceneAsync("Menu", LoadSceneMode::Additive);
        };
    });
    manager.LoadSceneAsync("Chain", LoadSceneMode::Additive);
    manager.EndOfFrame();
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->isDone());
    manager.EndOfFrame();
    EXPECT_TRUE(chained->isDone());
}

TEST_F(SceneLoadingTest, FailuresAreReported) {
    // In order: an unknown name, an unknown index, a name already taken, an index already taken by
    // "Menu", and a scene that can't be unloaded. These throw at the call itself and don't wait
    // for EndOfFrame.
    EXPECT_THROW(manager.LoadSceneAsync("Nowhere"), std::invalid_argument);
    EXPECT_THROW(manager.LoadSceneAsync(7), std::invalid_argument);
    EXPECT_THROW(manager.RegisterScene("Menu", 9, {}), std::invalid_argument);
    EXPECT_THROW(manager.RegisterScene("Other", 0, {}), std::invalid_argument);
    EXPECT_THROW(manager.UnloadSceneAsync(manager.persistentScene()), std::invalid_argument);

    TestSupport::LogRecorder log;
    manager.RegisterScene("Broken", 5, [&](Platform::Scene& built) {
        Record(built.CreateGameObject("Partial"));
        // Throws after one object is built. That object is kept and wakes with the scene, as the
        // recorded calls below show.
        throw std::runtime_error("missing asset");
    });
    auto operation = manager.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    manager.EndOfFrame();
    // A failed build still completes the operation, so code waiting for it goes on; error() is
    // what tells failure from success.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->error(), "Building scene 'Broken' failed: missing asset");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Take(), (Calls{"Partial.Awake", "Partial.OnEnable"}));
}

} // namespace

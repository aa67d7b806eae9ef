/*
 * Drives contexts through whole frames and compares what their controllers write to the fixture's
 * journal with the exact entries expected. A typical test adds a context with one recorder, runs
 * Frame() so that it starts, empties the journal with Take(), and only then does the step under
 * test, so start-up entries stay out of the result. Two parameter tables cover the frame-time
 * clamp and the conditions that stop ticks. The later fixtures link contexts into a tree, by hand
 * or through a scene load, and check who hears a cross-context event and who is released.
 */
#include "framework/core/context_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "support/allocation_counter.h"
#include "support/context_fixture.h"
#include "support/recording_controller.h"

namespace {

using Tavix::TavixException;
using Tavix::Essence::ApplicationHost;
using Tavix::Essence::ContextBase;
using Tavix::Essence::Controller;
using Tavix::Essence::TavixEvent;
using TestSupport::TestContext;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Entries = std::vector<std::string>;
using Recorder = TestSupport::RecordingController<>;

// Stays inside the context that dispatches it, while Cross, marked by CrossContext(), goes to the
// whole tree of linked contexts.
const TavixEvent<> ContextPing;
const TavixEvent<int> Cross = TavixEvent<int>().CrossContext();

// Serves both as a component to be found in a hierarchy and as the prefab that a bound factory
// copies.
struct Marker : Platform::Cloneable<Marker> {};
// Not added to any object here, so a search of the hierarchy for it has to fail.
struct Missing : Platform::Cloneable<Missing> {};
// Not a controller: it is bound as a settings asset, as a type that singleton creation must pass
// over, and as the element type of an empty list.
struct Tuning {
    float speed = 1;
};

// Bound with Bind() instead of BindController(), to show that singleton creation goes by the type
// and not by the call that bound it.
class Plain : public Controller<> {
    TAVIX_BASE(Plain, Controller<>)
};

class ContextBaseTest : public TestSupport::ContextTest {
protected:
    /// A context with one recorder, labelled like the context's object, that listens to both
    /// events.
    TestContext& AddRecordedContext(std::string name, Platform::GameObject* on = nullptr) {
        // With an object given, name only labels the recorder, so callers pass the object's own
        // name to keep the two equal.
        TestContext& context = on != nullptr ? AddContextOn(*on) : AddContext(name);
        // The init capture copies the current function before the assignment replaces it, so
        // bindings already set up for the context still run, ahead of the recorder's.
        context.installBindings = [this, inner = context.installBindings](TestContext& c) {
            inner(c);
            // AsMultiply allows further recorders in the same context, as the quit test needs for
            // its Child.
            c.Bind<Recorder>().AsMultiply();
        };
        // The name is captured by value because this runs when the context starts, after this
        // method has returned.
        context.onInitialized = [name](TestContext& c) {
            Recorder& recorder = c.RootController()->CreateController<Recorder>(name);
            recorder.Listen(ContextPing, "Ping");
            recorder.Listen(Cross, "Cross");
        };
        return context;
    }
    // Valid only once the context has started, because child 0 is the recorder made in
    // onInitialized. The static_cast does not check the type, so nothing else may be created under
    // the root before it.
    static Recorder& RecorderOf(ContextBase& context) {
        return static_cast<Recorder&>(context.RootController()->ChildAt(0));
    }
    // Empties the whole journal but returns only entries containing "Update". That lets
    // OnFixedUpdate through beside OnUpdate and OnLateUpdate, so a caller that does not want it
    // must erase it.
    Entries TakeUpdates() {
        Entries entries = journal.Take();
        std::erase_if(entries, [](const std::string& entry) { return entry.find("Update") == std::string::npos; });
        return entries;
    }
};

// One row: the maximum that is set, the value read back afterwards, the frame length in seconds,
// and the ticks that frame must cause.
struct DeltaCase {
    const char* what;
    float maxDeltaTime;
    float stored;
    double frame;
    Entries ticks;
};

// A tick gets the smaller of the frame time and the stored maximum: 0.2 against 0.05 gives 0.05,
// while 0.016 passes unchanged. The maximum itself is held between 0 and 1, so 3 is stored as 1
// and -1 as 0. With 0 the ticks still come, carrying a delta of 0. NaN leaves the earlier 0.05 in
// place.
const DeltaCase DeltaCases[] = {
    {"a long frame is clamped", ContextBase::DefaultMaxDeltaTime, 0.05f, 0.2,
     {"C.OnUpdate(0.05)", "C.OnLateUpdate(0.05)"}},
    {"a short frame passes", ContextBase::DefaultMaxDeltaTime, 0.05f, 0.016,
     {"C.OnUpdate(0.016)", "C.OnLateUpdate(0.016)"}},
    {"the clamp is at most 1 s", 3, 1, 0.2, {"C.OnUpdate(0.2)", "C.OnLateUpdate(0.2)"}},
    {"the clamp is at least 0", -1, 0, 0.016, {"C.OnUpdate(0)", "C.OnLateUpdate(0)"}},
    {"NaN is refused", std::numeric_limits<float>::quiet_NaN(), 0.05f, 0.2,
     {"C.OnUpdate(0.05)", "C.OnLateUpdate(0.05)"}},
};

class DeltaTimeTest : public ContextBaseTest, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(DeltaTimeTest, ControllersGetTheClampedFrameTime) {
    const DeltaCase& delta = GetParam();
    TestContext& context = AddRecordedContext("C");
    // Starts the context, so that the recorder exists before the maximum is changed.
    Frame();

    context.SetMaxDeltaTime(delta.maxDeltaTime);
    journal.Take();
    Frame(delta.frame);

    EXPECT_EQ(context.MaxDeltaTime(), delta.stored) << delta.what;
    Entries updates = TakeUpdates();
    // Fixed steps carry no delta and are not listed in the rows, so they are dropped before the
    // comparison.
    std::erase(updates, "C.OnFixedUpdate");
    EXPECT_EQ(updates, delta.ticks) << delta.what;
}

// With an empty prefix the test names carry only the row's index, which is why each expectation
// prints what.
INSTANTIATE_TEST_SUITE_P(, DeltaTimeTest, ::testing::ValuesIn(DeltaCases));

struct TickCase {
    const char* what;
    std::function<void(TestContext&, Platform::MainLoop&)> act;
    bool ticks;
};

// Loss of focus stops ticks on a device but not in the editor, so the last row changes the host
// before it takes the focus away. Pausing must be fully undone by resuming.
const TickCase TickCases[] = {
    {"disabled", [](auto& context, auto&) { context.IsEnabled = false; }, false},
    {"paused", [](auto&, auto& loop) { loop.SetPaused(true); }, false},
    {"paused and resumed",
     [](auto&, auto& loop) {
         loop.SetPaused(true);
         loop.SetPaused(false);
     },
     true},
    {"unfocused on a device", [](auto&, auto& loop) { loop.SetFocus(false); }, false},
    {"unfocused in the editor",
     [](auto& context, auto& loop) {
         context.SetHost(ApplicationHost::Editor);
         loop.SetFocus(false);
     },
     true},
};

class TickSuppressionTest : public ContextBaseTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickSuppressionTest, SuppressesTicksButNeverEvents) {
    const TickCase& tick = GetParam();
    TestContext& context = AddRecordedContext("C");
    Frame();
    tick.act(context, loop);
    // Drops the entries of the first frame and whatever act itself caused.
    journal.Take();

    Frame();
    // Sent after the frame, so that its entry is the last one. With ticks stopped it is also the
    // only one, which is why more than one entry means that ticks ran.
    context.RootController()->DispatchEvent(ContextPing);

    const Entries entries = journal.Take();
    EXPECT_EQ(entries.size() > 1, tick.ticks) << tick.what;
    EXPECT_EQ(entries.back(), "C.Ping") << tick.what;
}

INSTANTIATE_TEST_SUITE_P(, TickSuppressionTest, ::testing::ValuesIn(TickCases));

// Writes to the journal when constructed, which shows at what point of the start-up a NonLazy
// binding is built.
struct Eager {
    explicit Eager(TestSupport::ControllerJournal& journal) { journal.entries.push_back("Eager made"); }
};

TEST_F(ContextBaseTest, StartUpRunsInOrderAndOnlyOnce) {
    auto tuning = std::make_shared<Tuning>();
    Platform::GameObject& object = scene.CreateGameObject("Gameplay");
    Marker& marker = object.AddComponent<Marker>();
    TestContext& context = AddContextOn(object, [this](TestContext& c) {
        // HasBinding is asked before this function binds anything, so a 1 in the entry proves that
        // settings assets and scene components were bound earlier.
        journal.entries.push_back("InstallBindings: settings " + std::to_string(c.Container().HasBinding<Tuning>()) +
                                  ", components " + std::to_string(c.Container().HasBinding<Marker>()));
        c.Bind<Eager>().NonLazy();
        c.BindController<TestSupport::RecordingController<1>>();
    });
    // Leaves the start to the explicit Initialize() below, so the settings and the component can
    // be added first and an exception would reach the test directly.
    context.initializeOnStart = false;
    context.AddSettingsAsset(tuning);
    context.AddSceneComponent(marker);
    context.onInitialized = [this](TestContext& c) {
        journal.entries.push_back("OnInitialized");
        c.CreateSingletonControllers();
    };
    context.Initialized.AddListener([this, &context] {
        // Records that IsInitialized() is still false while these listeners run; it turns true
        // only after them.
        journal.entries.push_back("Initialized, initialized " + std::to_string(context.IsInitialized()));
    });

    context.Initialize();

    EXPECT_THAT(journal.Take(), ElementsAre("InstallBindings: settings 1, components 1", "Eager made", "OnInitialized",
                                            "R1.OnInitialized", "R1.OnEnabled", "R1.Initialized",
                                            "Initialized, initialized 0"));
    EXPECT_TRUE(context.IsInitialized());
    // Equal addresses show that the container hands out the asset itself and not a copy.
    EXPECT_EQ(&context.Container().GetInstance<Tuning>(), tuning.get());

    // The second call must throw before it does any work: the journal stays empty, the flag stays
    // true and the root keeps its single child.
    try {
        context.Initialize();
        FAIL() << "a second Initialize succeeded";
    } catch (const TavixException& error) {
        EXPECT_STREQ(error.what(), "Context already initialized!");
    }
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_TRUE(context.IsInitialized());
    EXPECT_EQ(context.RootController()->ChildCount(), 1u);
}

TEST_F(ContextBaseTest, FailedStartUpLeavesTheContextNotInitialized) {
    // The lookup fails while bindings are being installed, and the exception must pass through
    // Initialize() to the caller and leave the context uninitialized.
    TestContext& context = AddContext("Broken", [](TestContext& c) { c.BindFromHierarchy<Missing>(); });
    context.initializeOnStart = false;

    try {
        context.Initialize();
        FAIL() << "Initialize succeeded without the component";
    } catch (const TavixException& error) {
        EXPECT_STREQ(error.what(), "Can't find component Missing in hierarchy.");
    }
    EXPECT_FALSE(context.IsInitialized());
}

// Of the five bindings three become children: the per-request recorder and the plain struct are
// passed over. The result 2, Plain, 1 follows the order of binding, not the numbers.
TEST_F(ContextBaseTest, CreatesSingletonControllersInBindingOrder) {
    TestContext& context = AddContext("Gameplay", [](TestContext& c) {
        c.BindController<TestSupport::RecordingController<2>>();
        c.Bind<TestSupport::RecordingController<3>>().AsMultiply();
        c.Bind<Tuning>();
        c.Bind<Plain>();
        c.BindController<TestSupport::RecordingController<1>>();
    });
    context.onInitialized = [](TestContext& c) { c.CreateSingletonControllers(); };
    Frame();

    Controller<>& root = *context.RootController();
    ASSERT_EQ(root.ChildCount(), 3u);
    EXPECT_NE(dynamic_cast<TestSupport::RecordingController<2>*>(&root.ChildAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<Plain*>(&root.ChildAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<TestSupport::RecordingController<1>*>(&root.ChildAt(2)), nullptr);
}

// The list holds the context's own object first and then goes depth first through the children, so
// Deep, under the inactive Hidden, comes before Shown. An inactive object hides neither itself nor
// its descendants from the search.
TEST_F(ContextBaseTest, BindsComponentsFromItsHierarchyInactiveOnesIncluded) {
    Platform::GameObject& object = scene.CreateGameObject("Gameplay");
    Marker& own = object.AddComponent<Marker>();
    Platform::GameObject& hidden = object.CreateChild("Hidden");
    hidden.SetActive(false);
    Marker& hiddenMarker = hidden.CreateChild("Deep").AddComponent<Marker>();
    Marker& shown = object.CreateChild("Shown").AddComponent<Marker>();
    TestContext& context = AddContextOn(object, [](TestContext& c) {
        c.BindListFromHierarchy<Marker>();
        // Makes a request for the list resolve to an empty vector even though no Tuning is bound.
        c.BindEmptyList<Tuning>();
    });
    Frame();

    EXPECT_THAT(context.Container().GetInstance<std::vector<Marker*>>(), ElementsAre(&own, &hiddenMarker, &shown));
    EXPECT_THAT(context.Container().GetInstance<std::vector<Tuning*>>(), IsEmpty());

    // Hidden has no marker of its own, so the single lookup has to go down to Deep.
    TestContext& first = AddContextOn(hidden, [](TestContext& c) { c.BindFromHierarchy<Marker>(); });
    first.initializeOnStart = false;
    first.Initialize();
    EXPECT_EQ(&first.Container().GetInstance<Marker>(), &hiddenMarker);
}

TEST_F(ContextBaseTest, BoundFactoryHandsOutAFreshPooledObjectPerRequest) {
    Platform::GameObject& prefabObject = scene.CreateGameObject("MarkerTemplate");
    Marker& prefab = prefabObject.AddComponent<Marker>();
    Platform::GameObject& placeholder = scene.CreateGameObject("Placeholder");
    Platform::GameObject& object = scene.CreateGameObject("Gameplay");
    // Capturing by reference works because Frame() runs this function while the locals of the test
    // still exist.
    TestContext& context = AddContextOn(object, [&](TestContext& c) {
        c.BindFactory<Marker>(prefab, "Marker", &placeholder.transform());
    });
    Frame();

    Marker& first = context.Container().GetInstance<Marker>();
    Marker& second = context.Container().GetInstance<Marker>();
    EXPECT_NE(&first, &second);
    EXPECT_NE(&first, &prefab);
    EXPECT_EQ(first.gameObject().name(), "Marker");
    EXPECT_EQ(first.gameObject().transform().parent(), &placeholder.transform());

    // Disposing parks the object instead of destroying it, and the next request takes it before
    // making another copy. The second marker was not returned, so it stays out of reach.
    context.Container().GetInstance<Tavix::Essence::Factory<Marker>>().Dispose(first);
    EXPECT_EQ(&context.Container().GetInstance<Marker>(), &first) << "a parked object is handed out again";
}

TEST_F(ContextBaseTest, DestructionDisposesTheTreeOnceAndOnlyOnce) {
    TestContext& context = AddRecordedContext("C");
    int disposals = 0;
    context.onDispose = [&disposals](TestContext&) { ++disposals; };
    Frame();
    journal.Take();

    // Called directly instead of destroying the object, so the context can still be queried
    // afterwards and called a second time. The repeat must not dispose anything again.
    context.OnDestroy();
    context.OnDestroy();

    EXPECT_THAT(journal.Take(), ElementsAre("C.OnDispose"));
    EXPECT_EQ(disposals, 1);
    EXPECT_TRUE(context.IsDestroyed());
    EXPECT_EQ(context.RootController(), nullptr);
    // A further frame shows that the destroyed context is no longer ticked.
    Frame();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(ContextBaseTest, QuitReachesTheWholeTree) {
    TestContext& context = AddRecordedContext("C");
    Frame();
    RecorderOf(context).CreateController<Recorder>("Child");
    journal.Take();

    loop.Quit();

    EXPECT_THAT(journal.Take(), ElementsAre("C.OnApplicationQuit", "Child.OnApplicationQuit"));
}

TEST_F(ContextBaseTest, SequencesOfADestroyedContextNeverResume) {
    TestContext& context = AddRecordedContext("C");
    Frame();
    // The delayed lambda refers to the journal and not to the recorder, because the recorder's
    // context is destroyed before the call could run.
    TestSupport::ControllerJournal& record = journal;
    // When only the controller is disposed, a next-frame call and a delayed event without an
    // argument still run; destroying the context must stop both.
    RecorderOf(context).NextFrameCall([&record] { record.entries.push_back("next frame"); });
    RecorderOf(context).DispatchEventWithDelay(0, ContextPing);
    journal.Take();

    Platform::DestroyImmediate(context.gameObject());
    EXPECT_THAT(journal.Take(), ElementsAre("C.OnDispose"));
    Frame();
    Frame();

    EXPECT_THAT(journal.Take(), IsEmpty());
}

// Does only arithmetic in its callbacks, whereas a recorder would allocate strings and so spoil
// the allocation count.
class Quiet : public Controller<> {
    TAVIX_BASE(Quiet, Controller<>)

public:
    Quiet() { AddListener(ContextPing, [this] { ++heard; }); }
    float elapsed = 0;
    int heard = 0;

protected:
    void OnUpdate(float deltaTime) override { elapsed += deltaTime; }
    void OnLateUpdate(float deltaTime) override { elapsed -= deltaTime; }
    void OnFixedUpdate() override { ++heard; }
};

TEST_F(ContextBaseTest, SteadyFramesAllocateNothing) {
    TestContext& context = AddContext("C", [](TestContext& c) { c.Bind<Quiet>().AsMultiply(); });
    context.onInitialized = [](TestContext& c) {
        Controller<>& parent = c.RootController()->CreateController<Quiet>();
        for (int child = 0; child < 4; ++child) parent.CreateController<Quiet>();
        // The long delays keep both forms of delayed call waiting during the counted frames, so
        // waiting itself is measured too.
        parent.DelayedCall(100, [] {});
        parent.DelayedCall<int>(100, [](const int&) {}, 1);
        // The lambda is a temporary that dies at once while its coroutine lives on, so it must
        // capture nothing.
        parent.StartCoroutine([]() -> Platform::Routine {
            for (;;) co_await Platform::NextFrame{};
        }());
    };
    // Start-up and first-use allocations happen in these frames, before the counter begins.
    for (int frame = 0; frame < 3; ++frame) Frame();

    const TestSupport::AllocationScope allocations;
    for (int frame = 0; frame < 10; ++frame) Frame();
    // The dispatch lies inside the counted scope as well, so sending an event must not allocate
    // either.
    context.RootController()->DispatchEvent(ContextPing);

    EXPECT_EQ(allocations.Count(), 0u);
}

// P has the children C1 (with its child C11) and C2, each with one recorder.
class ContextTreeTest : public ContextBaseTest {
protected:
    void SetUp() override {
        p = &AddRecordedContext("P");
        c1 = &AddRecordedContext("C1");
        c11 = &AddRecordedContext("C11");
        c2 = &AddRecordedContext("C2");
        // All four contexts must have started before a test uses RecorderOf(). The links made next
        // fix the order of events: C1 is added before C2, so its whole branch comes first.
        Frame();
        p->AddChildContext(*c1);
        c1->AddChildContext(*c11);
        p->AddChildContext(*c2);
        journal.Take();
    }

    TestContext* p = nullptr;
    TestContext* c1 = nullptr;
    TestContext* c11 = nullptr;
    TestContext* c2 = nullptr;
};

TEST_F(ContextTreeTest, OrdinaryEventsStayInTheirContext) {
    RecorderOf(*c1).DispatchEvent(ContextPing);

    EXPECT_THAT(journal.Take(), ElementsAre("C1.Ping"));
}

TEST_F(ContextTreeTest, CrossContextEventsGoThroughTheWholeTreeFromTheTop) {
    // Sent from the deepest context, the event still begins at P and then goes depth first: P, C1,
    // C11, C2.
    RecorderOf(*c11).DispatchEvent(Cross, 7);

    EXPECT_THAT(journal.Take(), ElementsAre("P.Cross(7)", "C1.Cross(7)", "C11.Cross(7)", "C2.Cross(7)"));
}

TEST_F(ContextTreeTest, DestroyedChildLeavesTheTreeAndItsChildrenLoseTheirParent) {
    // C11 sits on an object of its own, so it survives and becomes the top of its own tree. Event
    // 1 then reaches only P and C2, and event 2 only C11.
    Platform::DestroyImmediate(c1->gameObject());
    journal.Take();

    RecorderOf(*p).DispatchEvent(Cross, 1);
    RecorderOf(*c11).DispatchEvent(Cross, 2);

    EXPECT_THAT(p->ChildContexts(), ElementsAre(c2));
    EXPECT_EQ(c11->ParentContext(), nullptr);
    EXPECT_THAT(journal.Take(), ElementsAre("P.Cross(1)", "C2.Cross(1)", "C11.Cross(2)"));
}

TEST_F(ContextTreeTest, ContextCannotBecomeItsOwnDescendant) {
    // P is already above C11, so this link would close a cycle, and a search for the top of the
    // tree would find no end.
    EXPECT_THROW(c11->AddChildContext(*p), TavixException);
    EXPECT_THROW(p->AddChildContext(*p), TavixException);
    EXPECT_EQ(p->ParentContext(), nullptr);
}

class SceneAdoptionTest : public ContextBaseTest {
protected:
    void SetUp() override {
        // Nested has no context, so the one on Outer below it is taken, and Inner is passed over
        // because Outer was found first. Empty offers nothing, Inactive is skipped, and Top is
        // taken directly.
        manager.RegisterScene("Level", 1, [this](Platform::Scene& level) {
            Platform::GameObject& nested = level.CreateGameObject("Nested");
            Platform::GameObject& outer = nested.CreateChild("Outer");
            AddRecordedContext("Outer", &outer);
            AddRecordedContext("Inner", &outer.CreateChild("Inner"));
            level.CreateGameObject("Empty");
            Platform::GameObject& inactive = level.CreateGameObject("Inactive");
            inactive.SetActive(false);
            AddRecordedContext("Inactive", &inactive);
            AddRecordedContext("Top", &level.CreateGameObject("Top"));
        });
        parent = &AddRecordedContext("Parent");
        kept = &AddRecordedContext("Kept");
        Frame();
        // A child linked before any load shows that loading appends to the list and that unloading
        // leaves foreign children alone.
        parent->AddChildContext(*kept);
    }

    // Starting the routine is not enough: the frames that follow carry it forward, and four of
    // them suffice for the loads in these tests.
    void Run(Platform::Routine routine) {
        RecorderOf(*parent).StartCoroutine(std::move(routine));
        for (int frame = 0; frame < 4; ++frame) Frame();
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (const ContextBase* child : parent->ChildContexts()) names.push_back(child->name());
        return names;
    }

    TestContext* parent = nullptr;
    TestContext* kept = nullptr;
};

TEST_F(SceneAdoptionTest, LoadingAdoptsTheFirstActiveContextOfEachTopLevelObject) {
    Run(RecorderOf(*parent).LoadSceneAsync("Level"));

    EXPECT_THAT(ChildNames(), ElementsAre("Kept", "Outer", "Top"));
    journal.Take();
    RecorderOf(*parent).DispatchEvent(Cross, 3);
    EXPECT_THAT(journal.Take(), ElementsAre("Parent.Cross(3)", "Kept.Cross(3)", "Outer.Cross(3)", "Top.Cross(3)"));
}

// The load ends only once the adopted contexts have started: an event sent right after it
// reaches their controllers.
TEST_F(SceneAdoptionTest, LoadingEndsOnceTheAdoptedContextsAreInitialised) {
    std::vector<bool> initialisedAtEnd;
    // Takes its context and vector as parameters instead of captures; both outlive the frames in
    // which Run() drives the coroutine.
    auto loadThenLook = [](ContextBase& loading, std::vector<bool>& seen) -> Platform::Routine {
        co_await RecorderOf(loading).LoadSceneAsync("Level");
        // Looks in the same step in which the load ends, before another frame could start a
        // context that was late.
        for (const ContextBase* child : loading.ChildContexts()) seen.push_back(child->IsInitialized());
    };
    Run(loadThenLook(*parent, initialisedAtEnd));

    EXPECT_THAT(initialisedAtEnd, ElementsAre(true, true, true));
}

TEST_F(SceneAdoptionTest, UnloadingReleasesExactlyTheContextsOfThatScene) {
    Run(RecorderOf(*parent).LoadSceneAsync("Level"));
    // Index 0 is Kept, so the adopted contexts follow at 1 and 2.
    ContextBase* outer = parent->ChildContexts()[1];
    ContextBase* top = parent->ChildContexts()[2];

    // The contexts must be released as soon as the routine starts, which is why the checks below
    // come before any frame. The scene itself is looked up only after three more.
    RecorderOf(*parent).StartCoroutine(RecorderOf(*parent).UnloadSceneAsync("Level"));

    EXPECT_EQ(outer->ParentContext(), nullptr);
    EXPECT_EQ(top->ParentContext(), nullptr);
    EXPECT_THAT(ChildNames(), ElementsAre("Kept"));
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(manager.GetSceneByName("Level"), nullptr);
    EXPECT_THAT(ChildNames(), ElementsAre("Kept"));
}

} // namespace

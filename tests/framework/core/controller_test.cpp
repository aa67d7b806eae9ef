/*
 * Checks how controllers in one tree are created, ticked, sent events and disposed, mostly by
 * comparing the recorders' journal with exact lists. A test creates recorders under the context's
 * root, empties the journal, and then runs a frame or dispatches an event. Table-driven suites
 * change the tree in the middle of a walk, let scheduled calls outlive their controller, and
 * provoke creation errors. Ordinary exceptions from callbacks must end up in the log while work
 * goes on, but misuse errors must reach the caller.
 */
#include "framework/core/controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/context_fixture.h"
#include "support/recording_controller.h"

namespace ControllerTestLocal {

using Tavix::TavixException;
using Tavix::Essence::Controller;
using Tavix::Essence::TavixEvent;
using TestSupport::TestContext;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Entries = std::vector<std::string>;
using Recorder = TestSupport::RecordingController<>;

const TavixEvent<> Ping;
const TavixEvent<int> Score;

// Leaves out TAVIX_BASE on purpose. The assertion runs at compile time, so losing this check would
// break the build and not a test.
class Forgetful : public Controller<> {};
static_assert(!Tavix::Dependency::HasRequiredBaseDeclaration<Forgetful>,
              "a controller that does not declare its base cannot be bound");
static_assert(Tavix::Dependency::HasRequiredBaseDeclaration<Recorder>);

// Not a controller, yet bound in the fixtures, so asking for it as one fails because of its type
// and not for want of a binding.
struct Model {};

class ControllerTest : public TestSupport::ContextTest {
protected:
    void SetUp() override {
        context = &AddContext("Context", [](TestContext& c) {
            // AsMultiply is needed because nearly every test creates several recorders in this one
            // context.
            c.Bind<Recorder>().AsMultiply();
            c.Bind<Model>();
        });
        // The context starts in this frame; until then the root is not ready to create children.
        Frame();
    }

    Controller<>& Root() { return *context->RootController(); }
    // Without a parent the recorder goes directly under the root. The label becomes the prefix of
    // its journal entries.
    Recorder& Create(const char* label, Controller<>* parent = nullptr) {
        return (parent != nullptr ? *parent : Root()).CreateController<Recorder>(label);
    }
    /// The journal without the fixed-step and late ticks.
    Entries TakeUpdatesAndEvents() {
        Entries entries = journal.Take();
        std::erase_if(entries, [](const std::string& entry) {
            return entry.find("OnFixedUpdate") != std::string::npos || entry.find("OnLateUpdate") != std::string::npos;
        });
        return entries;
    }

    TestContext* context = nullptr;
};

TEST_F(ControllerTest, TicksGoParentFirstThenChildrenInCreationOrder) {
    Recorder& a = Create("A");
    Create("A1", &a);
    Create("A2", &a);
    Create("B");
    journal.Take();

    // Each kind of tick crosses the whole tree before the next kind begins: fixed, then update,
    // then late. The 0.02 reaches the controllers unchanged because it lies below the default
    // maximum of 0.05.
    Frame(0.02);

    EXPECT_THAT(journal.Take(),
                ElementsAre("A.OnFixedUpdate", "A1.OnFixedUpdate", "A2.OnFixedUpdate", "B.OnFixedUpdate",
                            "A.OnUpdate(0.02)", "A1.OnUpdate(0.02)", "A2.OnUpdate(0.02)", "B.OnUpdate(0.02)",
                            "A.OnLateUpdate(0.02)", "A1.OnLateUpdate(0.02)", "A2.OnLateUpdate(0.02)",
                            "B.OnLateUpdate(0.02)"));
}

TEST_F(ControllerTest, ControllerCreatedUnderAnInitializedParentIsInitializedAtOnce) {
    Recorder& a = Create("A");

    EXPECT_TRUE(a.IsInitialized());
    // All three calls have run by the time CreateController() returns.
    EXPECT_THAT(journal.Take(), ElementsAre("A.OnInitialized", "A.OnEnabled", "A.Initialized"));
}

TEST_F(ControllerTest, ChildrenCreatedInOnInitializedAreInitializedAfterTheirCreator) {
    TestContext& late = AddContext("Late", [](TestContext& c) { c.Bind<Recorder>().AsMultiply(); });
    late.onInitialized = [](TestContext& c) {
        Recorder& parent = c.RootController()->CreateController<Recorder>("P");
        // Runs inside P's own OnInitialized. C is created there but has to wait: its entries come
        // only after P has also been enabled and has reported Initialized.
        parent.then = [&parent](std::string_view call) {
            if (call == "OnInitialized") parent.CreateController<Recorder>("C");
        };
    };
    late.initializeOnStart = false;
    late.Initialize();

    EXPECT_THAT(journal.Take(), ElementsAre("P.OnInitialized", "P.OnEnabled", "P.Initialized", "C.OnInitialized",
                                            "C.OnEnabled", "C.Initialized"));
}

TEST_F(ControllerTest, InactiveControllerAndItsSubtreeGetNeitherTicksNorEvents) {
    Recorder& a = Create("A");
    Recorder& child = Create("A1", &a);
    a.Listen(Ping, "Ping");
    child.Listen(Ping, "Ping");
    journal.Take();

    a.SetActive(false);
    // Repeating the current state does nothing, so only one OnDisabled is written, and likewise
    // one OnEnabled below. A1 gets neither call, because only the state of A itself changes.
    a.SetActive(false);
    Frame();
    Root().DispatchEvent(Ping);
    EXPECT_THAT(journal.Take(), ElementsAre("A.OnDisabled"));

    a.SetActive(true);
    a.SetActive(true);
    Root().DispatchEvent(Ping);
    EXPECT_THAT(journal.Take(), ElementsAre("A.OnEnabled", "A.Ping", "A1.Ping"));
}

TEST_F(ControllerTest, DisposeRunsParentFirstAndTakesListenersSequencesAndChildren) {
    Recorder& parent = Create("P");
    Create("A", &parent);
    Create("B", &parent);
    parent.Listen(Ping, "Ping");
    // The lambda refers to the parent, so disposing the parent must also cancel the call.
    parent.DelayedCall(0.05f, [&parent] { parent.Record("Delayed"); });
    journal.Take();

    parent.Dispose();
    // The second call must leave no entry, or P.OnDispose would appear twice.
    parent.Dispose();
    EXPECT_TRUE(parent.IsDisposed());
    EXPECT_EQ(parent.CoroutineCount(), 0u);
    EXPECT_EQ(Root().ChildCount(), 0u);
    Root().DispatchEvent(Ping);
    // Six frames of 0.05 make 0.3 s, well past the 0.05 s delay, so a surviving call would have
    // shown itself.
    for (int frame = 0; frame < 6; ++frame) Frame(0.05);

    EXPECT_THAT(TakeUpdatesAndEvents(), ElementsAre("P.OnDispose", "A.OnDispose", "B.OnDispose"));
}

TEST_F(ControllerTest, DisposingAControllerNeverAttachedToATreeIsHarmless) {
    // Built without a context and without a label, so disposal must cope with having no tree, and
    // the entry bears the default label R0.
    auto loose = std::make_shared<Recorder>(journal);

    loose->Dispose();

    EXPECT_THAT(journal.Take(), ElementsAre("R0.OnDispose"));
    EXPECT_TRUE(loose->IsDisposed());
}

// Changes made by B while the walk over P's children A, B, C is at B; Q follows P under the root.
struct WalkChange {
    const char* what;
    std::function<void(Recorder& p, Recorder& a, Recorder& b, Recorder& c)> act;
    Entries walk;  // {X} stands for the walk's own entry
};

// The walk goes by position. Removing B or an earlier sibling must not make it jump over C,
// although C moves up a place. Whatever lies ahead when its turn comes is visited, so an appended
// D is reached in the same walk. Whatever is put in front has been passed already, so D at 0, or C
// moved there, is not. A later sibling that was disposed or deactivated is left out, and disposing
// P ends its branch while Q still gets its turn.
const WalkChange WalkChanges[] = {
    {"B disposes itself", [](auto&, auto&, auto& b, auto&) { b.Dispose(); },
     {"P.{X}", "A.{X}", "B.{X}", "B.OnDispose", "C.{X}", "Q.{X}"}},
    {"B leaves its parent", [](auto&, auto&, auto& b, auto&) { b.RemoveFromParent(); },
     {"P.{X}", "A.{X}", "B.{X}", "C.{X}", "Q.{X}"}},
    {"B disposes an earlier sibling", [](auto&, auto& a, auto&, auto&) { a.Dispose(); },
     {"P.{X}", "A.{X}", "B.{X}", "A.OnDispose", "C.{X}", "Q.{X}"}},
    {"B removes an earlier sibling", [](auto& p, auto& a, auto&, auto&) { p.RemoveChild(a); },
     {"P.{X}", "A.{X}", "B.{X}", "C.{X}", "Q.{X}"}},
    {"B disposes a later sibling", [](auto&, auto&, auto&, auto& c) { c.Dispose(); },
     {"P.{X}", "A.{X}", "B.{X}", "C.OnDispose", "Q.{X}"}},
    {"B deactivates a later sibling", [](auto&, auto&, auto&, auto& c) { c.SetActive(false); },
     {"P.{X}", "A.{X}", "B.{X}", "C.OnDisabled", "Q.{X}"}},
    {"B appends a sibling",
     [](auto& p, auto&, auto&, auto&) { p.template CreateController<Recorder>("D").Listen(Ping, "Ping"); },
     {"P.{X}", "A.{X}", "B.{X}", "D.OnInitialized", "D.OnEnabled", "D.Initialized", "C.{X}", "D.{X}", "Q.{X}"}},
    {"B inserts a sibling in front",
     [](auto& p, auto&, auto&, auto&) { p.template CreateControllerAt<Recorder>("D", 0).Listen(Ping, "Ping"); },
     {"P.{X}", "A.{X}", "B.{X}", "D.OnInitialized", "D.OnEnabled", "D.Initialized", "C.{X}", "Q.{X}"}},
    {"B creates a child of its own",
     [](auto&, auto&, auto& b, auto&) { b.template CreateController<Recorder>("B1").Listen(Ping, "Ping"); },
     {"P.{X}", "A.{X}", "B.{X}", "B1.OnInitialized", "B1.OnEnabled", "B1.Initialized", "B1.{X}", "C.{X}", "Q.{X}"}},
    {"B moves C in front of A", [](auto& p, auto&, auto&, auto& c) { p.AddChild(c, 0); },
     {"P.{X}", "A.{X}", "B.{X}", "Q.{X}"}},
    {"B disposes its parent", [](auto& p, auto&, auto&, auto&) { p.Dispose(); },
     {"P.{X}", "A.{X}", "B.{X}", "P.OnDispose", "A.OnDispose", "B.OnDispose", "C.OnDispose", "Q.{X}"}},
};

enum class Walk { Tick, Event };

// Runs each change in both kinds of walk, so ticks and events have to treat changes to the tree
// alike.
class ControllerWalkTest : public ControllerTest,
                           public ::testing::WithParamInterface<std::tuple<Walk, WalkChange>> {};

TEST_P(ControllerWalkTest, ChangesDuringTheWalkSkipNoSibling) {
    const auto& [walk, change] = GetParam();
    // The entry includes the delta, while the hook set on B below receives only the bare name of
    // the call, OnUpdate or Ping.
    const std::string entry = walk == Walk::Tick ? "OnUpdate(0.01)" : "Ping";
    Recorder& p = Create("P");
    Recorder& a = Create("A", &p);
    Recorder& b = Create("B", &p);
    Recorder& c = Create("C", &p);
    Recorder& q = Create("Q");
    // All five listen even in a tick walk, where no Ping is sent. Recorders created by a change
    // register their own listener in the table.
    for (Recorder* recorder : {&p, &a, &b, &c, &q}) recorder->Listen(Ping, "Ping");
    // Runs once; it outlives the test body (the fixture disposes B later).
    b.then = [&change, &p, &a, &b, &c, trigger = walk == Walk::Tick ? "OnUpdate" : "Ping",
              done = std::make_shared<bool>(false)](std::string_view call) {
        // The name is compared first, so other calls do not use up the single run. The exchange
        // returns the old flag and sets it in one step, so the change cannot be repeated by a call
        // that it causes itself.
        if (call != trigger || std::exchange(*done, true)) return;
        change.act(p, a, b, c);
    };
    journal.Take();

    if (walk == Walk::Tick)
        Frame(0.01);
    else
        Root().DispatchEvent(Ping);

    Entries expected;
    // Works on a copy because the row is shared by both kinds of walk. B.{X} becomes
    // B.OnUpdate(0.01) or B.Ping, and lines without the mark, such as B.OnDispose, stay as they
    // are.
    for (std::string line : change.walk) {
        if (const auto at = line.find("{X}"); at != std::string::npos) line.replace(at, 3, entry);
        expected.push_back(line);
    }
    EXPECT_EQ(TakeUpdatesAndEvents(), expected) << change.what;
}

INSTANTIATE_TEST_SUITE_P(, ControllerWalkTest,
                         ::testing::Combine(::testing::Values(Walk::Tick, Walk::Event),
                                            ::testing::ValuesIn(WalkChanges)));

TEST_F(ControllerTest, ExceptionInATickIsLoggedAndTheWalkGoesOn) {
    Recorder& a = Create("A");
    Create("B");
    a.then = [](std::string_view call) {
        // Thrown after the entry has been written, so A.OnUpdate still appears in the journal
        // although the callback failed.
        if (call == "OnUpdate") throw std::runtime_error("boom");
    };
    journal.Take();

    Frame(0.01);

    EXPECT_THAT(TakeUpdatesAndEvents(), ElementsAre("A.OnUpdate(0.01)", "B.OnUpdate(0.01)"));
    EXPECT_THAT(log.Errors(),
                ElementsAre("Exception in OnUpdate of " + Tavix::QualifiedTypeName<Recorder>() + ": boom"));
}

TEST_F(ControllerTest, ExceptionInAListenerIsLoggedAndTheNextListenerStillRuns) {
    Recorder& a = Create("A");
    Recorder& b = Create("B");
    // Registered before the other two, so the failure comes first and both a later listener of the
    // same controller and one of another controller must still run.
    a.AddListener(Ping, [] { throw std::runtime_error("listener failed"); });
    a.Listen(Ping, "Ping");
    b.Listen(Ping, "Ping");
    journal.Take();

    Root().DispatchEvent(Ping);

    EXPECT_THAT(journal.Take(), ElementsAre("A.Ping", "B.Ping"));
    EXPECT_THAT(log.Errors(), ElementsAre("Exception in an event listener of " + Tavix::QualifiedTypeName<Recorder>() +
                                          ": listener failed"));
}

// Asking for a type that is not a controller raises a TavixException. Unlike the runtime_error in
// the test above, it is not logged and swallowed but passes through the dispatch.
TEST_F(ControllerTest, MisuseErrorInAListenerReachesTheDispatcher) {
    Recorder& a = Create("A");
    a.AddListener(Ping, [&a] { a.CreateController(typeid(Model)); });

    EXPECT_THROW(Root().DispatchEvent(Ping), TavixException);
}

TEST_F(ControllerTest, ExceptionInADelayedCallIsLogged) {
    Recorder& a = Create("A");
    a.DelayedCall(0.01f, [] { throw std::runtime_error("late failure"); });
    // Due in the same frame as the failing call and scheduled after it, so it shows that one
    // failure does not hold up the next call.
    a.DelayedCall<int>(0.01f, [&a](const int& value) { a.Record("Later", value); }, 3);
    journal.Take();

    Frame(0.02);

    EXPECT_THAT(TakeUpdatesAndEvents(), ElementsAre("A.OnUpdate(0.02)", "A.Later(3)"));
    EXPECT_THAT(log.Errors(), ElementsAre("Exception in a delayed call of " + Tavix::QualifiedTypeName<Recorder>() +
                                          ": late failure"));
}

// Each schedules on A a call that lands on A itself (or an event that B hears), then A may be
// disposed before it is due.
struct Scheduled {
    const char* what;
    std::function<void(Recorder& a)> schedule;
    const char* heard;
    // True for calls that are not tracked by the controller and therefore still run after its
    // disposal.
    bool heardAfterDisposal;
};

// Only DelayedCall without an argument and DispatchEventWithDelay with one are tracked. The other
// form of each, and both forms of NextFrameCall, survive the disposal of A. Delayed events are
// listened for on B, since A may be gone by then.
const Scheduled ScheduledCalls[] = {
    {"DelayedCall", [](Recorder& a) { a.DelayedCall(0.1f, [&a] { a.Record("Called"); }); }, "A.Called", false},
    {"DelayedCall<T>",
     [](Recorder& a) { a.DelayedCall<int>(0.1f, [&a](const int& v) { a.Record("Called", v); }, 5); }, "A.Called(5)",
     true},
    {"NextFrameCall", [](Recorder& a) { a.NextFrameCall([&a] { a.Record("Called"); }); }, "A.Called", true},
    {"NextFrameCall<T>", [](Recorder& a) { a.NextFrameCall<int>([&a](const int& v) { a.Record("Called", v); }, 5); },
     "A.Called(5)", true},
    {"DispatchEventWithDelay", [](Recorder& a) { a.DispatchEventWithDelay(0.1f, Ping); }, "B.Ping", true},
    {"DispatchEventWithDelay<T>", [](Recorder& a) { a.DispatchEventWithDelay(0.1f, Score, 5); }, "B.Score(5)", false},
};

class ScheduledCallTest : public ControllerTest,
                          public ::testing::WithParamInterface<std::tuple<Scheduled, bool>> {};

TEST_P(ScheduledCallTest, TrackedCallsDieWithTheirControllerUntrackedOnesDoNot) {
    const auto& [scheduled, dispose] = GetParam();
    Recorder& b = Create("B");
    b.Listen(Ping, "Ping");
    b.Listen(Score, "Score");
    Recorder& a = Create("A");
    // Schedules first and disposes afterwards, because the question is what becomes of a call that
    // is already waiting.
    scheduled.schedule(a);
    if (dispose) a.Dispose();
    journal.Take();

    // Four frames of 0.05 make 0.2 s, enough for the 0.1 s delays and for the next-frame calls.
    for (int frame = 0; frame < 4; ++frame) Frame(0.05);

    const Entries entries = TakeUpdatesAndEvents();
    const bool heard = std::find(entries.begin(), entries.end(), scheduled.heard) != entries.end();
    // Without disposal each call must be heard. With it the row decides: a tracked DelayedCall
    // gives false, a NextFrameCall true.
    EXPECT_EQ(heard, !dispose || scheduled.heardAfterDisposal) << scheduled.what;
}

INSTANTIATE_TEST_SUITE_P(, ScheduledCallTest,
                         ::testing::Combine(::testing::ValuesIn(ScheduledCalls), ::testing::Bool()));

TEST_F(ControllerTest, TrackedSequenceLeavesTheTableWhenItEndsOrIsStopped) {
    Recorder& a = Create("A");
    // The owner is passed as a parameter because the lambda is a temporary, and a capture would be
    // gone when the coroutine resumes.
    const auto finishing = a.StartCoroutine([](Recorder& owner) -> Platform::Routine {
        co_await Platform::WaitForSeconds{0.05};
        owner.Record("Finished");
    }(a));
    const auto stopped = a.DelayedCall(0.05f, [&a] { a.Record("Stopped"); });
    EXPECT_NE(finishing.Id(), stopped.Id());
    // A coroutine and a delayed call share one table, so both are counted.
    EXPECT_EQ(a.CoroutineCount(), 2u);
    journal.Take();

    a.StopCoroutine(stopped);
    for (int frame = 0; frame < 3; ++frame) Frame(0.05);

    // Update ticks are in the journal too, hence a search for one entry instead of an exact list.
    EXPECT_THAT(TakeUpdatesAndEvents(), ::testing::Contains("A.Finished"));
    EXPECT_TRUE(stopped.HasEnded());
    // Reaches 0 only if the finished sequence removed itself and stopping removed the other.
    EXPECT_EQ(a.CoroutineCount(), 0u);
}

// Nesting makes the short and the qualified type name differ, so the expected messages show which
// of the two an error uses.
struct Bases {
    class Service : public Controller<> {
        TAVIX_BASE(Service, Controller<>)
    };
    // Requested only through Service, so its run-time type differs from the type it is bound
    // under.
    class ServiceImpl final : public Service {
        TAVIX_BASE(ServiceImpl, Service)
    };
    class Unique : public Controller<> {
        TAVIX_BASE(Unique, Controller<>)
    };
};

struct CreationError {
    const char* what;
    std::function<void(Controller<>& root, TestSupport::ControllerJournal& journal)> act;
    // A std::string because some messages are put together from type names when the table is
    // built.
    std::string message;
};

// Messages are compared letter for letter, so a changed wording must be changed here as well. The
// first row uses a recorder that has no context at all, and the second works because Service stays
// unbound in this fixture.
const CreationError CreationErrors[] = {
    {"a controller outside any tree creates a child",
     [](auto&, auto& journal) { std::make_shared<Recorder>(journal)->template CreateController<Recorder>("X"); },
     "Can't create child controllers for " + Tavix::ShortTypeName<Recorder>() + " before initialization."},
    {"a child type without a binding", [](auto& root, auto&) { root.template CreateController<Bases::Service>(); },
     "There is no bindigns for Service."},
    {"a run-time type that is not a controller", [](auto& root, auto&) { root.CreateController(typeid(Model)); },
     "Type Model is not Controller."},
    {"a controller of another context",
     [](auto& root, auto& journal) {
         // This recorder belongs to no context, which already counts as a different one.
         Recorder loose(journal);
         root.AddChild(loose);
     },
     "Can't add controller with different context."},
    {"a unique controller while its holder is alive",
     [](auto& root, auto&) {
         // The first call takes the only instance and keeps it, so the second must fail. Disposing
         // the holder would free it again.
         root.template CreateController<Bases::Unique>();
         root.template CreateController<Bases::Unique>();
     },
     "Service type " + Tavix::QualifiedTypeName<Bases::Unique>() + " is locked."},
};

class CreationErrorTest : public ControllerTest, public ::testing::WithParamInterface<CreationError> {
protected:
    // Replaces the base fixture's SetUp instead of extending it. It sets the inherited context, so
    // Root() refers to this one.
    void SetUp() override {
        context = &AddContext("Errors", [](TestContext& c) {
            c.Bind<Recorder>().AsMultiply();
            c.Bind<Model>();
            c.BindController<Bases::Unique>();
        });
        Frame();
    }
};

TEST_P(CreationErrorTest, FailsWithItsMessage) {
    const CreationError& error = GetParam();
    try {
        error.act(Root(), journal);
        FAIL() << error.what << ": no exception";
    } catch (const TavixException& exception) {
        // One side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(exception.what(), error.message) << error.what;
    }
}

INSTANTIATE_TEST_SUITE_P(, CreationErrorTest, ::testing::ValuesIn(CreationErrors));

TEST_F(ControllerTest, ControllersBoundPerRequestAreNewEachTime) {
    Recorder& first = Create("A");
    Recorder& second = Create("A");

    EXPECT_NE(&first, &second);
    EXPECT_EQ(Root().ChildCount(), 2u);
}

TEST_F(ControllerTest, DisposalFreesAUniqueBindingWhateverTheRuntimeType) {
    // Bound under Service but created as ServiceImpl, so disposal must release the lock by the
    // type of the binding.
    TestContext& other =
        AddContext("Unique", [](TestContext& c) { c.BindController<Bases::Service, Bases::ServiceImpl>(); });
    Frame();
    Controller<>& root = *other.RootController();
    Bases::Service& service = root.CreateController<Bases::Service>();

    service.Dispose();

    // While the instance is held, this request would throw that the type is locked. After disposal
    // it succeeds and returns the same object, not a new one.
    EXPECT_EQ(&root.CreateController<Bases::Service>(), &service);
}

} // namespace ControllerTestLocal

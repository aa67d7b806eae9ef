/*
 * Checks the life of a command from creation to disposal inside a started context. A controller
 * creates the command, Run starts it and hands back a task, and the command's own Resolve
 * completes that task. The fixture binds three small commands and creates one recording
 * controller, owner, whose sequences await the tasks through Receive and Await. Results land in
 * variables of the test body, while raised events appear as entries in the fixture's journal.
 */
#include "framework/core/command_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/core/context_base.h"
#include "support/context_fixture.h"
#include "support/recording_controller.h"

namespace {

using Tavix::TavixException;
using Tavix::Essence::Command;
using Tavix::Essence::TavixEvent;
using TestSupport::TestContext;
using ::testing::ElementsAre;
using Recorder = TestSupport::RecordingController<>;

const TavixEvent<> Ping;

/// Resolves within Run.
class Answer : public Command<std::string> {
public:
    int disposals = 0;

protected:
    void OnCommandRun() override { Resolve("42"); }
    void OnDispose() override { ++disposals; }
};

/// Resolves a frame later, from a sequence of its own.
class Doubler : public Command<int, int> {
protected:
    void OnCommandRun(int value) override { StartCoroutine(ResolveLater(value)); }

private:
    Platform::Routine ResolveLater(int value) {
        co_await Platform::NextFrame{};
        Resolve(value * 2);
    }
};

/// Raises an event and completes without a value.
class Announcer : public Command<void> {
protected:
    void OnCommandRun() override {
        DispatchEvent(Ping);
        Resolve();
    }
};

// The task is taken by value, so the coroutine keeps it while suspended. The target is only a
// reference and must outlive the sequence; it stays empty until the task completes.
template <class Result, class Value>
Platform::Routine Receive(Platform::Task<Result> result, std::optional<Value>& into) {
    into = co_await std::move(result);
}

Platform::Routine Await(Platform::Task<> result, bool& done) {
    co_await std::move(result);
    done = true;
}

class CommandTest : public TestSupport::ContextTest {
protected:
    void SetUp() override {
        context = &AddContext("Context", [](TestContext& c) {
            c.Bind<Recorder>().AsMultiply();
            c.BindCommand<Answer>();
            c.BindCommand<Doubler>();
            c.BindCommand<Announcer>();
        });
        // Lets the context start, because the next line needs its root controller.
        Frame();
        owner = &context->RootController()->CreateController<Recorder>("A");
        owner->Listen(Ping, "Ping");
        // Drops the entries made while owner was created, so tests see only their own.
        journal.Take();
    }

    TestContext* context = nullptr;
    Recorder* owner = nullptr;
};

TEST_F(CommandTest, ResolvedCommandIsDisposedAndItsAwaiterGetsTheResult) {
    const auto command = owner->CreateCommand<Answer>();
    EXPECT_EQ(command->Context(), context);
    std::optional<std::string> result;

    owner->StartCoroutine(Receive(command->Run(), result));

    EXPECT_EQ(result, "42");
    EXPECT_TRUE(command->IsDisposed());
    EXPECT_EQ(command->Context(), nullptr);
    // Resolving has already disposed the command, so this second call must leave the count at 1.
    command->Dispose();
    EXPECT_EQ(command->disposals, 1);
}

TEST_F(CommandTest, CommandNobodyHoldsLivesUntilItResolves) {
    std::optional<int> result;

    // The pointer from CreateCommand is gone after this statement, yet the command must survive
    // its one-frame wait and turn 21 into 42.
    owner->StartCoroutine(Receive(owner->CreateCommand<Doubler>()->Run(21), result));
    EXPECT_FALSE(result.has_value());
    Frame();
    Frame();

    EXPECT_EQ(result, 42);
}

TEST_F(CommandTest, CommandRaisesEventsThroughItsContext) {
    bool done = false;

    // No frame runs before the checks, so both the event and the completion must happen within
    // this statement.
    owner->StartCoroutine(Await(owner->CreateCommand<Announcer>()->Run(), done));

    EXPECT_TRUE(done);
    EXPECT_THAT(journal.Take(), ElementsAre("A.Ping"));
}

TEST_F(CommandTest, EachRequestMakesANewCommand) {
    EXPECT_NE(owner->CreateCommand<Answer>(), owner->CreateCommand<Answer>());
}

TEST_F(CommandTest, CommandWithoutAContextFailsToStartSequences) {
    // Built directly and not by CreateCommand, so it has no context when OnCommandRun reaches
    // StartCoroutine.
    Doubler loose;

    try {
        static_cast<void>(loose.Run(1));
        FAIL() << "a command without a context started a sequence";
    } catch (const TavixException& error) {
        EXPECT_STREQ(error.what(), "Can't start timed sequences from command Doubler: it has no context (create it "
                                   "with CreateCommand, or call InitContext).");
    }
}

} // namespace

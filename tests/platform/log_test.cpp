/*
 * Checks how log messages reach hooks: at once from the main thread, and through DeliverPending
 * from other threads. The main thread, the hooks and the minimum level belong to Log as a whole,
 * so the tests share them, and each one names its own thread as the main one first.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/log_recorder.h"

namespace {

using Platform::Log;
using Platform::LogLevel;
using TestSupport::LogRecorder;

TEST(Log, MainThreadMessagesReachHooksAtOnceInOrder) {
    Log::SetMainThread();
    LogRecorder recorder;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    ASSERT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(recorder.entries[0].level, LogLevel::Info);
    EXPECT_EQ(recorder.Warnings(), std::vector<std::string>{"two"});
    EXPECT_EQ(recorder.Errors(), std::vector<std::string>{"three"});
}

TEST(Log, OtherThreadMessagesWaitForTheMainLoop) {
    Log::SetMainThread();
    LogRecorder recorder;
    std::thread worker([] { Log::Warning("from worker"); });
    // Joining first makes sure the message has been logged, so an empty recorder means it is
    // waiting.
    worker.join();
    EXPECT_TRUE(recorder.entries.empty());
    Log::DeliverPending();
    EXPECT_EQ(recorder.Warnings(), std::vector<std::string>{"from worker"});
}

TEST(Log, HookRemovingItselfDoesNotDisturbOthers) {
    Log::SetMainThread();
    LogRecorder recorder;
    std::uint32_t selfRemoving = 0;
    int calls = 0;
    // Captured by reference, because the id is known once AddHook has returned.
    selfRemoving = Log::AddHook([&](LogLevel, std::string_view) {
        ++calls;
        Log::RemoveHook(selfRemoving);
    });
    Log::Info("a");
    Log::Info("b");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(recorder.entries.size(), 2u);
}

TEST(Log, MinimumLevelFiltersHooks) {
    Log::SetMainThread();
    LogRecorder recorder;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("hidden");
    Log::Warning("shown");
    // Restores the shared level, or later tests would miss their Info messages.
    Log::SetMinimumLevel(LogLevel::Info);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].message, "shown");
}

} // namespace

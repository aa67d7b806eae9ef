/*
 * Filters, echoes and routes log messages, with one mutex over the shared state. Write does the
 * level check, the echo and the choice of thread under that lock, then either queues the message
 * or calls the hooks directly. Both ways end in CallHooks, which runs the hooks without the lock,
 * so a hook may itself write to the log or change the hooks.
 */
#include "platform/log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {
namespace {

// Owns its texts, because the writer's view may be gone by the time the message is delivered.
struct PendingMessage {
    LogLevel level;
    std::string text;
    std::string stackTrace;
};

struct HookEntry {
    std::uint32_t id;
    LogEntryHook hook;
};

/// Frames of an error's stack kept; the log's own two frames are skipped.
constexpr int StackTraceDepth = 32;
// These are CaptureStackTrace and the Write that calls it; another call between them would change
// the number.
constexpr int LogOwnFrames = 2;

std::string CaptureStackTrace() {
    std::array<void*, StackTraceDepth> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names come as one allocated block, so freeing the array frees them too. A null result
    // leaves the trace empty.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    if (!symbols) return trace;
    for (int i = LogOwnFrames; i < count; ++i) {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

// The log is the one process-wide facility of the engine layer; its state lives here.
struct LogState {
    std::mutex mutex;
    // Has a meaning only once hasMainThread is set.
    std::thread::id mainThread;
    bool hasMainThread = false;
    bool echo = true;
    LogLevel minimum = LogLevel::Info;
    std::uint32_t nextHookId = 1;
    std::vector<HookEntry> hooks;
    std::vector<PendingMessage> pending;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

void CallHooks(LogState& state, LogLevel level, std::string_view message, std::string_view stackTrace) {
    // Copy so a hook may add or remove hooks while being called.
    std::vector<HookEntry> hooks;
    {
        std::lock_guard lock(state.mutex);
        // A hook removed during this round is still called in it, and one added waits for the next
        // message.
        hooks = state.hooks;
    }
    // The entry only points at the texts, so a hook that keeps them must copy them.
    const LogEntry entry{level, message, stackTrace};
    for (const HookEntry& hook : hooks) hook.hook(entry);
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "unknown";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    bool onMainThread;
    {
        std::lock_guard lock(state.mutex);
        // Relies on LogLevel being declared from least to most severe. A message dropped here does
        // not make its thread the main one.
        if (level < state.minimum) return;
        if (!state.hasMainThread) {
            state.mainThread = std::this_thread::get_id();
            state.hasMainThread = true;
        }
        onMainThread = state.mainThread == std::this_thread::get_id();
        // Printed under the lock so that echoed lines keep the order of the queue. The lengths are
        // passed because a view need not end in a zero.
        if (state.echo) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                         ToString(level).data(), static_cast<int>(message.size()), message.data());
        }
        if (!onMainThread) {
            // The stack is taken here, since at delivery it would show the main loop instead of
            // the writer.
            state.pending.push_back(
                {level, std::string(message), level == LogLevel::Error ? CaptureStackTrace() : std::string()});
            return;
        }
    }
    CallHooks(state, level, message, level == LogLevel::Error ? CaptureStackTrace() : std::string());
}

std::uint32_t Log::AddHook(LogHook hook) {
    // Wraps the hook to drop the stack trace. Both kinds share one list and one run of ids, so
    // RemoveHook serves both.
    return AddEntryHook([hook = std::move(hook)](const LogEntry& entry) { hook(entry.level, entry.message); });
}

std::uint32_t Log::AddEntryHook(LogEntryHook hook) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::uint32_t id = state.nextHookId++;
    state.hooks.push_back({id, std::move(hook)});
    return id;
}

// An id that is not registered changes nothing.
void Log::RemoveHook(std::uint32_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.hooks, [id](const HookEntry& entry) { return entry.id == id; });
}

void Log::DeliverPending() {
    LogState& state = State();
    std::vector<PendingMessage> pending;
    {
        std::lock_guard lock(state.mutex);
        // Takes the whole queue at once, so writers are not held up while hooks run. Messages
        // queued meanwhile wait for the next call.
        pending.swap(state.pending);
    }
    // The minimum level was applied at writing; raising it later does not drop messages already
    // queued.
    for (const PendingMessage& message : pending) CallHooks(state, message.level, message.text, message.stackTrace);
}

void Log::SetMainThread() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
    state.hasMainThread = true;
}

void Log::SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

// Affects the echo alone; hooks still get the messages.
void Log::SetEcho(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = enabled;
}

} // namespace Platform

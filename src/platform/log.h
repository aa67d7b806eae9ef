#pragma once
// The engine log: levelled messages, an echo to standard error, and hooks that observe them.
//
// Contract: hooks run on the main thread only. A message written on another thread is queued
// and reaches the hooks when the main loop calls DeliverPending(); a message written on the
// main thread reaches them at once, in order. The echo to standard error happens immediately
// on the writing thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

using LogHook = std::function<void(LogLevel level, std::string_view message)>;

/// One message as the hooks of AddEntryHook see it: errors carry the stack of the code that wrote
/// them (one frame a line, innermost first), captured on the writing thread; other levels none.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string_view message;
    std::string_view stackTrace;
};
using LogEntryHook = std::function<void(const LogEntry& entry)>;

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Registers an observer of every message; returns the id that removes it.
    static std::uint32_t AddHook(LogHook hook);
    /// Registers an observer of every message with its stack trace; returns the id that removes it.
    static std::uint32_t AddEntryHook(LogEntryHook hook);
    static void RemoveHook(std::uint32_t id);

    /// Hands messages queued by other threads to the hooks. Main loop only.
    static void DeliverPending();

    /// Marks the calling thread as the main thread (the first writer is taken otherwise).
    static void SetMainThread();

    /// Messages below this level are neither echoed nor delivered. Default: Info.
    static void SetMinimumLevel(LogLevel level);
    /// Turns the echo to standard error on or off (tests silence it). Default: on.
    static void SetEcho(bool enabled);
};

/// Installs a hook for the lifetime of the object.
class ScopedLogHook {
public:
    explicit ScopedLogHook(LogHook hook) : _id(Log::AddHook(std::move(hook))) {}
    ~ScopedLogHook() { Log::RemoveHook(_id); }
    ScopedLogHook(const ScopedLogHook&) = delete;
    ScopedLogHook& operator=(const ScopedLogHook&) = delete;

private:
    std::uint32_t _id;
};

} // namespace Platform

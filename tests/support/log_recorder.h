/*
 * Hooks the platform's log for the lifetime of one object, copies each message into a public list
 * and filters that list by level on request.
 */
#pragma once
// Records every log message written while it lives, and silences the echo meanwhile.

#include <string>
#include <vector>

#include "platform/log.h"

namespace TestSupport {

class LogRecorder {
public:
    struct Entry {
        Platform::LogLevel level;
        std::string message;
    };

    LogRecorder()
        : _hook([this](Platform::LogLevel level, std::string_view message) {
              // The text is copied because a view need not outlive the call.
              entries.push_back({level, std::string(message)});
          }) {
        Platform::Log::SetEcho(false);
    }
    ~LogRecorder() { Platform::Log::SetEcho(true); }

    std::vector<std::string> Warnings() const { return MessagesAt(Platform::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return MessagesAt(Platform::LogLevel::Error); }
    std::vector<std::string> MessagesAt(Platform::LogLevel level) const {
        std::vector<std::string> result;
        for (const Entry& entry : entries)
            if (entry.level == level) result.push_back(entry.message);
        return result;
    }

    std::vector<Entry> entries;

private:
    // Declared after entries, so it is destroyed before the list its callback writes to.
    Platform::ScopedLogHook _hook;
};

} // namespace TestSupport

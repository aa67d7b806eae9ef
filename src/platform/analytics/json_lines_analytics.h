#pragma once
// The desktop's analytics provider: every event becomes one line of JSON appended to
// `analytics.jsonl` in the data folder, written through at once so a crash keeps every event
// sent before it. One object per line, with the time (UTC, ISO 8601 with milliseconds), the
// back-end it was meant for ("publisher" or "analytics") and the event's own fields:
//
//   {"time":"2024-05-01T09:30:12.345Z","sdk":"publisher","event":"progression","status":"Start",
//    "progression01":"001","progression02":"","score":-1}
//   {"time":"...","sdk":"publisher","event":"design","eventId":"GemsDoubled","value":""}
//   {"time":"...","sdk":"analytics","event":"design","eventId":"WallFail:07"}
//
// When a line would take the file past its size limit, the file is first renamed to
// `analytics.1.jsonl` (replacing the one before) and a new file begun, so the two files never
// hold more than about twice the limit. A file that cannot be written is logged as an error
// once; the events meanwhile are lost and writing is tried again with the next one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/analytics/analytics_sdk.h"

namespace Platform {

class JsonLinesAnalytics final : public PublisherAnalyticsSdk, public DesignAnalyticsSdk {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view RotatedFileName = "analytics.1.jsonl";
    /// The size past which the file is rotated: tens of thousands of events.
    static constexpr std::uintmax_t DefaultMaxFileBytes = 4u * 1024u * 1024u;

    explicit JsonLinesAnalytics(const std::filesystem::path& folder, std::uintmax_t maxFileBytes = DefaultMaxFileBytes);

    void ProgressionEvent(std::string_view status, std::string_view progression01, std::string_view progression02,
                          int score) override;
    void DesignEvent(std::string_view eventId, std::string_view value) override;
    void DesignEvent(std::string_view eventId) override;

    const std::filesystem::path& File() const { return _file; }
    const std::filesystem::path& RotatedFile() const { return _rotatedFile; }

private:
    void WriteLine(std::string line);
    bool EnsureOpen();
    void Rotate();
    void ReportFailure(const std::string& reason);

    std::filesystem::path _file;
    std::filesystem::path _rotatedFile;
    std::uintmax_t _maxFileBytes;
    std::ofstream _stream;
    std::uintmax_t _size = 0;
    bool _failureReported = false;
};

} // namespace Platform

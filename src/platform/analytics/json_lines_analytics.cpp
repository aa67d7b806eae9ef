/*
 * Builds a JSON object for each event and appends it as one line to a file. The event methods
 * differ only in their fields and all end in WriteLine, which opens the file when needed, rotates
 * it when the line would not fit, then writes and flushes. The stream, the tracked size and the
 * failure flag carry over between events, so a failed write is followed by a fresh open on the
 * next one.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace Platform {

namespace {

constexpr std::string_view PublisherBackend = "publisher";
constexpr std::string_view DesignBackend = "analytics";
constexpr int NoIndent = -1;

std::string UtcNow() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part within the second: 1714555812345 ms gives 345.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 print as 2024-05.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// The ordered JSON type keeps insertion order, so these shared fields come first on every line.
nlohmann::ordered_json Event(std::string_view backend, std::string_view kind) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["sdk"] = backend;
    line["event"] = kind;
    return line;
}

std::string Dump(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 in an event is replaced; the default handler would throw out of the event
    // call.
    return line.dump(NoIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& folder, std::uintmax_t maxFileBytes)
    : _file(folder / FileName), _rotatedFile(folder / RotatedFileName), _maxFileBytes(maxFileBytes) {}

void JsonLinesAnalytics::ProgressionEvent(std::string_view status, std::string_view progression01,
                                          std::string_view progression02, int score) {
    nlohmann::ordered_json line = Event(PublisherBackend, "progression");
    line["status"] = status;
    line["progression01"] = progression01;
    line["progression02"] = progression02;
    line["score"] = score;
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::DesignEvent(std::string_view eventId, std::string_view value) {
    nlohmann::ordered_json line = Event(PublisherBackend, "design");
    line["eventId"] = eventId;
    line["value"] = value;
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::DesignEvent(std::string_view eventId) {
    nlohmann::ordered_json line = Event(DesignBackend, "design");
    line["eventId"] = eventId;
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::WriteLine(std::string line) {
    line += '\n';
    if (!EnsureOpen()) return;
    // With a limit of 100 and 90 bytes held, a 10-byte line still fits, while an 11-byte line
    // rotates first. The check for a non-empty file lets a line longer than the limit go into an
    // empty one instead of rotating it for nothing.
    if (_size > 0 && _size + line.size() > _maxFileBytes) {
        Rotate();
        if (!EnsureOpen()) return;
    }
    _stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    _stream.flush();
    if (!_stream) {
        // Closing makes the next event go through EnsureOpen's full path, which clears the error
        // state and tries again.
        _stream.close();
        ReportFailure("the write failed");
        return;
    }
    _size += line.size();
    // Re-arms the report, so a new failure after a good write is logged again.
    _failureReported = false;
}

bool JsonLinesAnalytics::EnsureOpen() {
    if (_stream.is_open()) return true;
    _stream.clear();
    _stream.open(_file, std::ios::binary | std::ios::app);
    if (!_stream) {
        ReportFailure("it cannot be opened for appending");
        return false;
    }
    // Appending may continue a file from an earlier run, so its existing bytes must count towards
    // the limit.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;
    return true;
}

void JsonLinesAnalytics::Rotate() {
    _stream.close();
    std::error_code error;
    std::filesystem::rename(_file, _rotatedFile, error);
    if (error) {
        Log::Warning("Analytics: can't rename " + _file.string() + " to " + _rotatedFile.string() + ": " +
                     error.message() + "; the file is begun anew instead.");
        // Removing the file lets the next open start empty even though the rename failed.
        std::filesystem::remove(_file, error);
    }
    _size = 0;
}

void JsonLinesAnalytics::ReportFailure(const std::string& reason) {
    if (_failureReported) return;
    _failureReported = true;
    Log::Error("Analytics: can't write " + _file.string() + " (" + reason +
               "); events are lost until it can be written again.");
}

} // namespace Platform

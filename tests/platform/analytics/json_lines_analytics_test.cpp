/*
 * Sends events to the JSON lines backend in a temporary folder and parses the files it leaves. The
 * files are read while the writer is still alive, so each event has to reach the disk without
 * waiting for the writer to close.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temporary_folder.h"

namespace {

// A broken or half-written line makes parse throw, which fails the test. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(JsonLinesAnalyticsTest, EachEventIsOneJsonObjectWithItsTimeBackendAndFields) {
    TestSupport::TemporaryFolder folder;
    Platform::JsonLinesAnalytics analytics(folder.Path());
    analytics.ProgressionEvent("Start", "001", "", -1);
    analytics.DesignEvent("GemsDoubled", "");
    analytics.DesignEvent("WallFail:07");
    const std::vector<nlohmann::json> lines = Lines(folder.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["sdk"], "publisher");
    EXPECT_EQ(lines[0]["event"], "progression");
    EXPECT_EQ(lines[0]["status"], "Start");
    EXPECT_EQ(lines[0]["progression01"], "001");
    EXPECT_EQ(lines[0]["progression02"], "");
    EXPECT_EQ(lines[0]["score"], -1);
    EXPECT_EQ(lines[1]["eventId"], "GemsDoubled");
    EXPECT_EQ(lines[2]["sdk"], "analytics");
    EXPECT_EQ(lines[2]["eventId"], "WallFail:07");
    for (const nlohmann::json& line : lines) {
        const std::string time = line["time"];
        // 24 characters fit ten for the date, the T, twelve for a time with milliseconds, and the
        // Z.
        ASSERT_EQ(time.size(), 24u) << time;
        EXPECT_EQ(time[10], 'T');
        EXPECT_EQ(time.back(), 'Z');
    }
}

TEST(JsonLinesAnalyticsTest, AFullFileIsRotatedAndAppendingGoesOnAcrossRuns) {
    TestSupport::TemporaryFolder folder;
    constexpr std::uintmax_t Limit = 400;
    {
        // The inner scope ends this writer before the next one opens the same folder, as two runs
        // of the game would.
        Platform::JsonLinesAnalytics first(folder.Path(), Limit);
        first.DesignEvent("first");
    }
    Platform::JsonLinesAnalytics analytics(folder.Path(), Limit);
    for (int i = 0; i < 6; ++i) analytics.DesignEvent("event" + std::to_string(i));
    const auto current = Lines(analytics.File());
    const auto rotated = Lines(analytics.RotatedFile());
    EXPECT_LE(std::filesystem::file_size(analytics.File()), Limit);
    // One event from the first writer and six from the second make seven. The limit must be small
    // enough to force a rotation, yet large enough for the two files to hold them all.
    EXPECT_EQ(current.size() + rotated.size(), 7u) << "a rotation keeps the previous file";
    EXPECT_EQ(rotated.front()["eventId"], "first");
    EXPECT_EQ(current.back()["eventId"], "event5");
}

} // namespace

/*
 * Checks the JSON text that the writer produces for single values, strings, records and hand-built
 * objects. A writer is constructed over a string that the caller owns and fills it, placing commas
 * and colons itself as values, keys and brackets come in. Expected texts are compared literally,
 * and nlohmann::json serves as a second opinion by parsing the result back. Records take part
 * through macros that list their fields, which serve both the writer and nlohmann.
 */
#include "framework/values/json_text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/values/json_record.h"
#include "support/allocation_counter.h"

namespace JsonTextWriterTestLocal {

using Game::Services::JsonTextWriter;

// The macro stands inside the class so that it can reach the private fields. The default
// constructor is needed as well, since reading back creates an empty record and then fills it.
class StepRecord {
public:
    StepRecord() = default;
    StepRecord(std::string id, std::int64_t points) : _id(std::move(id)), _points(points) {}

    TAVIX_JSON_RECORD_INTRUSIVE(StepRecord, _id, _points, _done)

    friend bool operator==(const StepRecord&, const StepRecord&) = default;

private:
    std::string _id;
    std::int64_t _points = 0;
    bool _done = false;
};

struct ProgressRecord {
    std::vector<StepRecord> Steps;
    std::int32_t Sequence = 0;
    float Share = 0.0f;
    std::vector<std::int32_t> Marks;

    friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;
};
// At namespace scope, as the fields are public. The listed names become the keys, in this order.
TAVIX_JSON_RECORD(ProgressRecord, Steps, Sequence, Share, Marks)

template <class T>
std::string Written(const T& value) {
    std::string text;
    JsonTextWriter writer(text);
    writer.Write(value);
    return text;
}

TEST(JsonTextWriterTest, NumbersAndSwitchesAreWrittenAsJsonReadsThem) {
    EXPECT_EQ(Written(true), "true");
    EXPECT_EQ(Written(false), "false");
    EXPECT_EQ(Written(-7), "-7");
    // The ends of the 64-bit ranges: the lowest signed value has no positive counterpart to
    // negate, and the highest unsigned one does not fit a signed type.
    EXPECT_EQ(Written(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Written(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Written(0.5f), "0.5");
    EXPECT_EQ(Written(2.0), "2.0") << "a whole float stays a float";
    EXPECT_EQ(Written(1e20), "1e+20");
    EXPECT_EQ(nlohmann::json::parse(Written(0.1f)).get<float>(), 0.1f) << "reads back as the same float";
    // JSON has no notation for NaN or infinity, so null takes their place and the text stays
    // parseable.
    EXPECT_EQ(Written(std::nan("")), "null");
    EXPECT_EQ(Written(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonTextWriterTest, StringsAreEscapedAndBrokenUtf8IsReplaced) {
    struct Case {
        std::string text;
        std::string written;
    };
    // Broken UTF-8 costs one U+FFFD (EF BF BD) per bad byte, not per sequence: the cut-short E6 BC
    // gives two and F4 90 80 80 gives four. Valid multi-byte characters pass through unescaped.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"tab\tline\nfeed\f\b\r", R"("tab\tline\nfeed\f\b\r")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80\""},
        {"\xFF", "\"\xEF\xBF\xBD\""},                                   // no lead byte
        {"a\xE6\xBC", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // cut short
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                   // overlong
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},   // a surrogate
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        const std::string written = Written(c.text);
        EXPECT_EQ(written, c.written) << c.text;
        // Checks validity apart from the expected text, so a mistake in the table itself would
        // also show.
        EXPECT_TRUE(nlohmann::json::accept(written)) << written;
    }
    EXPECT_EQ(nlohmann::json::parse(Written(std::string("say \"hi\"\\\x01"))).get<std::string>(), "say \"hi\"\\\x01");
}

TEST(JsonTextWriterTest, ARecordReadsBackAsTheDocumentNlohmannWouldWrite) {
    const ProgressRecord record{{{"collect_mobs", 12}, {"win \"levels\"", -3}}, 4, 0.25f, {1, 0, 2}};
    const std::string written = Written(record);
    EXPECT_EQ(written,
              R"({"Steps":[{"_id":"collect_mobs","_points":12,"_done":false},{"_id":"win \"levels\"","_points":-3,)"
              R"("_done":false}],"Sequence":4,"Share":0.25,"Marks":[1,0,2]})");
    // Compared as parsed values, not as text: nlohmann::json sorts its keys by default, while the
    // writer keeps the order of the field list.
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json(record));
    EXPECT_EQ(nlohmann::json::parse(written).get<ProgressRecord>(), record);
    EXPECT_EQ(Written(ProgressRecord{}), R"({"Steps":[],"Sequence":0,"Share":0.0,"Marks":[]})");
}

TEST(JsonTextWriterTest, MembersKeysAndRawValuesAreSeparatedInTheirObject) {
    std::string text;
    JsonTextWriter writer(text);
    writer.BeginObject();
    writer.Member("a", 1);
    writer.Key("from \"elsewhere\"");
    // Raw text goes in as it stands, without quotes or escapes, so it has to be valid JSON
    // already. It still counts as the value of the key before it, so the next key gets its comma.
    writer.RawValue(R"({"kept":[true]})");
    writer.Key("list");
    writer.BeginArray();
    // An empty object followed by a number: the comma has to come after the closing brace, and
    // none may appear inside the braces.
    writer.BeginObject();
    writer.EndObject();
    writer.Write(2);
    writer.EndArray();
    writer.EndObject();
    EXPECT_EQ(text, R"({"a":1,"from \"elsewhere\"":{"kept":[true]},"list":[{},2]})");
}

TEST(JsonTextWriterTest, WritingAgainIntoTheSameTextAllocatesNothing) {
    ProgressRecord record{{{"collect_mobs_in_one_run", 12}, {"break_walls", 3}}, 4, 0.25f, {1, 0, 2}};
    std::string text;
    { JsonTextWriter(text).Write(record); }
    const std::string first = text;
    // Opened after the first write has grown the text and after the copy was taken, so neither is
    // counted.
    TestSupport::AllocationScope allocations;
    // Another one-digit number, so the new text is as long as the old and fits the capacity the
    // string already has.
    record.Sequence = 5;
    // A new writer on a filled string replaces the old text instead of adding to it, as the equal
    // sizes below show.
    JsonTextWriter(text).Write(record);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(text.size(), first.size());
}

} // namespace JsonTextWriterTestLocal

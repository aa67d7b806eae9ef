/*
 * Holds the quick JSON reader to the results of nlohmann's parser. Texts it accepts, both made-up
 * ones and the shipped designer files, are read both ways and compared value by value. Texts it
 * will not read must give an empty optional, and ParseJsonText is then checked for the value or
 * the exception it gives on such texts. The designer files are found through RUNNER_ASSETS.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json_fast_reader.h"
#include "platform/json_text.h"

namespace {

using Json = nlohmann::json;

// What nlohmann's own parser makes of the text, value types and all.
Json Nlohmann(const std::string& text) { return Json::parse(text); }

// Types are compared first because nlohmann's == calls the integer 1 and the float 1.0 equal. The
// path grows with each level, as in $.a.y[1].k, to show where two documents part. A failed ASSERT
// leaves only the current call, so the callers go on with the neighbouring values.
void ExpectSameDocument(const Json& a, const Json& b, const std::string& where) {
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        // Objects are kept sorted by key, so both can be walked in step whatever the order in the
        // text. The equal sizes checked above keep the second iterator from passing its end.
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other) {
            ASSERT_EQ(it.key(), other.key()) << where;
            ExpectSameDocument(it.value(), other.value(), where + "." + it.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i) ExpectSameDocument(a[i], b[i], where + "[" + std::to_string(i) + "]");
    } else if (a.is_number_float()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        // Comparing the bytes tells -0.0 from 0.0, which == would call equal.
        ASSERT_EQ(std::memcmp(&x, &y, sizeof x), 0) << where << ": " << x << " vs " << y;
    } else {
        ASSERT_EQ(a, b) << where;
    }
}

TEST(JsonText, TheQuickReaderBuildsWhatNlohmannBuilds) {
    // The long integers sit at the edges of 64 bits: 18446744073709551615 still fits an unsigned
    // integer and one more becomes a float, and likewise -9223372036854775808 and one less for
    // signed ones.
    const std::vector<std::string> texts = {
        R"({"a": 1, "b": -1, "c": 0, "d": -0, "e": 1.5, "f": -0.0, "g": 1e3, "h": 1E-3, "i": 2.5e+2})",
        R"([18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809, 0.1, 123456789.123456789])",
        R"({"esc": "q\"b\\s\/\b\f\n\r\t", "u": "\u00e9\u25b6\u0000x", "pair": "\ud83d\ude00", "raw": "é▶収😀"})",
        " \t\r\n[ true , false , null , [] , {} , [[]] , {\"\" : {}} ] \n",
        R"({"z": 1, "a": {"y": [1, {"k": "v"}], "b": 2}})",
        "\"top\"", "42", "-7", "3.25",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Json> quick = Platform::ReadWellFormedJson(text);
        ASSERT_TRUE(quick.has_value());
        ExpectSameDocument(*quick, Nlohmann(text), "$");
    }
}

// Every designer file, read both ways.
TEST(JsonText, TheQuickReaderReadsTheShippedDesignerDataAsNlohmannDoes) {
    const char* assets = std::getenv("RUNNER_ASSETS");
    ASSERT_NE(assets, nullptr) << "the tests run with RUNNER_ASSETS set to the assets folder";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(assets))) {
        if (entry.path().extension() != ".json") continue;
        // Opened as binary so that both readers get the bytes as they are stored.
        std::ifstream stream(entry.path(), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        const std::optional<Json> quick = Platform::ReadWellFormedJson(text.str());
        ASSERT_TRUE(quick.has_value()) << entry.path();
        ExpectSameDocument(*quick, Nlohmann(text.str()), entry.path().string());
        ++files;
    }
    // Without this, a wrong folder holding no JSON files would pass.
    EXPECT_GT(files, 50);
}

// Faults and what nlohmann reads differently are left to ParseJsonText's strict parse, whose
// messages stand.
TEST(JsonText, TheQuickReaderLeavesFaultsToTheStrictParser) {
    // Not all of these are faults to nlohmann: it accepts a leading byte order mark and a key
    // given twice. The quick reader must decline them all the same, so that ParseJsonText decides.
    const std::vector<std::string> faults = {
        "", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "01", "1.", ".5", "-", "1e", "+1", "[1 2]", "tru", "nul",
        "\"open", "\"tab\there\"", "\"\\x\"", "\"\\u12\"", "\"\\udc00\"", "\"\\ud800x\"", "\"\\ud800\\u0041\"",
        "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x96\"", "1e400", "[1] x",
        "\xEF\xBB\xBF{}", R"({"a": 1, "a": 2})", "// comment\n{}",
    };
    for (const std::string& text : faults) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Platform::ReadWellFormedJson(text).has_value());
    }
    try {
        // The repeated key sits in the second array element, and the path counts from zero:
        // Stages[1].Count.
        Platform::ParseJsonText(R"({"Stages": [{"Count": 1}, {"Count": 2, "Count": 3}]})");
        ADD_FAILURE() << "accepted a key given twice";
    } catch (const Platform::DuplicateJsonKey& duplicate) {
        EXPECT_EQ(duplicate.Path(), "Stages[1].Count");
    }
    EXPECT_THROW(Platform::ParseJsonText("{\"Speed\": 1e400}"), Json::out_of_range);
    EXPECT_THROW(Platform::ParseJsonText("[1,]"), Json::parse_error);
    // The byte order mark that the quick reader declined above is accepted here, so declining is
    // not the same as an error.
    EXPECT_EQ(Platform::ParseJsonText("\xEF\xBB\xBF{\"a\": 1}")["a"], 1);
}

} // namespace

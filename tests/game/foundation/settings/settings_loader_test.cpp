/*
 * Checks the settings parser and writer against one probe record. The record lists its members in
 * Fields(), ValidProbe() supplies JSON that meets its rules, and the tests take that JSON three
 * ways: read it, write it and read it again, or spoil it and look at the SettingsError. Text that
 * a JSON object cannot hold, such as a repeated key, is passed as raw strings instead. Error
 * messages are compared by their wording, so rewording one in the loader means changing the tables
 * here.
 */
#include "game/foundation/settings/settings_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/foundation/settings/record_checks.h"
#include "game/foundation/settings/settings_writer.h"

namespace {

using Game::Configs::Field;
using Game::Configs::FieldPath;
using Game::Configs::ParseSettings;
using Game::Configs::SettingsError;
using Json = nlohmann::json;

// Stored in JSON as its number: 2 reads as Fast, while 7 is refused with the list of valid
// numbers.
enum class Mode : std::int32_t { Off = 0, Slow = 1, Fast = 2 };

// A record nested in a list. Its rules run for each element, so an error path carries the index,
// as in Stages[0].Count.
struct Stage {
    int Count = 0;
    float Step = 0.0f;

    // Divisor() refuses 0 but not negative numbers: the valid record holds a Step of -2.
    static constexpr auto Fields() {
        return std::tuple{Field("Count", &Stage::Count).Min(1),
                          Field("Step", &Stage::Step).Divisor()};
    }
};

// The member defaults are no fallback for the JSON: a field left out is an error, as the "missing
// field" case shows.
class ProbeSettings {
public:
    bool Enabled = false;
    int Rows = 0;
    float Speed = 0.0f;
    std::string Name;
    Mode Kind = Mode::Off;
    // A rule on a vector or colour applies to its components, and the error names the one at
    // fault, such as BrickSize.y.
    Platform::Vector3 BrickSize;
    Platform::Color Tint;
    Plugins::Tavix::DataTypes::FloatRange Delay;
    Plugins::Tavix::DataTypes::IntRange Levels;
    std::vector<Stage> Stages;
    std::array<float, 2> Pair{};
    // These two lists are paired by index, so Validate() demands equal lengths. Only this one has
    // a cap of its own, 4 elements.
    std::vector<int> GoodForBig;
    std::vector<int> GoodForSmall;

    int Secret() const { return _secret; }

    // Being a member, this can take the address of the private _secret. The order of the tuple is
    // also the order in which the fields are written, which the write test relies on.
    static constexpr auto Fields() {
        using P = ProbeSettings;
        return std::tuple{Field("Enabled", &P::Enabled),
                          Field("Rows", &P::Rows).Min(1),
                          Field("Speed", &P::Speed),
                          Field("Name", &P::Name).NonEmpty(),
                          Field("Kind", &P::Kind),
                          Field("BrickSize", &P::BrickSize).Above(0),
                          Field("Tint", &P::Tint).Min(0).Max(1),
                          Field("Delay", &P::Delay).Min(0),
                          Field("Levels", &P::Levels),
                          Field("Stages", &P::Stages).NonEmpty(),
                          Field("Pair", &P::Pair),
                          Field("GoodForBig", &P::GoodForBig).MaxCount(4),
                          Field("GoodForSmall", &P::GoodForSmall),
                          Field("_secret", &P::_secret)};
    }

    // Holds the rule that spans two fields, which a single Field entry cannot express. The second
    // list is the one blamed: with 2 and 1 elements the error names GoodForSmall.
    void Validate(const FieldPath& path) const {
        Game::Configs::RequireSameLength(path, "GoodForBig", GoodForBig, "GoodForSmall",
                                         GoodForSmall);
    }

private:
    int _secret = 0;
};

// The tests hand over the JSON as text; this path is what they expect back from File() and at the
// start of each message.
constexpr const char* FileName = "assets/settings/ProbeSettings.json";

// Returns a new object on each call, so a test can spoil its copy without touching the next case.
// Speed, BrickSize and Pair use values that binary floats hold exactly; Delay uses 0.1 and 0.4,
// which they do not, for the sake of the write test.
Json ValidProbe() {
    return Json::parse(R"({
        "Enabled": true, "Rows": 3, "Speed": 2.5, "Name": "probe", "Kind": 2,
        "BrickSize": {"x": 0.5, "y": 0.25, "z": 1},
        "Tint": {"r": 1, "g": 0.5, "b": 0, "a": 1},
        "Delay": {"Min": 0.1, "Max": 0.4},
        "Levels": {"Min": -2, "Max": 7},
        "Stages": [{"Count": 1, "Step": 0.5}, {"Count": 4, "Step": -2}],
        "Pair": [1.5, -1.5],
        "GoodForBig": [1, 2], "GoodForSmall": [5, 6],
        "_secret": 42
    })");
}

TEST(SettingsLoaderTest, ReadsEveryStoredFormIncludingNestedRecordsAndPrivateFields) {
    const auto probe = ParseSettings<ProbeSettings>(ValidProbe().dump(), FileName);
    EXPECT_TRUE(probe.Enabled);
    EXPECT_EQ(probe.Rows, 3);
    EXPECT_EQ(probe.Speed, 2.5f);
    EXPECT_EQ(probe.Name, "probe");
    EXPECT_EQ(probe.Kind, Mode::Fast);
    EXPECT_EQ(probe.BrickSize, (Platform::Vector3{0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(probe.Tint.g, 0.5f);
    EXPECT_EQ(probe.Delay, (Plugins::Tavix::DataTypes::FloatRange{0.1f, 0.4f}));
    EXPECT_EQ(probe.Levels, (Plugins::Tavix::DataTypes::IntRange{-2, 7}));
    // An ASSERT, because the lines below index Stages[1] and would read past the end of a shorter
    // list.
    ASSERT_EQ(probe.Stages.size(), 2u);
    EXPECT_EQ(probe.Stages[1].Count, 4);
    EXPECT_EQ(probe.Stages[1].Step, -2.0f);
    EXPECT_EQ(probe.Pair, (std::array<float, 2>{1.5f, -1.5f}));
    EXPECT_EQ(probe.Secret(), 42);
}

TEST(SettingsLoaderTest, WrittenRecordReadsBackTheSameInDeclarationOrder) {
    const auto probe = ParseSettings<ProbeSettings>(ValidProbe().dump(), FileName);
    const std::string text = Game::Configs::WriteSettingsText(probe);
    // The first quote in the text must open "Enabled". A plain nlohmann::json object sorts its
    // keys and would put BrickSize first.
    EXPECT_EQ(text.find("\"Enabled\""), text.find('"'));
    // Floats come out as their shortest decimal, not as the double nearest to the float.
    EXPECT_NE(text.find("\"Min\": 0.1,"), std::string::npos) << text;

    const auto again = ParseSettings<ProbeSettings>(text, FileName);
    // ProbeSettings has no equality operator, so comparing the two texts stands for comparing the
    // fields.
    EXPECT_EQ(Game::Configs::WriteSettingsText(again), text);
    EXPECT_EQ(again.Delay, probe.Delay);
    EXPECT_EQ(again.Secret(), 42);
}

// One mutation of the valid record, the field the error names, and the message after the file.
struct BadInput {
    const char* name;
    // Takes the JSON by reference because a case may replace the whole document, as "not an
    // object" does.
    std::function<void(Json&)> change;
    // Path with dots and indexes, such as Stages[1].Step; empty when the fault is the top level
    // itself.
    std::string field;
    std::string detail;
};

TEST(SettingsLoaderTest, EachKindOfBadInputStopsWithOneMessageNamingFileAndField) {
    // Several cases sit beside a limit. 3000000000 does not fit an int32 and 2147483647 does, yet
    // both break the bound of one million; likewise 1e39 is beyond a float and 3e38 is not. The
    // case for GoodForBig lengthens both lists to 5, so that the cap is the only rule broken and
    // not the pairing.
    const std::vector<BadInput> cases = {
        {"unknown field", [](Json& j) { j["BrickSize"]["w"] = 1; }, "BrickSize.w",
         "BrickSize.w is not a field; the fields here are x, y, z"},
        {"missing field", [](Json& j) { j["Stages"][1].erase("Step"); }, "Stages[1].Step",
         "Stages[1].Step is missing"},
        {"string for integer", [](Json& j) { j["Rows"] = "3"; }, "Rows",
         "Rows must be an integer, not a string"},
        {"number for boolean", [](Json& j) { j["Enabled"] = 1; }, "Enabled",
         "Enabled must be a boolean, not a number"},
        {"array for record",
         [](Json& j) {
             // nlohmann turns this braced list into an array. It makes an object only when each
             // element is a pair that starts with a string, as in the Stage elements pushed
             // further down.
             j["BrickSize"] = {1, 2, 3};
         },
         "BrickSize", "BrickSize must be an object, not an array"},
        {"null for string", [](Json& j) { j["Name"] = nullptr; }, "Name",
         "Name must be a string, not null"},
        {"fraction for integer", [](Json& j) { j["Rows"] = 2.5; }, "Rows",
         "Rows must be an integer, not 2.5"},
        {"integer beyond int32", [](Json& j) { j["Rows"] = 3000000000u; }, "Rows",
         "Rows must be an integer from -1000000 to 1000000"},
        {"integer beyond any designer value", [](Json& j) { j["Rows"] = 2147483647; }, "Rows",
         "Rows must be an integer from -1000000 to 1000000"},
        {"number beyond float", [](Json& j) { j["Speed"] = 1e39; }, "Speed",
         "Speed must be a finite number from -1e+06 to 1e+06"},
        {"huge float", [](Json& j) { j["Speed"] = 3e38; }, "Speed", "Speed must be a finite number from -1e+06 to 1e+06"},
        {"list beyond the default count", [](Json& j) { j["Stages"] = Json::array(); for (int i = 0; i < 10001; ++i) j["Stages"].push_back({{"Count", 1}, {"Step", 1}}); },
         "Stages", "Stages has 10001 elements; at most 10000 are allowed"},
        {"list beyond its own count", [](Json& j) { j["GoodForBig"] = {1, 2, 3, 4, 5}; j["GoodForSmall"] = {1, 2, 3, 4, 5}; },
         "GoodForBig", "GoodForBig has 5 elements; at most 4 are allowed"},
        {"component not above", [](Json& j) { j["BrickSize"]["y"] = 0; }, "BrickSize.y",
         "BrickSize.y must be > 0"},
        // Found by fuzzing: above 0 as a double, 0 as the float the record keeps.
        {"above zero only as a double", [](Json& j) { j["BrickSize"]["y"] = 6e-78; }, "BrickSize.y",
         "BrickSize.y must be > 0"},
        {"below minimum", [](Json& j) { j["Rows"] = 0; }, "Rows", "Rows must be >= 1"},
        {"above maximum", [](Json& j) { j["Tint"]["a"] = 1.5; }, "Tint.a", "Tint.a must be <= 1"},
        {"range below minimum", [](Json& j) { j["Delay"]["Min"] = -1; }, "Delay.Min",
         "Delay.Min must be >= 0"},
        {"nested rule", [](Json& j) { j["Stages"][0]["Count"] = 0; }, "Stages[0].Count",
         "Stages[0].Count must be >= 1"},
        {"zero divisor", [](Json& j) { j["Stages"][1]["Step"] = 0; }, "Stages[1].Step",
         "Stages[1].Step must not be 0 (it is used as a divisor)"},
        {"not an enum member", [](Json& j) { j["Kind"] = 7; }, "Kind",
         "Kind must be one of 0, 1, 2, not 7"},
        {"fixed array length", [](Json& j) { j["Pair"] = {1}; }, "Pair",
         "Pair must have 2 elements, not 1"},
        {"empty list", [](Json& j) { j["Stages"] = Json::array(); }, "Stages",
         "Stages must not be empty"},
        {"empty string", [](Json& j) { j["Name"] = ""; }, "Name", "Name must not be empty"},
        {"paired lists", [](Json& j) { j["GoodForSmall"] = {5}; }, "GoodForSmall",
         "GoodForSmall must have as many elements as GoodForBig (2), not 1"},
        {"not an object", [](Json& j) { j = Json::array({1}); }, "",
         "the top level must be an object, not an array"},
    };
    for (const BadInput& bad : cases) {
        // The cases share the same EXPECT lines, so the trace is what tells which one failed.
        SCOPED_TRACE(bad.name);
        Json json = ValidProbe();
        bad.change(json);
        try {
            ParseSettings<ProbeSettings>(json.dump(), FileName);
            // Reached only when the parser returned without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.what(), std::string(FileName) + ": " + bad.detail);
            EXPECT_EQ(error.File(), FileName);
            EXPECT_EQ(error.Field(), bad.field);
        }
    }
}

TEST(SettingsLoaderTest, TextFaultsNameTheLineAndColumnOrTheRepeatedKey) {
    struct Case {
        const char* text;
        // Only the beginning is compared, which leaves the rest of a syntax message free to vary.
        std::string messageStart;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"{\n  \"Rows\": 3,\n  }", "invalid JSON at line 3, column 3: ", ""},
        {"", "invalid JSON at line 1, column 1: ", ""},
        {R"({"Speed": 1e400})", "invalid JSON: number overflow parsing '1e400'", ""},
        {R"({"Rows": 1, "Rows": 2})", "Rows is given twice; keep one of the two", "Rows"},
        {R"({"Stages": [{"Count": 1}, {"Count": 2, "Count": 3}]})",
         "Stages[1].Count is given twice; keep one of the two", "Stages[1].Count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseSettings<ProbeSettings>(c.text, FileName);
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& error) {
            const std::string message = error.what();
            // rfind with position 0 can match only at the very start, so a result of 0 means that
            // the message begins with this text.
            EXPECT_EQ(message.rfind(std::string(FileName) + ": " + c.messageStart, 0), 0u)
                << message;
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

} // namespace

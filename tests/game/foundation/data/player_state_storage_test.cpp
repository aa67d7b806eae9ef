/*
 * Exercises saving the player's record as JSON text under one key of the current key-value store,
 * and loading it back into a model. A load works field by field: usable values are taken,
 * out-of-range ones are clamped, and the rest leave the model's value in place, with a warning
 * where the stored value is faulty. It returns false only when there is no JSON object to read
 * from. A save writes the model's record fields over the stored ones and carries unknown members
 * along. The fixture gives each test its own store, log recorder and model.
 */
#include "game/foundation/data/player_state_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/models/game_model.h"
#include "platform/storage/current_store.h"
#include "support/allocation_counter.h"
#include "support/log_recorder.h"

namespace {

using Game::DataTypes::PlayerStateData;
using Game::Services::LoadPlayerState;
using Game::Services::SavePlayerState;

constexpr const char* Key = "PlayerState";
// A load must leave this value alone when the record has no usable MultiplierLevel. It is a
// starting value and not a lower limit: a stored 1 is accepted.
constexpr std::int32_t MultiplierStartLevel = 2;

class PlayerStateStorageTest : public ::testing::Test {
protected:
    // A new player's model: the upgrade controller has set the multiplier's start level.
    void SetUp() override { model.MultiplierLevel = MultiplierStartLevel; }

    // Must stay above the scope object that refers to it: members are destroyed in reverse order,
    // so the scope ends while the store still exists.
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore use{store};
    TestSupport::LogRecorder log;
    Game::Models::GameModel model;
};

TEST_F(PlayerStateStorageTest, ASavedModelLoadsBackWithOnlyTheRecordsFieldsStored) {
    model.IsVibroDisabled = true;
    model.Level = 12;
    model.KeysBalance = 1;
    model.GemsBalance = 4350;
    model.MultiplierLevel = 5;
    model.KickLevel = 3;
    // Belongs to the model but not to the record, so it must be missing from the stored text and
    // still be 0 after the restart below.
    model.HeroLevel = 9;
    SavePlayerState(model);
    // The save also writes the store out; callers need no separate Save call.
    EXPECT_FALSE(store.HasUnsavedChanges());

    const auto stored = nlohmann::json::parse(store.GetString(Key));
    // Comparing parsed values ignores spacing and member order, yet any additional member, such as
    // HeroLevel, makes it fail.
    EXPECT_EQ(stored,
              nlohmann::json::parse(R"({"IsVibroDisabled": true, "IsSoundDisabled": false,
                  "Level": 12, "KeysBalance": 1, "GemsBalance": 4350, "MultiplierLevel": 5,
                  "KickLevel": 3})"));

    Game::Models::GameModel restarted;
    restarted.MultiplierLevel = MultiplierStartLevel;
    EXPECT_TRUE(LoadPlayerState(restarted));
    // The casts limit the comparison to the record's part of the models, whose HeroLevel values
    // differ (0 and 9).
    EXPECT_EQ(static_cast<const PlayerStateData&>(restarted),
              static_cast<const PlayerStateData&>(model));
    EXPECT_EQ(restarted.HeroLevel, 0);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerStateStorageTest, AnOlderRecordKeepsTheCurrentValuesOfTheFieldsItLacks) {
    // Two fields are present, the others are absent and one is unknown. Neither absence nor an
    // unknown member is a fault, so nothing is logged.
    store.SetString(Key, R"({"Level": 4, "GemsBalance": 120, "SomeRetiredField": [1, 2]})");
    model.IsSoundDisabled = true;

    EXPECT_TRUE(LoadPlayerState(model));
    EXPECT_EQ(model.Level, 4);
    EXPECT_EQ(model.GemsBalance, 120);
    EXPECT_EQ(model.MultiplierLevel, MultiplierStartLevel);
    EXPECT_TRUE(model.IsSoundDisabled);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerStateStorageTest, StoredValuesOutOfTheirLimitsTakeTheNearestLimitWithAWarning) {
    store.SetString(Key, R"({"Level": -3, "MultiplierLevel": 1, "KickLevel": -1,
                             "GemsBalance": -10, "KeysBalance": 2})");

    EXPECT_TRUE(LoadPlayerState(model));
    EXPECT_EQ(model.Level, 0);
    EXPECT_EQ(model.MultiplierLevel, 1) << "below the start level is kept";
    EXPECT_EQ(model.KickLevel, 0);
    EXPECT_EQ(model.GemsBalance, 0);
    EXPECT_EQ(model.KeysBalance, 2);
    // The warnings follow the record's own field order and not the text's: GemsBalance is reported
    // before KickLevel although it is stored after it.
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  R"(Stored record "PlayerState": Level -3 is below 0; 0 is used instead.)",
                  R"(Stored record "PlayerState": GemsBalance -10 is below 0; 0 is used instead.)",
                  R"(Stored record "PlayerState": KickLevel -1 is below 0; 0 is used instead.)"}));

    log.entries.clear();
    // 2147483647 is the largest 32-bit integer, so it still counts as the right kind and is
    // clamped to 999999. A larger number, such as 3000000000 in the next test, is refused as the
    // wrong kind and not clamped.
    store.SetString(Key, R"({"Level": 2147483647, "KickLevel": 99999999})");
    EXPECT_TRUE(LoadPlayerState(model));
    EXPECT_EQ(model.Level, PlayerStateData::MaxLevel);
    EXPECT_EQ(model.KickLevel, PlayerStateData::MaxUpgradeLevel);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  R"(Stored record "PlayerState": Level 2147483647 is above 999999; 999999 is used instead.)",
                  R"(Stored record "PlayerState": KickLevel 99999999 is above 100000; 100000 is used instead.)"}));
}

TEST_F(PlayerStateStorageTest, AFieldOfTheWrongKindKeepsItsValueAndEveryOtherFieldIsRead) {
    struct Case {
        const char* stored;
        std::string warning;
    };
    // The value named at the end of a warning is the one the model already had: 0 for a fresh
    // Level, but 2 for MultiplierLevel, which was set before the load. A fraction such as 5.5 is
    // refused and not rounded, and 1 does not pass for true.
    const Case cases[] = {
        {R"({"Level": "5", "GemsBalance": 900})", R"(Level must be a 32-bit integer, not "5"; 0 is used instead.)"},
        {R"({"Level": 5.5, "GemsBalance": 900})", "Level must be a 32-bit integer, not 5.5; 0 is used instead."},
        {R"({"GemsBalance": 900, "KickLevel": 3000000000})",
         "KickLevel must be a 32-bit integer, not 3000000000; 0 is used instead."},
        {R"({"IsSoundDisabled": 1, "GemsBalance": 900})",
         "IsSoundDisabled must be true or false, not 1; false is used instead."},
        {R"({"GemsBalance": 900, "MultiplierLevel": null})",
         "MultiplierLevel must be a 32-bit integer, not null; 2 is used instead."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        log.entries.clear();
        Game::Models::GameModel fresh;
        fresh.MultiplierLevel = MultiplierStartLevel;
        store.SetString(Key, test.stored);

        EXPECT_TRUE(LoadPlayerState(fresh));
        EXPECT_EQ(fresh.GemsBalance, 900) << "the gems survive a bad neighbour";
        EXPECT_EQ(fresh.Level, 0);
        EXPECT_EQ(fresh.MultiplierLevel, MultiplierStartLevel);
        EXPECT_EQ(log.Warnings(), (std::vector<std::string>{R"(Stored record "PlayerState": )" + test.warning}));
    }
}

TEST_F(PlayerStateStorageTest, TextThatBreaksOffKeepsTheFieldsBeforeTheBreak) {
    // The text ends inside the fourth member's name. The three complete members are used and the
    // load counts as successful, while MultiplierLevel keeps its start value of 2.
    store.SetString(Key, R"({"Level": 4, "GemsBalance": 120, "KickLevel": 2, "Multipli)");
    EXPECT_TRUE(LoadPlayerState(model));
    EXPECT_EQ(model.Level, 4);
    EXPECT_EQ(model.GemsBalance, 120);
    EXPECT_EQ(model.KickLevel, 2);
    EXPECT_EQ(model.MultiplierLevel, MultiplierStartLevel);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("the 3 members before the fault are used"), std::string::npos) << log.Warnings()[0];
}

TEST_F(PlayerStateStorageTest, TextThatIsNoObjectIsWarnedAboutAndKeptUntilTheNextSave) {
    struct Case {
        const char* stored;
        std::string reason;
    };
    // The first two rows are valid JSON of another kind; the third is not JSON at all and brings
    // up the parser's own error.
    const Case cases[] = {
        {R"([4, 120])", "the stored text is not a JSON object"},
        {R"(12)", "the stored text is not a JSON object"},
        {R"(nonsense)", "[json.exception.parse_error.101]"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        log.entries.clear();
        Game::Models::GameModel fresh;
        fresh.MultiplierLevel = MultiplierStartLevel;
        store.SetString(Key, test.stored);

        EXPECT_FALSE(LoadPlayerState(fresh));
        EXPECT_EQ(fresh.MultiplierLevel, MultiplierStartLevel);
        const std::vector<std::string> warnings = log.Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        // Searching backwards from position 0 can match only at the start of the string, so this
        // is a prefix test that leaves the rest of the parser's message open.
        EXPECT_EQ(warnings[0].rfind(R"(Can't load T from key "PlayerState": )" + test.reason, 0), 0u) << warnings[0];
        // A failed load must not touch the stored text; only the save after the loop replaces it.
        EXPECT_EQ(store.GetString(Key), test.stored);
    }

    SavePlayerState(model);
    EXPECT_EQ(nlohmann::json::parse(store.GetString(Key))["MultiplierLevel"], MultiplierStartLevel);
}

TEST_F(PlayerStateStorageTest, FieldsOfANewerVersionSurviveASave) {
    store.SetString(Key, R"({"Level": 4, "Trophies": [1, 2], "Nickname": "ada"})");
    ASSERT_TRUE(LoadPlayerState(model));
    model.Level = 5;
    SavePlayerState(model);
    const auto stored = nlohmann::json::parse(store.GetString(Key));
    EXPECT_EQ(stored["Level"], 5);
    EXPECT_EQ(stored["Trophies"], nlohmann::json::parse("[1, 2]"));
    EXPECT_EQ(stored["Nickname"], "ada");
}

// Saves in play read nothing back while the store holds what was saved last; a record that
// changed meanwhile (a newer version's save) is read again, and its new fields kept.
TEST_F(PlayerStateStorageTest, SavingAgainAllocatesNothingYetKeepsFieldsStoredMeanwhile) {
    store.SetString(Key, R"({"Level": 4, "Trophies": [1, 2]})");
    ASSERT_TRUE(LoadPlayerState(model));
    // The first save stays outside the counted scope, since only repeated saves are required to do
    // without allocations.
    SavePlayerState(model);
    {
        TestSupport::AllocationScope allocations;
        model.GemsBalance = 10;
        SavePlayerState(model);
        // One digit longer than the 10 saved before, so a growing text has to fit without
        // allocating too.
        model.GemsBalance = 999;
        SavePlayerState(model);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(nlohmann::json::parse(store.GetString(Key))["Trophies"], nlohmann::json::parse("[1, 2]"));

    // Replaces the text after the last save. The next save must take Trophies and Nickname from
    // here instead of writing back the [1, 2] it saw earlier, while GemsBalance still comes from
    // the model.
    store.SetString(Key, R"({"Level": 4, "Trophies": [3], "Nickname": "ada"})");
    store.Save();
    SavePlayerState(model);
    const auto stored = nlohmann::json::parse(store.GetString(Key));
    EXPECT_EQ(stored["GemsBalance"], 999);
    EXPECT_EQ(stored["Trophies"], nlohmann::json::parse("[3]"));
    EXPECT_EQ(stored["Nickname"], "ada");
}

TEST_F(PlayerStateStorageTest, AValueOfAnotherKindInTheStoreIsWarnedAbout) {
    // An integer under the key fails with a warning, whereas a key with nothing stored, as in the
    // next test, fails silently because that is normal for a new player.
    store.SetInt(Key, 5);
    EXPECT_FALSE(LoadPlayerState(model));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], R"(Can't load T from key "PlayerState": the stored value is not a text: an integer)");
}

TEST_F(PlayerStateStorageTest, NothingStoredLeavesTheModelAsItIs) {
    EXPECT_FALSE(LoadPlayerState(model));
    EXPECT_EQ(model.MultiplierLevel, MultiplierStartLevel);
    EXPECT_TRUE(log.entries.empty());
}

} // namespace

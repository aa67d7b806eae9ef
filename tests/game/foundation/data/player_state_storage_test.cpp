#include "game/foundation/data/player_state_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/models/game_model.h"
#include "platform/storage/current_store.h"
#include "support/log_recorder.h"

namespace {

using Game::DataTypes::PlayerStateData;
using Game::Services::LoadPlayerState;
using Game::Services::SavePlayerState;

constexpr const char* Key = "PlayerState";
constexpr std::int32_t MultiplierStartLevel = 2;

class PlayerStateStorageTest : public ::testing::Test {
protected:
    // A new player's model: the upgrade controller has set the multiplier's start level.
    void SetUp() override { model.MultiplierLevel = MultiplierStartLevel; }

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
    model.HeroLevel = 9;
    SavePlayerState(model);
    EXPECT_FALSE(store.HasUnsavedChanges());

    const auto stored = nlohmann::json::parse(store.GetString(Key));
    EXPECT_EQ(stored,
              nlohmann::json::parse(R"({"IsVibroDisabled": true, "IsSoundDisabled": false,
                  "Level": 12, "KeysBalance": 1, "GemsBalance": 4350, "MultiplierLevel": 5,
                  "KickLevel": 3})"));

    Game::Models::GameModel restarted;
    restarted.MultiplierLevel = MultiplierStartLevel;
    EXPECT_TRUE(LoadPlayerState(restarted));
    EXPECT_EQ(static_cast<const PlayerStateData&>(restarted),
              static_cast<const PlayerStateData&>(model));
    EXPECT_EQ(restarted.HeroLevel, 0);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerStateStorageTest, AnOlderRecordKeepsTheCurrentValuesOfTheFieldsItLacks) {
    store.SetString(Key, R"({"Level": 4, "GemsBalance": 120, "SomeRetiredField": [1, 2]})");
    model.IsSoundDisabled = true;

    EXPECT_TRUE(LoadPlayerState(model));
    EXPECT_EQ(model.Level, 4);
    EXPECT_EQ(model.GemsBalance, 120);
    EXPECT_EQ(model.MultiplierLevel, MultiplierStartLevel);
    EXPECT_TRUE(model.IsSoundDisabled);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerStateStorageTest, StoredValuesBelowTheStartLevelAreKeptButNegativeLevelsBecomeZero) {
    store.SetString(Key, R"({"Level": -3, "MultiplierLevel": 1, "KickLevel": -1,
                             "GemsBalance": 10})");

    EXPECT_TRUE(LoadPlayerState(model));
    EXPECT_EQ(model.Level, 0);
    EXPECT_EQ(model.MultiplierLevel, 1);
    EXPECT_EQ(model.KickLevel, 0);
    EXPECT_EQ(model.GemsBalance, 10);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  R"(Stored record "PlayerState": Level -3 is below 0; 0 is used instead.)",
                  R"(Stored record "PlayerState": KickLevel -1 is below 0; 0 is used instead.)"}));
}

TEST_F(PlayerStateStorageTest, UpgradeLevelsAboveTheHighestAreClampedToIt) {
    store.SetString(Key, R"({"MultiplierLevel": 2000000000, "KickLevel": 100001})");

    EXPECT_TRUE(LoadPlayerState(model));
    const std::int32_t highest = Game::DataTypes::PlayerStateData::MaxUpgradeLevel;
    EXPECT_EQ(model.MultiplierLevel, highest);
    EXPECT_EQ(model.KickLevel, highest);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  R"(Stored record "PlayerState": MultiplierLevel 2000000000 is above 100000; 100000 is used instead.)",
                  R"(Stored record "PlayerState": KickLevel 100001 is above 100000; 100000 is used instead.)"}));
}

TEST_F(PlayerStateStorageTest, AnUnreadableRecordIsWarnedAboutAndKeptUntilTheNextSave) {
    struct Case {
        const char* stored;
        std::string reason;
    };
    const Case cases[] = {
        {R"({"Level": 4,)", "[json.exception.parse_error.101]"},
        {R"([4, 120])", "the record must be a JSON object, not a JSON array"},
        {R"({"Level": "4"})", "Level must be a 32-bit integer, not a JSON string"},
        {R"({"Level": 2.5})", "Level must be a 32-bit integer, not 2.5"},
        {R"({"GemsBalance": 3000000000})", "GemsBalance must be a 32-bit integer, not 3000000000"},
        {R"({"IsSoundDisabled": 1})", "IsSoundDisabled must be true or false, not 1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        log.entries.clear();
        Game::Models::GameModel fresh;
        fresh.MultiplierLevel = MultiplierStartLevel;
        store.SetString(Key, test.stored);

        EXPECT_FALSE(LoadPlayerState(fresh));
        EXPECT_EQ(fresh.Level, 0);
        EXPECT_EQ(fresh.MultiplierLevel, MultiplierStartLevel);
        const std::vector<std::string> warnings = log.Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind(R"(Can't load T from key "PlayerState": )" + test.reason, 0),
                  0u)
            << warnings[0];
        EXPECT_EQ(store.GetString(Key), test.stored);
    }

    SavePlayerState(model);
    EXPECT_EQ(nlohmann::json::parse(store.GetString(Key))["MultiplierLevel"], MultiplierStartLevel);
}

TEST_F(PlayerStateStorageTest, NothingStoredLeavesTheModelAsItIs) {
    EXPECT_FALSE(LoadPlayerState(model));
    EXPECT_EQ(model.MultiplierLevel, MultiplierStartLevel);
    EXPECT_TRUE(log.entries.empty());
}

} // namespace

/*
 * Pins down the skin shop model: its starting values, how it copies another record, how it finds
 * the newest offer, and the exact JSON it is stored as. The storage tests put an in-memory store
 * in place as the current one, so StorageUtil writes and reads there while a recorder collects
 * warnings. A record that lacks fields still loads with defaults, whereas one with a value of the
 * wrong kind or range is dropped whole with one warning.
 */
#include "game/progression/skins/skin_shop_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/values/storage_util.h"
#include "platform/storage/current_store.h"
#include "support/log_recorder.h"

namespace {

using Game::DataTypes::SkinShopItemState;
using Game::Models::SkinShopModel;
using Game::Services::StorageUtil;
using State = SkinShopItemState;

constexpr auto Key = SkinShopModel::SkinShopModelKey;

TEST(SkinShopModelTest, ANewPlayerWearsNothingAndEverySkinStartsLocked) {
    SkinShopModel model;
    EXPECT_EQ(model.ActiveSkin, SkinShopModel::NoSkin);
    EXPECT_EQ(model.ActiveSkin, -1);
    // The leftover state shows that Initialize replaces the list instead of extending it: one
    // Equipped entry becomes three Locked ones.
    model.ItemStates = {State::Equipped};
    model.Initialize(3);
    EXPECT_EQ(model.ItemStates, (std::vector<State>{State::Locked, State::Locked, State::Locked}));
    EXPECT_THROW(model.Initialize(-1), std::invalid_argument);
}

TEST(SkinShopModelTest, CopyFromTakesTheNumbersAndACopyOfTheStatesWhateverTheirNumber) {
    SkinShopModel model;
    model.Initialize(4);
    SkinShopModel stored;
    stored.ActiveSkin = 1;
    stored.BoughtSkins = 2;
    stored.UnlockedSkins = 3;
    stored.UnlockProgress = 0.5f;
    stored.ItemStates = {State::Bought, State::Equipped};
    // The model had four states and the source has two; the result has two, so the list is taken
    // over as it is and not fitted to the earlier length.
    model.CopyFrom(&stored);
    EXPECT_EQ(model, stored);
    stored.ItemStates[0] = State::Locked;
    EXPECT_EQ(model.ItemStates[0], State::Bought) << "a copy, not shared";

    const SkinShopModel before = model;
    // A null source leaves the model untouched.
    model.CopyFrom(nullptr);
    EXPECT_EQ(model, before);
}

TEST(SkinShopModelTest, TheNewestOfferedSkinIsTheLastUnlockedOne) {
    struct Case {
        std::vector<State> states;
        std::int32_t lastUnlocked;
        bool hasNew;
    };
    // An index of 0 is ambiguous: it is returned when nothing is unlocked and also when item 0 is,
    // so HasNewSkins has to be asked as well. With items 1 and 3 unlocked the higher index, 3,
    // wins.
    const Case cases[] = {
        {{}, 0, false},
        {{State::Locked, State::Bought, State::Equipped}, 0, false},
        {{State::Unlocked, State::Locked}, 0, true},
        {{State::Bought, State::Unlocked, State::Equipped, State::Unlocked, State::Locked}, 3, true},
    };
    for (const Case& c : cases) {
        SkinShopModel model;
        model.ItemStates = c.states;
        EXPECT_EQ(model.GetLastUnlockedSkinIndex(), c.lastUnlocked) << ::testing::PrintToString(c.states.size());
        EXPECT_EQ(model.HasNewSkins(), c.hasNew);
    }
}

class SkinShopStorageTest : public ::testing::Test {
protected:
    // The store is declared before the scope object that makes it current, so it is created first
    // and destroyed last.
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore use{store};
    TestSupport::LogRecorder log;
};

TEST_F(SkinShopStorageTest, TheRecordIsStoredWithItsFiveFieldsAndTheStatesAsIntegers) {
    SkinShopModel model;
    model.ActiveSkin = 2;
    model.BoughtSkins = 1;
    model.UnlockedSkins = 3;
    model.UnlockProgress = 0.25f;
    model.ItemStates = {State::Bought, State::Unlocked, State::Equipped, State::Locked};
    StorageUtil::SaveData(model, Key);
    // The states are stored by their numbers, Locked 0, Unlocked 1, Bought 2 and Equipped 3, so
    // renumbering the enum would change the meaning of records already saved.
    EXPECT_EQ(store.GetString(std::string(Key)),
              R"({"ActiveSkin":2,"BoughtSkins":1,"ItemStates":[2,1,3,0],"UnlockProgress":0.25,"UnlockedSkins":3})");
    const auto loaded = StorageUtil::LoadData<SkinShopModel>(Key);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, model);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(SkinShopStorageTest, AFieldTheStoredRecordLacksKeepsItsNewPlayerValue) {
    store.SetString(std::string(Key), R"({"UnlockedSkins":2,"ItemStates":[1,0]})");
    const auto loaded = StorageUtil::LoadData<SkinShopModel>(Key);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ActiveSkin, SkinShopModel::NoSkin);
    EXPECT_EQ(loaded->UnlockedSkins, 2);
    EXPECT_EQ(loaded->ItemStates, (std::vector<State>{State::Unlocked, State::Locked}));
}

TEST_F(SkinShopStorageTest, AnUnreadableRecordIsWarnedAboutAndGivesNone) {
    // Each text breaks one rule: the root is not an object, a number is text, a fraction or a
    // boolean, the list is no list, a state lies outside 0 to 3, or a count exceeds the int32
    // maximum of 2147483647.
    const char* texts[] = {
        R"([1, 2])",
        R"({"ActiveSkin": "two"})",
        R"({"ActiveSkin": 1.5})",
        R"({"UnlockProgress": true})",
        R"({"ItemStates": 3})",
        R"({"ItemStates": [0, 4]})",
        R"({"ItemStates": [-1]})",
        R"({"BoughtSkins": 3000000000})",
    };
    for (const char* text : texts) {
        // Cleared for each text, so that the count of one warning belongs to this text alone.
        log.entries.clear();
        store.SetString(std::string(Key), text);
        EXPECT_FALSE(StorageUtil::LoadData<SkinShopModel>(Key)) << text;
        EXPECT_EQ(log.Warnings().size(), 1u) << text;
    }
    store.SetString(std::string(Key), R"({"ItemStates": [0, 4]})");
    StorageUtil::LoadData<SkinShopModel>(Key);
    // The log still holds the warning of the last text in the loop, so the newest entry is the one
    // examined. It has to name the element as well as the field.
    EXPECT_NE(log.Warnings().back().find("ItemStates[1] must be a skin state from 0 to 3, not 4"), std::string::npos)
        << log.Warnings().back();
}

} // namespace

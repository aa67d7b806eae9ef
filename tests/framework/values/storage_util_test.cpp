/*
 * Saves and loads records through StorageUtil, reading the key-value store directly to check the
 * raw text. StorageUtil is never handed a store, so each test first puts one in a
 * ScopedKeyValueStore. One record type goes through nlohmann's macro and the other through
 * TAVIX_JSON_RECORD, and their texts differ in key order. A recorder separates the silent
 * outcomes, such as a key never written, from the unreadable ones, which log a warning.
 */
#include "framework/values/storage_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/values/json_record.h"
#include "platform/storage/current_store.h"
#include "support/allocation_counter.h"
#include "support/log_recorder.h"
#include "support/sqlite_file.h"
#include "support/temporary_folder.h"

namespace {

using Game::Services::StorageUtil;

struct ProgressRecord {
    int Level = 0;
    bool IsSoundDisabled = false;
    std::vector<int> _itemStates;
};
// With the WITH_DEFAULT form, a key missing from the text leaves its field at the value of a
// default-constructed record; the partial-record test relies on this.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProgressRecord, Level, IsSoundDisabled,
                                                _itemStates)

struct KeysRecord {
    std::int32_t KeysBalance = 0;
    std::vector<std::int32_t> Marks;
};
TAVIX_JSON_RECORD(KeysRecord, KeysBalance, Marks)

class StorageUtilTest : public ::testing::Test {
protected:
    // Declared before the scope that refers to it, so it is built first and destroyed last.
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore use{store};
    TestSupport::LogRecorder log;
};

TEST_F(StorageUtilTest, SavedRecordsLoadBackAndAreSavedAtOnce) {
    StorageUtil::SaveData(ProgressRecord{7, true, {1, 0, 2}}, "PlayerState");
    EXPECT_FALSE(store.HasUnsavedChanges());
    // nlohmann's default object sorts keys by byte value, so IsSoundDisabled comes before Level
    // although declared after it, and the underscore sorts after the capitals.
    EXPECT_EQ(store.GetString("PlayerState"),
              R"({"IsSoundDisabled":true,"Level":7,"_itemStates":[1,0,2]})");

    const auto loaded = StorageUtil::LoadData<ProgressRecord>("PlayerState");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Level, 7);
    EXPECT_TRUE(loaded->IsSoundDisabled);
    EXPECT_EQ(loaded->_itemStates, (std::vector<int>{1, 0, 2}));

    StorageUtil::DeleteData("PlayerState");
    EXPECT_FALSE(StorageUtil::HasData("PlayerState"));
    EXPECT_TRUE(log.entries.empty());
}

// A record with its own writer is written in the order its fields are declared, into a text
// kept for the next save.
TEST_F(StorageUtilTest, ARecordWithItsOwnWriterIsSavedAgainWithoutAllocating) {
    constexpr const char* Key = "Tavix.Hyper.Features.ChestRoom.Data.ChestRoomUserProgress";
    StorageUtil::SaveData(KeysRecord{3, {1, 2}}, Key);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetString(Key), R"({"KeysBalance":3,"Marks":[1,2]})");
    // Built outside the measured scope, because filling its vector allocates. Its text is one
    // character longer than the first, 40 against 3, so the kept text must have room to spare.
    const KeysRecord more{40, {1, 2}};
    {
        TestSupport::AllocationScope allocations;
        StorageUtil::SaveData(more, Key);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    const auto loaded = StorageUtil::LoadData<KeysRecord>(Key);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->KeysBalance, 40);
    EXPECT_EQ(loaded->Marks, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(StorageUtilTest, AbsentEmptyOrPartialRecordsAreNotWarnedAbout) {
    store.SetString("Empty", "");
    store.SetString("Partial", R"({"Level":4})");
    EXPECT_FALSE(StorageUtil::LoadData<ProgressRecord>("NeverWritten"));
    EXPECT_FALSE(StorageUtil::LoadData<ProgressRecord>("Empty"));
    // Only Level is in the text, so it loads as 4 and the sound flag stays false.
    const auto partial = StorageUtil::LoadData<ProgressRecord>("Partial");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Level, 4);
    EXPECT_FALSE(partial->IsSoundDisabled);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(StorageUtilTest, UnreadableRecordWarnsNamingTheKeyAndStaysStored) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"does not parse", "{"},
        {"not an object", "[1, 2]"},
        {"field of the wrong type", R"({"Level":"seven"})"},
    };
    for (const Case& c : cases) {
        // Drops the previous case's warning, so that the count of one below belongs to this case
        // alone.
        log.entries.clear();
        store.SetString("PlayerState", c.text);
        EXPECT_FALSE(StorageUtil::LoadData<ProgressRecord>("PlayerState")) << c.name;
        const auto warnings = log.Warnings();
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        // rfind with position 0 can match only at the start, so this checks the prefix and leaves
        // the rest of the message free. The T is literal text in the message, not the record's
        // type name.
        EXPECT_EQ(warnings[0].rfind("Can't load T from key \"PlayerState\": ", 0), 0u)
            << warnings[0];
        // A failed load must not erase or rewrite the entry.
        EXPECT_EQ(store.GetString("PlayerState"), c.text) << c.name;
    }

    log.entries.clear();
    store.SetInt("PlayerState", 3);
    EXPECT_FALSE(StorageUtil::LoadData<ProgressRecord>("PlayerState"));
    EXPECT_EQ(log.Warnings().size(), 1u) << "an integer where a record should be";
}

TEST(StorageUtilFileTest, AStoreThatCannotBeReadIsAWarningAndTheRecordIsAbsent) {
    // Declared first so that it is destroyed last, after the store using a file inside it.
    const TestSupport::TemporaryFolder folder("storage-util");
    Platform::KeyValueStore store(folder / Platform::KeyValueStore::FileName);
    Platform::ScopedKeyValueStore use(store);
    TestSupport::LogRecorder log;
    // Another program takes the table away while the game runs: every read fails.
    {
        Platform::KeyValueStore other(folder / Platform::KeyValueStore::FileName);
    }
    ASSERT_EQ(TestSupport::RunSqlOnFile(folder / Platform::KeyValueStore::FileName, "DROP TABLE entries"), "");

    EXPECT_FALSE(StorageUtil::LoadData<ProgressRecord>("PlayerState"));
    EXPECT_FALSE(StorageUtil::LoadObject("PlayerState"));
    const auto warnings = log.Warnings();
    // One warning for each of the two loads, the typed one first.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("Can't load T from key \"PlayerState\": Reading the key-value store", 0), 0u)
        << warnings[0];
}

} // namespace

/*
 * Drives a key-value store kept in an SQLite file through writes, reads, saves and reopenings.
 * Writes and deletions are staged in the store that made them, and its own reads see them at once.
 * Save commits them to the file, where other stores open on it find them, and closing a store
 * commits what is still staged. The file tests open a second store or run plain SQL on the same
 * path, so that they judge the file and not the memory of the first store.
 */
#include "platform/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "support/allocation_counter.h"
#include "support/log_recorder.h"
#include "support/sqlite_file.h"
#include "support/temporary_folder.h"

namespace {

using Platform::KeyValueStore;
using Platform::StorageError;
namespace fs = std::filesystem;

class KeyValueStoreFile : public ::testing::Test {
protected:
    fs::path File() const { return folder / KeyValueStore::FileName; }

    // An empty result means that the SQL ran. ASSERT_EQ returns from this helper alone, so after a
    // failure the calling test is marked failed but carries on.
    void RunOnFile(const std::string& sql) const { ASSERT_EQ(TestSupport::RunSqlOnFile(File(), sql), ""); }

    // GoogleTest builds a new fixture for each test, so each one starts with a folder of its own.
    const TestSupport::TemporaryFolder folder{"kv"};
};

TEST(KeyValueStore, ReadsSeeStagedWritesOfEitherKind) {
    KeyValueStore store{fs::path(KeyValueStore::InMemory)};
    // The quote would end a string literal if keys were pasted into the SQL text, so this key must
    // come back unchanged both while staged and after the save.
    const std::string hostileKey = "'; DROP TABLE entries; --";
    store.SetString("name", "runner");
    store.SetInt("level", -7);
    store.SetString(hostileKey, "still a key");

    EXPECT_EQ(store.GetString("name"), "runner");
    EXPECT_EQ(store.GetInt("level"), -7);
    EXPECT_EQ(store.GetString(hostileKey), "still a key");
    // Each key holds one kind; asking for the other kind gives the fallback.
    EXPECT_EQ(store.GetInt("name", 5), 5);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_FALSE(store.HasKey("missing"));

    // Setting the other kind replaces the value: the string is gone even though its deletion was
    // never asked for.
    store.SetInt("name", 3);
    EXPECT_EQ(store.GetInt("name"), 3);
    EXPECT_FALSE(store.FindString("name"));

    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetString(hostileKey), "still a key");
    EXPECT_EQ(store.GetInt("level"), -7);

    store.DeleteKey("level");
    EXPECT_FALSE(store.HasKey("level"));
    // The deletion and the write after it go out in one save, and their order counts. The old keys
    // must vanish while "after" stays.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
    store.SetString("after", "clear");
    store.Save();
    EXPECT_FALSE(store.HasKey(hostileKey));
    EXPECT_EQ(store.GetString("after"), "clear");
}

TEST_F(KeyValueStoreFile, WritesReachTheFileOnlyWhenSaved) {
    KeyValueStore writer(File());
    writer.SetString("PlayerState", "{\"Level\":3}");
    writer.SetInt("StartEvent", 4);

    // This reader stays open for the whole test, so the later checks also show that an open store
    // sees what another one commits.
    const KeyValueStore reader(File());
    EXPECT_FALSE(reader.HasKey("PlayerState"));

    writer.Save();
    EXPECT_EQ(reader.GetString("PlayerState"), "{\"Level\":3}");
    EXPECT_EQ(reader.GetInt("StartEvent"), 4);

    writer.DeleteKey("StartEvent");
    EXPECT_TRUE(reader.HasKey("StartEvent"));
    writer.Save();
    EXPECT_FALSE(reader.HasKey("StartEvent"));
}

TEST_F(KeyValueStoreFile, ReopenedFileHoldsSavedValuesAndThoseStagedAtClose) {
    {
        KeyValueStore store(File());
        store.SetString("saved", "yes");
        store.Save();
        // Nothing saves this write explicitly. It reaches the file when the store goes out of
        // scope.
        store.SetInt("staged", 12);
    }
    const KeyValueStore reopened(File());
    EXPECT_EQ(reopened.GetString("saved"), "yes");
    EXPECT_EQ(reopened.GetInt("staged"), 12);
}

TEST_F(KeyValueStoreFile, FailedSaveCommitsNothingAndKeepsTheStagedWrites) {
    { KeyValueStore(File()).Save(); }
    // Refuse one of the rows so that the commit fails after other rows were written.
    RunOnFile("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'c' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    KeyValueStore store(File());
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.SetString("c", "3");
    EXPECT_THROW(store.Save(), StorageError);

    // RAISE(ABORT) undoes just the refused statement and leaves the transaction open. A row
    // written before 'c' would therefore persist unless the store rolls the whole save back.
    EXPECT_FALSE(KeyValueStore(File()).HasKey("a"));
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetString("a"), "1");

    // With the trigger gone the same staged writes go through on a plain retry, without being set
    // again.
    RunOnFile("DROP TRIGGER refuse;");
    store.Save();
    const KeyValueStore reopened(File());
    EXPECT_EQ(reopened.GetString("a"), "1");
    EXPECT_EQ(reopened.GetString("c"), "3");
}

TEST_F(KeyValueStoreFile, UnusableFileRaisesAnErrorNamingIt) {
    struct Case {
        const char* name;
        fs::path file;
    };
    // A file that is not a database is recovered instead (store_recovery_test.cpp).
    const Case cases[] = {
        {"missing folder", folder / "absent" / "store.sqlite3"},
        {"a folder", folder.Path()},
    };
    for (const Case& c : cases) {
        try {
            KeyValueStore store(c.file);
            // Records the failure without leaving the loop, so the other case still runs.
            ADD_FAILURE() << c.name << ": opened";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.file.string()), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

TEST_F(KeyValueStoreFile, InFolderCreatesTheMissingDataFolder) {
    const fs::path nested = folder / "nested" / "data";
    // The temporary store is destroyed at the end of this statement, which saves x before the next
    // line opens the file.
    KeyValueStore::InFolder(nested).SetInt("x", 1);
    EXPECT_EQ(KeyValueStore(nested / KeyValueStore::FileName).GetInt("x"), 1);
}

} // namespace

// A key's memory outlives its save, so records saved over and over stage without allocating;
// what the file holds is still read from the file, so another writer's value is seen.
TEST_F(KeyValueStoreFile, SavingAKeyAgainReusesItsMemoryAndReadsStayWithTheFile) {
    KeyValueStore store(File());
    // A little longer each time, as a record that gains a digit.
    const std::string record(203, 'r');
    // The views share one buffer, so switching texts costs no allocation of its own. The first two
    // end inside the buffer with no terminator there, so their length must be honoured.
    const std::string_view texts[] = {{record.data(), 200}, {record.data(), 201}, {record.data(), 203}};
    store.SetString("Tavix.Hyper.Features.Missions.Data.MissionsUserProgress", texts[0]);
    store.SetInt("StartEvent", 4);
    store.Save();

    // Counting starts after the first save, because the first use of a key may allocate.
    TestSupport::AllocationScope allocations;
    for (int round = 0; round < 3; ++round) {
        store.SetString("Tavix.Hyper.Features.Missions.Data.MissionsUserProgress", texts[round]);
        store.SetInt("StartEvent", 5 + round);
        store.Save();
    }
    EXPECT_EQ(allocations.Count(), 0u);

    KeyValueStore other(File());
    other.SetInt("StartEvent", 40);
    other.Save();
    // This store last wrote 7 itself (5 + 2), so 40 can only have come from the file.
    EXPECT_EQ(store.GetInt("StartEvent"), 40);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(KeyValueStore, HoldsStringComparesTheStagedOrSavedText) {
    KeyValueStore store{fs::path(KeyValueStore::InMemory)};
    // Too long for a string's inline buffer, so a copy made during the comparison would show up in
    // the allocation count below.
    const std::string text(1000, 't');
    store.SetString("record", text);
    store.SetInt("number", 1);
    EXPECT_TRUE(store.HoldsString("record", text)) << "staged";
    EXPECT_FALSE(store.HoldsString("record", text + "!"));
    EXPECT_FALSE(store.HoldsString("number", "1")) << "an integer is no text";
    EXPECT_FALSE(store.HoldsString("missing", ""));
    store.Save();
    {
        TestSupport::AllocationScope allocations;
        EXPECT_TRUE(store.HoldsString("record", text)) << "saved";
        EXPECT_EQ(allocations.Count(), 0u) << "compared in place";
    }
    store.DeleteKey("record");
    EXPECT_FALSE(store.HoldsString("record", text)) << "deletion staged";
    store.Save();
    EXPECT_FALSE(store.HoldsString("record", text));
    store.SetString("record", text);
    store.Save();
    // The record is in the file again at this point, so the staged deletion has to hide a saved
    // row, not just drop a staged one.
    store.DeleteAll();
    EXPECT_FALSE(store.HoldsString("record", text)) << "every key's deletion staged";
}

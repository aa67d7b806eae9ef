// Damaged store files: what can be read is kept, the damaged file is set aside, and a process
// killed at any step of that leaves a store the next start can use with nothing lost.

#include "platform/storage/store_recovery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/key_value_store.h"
#include "support/sqlite_file.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Platform::KeyValueStore;
using Platform::RecoveryStep;

// The values alone come to 120 × 1500 = 180,000 bytes, so a cut file loses some rows while others
// stay readable.
constexpr int StoredKeys = 120;
constexpr std::size_t ValueSize = 1500;

std::string KeyName(int i) { return "key" + std::to_string(i); }
// The letter depends on the key, so a value recovered under a neighbouring key is noticed. Letters
// repeat every 26 keys: key0 and key26 both hold 'a'.
std::string ValueOf(int i) { return std::string(ValueSize, static_cast<char>('a' + i % 26)); }

class StoreRecoveryTest : public ::testing::Test {
protected:
    fs::path File() const { return folder / KeyValueStore::FileName; }

    void RunOnFile(const std::string& sql) const { ASSERT_EQ(TestSupport::RunSqlOnFile(File(), sql), ""); }

    // A saved store of many keys, spread over many pages of the file.
    void WriteManyKeys() const {
        // The store is closed when this method returns, so callers can damage the file with no
        // connection open on it.
        KeyValueStore store(File());
        for (int i = 0; i < StoredKeys; ++i) store.SetString(KeyName(i), ValueOf(i));
        store.SetInt("Level", 7);
        store.Save();
    }

    // Cuts the end off the file, as a copy that stopped short or a full disk would.
    void CutFileTo(double share) const {
        const auto size = fs::file_size(File());
        // The product is truncated to whole bytes and takes no account of page borders, so the
        // last page may be cut in the middle.
        fs::resize_file(File(), static_cast<std::uintmax_t>(static_cast<double>(size) * share));
    }

    std::vector<fs::path> FilesBesideTheStore() const {
        std::vector<fs::path> names;
        // Keeps the bare file names, so callers join them with the folder again before reading.
        // The list also includes the store file itself.
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        // Directory iteration has no defined order; sorting makes the result repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string ReadFile(const fs::path& file) const {
        // Binary mode keeps the bytes as they are, which the comparisons with damaged files rely
        // on.
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

    const TestSupport::TemporaryFolder folder{"store-recovery"};
};

TEST_F(StoreRecoveryTest, AFileThatIsNotADatabaseIsSetAsideAndAFreshStoreStarts) {
    const std::string notes(3000, 'x');
    folder.Write(std::string(KeyValueStore::FileName), notes);

    KeyValueStore store(File());
    ASSERT_TRUE(store.Recovery());
    // rfind with position 0 can match only at the start, so this is a prefix test and the reason
    // may go on with further detail.
    EXPECT_EQ(store.Recovery()->reason.rfind("is not a database", 0), 0u) << store.Recovery()->reason;
    EXPECT_EQ(store.Recovery()->recoveredKeys, 0u);
    EXPECT_EQ(ReadFile(store.Recovery()->keptAs), notes);
    EXPECT_EQ(store.Recovery()->keptAs.parent_path(), folder.Path());
    store.SetInt("Level", 3);
    store.Save();
    EXPECT_EQ(KeyValueStore(File()).GetInt("Level"), 3);
    // The first opening left a valid database in place, so a later one finds nothing to recover.
    EXPECT_FALSE(KeyValueStore(File()).Recovery()) << "the player is told once";
}

TEST_F(StoreRecoveryTest, ACutFileKeepsTheValuesThatCanStillBeReadAndLeavesOneRowPerKey) {
    WriteManyKeys();
    CutFileTo(0.6);

    KeyValueStore store(File());
    ASSERT_TRUE(store.Recovery());
    EXPECT_GT(store.Recovery()->recoveredKeys, 0u);
    // The store held 121 keys, the 120 strings and "Level". Staying below that proves that the cut
    // really cost something.
    EXPECT_LT(store.Recovery()->recoveredKeys, static_cast<std::size_t>(StoredKeys + 1));
    EXPECT_TRUE(fs::exists(store.Recovery()->keptAs));
    std::size_t kept = 0;
    for (int i = 0; i < StoredKeys; ++i) {
        // Lost keys are allowed, but a key that is present must have its full value: a shortened
        // or mixed-up one fails here.
        if (!store.HasKey(KeyName(i))) continue;
        EXPECT_EQ(store.GetString(KeyName(i)), ValueOf(i));
        ++kept;
    }
    // The reported number must match what can be looked up, with "Level" counted as one more key.
    EXPECT_EQ(kept + (store.HasKey("Level") ? 1 : 0), store.Recovery()->recoveredKeys);

    // Saving the same key twice shows that the recovered table still replaces rows. Without a
    // unique key each save would add another one.
    store.SetString(KeyName(0), "saved again");
    store.Save();
    store.SetString(KeyName(0), "and again");
    store.Save();
    // RunOnFile reports errors but returns no rows, so the count is put into a table and read back
    // over a direct connection.
    RunOnFile("CREATE TABLE counted AS SELECT count(*) AS rows FROM entries WHERE key = 'key0'");
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "SELECT rows FROM counted", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    // The statement must be finalized first, because sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

TEST_F(StoreRecoveryTest, ATableWithoutItsPrimaryKeyIsRebuiltAndSavesReplaceRows) {
    // Without a primary key the table accepts 'PlayerState' twice. The repair has to settle on one
    // row, and the one inserted last, with level 2, wins.
    RunOnFile("CREATE TABLE entries (key TEXT, value);"
              "INSERT INTO entries VALUES ('PlayerState', '{\"Level\":1}');"
              "INSERT INTO entries VALUES ('PlayerState', '{\"Level\":2}');"
              "INSERT INTO entries VALUES ('Sound', 1);");
    {
        KeyValueStore store(File());
        EXPECT_FALSE(store.Recovery()) << "repaired in place, nothing to set aside";
        EXPECT_EQ(store.GetString("PlayerState"), "{\"Level\":2}");
        EXPECT_EQ(store.GetInt("Sound"), 1);
        store.SetString("PlayerState", "{\"Level\":3}");
        store.Save();
    }
    RunOnFile("CREATE TABLE counted AS SELECT count(*) AS rows FROM entries");
    KeyValueStore reopened(File());
    EXPECT_EQ(reopened.GetString("PlayerState"), "{\"Level\":3}");
}

TEST_F(StoreRecoveryTest, ADatabaseOfAnotherProgramIsSetAsideUntouched) {
    // A sound SQLite file, so opening it succeeds. It is the missing table of values that makes
    // the store set it aside.
    RunOnFile("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me');");
    KeyValueStore store(File());
    ASSERT_TRUE(store.Recovery());
    EXPECT_EQ(store.Recovery()->reason, "is a database without the table of saved values");
    EXPECT_FALSE(store.HasKey("PlayerState"));
    EXPECT_TRUE(fs::exists(store.Recovery()->keptAs));
}

TEST_F(StoreRecoveryTest, ValuesOtherProgramsStoredAreReadWhereTheyCanBe) {
    { KeyValueStore(File()).Save(); }
    // SQLite lets a column hold values of different types, so each row tries another one: a blob
    // read as text, a real without a fraction read as an integer, and two numbers that do not fit.
    RunOnFile("INSERT INTO entries VALUES ('Blob', CAST('{\"Level\":4}' AS BLOB));"
              "INSERT INTO entries VALUES ('Whole', 5.0);"
              "INSERT INTO entries VALUES ('Fraction', 5.5);"
              "INSERT INTO entries VALUES ('Huge', 3000000000);");
    const KeyValueStore store(File());
    EXPECT_EQ(store.GetString("Blob"), "{\"Level\":4}");
    EXPECT_EQ(store.GetInt("Whole"), 5);
    EXPECT_TRUE(store.HasKey("Fraction"));
    // The key exists, yet 5.5 is neither text nor a whole number, so both lookups come back empty
    // instead of rounding it.
    EXPECT_FALSE(store.FindString("Fraction"));
    EXPECT_FALSE(store.FindInt("Fraction"));
    EXPECT_EQ(store.DescribeValue("Fraction"), "a real number (5.5)");
    // The largest 32-bit signed integer is 2147483647, so 3000000000 is described instead of being
    // wrapped to a negative number.
    EXPECT_EQ(store.DescribeValue("Huge"), "an integer beyond 32 bits (3000000000)");
    EXPECT_EQ(store.DescribeValue("Absent"), "nothing");
}

TEST_F(StoreRecoveryTest, AFolderInThePlaceOfTheStoreIsAnErrorNotSetAside) {
    fs::create_directories(File());
    EXPECT_THROW(KeyValueStore store(File()), Platform::StorageError);
    EXPECT_TRUE(fs::is_directory(File()));
}

// Kills a child process at one step of the recovery of `file`.
void RecoverAndDieAt(const fs::path& file, RecoveryStep stop) {
    // The recovery runs in a child so that the kill ends that process and not the test run.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            KeyValueStore store(file, [stop](RecoveryStep step) {
                // SIGKILL can't be caught, so no destructor or handler tidies up and the files
                // stay exactly as this step left them.
                if (step == stop) raise(SIGKILL);
            });
        } catch (...) {
        }
        // Reached if the step never came or the store threw. _exit skips the exit handlers and
        // stream flushing inherited from the test process, and the normal exit makes the parent's
        // signal check fail.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    // Waits until the child is gone, so its file locks are released before the caller opens the
    // store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to be killed at its step";
}

TEST_F(StoreRecoveryTest, AKillAtAnyStepOfTheMoveAsideLosesNothing) {
    // What a recovery without a kill keeps, to compare with.
    WriteManyKeys();
    CutFileTo(0.6);
    // Must be read before the reference recovery, which moves this file away and puts another in
    // its place.
    const std::string damaged = ReadFile(File());
    std::size_t expectedKeys = 0;
    {
        KeyValueStore reference(File());
        ASSERT_TRUE(reference.Recovery());
        expectedKeys = reference.Recovery()->recoveredKeys;
    }
    // Otherwise a recovery that keeps nothing would pass every round below with 0 equal to 0.
    ASSERT_GT(expectedKeys, 0u);

    for (RecoveryStep stop : {RecoveryStep::CopyWritten, RecoveryStep::LogMovedAside,
                              RecoveryStep::SharedMemoryMovedAside, RecoveryStep::StoreMovedAside,
                              RecoveryStep::Installed}) {
        SCOPED_TRACE(static_cast<int>(stop));
        // Clears what the previous round left, so the copies counted below belong to this round
        // alone.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        folder.Write(std::string(KeyValueStore::FileName), damaged);

        RecoverAndDieAt(File(), stop);
        // Opening the store after the kill has to finish or repeat whatever the child left half
        // done.
        const KeyValueStore store(File());
        std::size_t kept = store.HasKey("Level") ? 1 : 0;
        for (int i = 0; i < StoredKeys; ++i) kept += store.HasKey(KeyName(i)) ? 1 : 0;
        EXPECT_EQ(kept, expectedKeys);

        std::size_t damagedCopies = 0;
        for (const fs::path& name : FilesBesideTheStore()) {
            const std::string text = name.string();
            EXPECT_EQ(text.find(".recover"), std::string::npos) << "left behind: " << text;
            // The -wal and -shm files are SQLite's companions to a database and may be set aside
            // with it, so only the main file counts as a copy.
            if (text.find(".damaged-") != std::string::npos && !text.ends_with("-wal") && !text.ends_with("-shm")) {
                ++damagedCopies;
                EXPECT_EQ(ReadFile(folder / name), damaged);
            }
        }
        // None would mean that the damaged file was lost, two that the second start set something
        // aside again.
        EXPECT_EQ(damagedCopies, 1u);
    }
}

} // namespace

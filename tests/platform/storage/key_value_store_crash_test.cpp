// A process killed in the middle of a loop of saves must leave the last committed record whole.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/storage/key_value_store.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Platform::KeyValueStore;

constexpr const char* RecordKey = "PlayerState";
constexpr int PayloadRepeats = 64;

// The record repeats its sequence number, so a torn write would show as a mismatch.
std::string RecordText(int sequence) {
    std::string text = "{\"Sequence\":" + std::to_string(sequence) + ",\"Payload\":\"";
    for (int i = 0; i < PayloadRepeats; ++i) text += std::to_string(sequence) + ";";
    return text + "\"}";
}

constexpr int MinimumSaves = 5;
constexpr auto CommitPollInterval = std::chrono::milliseconds(5);
constexpr auto CommitWaitLimit = std::chrono::seconds(30);

// Reads the committed sequence number through a second connection until it reaches `count`.
bool WaitForCommittedSaves(const fs::path& file, int count) {
    auto deadline = std::chrono::steady_clock::now() + CommitWaitLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(file)) {
            try {
                KeyValueStore reader(file);
                if (reader.GetInt("Sequence", 0) >= count) return true;
            } catch (const Platform::StorageError&) {
                // The child may be creating the file right now; look again.
            }
        }
        std::this_thread::sleep_for(CommitPollInterval);
    }
    return false;
}

// Runs in the forked child until it is killed. A failure ends the child at once: it must not
// unwind into the test, whose folder it would remove.
[[noreturn]] void SaveForever(const fs::path& file) {
    try {
        KeyValueStore store(file);
        for (int sequence = 1;; ++sequence) {
            store.SetString(RecordKey, RecordText(sequence));
            store.SetInt("Sequence", sequence);
            store.Save();
        }
    } catch (...) {
        _exit(EXIT_FAILURE);
    }
}

TEST(KeyValueStoreCrash, KillDuringSavesKeepsTheLastCommittedRecordIntact) {
    const TestSupport::TemporaryFolder folder("runner-crash");
    const fs::path file = folder / KeyValueStore::FileName;

    for (int round = 0; round < 3; ++round) {
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) SaveForever(file);
        // Wait until the child has committed a few saves (a loaded machine may start it late),
        // then kill it wherever it is, a little later each round.
        const bool committed = WaitForCommittedSaves(file, MinimumSaves);
        if (!committed) kill(child, SIGKILL);
        ASSERT_TRUE(committed) << "the saving child never committed";
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + 15 * round));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        KeyValueStore reopened(file);
        int sequence = reopened.GetInt("Sequence", -1);
        ASSERT_GT(sequence, 0) << "no save committed before the kill";
        EXPECT_EQ(reopened.GetString(RecordKey), RecordText(sequence))
            << "the record and its sequence were committed in different transactions";
    }
}

} // namespace

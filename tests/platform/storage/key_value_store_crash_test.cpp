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
        // Let the child commit a number of saves, then kill it wherever it is.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 40 * round));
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

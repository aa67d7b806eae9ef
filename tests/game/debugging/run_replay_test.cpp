// The development tools' "Save replay": the run's recording so far goes into the data folder.
#include "game/debugging/run_replay.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/host.h"
#include "platform/host/input_recorder.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

namespace {

TEST(RunReplayTest, SavesTheRecordingSoFarIntoTheDataFolder) {
    TestSupport::LogRecorder log;
    TestSupport::TemporaryFolder folder;
    Platform::KeyValueStore store = Platform::KeyValueStore::InFolder(folder.Path());
    // Makes the temporary store the current one for this scope, so the replay is written to the
    // temporary folder and not to real data.
    Platform::ScopedKeyValueStore useStore(store);
    Platform::HostOptions options;
    options.display = Platform::DisplayMode::Headless;
    options.assetsFolder = std::getenv("RUNNER_ASSETS");
    Platform::Host host(options);
    EXPECT_FALSE(Game::Services::IsRunReplayAvailable());
    {
        // A replay can be saved only while a recorder exists, so the save has to happen inside
        // this block. The seed 5 and level 2 given here must come back from the file.
        Platform::InputRecorder recorder(host, 5, 2, false);
        ASSERT_TRUE(Game::Services::IsRunReplayAvailable());
        // Pressed before a frame has run, so the call belongs to the first recorded frame, and the
        // other two hold none of it.
        host.input().KeyDown(Platform::Key::R);
        for (int frame = 0; frame < 3; ++frame) host.RunFrame(1.0 / 60.0);
        Game::Services::SaveRunReplay();
    }
    EXPECT_FALSE(Game::Services::IsRunReplayAvailable());
    const Platform::Replay saved = Platform::ReadReplay(folder / "replay_3.replay");
    EXPECT_EQ(saved.seed, 5u);
    EXPECT_EQ(saved.level, 2);
    ASSERT_EQ(saved.frames.size(), 3u);
    ASSERT_EQ(saved.frames[0].calls.size(), 1u) << "the key pressed before the first frame";
    EXPECT_EQ(saved.frames[0].calls[0].key, Platform::Key::R);
}

} // namespace

/*
 * Writes the host's input recording into the run's data folder, after checking that both a
 * recorder and a folder exist. The failures it expects are logged as warnings and not reported to
 * the caller.
 */
#include "game/debugging/run_replay.h"

#include <string>

#include "game/input/screenshot_service.h"
#include "platform/host/input_recorder.h"
#include "platform/log.h"

namespace Game::Services {

bool IsRunReplayAvailable() { return Platform::InputRecorder::Current() != nullptr; }

void SaveRunReplay() {
    const Platform::InputRecorder* recorder = Platform::InputRecorder::Current();
    if (!recorder) {
        Platform::Log::Warning("No replay saved: this run is not recorded (runner --dev and --record record).");
        return;
    }
    const std::filesystem::path folder = ScreenshotService::ForRunningApplication().Folder();
    if (folder.empty()) {
        Platform::Log::Warning("No replay saved: this run keeps no data folder (its store is in memory).");
        return;
    }
    // The recorded frame count makes the name: 1200 frames give replay_1200.replay, so a later
    // save with more frames gets its own file.
    const std::filesystem::path file =
        folder / ("replay_" + std::to_string(recorder->Recorded().frames.size()) + ".replay");
    try {
        recorder->SaveTo(file);
        Platform::Log::Info("Replay saved to " + file.string() + "; play it with runner --replay.");
    } catch (const Platform::ReplayError& error) {
        // Only ReplayError ends here; other exceptions reach the caller.
        Platform::Log::Warning(error.what());
    }
}

} // namespace Game::Services

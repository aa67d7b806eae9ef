#pragma once
// Saving the current run's replay from the development tools: the host's recording so far
// (Platform::InputRecorder) into the data folder as "replay_<frames>.replay", with a log line
// naming the file, or a warning saying why nothing was written.

namespace Game::Services {

/// True when the run is being recorded.
bool IsRunReplayAvailable();
/// Writes the replay (see above).
void SaveRunReplay();

} // namespace Game::Services

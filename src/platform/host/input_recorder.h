#pragma once
// Writes down every feeding call of a host's input, frame by frame, while it lives (replay_file.h):
// `runner --record` keeps one for the run, and development runs keep one so the debug panel and
// the console can save the run so far. The latest living recorder is Current(). Main thread only.

#include <filesystem>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/replay_file.h"

namespace Platform {

class InputRecorder {
public:
    /// Records from now on, for a run with that seed and start level.
    InputRecorder(Host& host, std::uint64_t seed, std::optional<std::int32_t> level, bool bonus);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// The recording of this process's run, or null.
    static InputRecorder* Current();

    const Replay& Recorded() const { return _replay; }
    /// Writes the frames recorded so far (WriteReplay); throws ReplayError naming the file.
    void SaveTo(const std::filesystem::path& file) const { WriteReplay(_replay, file); }

private:
    Host& _host;
    Replay _replay;
    std::vector<InputCall> _pending;
    LoopConnection _frames;
    InputRecorder* _previous;
};

} // namespace Platform

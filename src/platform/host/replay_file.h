#pragma once
// A run's input kept for a bug report (`runner --record FILE`) and fed again (`runner --replay
// FILE`): the build's version, the random seed and the start level of the run, then per frame its
// unscaled seconds and the input's feeding calls (input_call.h). Played back with the same
// frames, a run ends in the same state.
//
// The file is JSON: {"format": "runner-replay", "version", "seed", "level"?, "bonus",
// "frameCount", "frames": [[seconds, [call, ...]], ...]}. ReadReplay refuses, with ReplayError
// naming the file: an unreadable file, a file that is not a replay, one recorded by another
// version, and a truncated one (fewer frames than it announces, or cut inside its text).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_call.h"

namespace Platform {

/// The version replays are recorded and checked with.
inline constexpr std::string_view ReplayBuildVersion = "runner 0.18";

class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReplayFrame {
    double seconds = 0.0;
    std::vector<InputCall> calls;
};

struct Replay {
    std::string version{ReplayBuildVersion};
    std::uint64_t seed = 0;
    /// --level N (as players count) and --bonus of the recorded run.
    std::optional<std::int32_t> level;
    bool bonus = false;
    std::vector<ReplayFrame> frames;
};

/// Writes the replay through a temporary file renamed into place; throws ReplayError naming the
/// file when it cannot.
void WriteReplay(const Replay& replay, const std::filesystem::path& file);
/// Reads a replay recorded by `version`; throws ReplayError (see above).
Replay ReadReplay(const std::filesystem::path& file, std::string_view version = ReplayBuildVersion);

} // namespace Platform

#pragma once
// The shipped designer data for benchmarks that start the game: RUNNER_ASSETS when set, else the
// checkout's assets folder (RUNNER_SOURCE_ASSETS, which such a benchmark's target defines).

#include <cstdlib>
#include <filesystem>

#include "platform/host/host.h"

namespace BenchSupport {

inline std::filesystem::path Assets() {
    const char* set = std::getenv("RUNNER_ASSETS");
    return set ? std::filesystem::path(set) : std::filesystem::path(RUNNER_SOURCE_ASSETS);
}

/// A headless host on the shipped designer data.
inline Platform::HostOptions HeadlessHostOptions() {
    Platform::HostOptions options;
    options.display = Platform::DisplayMode::Headless;
    options.assetsFolder = Assets();
    return options;
}

} // namespace BenchSupport

#pragma once
// The command line of `runner`. ParseRunnerOptions never exits or prints; RunRunner does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/host/host.h"

namespace Platform {

struct RunnerOptions {
    bool help = false;
    HostKind host = HostKind::Device;
    bool headless = false;
    /// Run this many frames of 1 / target frame rate each, then exit 0.
    std::optional<std::int64_t> frames;
    /// Render offscreen and write a PNG of the last frame.
    std::optional<std::filesystem::path> screenshot;
    bool demo = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
};

/// A command line that cannot be run; the message says what is wrong.
struct RunnerOptionsError {
    std::string message;
};

/// The options of `arguments` (program name excluded).
std::variant<RunnerOptions, RunnerOptionsError> ParseRunnerOptions(std::span<const std::string_view> arguments);

/// The text of --help: every option, one line each.
std::string_view RunnerUsage();

/// The assets folder: --assets, else RUNNER_ASSETS, else an `assets` folder holding animations/
/// beside the executable or above it, else `compiledIn` (the checkout's, known at build time).
/// Throws std::runtime_error naming every place tried when none holds the designer data.
std::filesystem::path FindAssetsFolder(const RunnerOptions& options, const std::filesystem::path& executable,
                                       const std::filesystem::path& compiledIn);

/// Reports the fault that stopped the game's start-up once its scenes began to load, if any.
using StartupFailure = std::function<std::optional<std::string>()>;
/// Registers and starts the game's scenes on the host's engine (the layers above the engine
/// supply it); throws for designer data that cannot be used.
using GameStarter = std::function<StartupFailure(Host& host, HostKind kind)>;

/// The whole program: parses, runs the host, prints errors to stderr. Returns the exit code
/// (0 success, 1 failure while running, 2 a bad command line). Without a game, or with --demo,
/// it opens the engine demo.
int RunRunner(std::span<const std::string_view> arguments, const std::filesystem::path& executable,
              const std::filesystem::path& compiledInAssets, const GameStarter& game = {});

} // namespace Platform

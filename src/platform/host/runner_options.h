#pragma once
// The command line of `runner`. ParseRunnerOptions never exits or prints; RunRunner does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ads/ads_sdk.h"
#include "platform/ads/scripted_ads_sdk.h"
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
    /// --level N: start at the level players see as "Level N" (from 1) instead of the stored one.
    std::optional<std::int32_t> level;
    /// --bonus (with --level): start on the gem-rush level that follows that level.
    bool bonus = false;
    /// --ads MODE: every advert answers this way (no overlay); headless runs default to success.
    std::optional<ScriptedAdsResult> ads;
    /// --autoplay: a steering bot plays the levels and prints one line per level.
    bool autoplay = false;
    /// Render every frame offscreen (no window), fixed frames as fast as possible.
    bool offscreen = false;
    /// Print frame-time and draw-call figures when the run ends.
    bool frameStats = false;
    /// --levels K (with --autoplay): the number of levels the bot plays before the run ends.
    std::int32_t levels = 1;
    /// --save (with --autoplay): the bot's run keeps the player record and the analytics events
    /// in the data folder, as a player's run does; without it a bot run records nothing.
    bool save = false;
    /// --seed S: the engine's global random source starts at this seed, so runs repeat.
    std::optional<std::uint64_t> seed;
    /// --dev: the development profile (debug panel, console, FPS counter).
    bool dev = false;
    /// --show panel|console (with --dev): open that tool at the start.
    std::optional<std::string> show;
    /// --record FILE: write the run's inputs for a replay; --replay FILE: play such a file back.
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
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

/// What --autoplay asks of the game.
struct AutoplayLaunch {
    /// Levels to play; then the loop quits.
    std::int32_t levels = 1;
    /// Receives each finished level's line (without a line break).
    std::function<void(std::string_view line)> printLine;
};
/// What the host hands the game it starts.
struct GameLaunch {
    HostKind kind = HostKind::Device;
    /// The run's ads provider; it outlives the game's scenes.
    AdsSdk& ads;
    /// --level N, as players see it (from 1), and --bonus.
    std::optional<std::int32_t> level;
    bool bonus = false;
    /// --autoplay: the game lets its steering bot play.
    std::optional<AutoplayLaunch> autoplay = std::nullopt;
    /// --dev: the game binds its development tools.
    bool dev = false;
    /// --show: the development tool opened at the start ("panel" or "console").
    std::optional<std::string> show;
    /// Filled by the game: a fingerprint of its state, printed at the end of a recorded or
    /// replayed run so the two can be compared.
    std::shared_ptr<std::function<std::string()>> finalState = std::make_shared<std::function<std::string()>>();
};

/// Registers and starts the game's scenes on the host's engine (the layers above the engine
/// supply it); throws for designer data or options that cannot be used.
using GameStarter = std::function<StartupFailure(Host& host, const GameLaunch& launch)>;

/// The whole program: parses, runs the host, prints errors to stderr. Returns the exit code
/// (0 success, 1 failure while running, 2 a bad command line). Without a game, or with --demo,
/// it opens the engine demo.
int RunRunner(std::span<const std::string_view> arguments, const std::filesystem::path& executable,
              const std::filesystem::path& compiledInAssets, const GameStarter& game = {});

} // namespace Platform

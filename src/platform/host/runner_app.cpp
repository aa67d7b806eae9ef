#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/json_lines_analytics.h"
#include "platform/analytics/local_attribution_sdk.h"
#include "platform/host/demo_scene.h"
#include "platform/host/frame_stats.h"
#include "platform/host/host_ads.h"
#include "platform/host/input_recorder.h"
#include "platform/host/replay_file.h"
#include "platform/host/runner_options.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/storage/current_store.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/user_data_folder.h"

namespace Platform {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
// Both names form the path of SDL's preference folder, so changing either moves the default data
// folder and leaves earlier saves behind.
constexpr const char* Organisation = "Tavix";
constexpr const char* Application = "Runner";

std::filesystem::path DefaultDataFolder() { return UserDataFolder(Organisation, Application); }

bool HasDisplay() {
    // A driver named explicitly counts as a display, which lets SDL_VIDEODRIVER=offscreen through;
    // variables that are set but empty count as absent.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void PrintLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// Frames the statistics reserve room for when the run's length is not given: ten minutes.
constexpr std::int64_t ExpectedFramesForStats = 36000;

// The player's store. One that had to be recovered is said once, here; one that cannot be
// opened at all lets the game go on with progress kept only for this run.
KeyValueStore OpenPlayerStore(const std::filesystem::path& dataFolder) {
    try {
        KeyValueStore store = KeyValueStore::InFolder(dataFolder);
        if (const auto& recovery = store.Recovery())
            Log::Warning("The saved progress in " + store.File().string() + " " + recovery->reason + ". " +
                         std::to_string(recovery->recoveredKeys) +
                         " saved values could still be read and are kept; the damaged file is kept as " +
                         recovery->keptAs.string() + " for support.");
        return store;
    } catch (const StorageError& error) {
        Log::Warning(std::string(error.what()) + " The game goes on, but this run's progress will not be saved.");
        return KeyValueStore(std::filesystem::path(KeyValueStore::InMemory));
    }
}

constexpr const char* NoDisplayHint =
    "runner: no display to open a window on. Run with --headless to play without graphics, or set "
    "SDL_VIDEODRIVER=offscreen to render without a display.\n";

/// The seed of a recorded run that names none, so that its replay repeats it.
constexpr std::uint64_t DefaultRecordSeed = 1;

/// Feeds a replay's calls into the input, frame by frame, and runs its frames with their times.
void PlayReplay(Host& host, const Replay& replay, const std::function<bool()>& keepRunning) {
    std::size_t frame = 0;
    const LoopConnection feed = host.AddInputSource([&](Input& input) {
        if (frame < replay.frames.size())
            for (const InputCall& call : replay.frames[frame].calls) Apply(input, call);
    });
    for (; frame < replay.frames.size(); ++frame) {
        if (host.engine().Loop().IsQuitting() || (keepRunning && !keepRunning())) break;
        host.RunFrame(replay.frames[frame].seconds);
    }
}

int Run(const RunnerOptions& options, const std::filesystem::path& assets, std::span<const std::string_view> arguments,
        const GameStarter& game, const Replay* replay) {
    if (options.seed) Random::Global().Seed(*options.seed);
    // The bot's play never reaches the player's saved progress unless --save asks for it: its
    // runs keep their record in memory and send no analytics, so each starts where the command
    // line says and repeats.
    // Recorded and replayed runs start from a new player's record, so a replay starts where its
    // recording did, and neither touches the saved progress. A run that keeps no records does not
    // look for the data folder.
    const bool keepsRecords = (!options.autoplay || options.save) && !options.record && !replay;
    std::filesystem::path dataFolder;
    if (keepsRecords) {
        dataFolder = ResolveDataFolder(arguments, DefaultDataFolder());
        std::filesystem::create_directories(dataFolder);
    }
    KeyValueStore store = keepsRecords ? OpenPlayerStore(dataFolder)
                                       : KeyValueStore(std::filesystem::path(KeyValueStore::InMemory));
    ScopedKeyValueStore installedStore(store);
    std::optional<JsonLinesAnalytics> analytics;
    LocalAttributionSdk attribution;
    std::optional<ScopedAnalyticsProviders> installedAnalytics;
    if (keepsRecords) {
        analytics.emplace(dataFolder);
        installedAnalytics.emplace(AnalyticsProviders{*analytics, *analytics, attribution});
    }

    HostOptions hostOptions;
    hostOptions.kind = options.host;
    hostOptions.assetsFolder = assets;
    hostOptions.display = options.headless                           ? DisplayMode::Headless
                          : options.screenshot || options.offscreen ? DisplayMode::Offscreen
                                                                    : DisplayMode::Window;
    if (hostOptions.display == DisplayMode::Window && !HasDisplay()) {
        std::fputs(NoDisplayHint, stderr);
        return ExitFailure;
    }
    Host host(hostOptions);
    StartupFailure failure;
    std::int32_t levelsPlayed = 0;
    auto finalState = std::make_shared<std::function<std::string()>>();
    if (options.demo || !game) {
        BuildDemoScene(host);
    } else {
        AdsSdk& ads = OpenHostAds(host, options, arguments);
        GameLaunch launch{options.host, ads, options.level, options.bonus, std::nullopt};
        if (options.autoplay)
            launch.autoplay = AutoplayLaunch{options.levels, [&levelsPlayed](std::string_view line) {
                                                 ++levelsPlayed;
                                                 PrintLine(line);
                                             }};
        launch.dev = options.dev;
        launch.show = options.show;
        launch.finalState = finalState;
        failure = game(host, launch);
    }
    auto reportFailure = [&]() -> bool {
        if (!failure) return false;
        std::optional<std::string> fault = failure();
        if (fault) std::fprintf(stderr, "runner: the game stopped: %s\n", fault->c_str());
        return fault.has_value();
    };

    RunOptions run;
    run.keepRunning = [&] { return !(failure && failure()); };
    const auto printFinalState = [&] {
        if ((options.record || replay) && *finalState) PrintLine("runner: final state " + (*finalState)());
    };
    if (replay) {
        PlayReplay(host, *replay, run.keepRunning);
        printFinalState();
        return reportFailure() ? ExitFailure : 0;
    }
    // Development runs record too, so their tools can save the run so far.
    std::optional<InputRecorder> recorder;
    if (options.record || options.dev)
        recorder.emplace(host, options.seed.value_or(DefaultRecordSeed), options.level, options.bonus);
    // Nobody watches a headless or offscreen run: it steps fixed frames as fast as the machine
    // allows.
    run.fixedFrameTime =
        options.frames.has_value() || options.screenshot.has_value() || options.headless || options.offscreen;
    // Room for the frames of a usual run; a longer one grows the buffers as it goes.
    FrameStats stats(options.frameStats ? std::min(options.frames.value_or(ExpectedFramesForStats), ExpectedFramesForStats)
                                        : 0);
    if (options.frameStats) run.frameStats = &stats;
    const auto printStats = [&] {
        if (options.frameStats) PrintLine("runner: " + stats.Summary());
    };
    if (options.screenshot) {
        const std::int64_t frames = options.frames.value_or(1);
        if (frames > 1) host.Run({frames - 1, true, run.keepRunning, run.frameStats});
        host.RequestScreenshot(*options.screenshot);
        host.Run({1, true, {}, run.frameStats});
        printStats();
        if (reportFailure()) return ExitFailure;
        if (!std::filesystem::exists(*options.screenshot)) {
            std::fprintf(stderr, "runner: the screenshot %s was not written (see the log above)\n",
                         options.screenshot->string().c_str());
            return ExitFailure;
        }
        return 0;
    }
    run.frameLimit = options.frames;
    host.Run(run);
    printStats();
    if (recorder && options.record) {
        recorder->SaveTo(*options.record);
        PrintLine("runner: the run's input is in " + options.record->string() + " (" +
                  std::to_string(recorder->Recorded().frames.size()) + " frames)");
        printFinalState();
    }
    if (reportFailure()) return ExitFailure;
    if (options.autoplay && options.frames && levelsPlayed < options.levels) {
        std::fprintf(stderr,
                     "runner: the run ended after %d of the %d levels the bot was to play (--frames %lld ran out); "
                     "give more frames or drop --frames\n",
                     levelsPlayed, options.levels, static_cast<long long>(*options.frames));
        return ExitFailure;
    }
    return 0;
}

} // namespace

int RunRunner(std::span<const std::string_view> arguments, const std::filesystem::path& executable,
              const std::filesystem::path& compiledInAssets, const GameStarter& game) {
    auto parsed = ParseRunnerOptions(arguments);
    if (auto* error = std::get_if<RunnerOptionsError>(&parsed)) {
        std::fprintf(stderr, "runner: %s (see runner --help)\n", error->message.c_str());
        return ExitUsage;
    }
    const RunnerOptions& options = std::get<RunnerOptions>(parsed);
    if (options.help) {
        std::fwrite(RunnerUsage().data(), 1, RunnerUsage().size(), stdout);
        return 0;
    }
    try {
        RunnerOptions effective = options;
        std::optional<Replay> replay;
        if (options.replay) {
            replay = ReadReplay(*options.replay);
            effective.seed = replay->seed;
            effective.level = replay->level;
            effective.bonus = replay->bonus;
        } else if ((options.record || options.dev) && !options.seed) {
            effective.seed = DefaultRecordSeed;
        }
        return Run(effective, FindAssetsFolder(effective, executable, compiledInAssets), arguments, game,
                   replay ? &*replay : nullptr);
    } catch (const GraphicsError& error) {
        std::fprintf(stderr, "runner: %s\n", error.what());
        if (!options.headless) std::fputs(NoDisplayHint, stderr);
        return ExitFailure;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "runner: %s\n", error.what());
        return ExitFailure;
    }
}

} // namespace Platform

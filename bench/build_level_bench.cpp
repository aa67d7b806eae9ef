// Building the largest authored level, from LoadLevel to LevelLoaded, in the running game
// (headless engine, the real settings, templates and pools). The first build of the level is
// the cold one: its pools hold fewer objects than it needs. Every rebuild after it takes every
// object from its pool. Reported per build: the time, and the heap allocations of the build
// beside those of LevelLoaded's other listeners alone (the player record's save among them).

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "support/running_game.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/composition/gameplay_context.h"
#include "game/composition/startup.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/models/game_model.h"
#include "game/level/data/levels_data.h"
#include "game/level/path/path_segment_view.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"
#include "platform/loop/manual_clock.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"

namespace {

using Events = Game::Constants::Events;

/// The game started headless up to its first built level, with its track length.
struct RunningGame : BenchSupport::RunningGame {
    float TrackLength() {
        const auto& segments =
            Context().Container().GetInstance<std::vector<Game::Views::Gameplay::PathSegmentView*>>();
        return segments.back()->transform().localPosition().z;
    }
    void Build(int level) {
        Model().Level = level;
        Model().IsGemRushMode = false;
        Context().DispatchEvent(Events::LoadLevel);
    }
};

/// The authored regular level with the longest track.
int LargestLevel(RunningGame& game) {
    const int levels = game.Context().Container().GetInstance<Game::Configs::LevelsData>().GetTotalLevels(
        Game::Constants::LevelType::Regular);
    int largest = 0;
    float longest = 0.0f;
    for (int level = 0; level < levels; ++level) {
        game.Build(level);
        if (game.TrackLength() > longest) {
            longest = game.TrackLength();
            largest = level;
        }
    }
    return largest;
}

void BM_BuildLargestLevel(benchmark::State& state) {
    const bool warm = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<RunningGame>();
        if (!game->Started()) {
            state.SkipWithError("the game did not build its first level");
            return;
        }
        // Finding the largest level builds every level once, which warms every pool; the cold
        // run starts a fresh game and builds the largest level first.
        const int largest = LargestLevel(*game);
        if (!warm) {
            game.reset();
            game = std::make_unique<RunningGame>();
        }
        if (warm) game->Build(largest);
        const std::size_t before = BenchSupport::AllocationCount();
        state.ResumeTiming();
        game->Build(largest);
        state.PauseTiming();
        state.counters["allocs_per_build"] = static_cast<double>(BenchSupport::AllocationCount() - before);
        const std::size_t loadedBefore = BenchSupport::AllocationCount();
        game->Context().DispatchEvent(Events::LevelLoaded);
        state.counters["allocs_of_LevelLoaded_listeners"] =
            static_cast<double>(BenchSupport::AllocationCount() - loadedBefore);
        state.counters["level"] = largest + 1;
        state.counters["track_m"] = game->TrackLength();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLargestLevel)->Arg(0)->ArgName("warm")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildLargestLevel)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond)->Iterations(3);

/// 100 rebuilds of the largest level in one game, timed together.
void BM_RebuildLargestLevel100Times(benchmark::State& state) {
    RunningGame game;
    if (!game.Started()) {
        state.SkipWithError("the game did not build its first level");
        return;
    }
    const int largest = LargestLevel(game);
    game.Build(largest);
    constexpr int Rebuilds = 100;
    std::size_t allocations = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const std::size_t before = BenchSupport::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Rebuilds; ++i) game.Build(largest);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations = BenchSupport::AllocationCount() - before;
    }
    const std::size_t loadedBefore = BenchSupport::AllocationCount();
    const auto loadedStart = std::chrono::steady_clock::now();
    for (int i = 0; i < Rebuilds; ++i) game.Context().DispatchEvent(Events::LevelLoaded);
    const double loadedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadedStart).count();
    const auto loaded = static_cast<double>(BenchSupport::AllocationCount() - loadedBefore) / Rebuilds;
    constexpr double MillisecondsPerSecond = 1000.0;
    state.counters["ms_per_build"] = seconds * MillisecondsPerSecond / Rebuilds;
    state.counters["ms_of_LevelLoaded_listeners"] = loadedSeconds * MillisecondsPerSecond / Rebuilds;
    state.counters["allocs_per_build"] = static_cast<double>(allocations) / Rebuilds;
    state.counters["allocs_of_LevelLoaded_listeners"] = loaded;
}
BENCHMARK(BM_RebuildLargestLevel100Times)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();

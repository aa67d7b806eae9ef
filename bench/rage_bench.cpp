// Rage mode on the road in the running game (headless engine, the shipped data), on the first
// level with rage: the hero runs from the start for RunFrames frames in rage mode (the rainbow,
// the wind, every mob in his colour, the magnet pulling and collecting mobs and gems), beside
// the same run outside rage mode (the baseline, in the same run). Reported: game seconds per CPU
// second of each, heap allocations per fixed step (one frame of 1/60 s is one step), and the
// mobs collected. Every run starts from a restart; each game runs once before it is measured.

#include <benchmark/benchmark.h>

#include <ctime>

#include "game/finale/rage/rage_settings.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/constants/events.h"
#include "support/allocation_counter.h"
#include "support/running_game.h"

namespace {

using Events = Game::Constants::Events;
using BenchSupport::GameFrame;
/// Frames of one run: the shipped rage lasts longer.
constexpr int RunFrames = 180;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct RoadGame : BenchSupport::RunningGame {
    RoadGame() : RunningGame(StartLevel()) {}

    static Game::DataTypes::LevelStartData StartLevel() {
        Game::DataTypes::LevelStartData start;
        start.Level = Game::Configs::LoadSettings<Game::Configs::RageSettings>(BenchSupport::Assets()).AvailableFromLevel;
        return start;
    }

    /// A run from the start, in rage mode when `rage` (the gauge filled by mobs of the hero's
    /// colour, as in play).
    void Run(bool rage) {
        Context().DispatchEvent(Events::LevelRestart);
        Context().DispatchEvent(Events::ScreenClicked);
        if (rage)
            while (!Model().IsRageMode && Model().MobsCollected < Model().MaxMobsInLevel)
                Context().DispatchEvent(Events::MobCollected, Model().HeroColor);
        const std::int32_t mobs = Model().MobsCollected;
        const std::int32_t gems = Model().GemsCollected;
        for (int frame = 0; frame < RunFrames; ++frame) {
            const std::size_t before = BenchSupport::AllocationCount();
            clock.AdvanceFrame(GameFrame);
            const std::size_t made = BenchSupport::AllocationCount() - before;
            stepAllocations += made;
            if (made > 0) ++allocatingSteps;
        }
        collected += Model().MobsCollected - mobs + Model().GemsCollected - gems;
    }

    /// Allocations inside the run's frames (not the restart and the filling before them), the
    /// frames that made any, and the mobs and gems collected in them.
    std::size_t stepAllocations = 0;
    int allocatingSteps = 0;
    std::int32_t collected = 0;
};

void BM_Road(benchmark::State& state) {
    const bool rage = state.range(0) != 0;
    RoadGame game;
    if (!game.Started()) {
        state.SkipWithError("the game did not build its first level");
        return;
    }
    game.Run(rage);
    game.stepAllocations = 0;
    game.allocatingSteps = 0;
    game.collected = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        game.Run(rage);
        cpu += CpuSeconds() - start;
    }
    const auto runs = static_cast<double>(state.iterations());
    const double frames = RunFrames * runs;
    state.counters["game_s_per_cpu_s"] = frames * GameFrame / cpu;
    state.counters["allocs_per_step"] = static_cast<double>(game.stepAllocations) / frames;
    state.counters["allocating_steps_per_run"] = game.allocatingSteps / runs;
    state.counters["collected_per_run"] = game.collected / runs;
    state.counters["raging_at_end"] = game.Model().IsRageMode ? 1 : 0;
    state.counters["hero_beaten"] = game.Model().IsHeroBeaten ? 1 : 0;
}
BENCHMARK(BM_Road)->Arg(0)->Arg(1)->ArgName("rage")->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();

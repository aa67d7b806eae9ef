// The beaten boss's flight down the finish track in the running game (headless engine, the
// shipped settings, templates and motions), from the finishing blow's end to LevelCompleted,
// beside the same built level's frames with nothing happening (the baseline, in the same run).
// Reported: game seconds per CPU second of each, and the flight's heap allocations per fixed
// step (one frame of 1/60 s is one step). Each game flies once before it is measured, so the
// effects' particle pools and the track's labels are warm; every flight starts from a restart.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "game/finale/boss/boss_view.h"
#include "game/foundation/constants/events.h"
#include "support/allocation_counter.h"
#include "support/running_game.h"

namespace {

using Events = Game::Constants::Events;
using BenchSupport::GameFrame;
/// Longer than any flight of the shipped tuning.
constexpr int FlightFrameLimit = 600;
/// Frames of the baseline.
constexpr int IdleFrames = 240;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct FlightGame : BenchSupport::RunningGame {
    FlightGame() {
        Context().RootController()->AddListener(Events::LevelCompleted, [this] { completed = true; });
    }

    /// Puts the boss back as its controller does on a restart, kicks it with `power` and runs
    /// frames until LevelCompleted; returns the frames run.
    int Fly(float power) {
        Context().DispatchEvent(Events::LevelRestart);
        auto& boss = Context().Container().GetInstance<Game::Views::Gameplay::BossView>();
        boss.ResetState();
        boss.transform().SetLocalPosition(Model().BossPosition);
        Model().HeroLevel = Model().HeroMaxLevel;
        Model().HeroPower = power;
        completed = false;
        Context().DispatchEvent(Events::HeroFatality);
        Context().DispatchEvent(Events::HeroFatalityCompleted);
        int frames = 0;
        while (!completed && frames < FlightFrameLimit) {
            const std::size_t before = BenchSupport::AllocationCount();
            clock.AdvanceFrame(GameFrame);
            const std::size_t made = BenchSupport::AllocationCount() - before;
            stepAllocations += made;
            if (made > 0) ++allocatingSteps;
            ++frames;
        }
        return frames;
    }

    bool completed = false;
    /// Allocations inside the flight's frames (not the restart and the kick before them), and
    /// the frames that made any.
    std::size_t stepAllocations = 0;
    int allocatingSteps = 0;
};

/// power 0.6 lands on the track; 1.0 reaches past the cap and hits the wall.
void BM_Flight(benchmark::State& state) {
    const float power = static_cast<float>(state.range(0)) / 10.0f;
    FlightGame game;
    if (!game.Started()) {
        state.SkipWithError("the game did not build its first level");
        return;
    }
    game.Fly(power);
    game.stepAllocations = 0;
    game.allocatingSteps = 0;
    int frames = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        frames += game.Fly(power);
        cpu += CpuSeconds() - start;
    }
    const auto flights = static_cast<double>(state.iterations());
    state.counters["game_s_per_cpu_s"] = frames * GameFrame / cpu;
    state.counters["allocs_per_step"] = static_cast<double>(game.stepAllocations) / frames;
    state.counters["allocating_steps_per_flight"] = game.allocatingSteps / flights;
    state.counters["steps_per_flight"] = frames / flights;
    state.counters["wall_reached"] = game.Model().IsWallWasReached ? 1 : 0;
    state.counters["multiplier"] = game.Model().ActiveMultiplier;
}
BENCHMARK(BM_Flight)->Arg(6)->Arg(10)->ArgName("power_x10")->Unit(benchmark::kMillisecond)->Iterations(20);

/// The baseline: the built level's frames with the boss standing and nothing moving.
void BM_IdleLevel(benchmark::State& state) {
    FlightGame game;
    if (!game.Started()) {
        state.SkipWithError("the game did not build its first level");
        return;
    }
    double cpu = 0.0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = BenchSupport::AllocationCount();
        const double start = CpuSeconds();
        for (int frame = 0; frame < IdleFrames; ++frame) game.clock.AdvanceFrame(GameFrame);
        cpu += CpuSeconds() - start;
        allocations += BenchSupport::AllocationCount() - before;
    }
    const double frames = static_cast<double>(IdleFrames) * static_cast<double>(state.iterations());
    state.counters["game_s_per_cpu_s"] = frames * GameFrame / cpu;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_IdleLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();

// The boss finale of a regular level as `runner --headless --autoplay` plays it: the bot taps
// through the fight at its human rate, the beaten boss flies down the finish track, and the
// level completes. Measured: game seconds simulated per CPU second and heap allocations per
// fixed step from StartFighting to the bot's report of the won level. Game time runs slower
// than the frames during the slow motion of the finishing blow, so both figures count game time
// (and frames of 1/60 s alongside). The baseline is the run phase of the same level over the
// same number of frames, measured in the same run.

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "support/assets_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/autoplay/host_autoplay.h"
#include "game/composition/gameplay_context.h"
#include "game/composition/startup.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/host/host.h"
#include "platform/random.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"
#include "platform/time/time.h"

namespace {

// Level 2 as players count it: a short regular level whose fight the hero wins.
constexpr std::int32_t FinaleLevel = 2;
constexpr std::uint64_t Seed = 1;
constexpr double Frame = 1.0 / 60.0;
constexpr int FrameLimit = 60 * 120;
// Frames of running before the run-phase baseline is measured, past the start's warm-up.
constexpr int WarmFrames = 60;

/// The game on a headless host at FinaleLevel, played by the bot.
struct BotGame {
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    Platform::Host host{BenchSupport::HeadlessHostOptions()};
    Platform::ScriptedAdsSdk ads{host.engine().Loop(), Platform::ScriptedAdsResult::Success};
    std::string lastLine;
    std::unique_ptr<Game::Autoplay::HostAutoplay> bot;
    std::shared_ptr<Game::GameScenes> scenes;

    /// One level, so that the frame of the bot's report loads no next level.
    BotGame() {
        Platform::Random::Global().Seed(Seed);
        bot = std::make_unique<Game::Autoplay::HostAutoplay>(
            host, Platform::AutoplayLaunch{1, [this](std::string_view line) { lastLine = line; }});
        Game::StartupOptions options{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(FinaleLevel, false)};
        options.autoplay = bot->Run();
        scenes = Game::RegisterGameScenes(host.engine(), options);
        Game::StartGame(host.engine());
    }
    ~BotGame() {
        scenes.reset();
        Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
    }

    Game::Constants::HeroState State() {
        Game::GameplayContext* context = scenes->Context();
        if (!context || !context->IsInitialized()) return Game::Constants::HeroState::Idle;
        return context->Container().GetInstance<Game::Models::GameModel>().HeroState;
    }
    void Step() { host.RunFrame(Frame); }
    /// Steps until `done` holds; false when it did not within FrameLimit frames.
    template <class Done>
    bool RunUntil(Done done) {
        for (int i = 0; i < FrameLimit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

// Frames the finale took in the last finale run; the run-phase baseline measures as many.
int finaleFrames = 0;

void ReportRate(benchmark::State& state, int frames, double gameSeconds, std::size_t allocations) {
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_cpu_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["frames"] = frames;
    state.counters["allocs_per_step"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}

void BM_Finale(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BotGame game;
        const bool fighting = game.RunUntil([&] { return game.State() == Game::Constants::HeroState::Attack; });
        state.ResumeTiming();
        if (!fighting) {
            state.SkipWithError("the hero did not reach the boss");
            return;
        }
        BenchSupport::AllocationTally allocations;
        int frames = 0;
        const double start = Platform::Time::time();
        while (game.lastLine.empty() && frames < FrameLimit) {
            allocations.Measure([&] { game.Step(); });
            ++frames;
        }
        const bool reported = !game.lastLine.empty();
        state.PauseTiming();
        if (!reported || game.lastLine.find(": won x") == std::string::npos) {
            state.SkipWithError(("the finale did not end in a win: " + game.lastLine).c_str());
            return;
        }
        finaleFrames = frames;
        ReportRate(state, frames, Platform::Time::time() - start, allocations.Count());
        state.SetLabel(game.lastLine.substr(0, game.lastLine.find(',')));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Finale)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RunPhaseOfTheSameLength(benchmark::State& state) {
    if (finaleFrames == 0) {
        state.SkipWithError("run BM_Finale first: it gives the length");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        BotGame game;
        const bool running = game.RunUntil([&] { return game.State() == Game::Constants::HeroState::Running; });
        for (int i = 0; i < WarmFrames; ++i) game.Step();
        state.ResumeTiming();
        if (!running) {
            state.SkipWithError("the hero did not start running");
            return;
        }
        BenchSupport::AllocationTally allocations;
        const double start = Platform::Time::time();
        for (int i = 0; i < finaleFrames; ++i) allocations.Measure([&] { game.Step(); });
        state.PauseTiming();
        if (game.State() != Game::Constants::HeroState::Running)
            state.SetLabel("the run phase ended inside the measured frames");
        ReportRate(state, finaleFrames, Platform::Time::time() - start, allocations.Count());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RunPhaseOfTheSameLength)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

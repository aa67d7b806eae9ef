// The steering bot playing the longest authored level on a headless host, as `runner --headless
// --autoplay` runs it: game seconds simulated per CPU second and heap allocations per fixed
// step once the hero runs (global operator new, through which Bullet's heap blocks come too). The baseline is the same level with one tap and no steering (the
// hero runs straight on), measured in the same run, so the ratio is the bot's own cost.

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "support/assets_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "game/autoplay/host_autoplay.h"
#include "game/autoplay/scripted_finger.h"
#include "game/autoplay/steering_planner.h"
#include "game/autoplay/track_scanner.h"
#include "game/composition/startup.h"
#include "game/finale/boss/boss_view.h"
#include "game/finale/chest/chest_view.h"
#include "game/foundation/configs/hero_settings.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/walls/wall_settings.h"
#include "game/level/walls/wall_view.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/host/host.h"
#include "platform/random.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"

namespace {

// The longest authored level as players count it (docs/levels.md: level number 15).
constexpr std::int32_t LongestLevel = 16;
constexpr std::uint64_t Seed = 1;
constexpr double Frame = 1.0 / 60.0;
constexpr int StartFrameLimit = 60 * 30;
// Frames of running before measuring: the first frames of a run warm the pools and caches.
constexpr int WarmFrames = 60;
// Measured frames: ten seconds of game time, well inside the level's run.
constexpr int MeasuredFrames = 600;
constexpr int FramesBetweenTaps = 30;
// More frames than the longest level's run takes.
constexpr int LevelFrameLimit = 60 * 120;

/// The game on a headless host at the longest level, played by the bot or only tapped.
struct HostedGame {
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    Platform::Host host{BenchSupport::HeadlessHostOptions()};
    Platform::ScriptedAdsSdk ads{host.engine().Loop(), Platform::ScriptedAdsResult::Success};
    std::unique_ptr<Game::Autoplay::HostAutoplay> bot;
    Game::Autoplay::ScriptedFinger tapper;
    Platform::LoopConnection taps;
    std::shared_ptr<Game::GameScenes> scenes;
    int frame = 0;
    int levelsReported = 0;
    /// The process's allocation count when the bot reported its latest level.
    std::size_t allocationsAtReport = 0;
    /// Levels built since the first report (replays only).
    int levelsRebuilt = 0;
    Tavix::Signals::Callback<> rebuilt;

    /// `replay`: once the bot reports a level, the model is set back so that the next level is
    /// the same one again (a level played on warm pools, as after other levels).
    explicit HostedGame(bool steered, bool replay = false) {
        Platform::Random::Global().Seed(Seed);
        Game::StartupOptions options{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(LongestLevel, false)};
        if (steered) {
            // More levels than are played, so the run never quits under the benchmark.
            bot = std::make_unique<Game::Autoplay::HostAutoplay>(
                host, Platform::AutoplayLaunch{1000, [this, replay](std::string_view) {
                    allocationsAtReport = BenchSupport::AllocationCount();
                    if (++levelsReported > 1 || !replay) return;
                    auto& model = scenes->Context()->Container().GetInstance<Game::Models::GameModel>();
                    model.Level -= 1;
                    model.IsGemRushMode = true;  // advancing then goes to the next regular level: this one
                    rebuilt = scenes->Context()->RootController()->AddListener(Game::Constants::Events::LevelLoaded,
                                                                               [this] { ++levelsRebuilt; });
                }});
            options.autoplay = bot->Run();
        } else {
            taps = host.AddInputSource([this](Platform::Input& input) {
                if (!Running() && frame % FramesBetweenTaps == 0) {
                    tapper.Press(input.screenSize() * 0.5f);
                    tapper.Lift();
                }
                tapper.Feed(input);
            });
        }
        scenes = Game::RegisterGameScenes(host.engine(), options);
        Game::StartGame(host.engine());
    }
    ~HostedGame() {
        scenes.reset();
        Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
    }

    bool Running() {
        Game::GameplayContext* context = scenes ? scenes->Context() : nullptr;
        return context && context->IsInitialized() &&
               context->Container().GetInstance<Game::Models::GameModel>().HeroState ==
                   Game::Constants::HeroState::Running;
    }
    void Step() {
        host.RunFrame(Frame);
        ++frame;
    }
    bool RunUntilRunning() {
        for (int i = 0; i < StartFrameLimit && !Running(); ++i) Step();
        for (int i = 0; i < WarmFrames && Running(); ++i) Step();
        return Running();
    }
};

void BM_PlayLongestLevel(benchmark::State& state) {
    const bool steered = state.range(0) != 0;
    HostedGame game(steered);
    if (!game.RunUntilRunning()) {
        state.SkipWithError(game.scenes->Failure() ? game.scenes->Failure()->c_str()
                                                   : "the hero did not start running on the longest level");
        return;
    }
    BenchSupport::AllocationTally allocations;
    int runningFrames = 0;
    for (auto _ : state) {
        allocations.Measure([&] { game.Step(); });
        if (game.Running()) ++runningFrames;
    }
    const double gameSeconds = static_cast<double>(state.iterations()) * Frame;
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["running_share"] = static_cast<double>(runningFrames) / static_cast<double>(state.iterations());
    BenchSupport::ReportPerIteration(state, "allocs_per_step", allocations.Count());
}
BENCHMARK(BM_PlayLongestLevel)->Arg(0)->ArgName("steered")->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayLongestLevel)->Arg(1)->ArgName("steered")->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);

/// The bot playing the whole of the longest level as one iteration, up to the bot's report of
/// the level (its claim on the win popup): the figure `runner --headless --autoplay --level 15`
/// shows, less start-up and level building. Arg replay:0 is the first play, from its first
/// running frame; replay:1 the level's second play whole, from the frame after the level was
/// built again (the start screen, the run, the finale, the win popup), which is steady play: the
/// first play filled the pools. Allocations are counted up to the report, inside its frame.
void BM_PlayTheWholeLongestLevel(benchmark::State& state) {
    const bool replay = state.range(0) != 0;
    HostedGame game(true, replay);
    if (replay) {
        // The first play, then the frames until the level is built again.
        for (int i = 0; i < 2 * LevelFrameLimit && game.levelsRebuilt == 0; ++i) game.Step();
        if (game.levelsRebuilt == 0) {
            state.SkipWithError("the longest level was not built again after its first play");
            return;
        }
    } else {
        for (int i = 0; i < StartFrameLimit && !game.Running(); ++i) game.Step();
        if (!game.Running()) {
            state.SkipWithError("the hero did not start running on the longest level");
            return;
        }
    }
    const int reported = game.levelsReported;
    const std::size_t allocationsAtStart = BenchSupport::AllocationCount();
    int frames = 0;
    for (auto _ : state) {
        for (; game.levelsReported == reported && frames < LevelFrameLimit; ++frames) game.Step();
    }
    if (game.levelsReported == reported) {
        state.SkipWithError("the bot did not report the longest level in time");
        return;
    }
    const std::size_t allocations = game.allocationsAtReport - allocationsAtStart;
    state.counters["frames"] = frames;
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(frames * Frame, benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / std::max(frames, 1);
}
BENCHMARK(BM_PlayTheWholeLongestLevel)->ArgName("replay")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The bot's own work in one frame, on the live level: scanning the track ahead and planning.
void BM_ScanAndPlanOnTheLongestLevel(benchmark::State& state) {
    HostedGame game(true);
    if (!game.RunUntilRunning()) {
        state.SkipWithError("the hero did not start running on the longest level");
        return;
    }
    auto& container = game.scenes->Context()->Container();
    auto& model = container.GetInstance<Game::Models::GameModel>();
    const auto& heroSettings = container.GetInstance<Game::Configs::HeroSettings>();
    const auto& wallSettings = container.GetInstance<Game::Configs::WallSettings>();
    using namespace Game::Views::Gameplay;
    Game::Autoplay::TrackScanner scanner(
        {container.GetInstance<std::vector<MobView*>>(), container.GetInstance<std::vector<PainterView*>>(),
         container.GetInstance<std::vector<WallView*>>(), container.GetInstance<std::vector<ObstacleView*>>(),
         container.GetInstance<std::vector<LavaColliderView*>>(),
         {&container.GetInstance<BossView>().gameObject(), &container.GetInstance<ChestView>().gameObject()}},
        wallSettings.BrickSize, {container.GetInstance<Game::Configs::ObstaclesSettings>(), model});
    Game::Autoplay::SteeringPlanner planner(
        {heroSettings.MaxMoveOffsetX, heroSettings.RunningSpeedX, wallSettings.WallBreakMinPercent});
    Game::Autoplay::TrackSnapshot track;
    BenchSupport::AllocationTally allocations;
    float sink = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        game.Step();
        const Game::Autoplay::HeroSnapshot hero{model.HeroPosition.x, model.HeroPosition.z, 1.0f, model.HeroLevel,
                                                model.HeroColor, model.HeroSpeed * heroSettings.SpeedScale};
        state.ResumeTiming();
        allocations.Measure([&] {
            scanner.Scan(hero, Game::Autoplay::SteeringPlanner::PlanOrigin(hero.Z),
                         Game::Autoplay::SteeringPlanner::LookAhead, track);
            sink += planner.Plan(hero, track, model.RoadPositions);
        });
    }
    benchmark::DoNotOptimize(sink);
    BenchSupport::ReportPerIteration(state, "allocs_per_frame", allocations.Count());
}
BENCHMARK(BM_ScanAndPlanOnTheLongestLevel)->Iterations(MeasuredFrames)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

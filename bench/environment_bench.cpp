// The bot playing the busiest level rendered at 540 × 960 on SDL's offscreen driver (llvmpipe), as
// `runner --offscreen --autoplay` draws it: the median frame time (the whole frame, from input to
// the presented picture) and the median draw calls per frame, with the scenery on (water, sky,
// fog towards the horizon, ground shadows, multisampled edges), beside the same run with the
// water, sky and shadows switched off, and beside the run without multisampling. Each case is
// a run of its own in this process, one after the other.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/autoplay/host_autoplay.h"
#include "game/composition/startup.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/environment/environment_view.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/host/host.h"
#include "platform/random.h"
#include "platform/render/components/blob_shadow.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"

namespace {

// The level with the most draw calls and figures on screen (docs/performance.md, rendered run).
constexpr std::int32_t BusiestLevel = 16;
constexpr std::uint64_t Seed = 1;
constexpr double Frame = 1.0 / 60.0;
constexpr int StartFrameLimit = 60 * 30;
constexpr int WarmFrames = 120;
// Twenty seconds of the run: crowds, walls and obstacles, well before the finale.
constexpr int MeasuredFrames = 1200;
constexpr int DefaultSamples = 4;

std::filesystem::path Assets() {
    const char* set = std::getenv("RUNNER_ASSETS");
    return set ? std::filesystem::path(set) : std::filesystem::path(RUNNER_SOURCE_ASSETS);
}

Platform::HostOptions OffscreenHost(int samples) {
    Platform::HostOptions options;
    options.display = Platform::DisplayMode::Offscreen;
    options.assetsFolder = Assets();
    options.renderer.multisamples = samples;
    return options;
}

struct RenderedGame {
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    Platform::Host host;
    Platform::ScriptedAdsSdk ads{host.engine().Loop(), Platform::ScriptedAdsResult::Success};
    std::unique_ptr<Game::Autoplay::HostAutoplay> bot;
    std::shared_ptr<Game::GameScenes> scenes;

    explicit RenderedGame(int samples) : host(OffscreenHost(samples)) {
        Platform::Random::Global().Seed(Seed);
        Game::StartupOptions options{Game::DataTypes::Host::Device, &ads, Game::LevelStartAt(BusiestLevel, false)};
        // More levels than are played, so the run never quits under the benchmark.
        bot = std::make_unique<Game::Autoplay::HostAutoplay>(host, Platform::AutoplayLaunch{1000, {}});
        options.autoplay = bot->Run();
        scenes = Game::RegisterGameScenes(host.engine(), options);
        Game::StartGame(host.engine());
    }
    ~RenderedGame() {
        scenes.reset();
        Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
    }

    bool Running() {
        Game::GameplayContext* context = scenes ? scenes->Context() : nullptr;
        return context && context->IsInitialized() &&
               context->Container().GetInstance<Game::Models::GameModel>().HeroState ==
                   Game::Constants::HeroState::Running;
    }
    bool RunUntilRunning() {
        for (int i = 0; i < StartFrameLimit && !Running(); ++i) host.RunFrame(Frame);
        for (int i = 0; i < WarmFrames && Running(); ++i) host.RunFrame(Frame);
        return Running();
    }
    /// Hides the water and the sky and switches every ground shadow off.
    void SwitchSceneryOff() {
        auto& view = scenes->Context()->Container().GetInstance<Game::Views::Gameplay::EnvironmentView>();
        view.gameObject().SetActive(false);
        Platform::SceneManager& scenes = host.engine().Scenes();
        for (int i = 0; i < scenes.sceneCount(); ++i)
            for (Platform::GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects())
                for (Platform::BlobShadow* shadow : root->GetComponentsInChildren<Platform::BlobShadow>(true))
                    shadow->SetEnabled(false);
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_RenderedBusiestLevel(benchmark::State& state) {
    const bool scenery = state.range(0) != 0;
    const int samples = static_cast<int>(state.range(1));
    RenderedGame game(samples);
    if (!game.RunUntilRunning()) {
        state.SkipWithError(game.scenes->Failure() ? game.scenes->Failure()->c_str()
                                                   : "the hero did not start running on the busiest level");
        return;
    }
    if (!scenery) game.SwitchSceneryOff();
    std::vector<double> frameMs;
    std::vector<double> drawCalls;
    frameMs.reserve(MeasuredFrames);
    drawCalls.reserve(MeasuredFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.host.RunFrame(Frame);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls.push_back(game.host.lastFrameStats().drawCalls);
    }
    state.counters["median_frame_ms"] = Median(frameMs);
    state.counters["median_draw_calls"] = Median(drawCalls);
    state.counters["multisamples"] = game.host.renderer() ? game.host.renderer()->multisamples() : 0;
}
BENCHMARK(BM_RenderedBusiestLevel)
    ->ArgNames({"scenery", "samples"})
    ->Args({1, DefaultSamples})
    ->Args({0, DefaultSamples})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

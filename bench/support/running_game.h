#pragma once
// The game started headless on the shipped designer data (RUNNER_ASSETS, else the checkout's
// assets folder) up to its first built level (the record's, or a start level given): engine on a manual clock, in-memory store, input
// and scripted adverts. For benchmarks that link runner_game and define RUNNER_SOURCE_ASSETS.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/composition/gameplay_context.h"
#include "game/composition/startup.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/models/game_model.h"
#include "game/level/path/path_segment_view.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"
#include "platform/loop/manual_clock.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"
#include "support/assets_folder.h"

namespace BenchSupport {

/// One frame of the game's target rate, which is also one fixed step.
inline constexpr double GameFrame = 1.0 / 60.0;
/// Frames start-up may take to build the first level.
inline constexpr int GameStartFrames = 240;

struct RunningGame {
    Platform::Engine engine{{Assets()}};
    Platform::ManualClock clock{engine.Loop()};
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    Platform::Input input;
    Platform::ScopedInput useInput{input};
    Platform::ScriptedAdsSdk ads{engine.Loop(), Platform::ScriptedAdsResult::Success};
    std::shared_ptr<Game::GameScenes> scenes;

    /// The level the record gives, or `start`'s.
    explicit RunningGame(Game::DataTypes::LevelStartData start = {}) {
        scenes = Game::RegisterGameScenes(engine, {Game::DataTypes::Host::Device, &ads, start});
        Game::StartGame(engine);
        for (int frame = 0; frame < GameStartFrames && !Started(); ++frame) clock.AdvanceFrame(GameFrame);
    }
    bool Started() const {
        Game::GameplayContext* context = scenes->Context();
        return context && context->IsInitialized() &&
               !context->Container().GetInstance<std::vector<Game::Views::Gameplay::PathSegmentView*>>().empty();
    }
    Game::GameplayContext& Context() { return *scenes->Context(); }
    Game::Models::GameModel& Model() { return Context().Container().GetInstance<Game::Models::GameModel>(); }
};

} // namespace BenchSupport

#pragma once
// The game's scenes registered with the fixture's headless engine, an in-memory store, an input
// installed as the host's would be, and helpers that run frames until a point of start-up is
// reached. Header-only.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/controller.h"
#include "game/composition/startup.h"
#include "game/foundation/configs/debug_settings.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "game/foundation/player_state_controller.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/input/current_input.h"
#include "platform/storage/current_store.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class GameStartFixture : public EngineFixture {
protected:
    /// Frames a start-up may take before a helper gives up.
    static constexpr int FrameLimit = 240;
    static constexpr double Frame = 1.0 / 60.0;

    ~GameStartFixture() override {
        Game::DataTypes::GameFlags::Configure(Game::DataTypes::Host::Device);
        Game::DataTypes::GameFlags::Initialize(nullptr);
    }

    /// Registers the scenes for `host` and loads the preloader.
    void StartGame(Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        Game::StartupOptions options{host, &ads, start};
        options.autoplay = autoplay;
        options.profile = profile;
        scenes = Game::RegisterGameScenes(engine, options);
        Game::StartGame(engine);
    }

    /// Runs frames until `done` holds; fails the test after FrameLimit frames. Returns the
    /// number of frames run.
    int RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < FrameLimit; ++frame) {
            if (done()) return frame;
            AdvanceFrame(Frame);
        }
        ADD_FAILURE() << "start-up did not get there within " << FrameLimit << " frames";
        return FrameLimit;
    }

    /// The controller of type T among the root's children, or null.
    template <class T>
    T* FindController() const {
        Game::GameplayContext* context = scenes ? scenes->Context() : nullptr;
        if (!context || !context->RootController()) return nullptr;
        auto& root = *context->RootController();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&root.ChildAt(i))) return found;
        return nullptr;
    }

    Game::Controllers::Gameplay::PlayerStateController* PlayerState() const {
        return FindController<Game::Controllers::Gameplay::PlayerStateController>();
    }
    bool PlayerStateLoaded() const { return PlayerState() && PlayerState()->IsPlayerStateLoaded(); }

    /// Starts the game and runs until the player record has been loaded.
    void StartAndLoad(Game::DataTypes::Host host = Game::DataTypes::Host::Device) {
        StartGame(host);
        RunUntil([this] { return PlayerStateLoaded(); });
    }

    Game::Models::GameModel& Model() { return scenes->Context()->Container().GetInstance<Game::Models::GameModel>(); }

    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    /// The run's ads provider: every advert answers "success" on the next frame.
    Platform::ScriptedAdsSdk ads{engine.Loop(), Platform::ScriptedAdsResult::Success};
    /// Where the run starts; set before StartGame.
    Game::DataTypes::LevelStartData start;
    /// The player's build or the development tools; set before StartGame.
    Game::DataTypes::Profile profile = Game::DataTypes::Profile::Player;
    /// The steering bot's run, when it plays; set before StartGame.
    std::shared_ptr<Game::Autoplay::AutoplayRun> autoplay;
    Platform::Input input;
    Platform::ScopedInput useInput{input};
    std::shared_ptr<Game::GameScenes> scenes;
};

} // namespace TestSupport

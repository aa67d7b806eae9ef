// The game's executable: the host runs the game's scenes, or the engine demo with --demo.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/autoplay/host_autoplay.h"
#include "game/composition/startup.h"
#include "game/foundation/models/game_state_hash.h"
#include "platform/host/runner_options.h"

namespace {

Game::DataTypes::Host GameHostOf(Platform::HostKind kind) {
    return kind == Platform::HostKind::Editor ? Game::DataTypes::Host::Editor : Game::DataTypes::Host::Device;
}

Game::StartupOptions StartupOptionsOf(const Platform::GameLaunch& launch) {
    Game::StartupOptions options{GameHostOf(launch.kind), &launch.ads, {}};
    if (launch.level) options.start = Game::LevelStartAt(*launch.level, launch.bonus);
    if (launch.dev) options.profile = Game::DataTypes::Profile::Development;
    if (launch.show == "panel") options.debugToolsStart = Game::DataTypes::DebugToolsStart::Panel;
    if (launch.show == "console") options.debugToolsStart = Game::DataTypes::DebugToolsStart::Console;
    return options;
}

// Registers the preloader and main scenes (reading and checking their designer data first) and
// loads the preloader; the returned check reports a fault found once the scenes are loading.
Platform::StartupFailure StartGame(Platform::Host& host, const Platform::GameLaunch& launch) {
    Game::StartupOptions options = StartupOptionsOf(launch);
    std::shared_ptr<Game::Autoplay::HostAutoplay> autoplay;
    if (launch.autoplay) {
        autoplay = std::make_shared<Game::Autoplay::HostAutoplay>(host, *launch.autoplay);
        options.autoplay = autoplay->Run();
    }
    std::shared_ptr<Game::GameScenes> scenes = Game::RegisterGameScenes(host.engine(), options);
    Game::StartGame(host.engine());
    if (launch.finalState)
        *launch.finalState = [scenes] {
            const Game::GameplayContext* context = scenes->Context();
            return context ? Game::Models::GameStateHash(
                                 const_cast<Game::GameplayContext*>(context)->Container().GetInstance<Game::Models::GameModel>())
                           : std::string("(no game)");
        };
    // The check lives as long as the run, and with it the bot's finger feed.
    return [scenes, autoplay] { return scenes->Failure(); };
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return Platform::RunRunner(arguments, argv[0], RUNNER_SOURCE_ASSETS, StartGame);
}

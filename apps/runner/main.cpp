// The game's executable: the host runs the game's scenes, or the engine demo with --demo.
#include <memory>
#include <string_view>
#include <vector>

#include "game/autoplay/autoplay_run.h"
#include "game/autoplay/level_report.h"
#include "game/foundation/startup.h"
#include "platform/host/runner_options.h"
#include "platform/loop/loop_connection.h"

namespace {

Game::DataTypes::Host GameHostOf(Platform::HostKind kind) {
    return kind == Platform::HostKind::Editor ? Game::DataTypes::Host::Editor : Game::DataTypes::Host::Device;
}

Game::StartupOptions StartupOptionsOf(const Platform::GameLaunch& launch) {
    Game::StartupOptions options{GameHostOf(launch.kind), &launch.ads, {}};
    if (launch.level) options.start = Game::LevelStartAt(*launch.level, launch.bonus);
    return options;
}

// The bot's run: its lines go to the launch's printer, the loop quits after the last level, and
// its finger is fed into the host's input in every input phase.
std::shared_ptr<Game::Autoplay::AutoplayRun> OpenAutoplay(Platform::Host& host,
                                                           const Platform::AutoplayLaunch& launch) {
    return std::make_shared<Game::Autoplay::AutoplayRun>(
        launch.levels,
        [print = launch.printLine](const Game::Autoplay::LevelReport& report) {
            if (print) print(Game::Autoplay::FormatLevelReport(report));
        },
        [&host] { host.engine().Loop().Quit(); });
}

// Registers the preloader and main scenes (reading and checking their designer data first) and
// loads the preloader; the returned check reports a fault found once the scenes are loading.
Platform::StartupFailure StartGame(Platform::Host& host, const Platform::GameLaunch& launch) {
    Game::StartupOptions options = StartupOptionsOf(launch);
    std::shared_ptr<Platform::LoopConnection> feed;
    if (launch.autoplay) {
        options.autoplay = OpenAutoplay(host, *launch.autoplay);
        feed = std::make_shared<Platform::LoopConnection>(
            host.AddInputSource([run = options.autoplay](Platform::Input& input) { run->Finger.Feed(input); }));
    }
    std::shared_ptr<Game::GameScenes> scenes = Game::RegisterGameScenes(host.engine(), options);
    Game::StartGame(host.engine());
    // The check lives as long as the run, and with it the bot's input feed.
    return [scenes, feed] { return scenes->Failure(); };
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return Platform::RunRunner(arguments, argv[0], RUNNER_SOURCE_ASSETS, StartGame);
}

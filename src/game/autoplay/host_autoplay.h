#pragma once
// The bot's run on a host, as `runner --autoplay` opens it: each level's line goes to the
// launch's printer, the host's loop quits after the last level, and the bot's finger is fed
// into the host's input in every input phase (Host::AddInputSource) until this is destroyed.
// Hand Run() to start-up (StartupOptions::autoplay) and keep this alive while the game runs.

#include <memory>

#include "game/autoplay/autoplay_run.h"
#include "platform/host/host.h"
#include "platform/host/runner_options.h"
#include "platform/loop/loop_connection.h"

namespace Game::Autoplay {

class HostAutoplay {
public:
    /// Throws std::invalid_argument for fewer than one level.
    HostAutoplay(Platform::Host& host, const Platform::AutoplayLaunch& launch);

    const std::shared_ptr<AutoplayRun>& Run() const { return _run; }

private:
    std::shared_ptr<AutoplayRun> _run;
    Platform::LoopConnection _feed;
};

} // namespace Game::Autoplay

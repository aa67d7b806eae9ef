#pragma once
// The hook through which a feature module asks for a rewarded video. The host supplies the
// implementation (the game's goes through its ads service).

#include <functional>

namespace Tavix::Hyper::Game::Services {

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    /// Asks for a rewarded video. `callback` runs once, on the main thread and in a later frame,
    /// if the player watched the video to its reward; it never runs for a video that failed, was
    /// closed early or could not be shown. A caller that may be gone by then guards its callback.
    virtual void ShowVideo(std::function<void()> callback) = 0;
};

} // namespace Tavix::Hyper::Game::Services

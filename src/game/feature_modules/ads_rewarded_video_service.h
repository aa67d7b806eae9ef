#pragma once
// The feature modules' rewarded videos, shown through the game's ads service with the trigger
// ChestRoom: the callback runs on the main loop once the video was watched to its reward, and
// never for one that failed or was closed early.

#include <functional>

#include "features/data/rewarded_video_service.h"
#include "game/services/ads/ads_service.h"
#include "platform/sequences/sequence_runner.h"

namespace Game::Services {

class AdsRewardedVideoService final : public Tavix::Hyper::Game::Services::RewardedVideoService {
public:
    explicit AdsRewardedVideoService(AdsService& ads) : _ads(ads) {}

    void ShowVideo(std::function<void()> callback) override;

private:
    AdsService& _ads;
    // Declared last: the requests it runs end before the service's other members go.
    Platform::SequenceRunner _requests{"AdsRewardedVideoService"};
};

} // namespace Game::Services

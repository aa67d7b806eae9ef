/*
 * Runs each request for a rewarded video as its own coroutine in the sequence runner.
 */
#include "game/feature_modules/ads_rewarded_video_service.h"

#include "platform/sequences/routine.h"

namespace Game::Services {

namespace {

// The callback is taken by value, so the coroutine keeps it alive across the wait.
Platform::Routine ShowAndReward(AdsService& ads, std::function<void()> callback) {
    const bool watched = co_await ads.ShowRewardedVideoAsync(Constants::RewardedVideoTrigger::ChestRoom, 0);
    if (watched && callback) callback();
}

} // namespace

void AdsRewardedVideoService::ShowVideo(std::function<void()> callback) {
    _requests.Start(ShowAndReward(_ads, std::move(callback)));
}

} // namespace Game::Services

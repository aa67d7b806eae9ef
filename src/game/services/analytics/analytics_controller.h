#pragma once
// Reports the player's progress to the two analytics back-ends:
// - the publisher's SDK gets a progression event when a level starts ("Start"), is completed
//   ("Complete") or is failed ("Fail"), with the level as players count it, zero-padded to
//   three digits ("001"), an empty second level and the score -1; and a design event named
//   after the trigger of every rewarded video watched to its reward;
// - the second SDK gets design events about how a run failed ("WallFail:07",
//   "ObstacleFail:07", "BossFail:07", below level number 50) and how far the multiplier was
//   upgraded ("UpgradeMultiplier:07", the upgrade's level, below 50).
//
// A start and a completion are reported once per level number over the life of the
// installation, and only for a level above every one reported before: the highest reported
// (GameModel.Level, from 0) are kept in the key-value store under "StartEvent" and
// "CompleteEvent" (absent: -1), each saved at once when it changes. Gem-rush levels report
// failures only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/controller.h"
#include "framework/core/signal.h"
#include "game/foundation/models/game_model.h"
#include "game/services/ads/ads_service.h"
#include "platform/analytics/analytics_sdk.h"

namespace Game::Controllers::Infra {

class AnalyticsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(AnalyticsController, Tavix::Essence::Controller<>)

public:
    static constexpr std::int32_t MaxLevelForFailEvents = 50;
    static constexpr std::int32_t MaxMultiplierForEvents = 50;
    static constexpr std::string_view LastStartedLevelKey = "StartEvent";
    static constexpr std::string_view LastCompletedLevelKey = "CompleteEvent";
    static constexpr std::string_view StartEvent = "Start";
    static constexpr std::string_view CompleteEvent = "Complete";
    static constexpr std::string_view FailEvent = "Fail";
    static constexpr std::string_view WallFailEvent = "WallFail";
    static constexpr std::string_view BossFailEvent = "BossFail";
    static constexpr std::string_view ObstacleFailEvent = "ObstacleFail";
    static constexpr std::string_view UpgradeMultiplierEvent = "UpgradeMultiplier";
    /// Minimum digits of the level in progression events and of the numbers in design events.
    static constexpr int LevelFormat = 3;
    static constexpr int FailFormat = 2;
    static constexpr int MultiplierFormat = 2;
    /// What a stored mark reads as before anything was reported.
    static constexpr std::int32_t NoLevelReported = -1;

    AnalyticsController(Models::GameModel& model, Services::AdsService& ads,
                        Platform::PublisherAnalyticsSdk& publisher, Platform::DesignAnalyticsSdk& design);

    /// `number` in decimal with at least `digits` digits, zero-padded on the left (7, 3 → "007").
    static std::string Padded(std::int64_t number, int digits);

protected:
    void OnInitialized() override;
    void OnDispose() override;

private:
    /// An event's text built in place (a name, a separator, a zero-padded number), so that
    /// reporting allocates nothing; a text beyond Capacity is cut there.
    class EventText {
    public:
        static constexpr std::size_t Capacity = 64;
        EventText& Append(std::string_view text);
        EventText& AppendPadded(std::int64_t number, int digits);
        std::string_view View() const { return {_chars.data(), _size}; }

    private:
        std::array<char, Capacity> _chars{};
        std::size_t _size = 0;
    };

    void OnStartRunning();
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnWallSmash(float wallZ);
    void OnCollideObstacle();
    void OnBossFatality();
    void OnUpgradeMultiplier();
    void OnRewardedVideoWatched(Constants::RewardedVideoTrigger trigger);

    void SendProgression(std::string_view status);
    void SendFailDesignEvent(std::string_view name);
    EventText ShownLevel(int digits) const;

    Models::GameModel& _model;
    Services::AdsService& _ads;
    Platform::PublisherAnalyticsSdk& _publisher;
    Platform::DesignAnalyticsSdk& _design;
    Tavix::Signals::Callback<Constants::RewardedVideoTrigger> _videoWatched;
    std::int32_t _lastStartedLevel = NoLevelReported;
    std::int32_t _lastCompletedLevel = NoLevelReported;
};

} // namespace Game::Controllers::Infra

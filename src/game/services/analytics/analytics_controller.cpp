#include "game/services/analytics/analytics_controller.h"

#include "framework/values/storage_util.h"
#include "game/foundation/constants/events.h"

namespace Game::Controllers::Infra {

using Constants::Events;
using Services::StorageUtil;

namespace {

constexpr std::string_view NoSecondLevel = "";
constexpr int NoScore = -1;
constexpr std::string_view NoValue = "";
constexpr char Separator = ':';

} // namespace

AnalyticsController::AnalyticsController(Models::GameModel& model, Services::AdsService& ads,
                                         Platform::PublisherAnalyticsSdk& publisher,
                                         Platform::DesignAnalyticsSdk& design)
    : _model(model), _ads(ads), _publisher(publisher), _design(design) {
    AddListener(Events::StartRunning, {this, &AnalyticsController::OnStartRunning});
    AddListener(Events::LevelCompleted, {this, &AnalyticsController::OnLevelCompleted});
    AddListener(Events::LevelFailed, {this, &AnalyticsController::OnLevelFailed});
    AddListener(Events::WallSmash, {this, &AnalyticsController::OnWallSmash});
    AddListener(Events::CollideObstacle, {this, &AnalyticsController::OnCollideObstacle});
    AddListener(Events::BossFatality, {this, &AnalyticsController::OnBossFatality});
    AddListener(Events::UpgradeMultiplier, {this, &AnalyticsController::OnUpgradeMultiplier});
    _videoWatched = _ads.RewardedVideoWatched.AddListener({this, &AnalyticsController::OnRewardedVideoWatched});
}

std::string AnalyticsController::Padded(std::int64_t number, int digits) {
    const bool negative = number < 0;
    std::string text = std::to_string(negative ? -number : number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return negative ? "-" + text : text;
}

void AnalyticsController::OnInitialized() {
    _lastStartedLevel = StorageUtil::LoadInt(LastStartedLevelKey).value_or(NoLevelReported);
    _lastCompletedLevel = StorageUtil::LoadInt(LastCompletedLevelKey).value_or(NoLevelReported);
}

void AnalyticsController::OnDispose() { _ads.RewardedVideoWatched.RemoveListener(_videoWatched); }

void AnalyticsController::OnStartRunning() {
    if (_model.IsGemRushMode || _model.Level <= _lastStartedLevel) return;
    _lastStartedLevel = _model.Level;
    StorageUtil::SaveInt(LastStartedLevelKey, _lastStartedLevel);
    SendProgression(StartEvent);
}

void AnalyticsController::OnLevelCompleted() {
    if (_model.IsGemRushMode || _model.Level <= _lastCompletedLevel) return;
    _lastCompletedLevel = _model.Level;
    StorageUtil::SaveInt(LastCompletedLevelKey, _lastCompletedLevel);
    SendProgression(CompleteEvent);
}

void AnalyticsController::OnLevelFailed() { SendProgression(FailEvent); }

void AnalyticsController::OnWallSmash(float) { SendFailDesignEvent(WallFailEvent); }

void AnalyticsController::OnCollideObstacle() { SendFailDesignEvent(ObstacleFailEvent); }

void AnalyticsController::OnBossFatality() { SendFailDesignEvent(BossFailEvent); }

void AnalyticsController::OnUpgradeMultiplier() {
    if (_model.MultiplierLevel >= MaxMultiplierForEvents) return;
    _design.DesignEvent(std::string(UpgradeMultiplierEvent) + Separator + Padded(_model.MultiplierLevel, MultiplierFormat));
}

void AnalyticsController::OnRewardedVideoWatched(Constants::RewardedVideoTrigger trigger) {
    _publisher.DesignEvent(Constants::RewardedVideoTriggerName(trigger), NoValue);
}

void AnalyticsController::SendProgression(std::string_view status) {
    _publisher.ProgressionEvent(status, ShownLevel(LevelFormat), NoSecondLevel, NoScore);
}

void AnalyticsController::SendFailDesignEvent(std::string_view name) {
    if (_model.Level >= MaxLevelForFailEvents) return;
    _design.DesignEvent(std::string(name) + Separator + ShownLevel(FailFormat));
}

std::string AnalyticsController::ShownLevel(int digits) const {
    return Padded(static_cast<std::int64_t>(_model.Level) + 1, digits);
}

} // namespace Game::Controllers::Infra

/*
 * Translates game events and watched videos into calls on two analytics SDKs. The constructor
 * subscribes the handlers, and OnInitialized loads the two stored marks that the start and
 * completion handlers compare with the current level. Progression events go through
 * SendProgression and failure details through SendFailDesignEvent, both taking the level's text
 * from ShownLevel. Event texts with numbers are built in EventText, a fixed buffer on the stack.
 */
#include "game/services/analytics/analytics_controller.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/values/storage_util.h"
#include "game/foundation/constants/events.h"

namespace Game::Controllers::Infra {

using Constants::Events;
using Services::StorageUtil;

namespace {

constexpr std::string_view NoSecondLevel = "";
constexpr int NoScore = -1;
constexpr std::string_view NoValue = "";
constexpr std::string_view Separator = ":";

} // namespace

AnalyticsController::EventText& AnalyticsController::EventText::Append(std::string_view text) {
    // Copies only what still fits: with 60 of the 64 characters used, a text of 10 adds its first
    // 4 and later appends add nothing.
    const std::size_t count = std::min(text.size(), _chars.size() - _size);
    std::copy_n(text.data(), count, _chars.data() + _size);
    _size += count;
    return *this;
}

// The sign is not counted as a digit: -7 with 3 digits becomes "-007". A number longer than the
// minimum is written in full, so 1234 stays "1234".
AnalyticsController::EventText& AnalyticsController::EventText::AppendPadded(std::int64_t number, int digits) {
    if (number < 0) Append("-");
    // The magnitude as unsigned, so that the lowest number has one too.
    const std::uint64_t magnitude = number < 0 ? 0u - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // digits10 is 19 for 64 bits, one less than the longest value needs; the extra place makes
    // room for all 20 digits, so to_chars cannot run out of space.
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> written{};
    const auto end = std::to_chars(written.data(), written.data() + written.size(), magnitude).ptr;
    const auto length = static_cast<int>(end - written.data());
    for (int pad = length; pad < digits; ++pad) Append("0");
    return Append({written.data(), static_cast<std::size_t>(length)});
}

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
    // The signal belongs to the ads service, so the handle is kept for OnDispose to detach this
    // controller.
    _videoWatched = _ads.RewardedVideoWatched.AddListener({this, &AnalyticsController::OnRewardedVideoWatched});
}

std::string AnalyticsController::Padded(std::int64_t number, int digits) {
    // The view points into a temporary that lives until the end of this statement, long enough for
    // the string to copy it.
    return std::string(EventText().AppendPadded(number, digits).View());
}

void AnalyticsController::OnInitialized() {
    // With nothing stored the mark is -1, so level 0 still counts as new.
    _lastStartedLevel = StorageUtil::LoadInt(LastStartedLevelKey).value_or(NoLevelReported);
    _lastCompletedLevel = StorageUtil::LoadInt(LastCompletedLevelKey).value_or(NoLevelReported);
}

void AnalyticsController::OnDispose() { _ads.RewardedVideoWatched.RemoveListener(_videoWatched); }

void AnalyticsController::OnStartRunning() {
    // With a mark of 4, replaying level 4 sends nothing and level 5 is reported. Gem-rush runs
    // leave before the mark can move.
    if (_model.IsGemRushMode || _model.Level <= _lastStartedLevel) return;
    _lastStartedLevel = _model.Level;
    StorageUtil::SaveInt(LastStartedLevelKey, _lastStartedLevel);
    SendProgression(StartEvent);
}

void AnalyticsController::OnLevelCompleted() {
    // Completions have a mark of their own, so a level whose start was reported in an earlier run
    // can still report its completion.
    if (_model.IsGemRushMode || _model.Level <= _lastCompletedLevel) return;
    _lastCompletedLevel = _model.Level;
    StorageUtil::SaveInt(LastCompletedLevelKey, _lastCompletedLevel);
    SendProgression(CompleteEvent);
}

// No mark and no mode check apply here, so every failure is sent, repeated ones included.
void AnalyticsController::OnLevelFailed() { SendProgression(FailEvent); }

void AnalyticsController::OnWallSmash(float) { SendFailDesignEvent(WallFailEvent); }

void AnalyticsController::OnCollideObstacle() { SendFailDesignEvent(ObstacleFailEvent); }

void AnalyticsController::OnBossFatality() { SendFailDesignEvent(BossFailEvent); }

void AnalyticsController::OnUpgradeMultiplier() {
    // Level 49 is the last one sent, as "UpgradeMultiplier:49". Unlike the run's level, this
    // number is sent without adding 1.
    if (_model.MultiplierLevel >= MaxMultiplierForEvents) return;
    _design.DesignEvent(
        EventText().Append(UpgradeMultiplierEvent).Append(Separator).AppendPadded(_model.MultiplierLevel, MultiplierFormat).View());
}

void AnalyticsController::OnRewardedVideoWatched(Constants::RewardedVideoTrigger trigger) {
    _publisher.DesignEvent(Constants::RewardedVideoTriggerName(trigger), NoValue);
}

void AnalyticsController::SendProgression(std::string_view status) {
    _publisher.ProgressionEvent(status, ShownLevel(LevelFormat).View(), NoSecondLevel, NoScore);
}

void AnalyticsController::SendFailDesignEvent(std::string_view name) {
    // The limit tests the level counted from 0, while the text shows one more: level 6 sends
    // "WallFail:07" and level 49 is the last, sent as "WallFail:50".
    if (_model.Level >= MaxLevelForFailEvents) return;
    _design.DesignEvent(EventText().Append(name).Append(Separator).Append(ShownLevel(FailFormat).View()).View());
}

AnalyticsController::EventText AnalyticsController::ShownLevel(int digits) const {
    // Widened to 64 bits before 1 is added, so the sum cannot overflow even at the highest 32-bit
    // level.
    return EventText().AppendPadded(static_cast<std::int64_t>(_model.Level) + 1, digits);
}

} // namespace Game::Controllers::Infra

/*
 * Turns game events into mission points and chest room keys, and claimed rewards back into gems
 * and keys. Mobs, gems and broken walls are counted during a run and handed over together when it
 * ends, so missions are updated per run and not per pickup. Points reach the missions through
 * Feed, which does nothing while that module is disabled.
 */
#include "game/feature_modules/feature_modules_controller.h"

#include <limits>
#include <utility>

#include "features/missions/constants/missions_events.h"
#include "game/feature_modules/feature_scenes.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Infra {

using Constants::Events;
using Tavix::Hyper::Features::ChestRoom::Constants::ChestRoomEvents;
using Tavix::Hyper::Features::Missions::Constants::MissionsEvents;
using Tavix::Hyper::Features::Missions::Data::MissionsStepUpdateData;
using Tavix::Hyper::Game::Data::RewardData;
using Tavix::Hyper::Game::Data::RewardType;

namespace {

constexpr std::int64_t OnePoint = 1;

} // namespace

FeatureModulesController::FeatureModulesController(
    Models::GameModel& model, Tavix::Hyper::Features::Missions::Data::MissionsSettings& missions,
    Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings& chestRoom, Configs::MissionsFeedSettings& feed)
    : _model(model), _missions(missions), _chestRoom(chestRoom), _feed(feed) {
    AddListener(Events::MobCollected, {this, &FeatureModulesController::OnMobCollected});
    AddListener(Events::GemCollected, {this, &FeatureModulesController::OnGemCollected});
    AddListener(Events::WallBreak, {this, &FeatureModulesController::OnWallBreak});
    AddListener(Events::LevelCompleted, {this, &FeatureModulesController::OnLevelCompleted});
    AddListener(Events::LevelFailed, {this, &FeatureModulesController::HandOverRun});
    AddListener(Events::LevelRestart, {this, &FeatureModulesController::HandOverRun});
    AddListener(Events::LoadLevel, {this, &FeatureModulesController::HandOverRun});
    AddListener(MissionsEvents::RewardClaimed, {this, &FeatureModulesController::OnReward});
    AddListener(ChestRoomEvents::PrizeClaimed, {this, &FeatureModulesController::OnReward});
}

void FeatureModulesController::OnInitialized() {
    // In editor mode no module scene is loaded, though the listeners added by the constructor stay
    // in place.
    if (DataTypes::GameFlags::IsEditorMode) return;
    if (_missions.Enabled) StartCoroutine(LoadSceneAsync(FeatureModules::MissionsSceneName));
    if (_chestRoom.Enabled) StartCoroutine(LoadSceneAsync(FeatureModules::ChestRoomSceneName));
}

void FeatureModulesController::OnMobCollected(Constants::ColorType) { ++_runMobs; }

void FeatureModulesController::OnGemCollected() { ++_runGems; }

void FeatureModulesController::OnWallBreak() { ++_runWalls; }

void FeatureModulesController::HandOverRun() {
    // All three counters are taken and zeroed before the first dispatch, so a LevelRestart or
    // LoadLevel that follows finds zeros and does not count the run twice. With 12 mobs, no gems
    // and 3 walls, the mob missions get 12 points, the wall missions 3 and the gem missions no
    // event.
    const std::int64_t mobs = std::exchange(_runMobs, 0);
    const std::int64_t gems = std::exchange(_runGems, 0);
    const std::int64_t walls = std::exchange(_runWalls, 0);
    if (mobs > 0) Feed(_feed.MobsMissions, mobs);
    if (gems > 0) Feed(_feed.GemsMissions, gems);
    if (walls > 0) Feed(_feed.WallsMissions, walls);
}

void FeatureModulesController::OnLevelCompleted() {
    HandOverRun();
    // A gem rush level has handed over its counts above but earns neither a win point nor keys.
    if (_model.IsGemRushMode) return;
    Feed(_feed.WinsMissions, OnePoint);
    if (!_chestRoom.Enabled) return;
    for (std::int32_t i = 0; i < _feed.KeysPerWin; ++i) DispatchEvent(ChestRoomEvents::KeyCollected);
}

void FeatureModulesController::Feed(const std::vector<std::string>& missions, std::int64_t points) {
    if (!_missions.Enabled) return;
    // Each listed mission gets the full points; they are not shared out between the ids.
    for (const std::string& id : missions) DispatchEvent(MissionsEvents::MissionUpdated, MissionsStepUpdateData(id, points));
}

void FeatureModulesController::OnReward(const RewardData& reward) {
    if (reward.Value() <= 0) return;
    switch (reward.Type()) {
    case RewardType::Cash: {
        // The amount is passed on as 32 bits, so a larger reward is capped first: 3,000,000,000
        // becomes 2,147,483,647 instead of overflowing in the cast.
        const std::int64_t most = std::numeric_limits<std::int32_t>::max();
        DispatchEvent(Events::ClaimGems,
                      DataTypes::ClaimGemsData(static_cast<std::int32_t>(std::min(reward.Value(), most)), _model.HeroHeadPosition));
        break;
    }
    case RewardType::Key:
        // KeyCollected is dispatched without an amount, so a reward of 3 keys becomes three
        // events.
        if (_chestRoom.Enabled)
            for (std::int64_t i = 0; i < reward.Value(); ++i) DispatchEvent(ChestRoomEvents::KeyCollected);
        break;
    case RewardType::Skin:
        // The game has no skins to give yet: a skin reward waits for the skin shop.
        break;
    }
}

} // namespace Game::Controllers::Infra

#pragma once
// The game's side of the feature modules: it loads the scenes of the modules enabled in their
// settings (not in the level editor) and feeds them from the game's own events:
// - a mob collected, a gem collected, a wall broken and a regular level won each add a point to
//   the missions MissionsFeedSettings names for them (MissionUpdated). The points of a run are
//   counted while it runs and handed over when it ends (LevelCompleted, LevelFailed, a restart
//   or the load of another level): a mission's progress is stored whenever it changes, and a run
//   must not write the store at every mob it collects;
// - a regular level won gives the chest room MissionsFeedSettings.KeysPerWin keys (KeyCollected).
// The modules' rewards come back with RewardClaimed and PrizeClaimed: cash becomes a ClaimGems of
// the game, which puts it on GemsBalance; keys become KeyCollected.

#include <cstdint>
#include <string>
#include <vector>

#include "features/data/reward_data.h"
#include "features/chestroom/data/chest_room_data.h"
#include "features/missions/data/missions_settings.h"
#include "framework/core/controller.h"
#include "game/feature_modules/feature_settings.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/models/game_model.h"

namespace Game::Controllers::Infra {

class FeatureModulesController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FeatureModulesController, Tavix::Essence::Controller<>)

public:
    FeatureModulesController(Models::GameModel& model, Tavix::Hyper::Features::Missions::Data::MissionsSettings& missions,
                             Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings& chestRoom,
                             Configs::MissionsFeedSettings& feed);

protected:
    void OnInitialized() override;

private:
    void OnMobCollected(Constants::ColorType color);
    void OnGemCollected();
    void OnWallBreak();
    void OnLevelCompleted();
    void OnReward(const Tavix::Hyper::Game::Data::RewardData& reward);
    /// Hands the run's points over to their missions and starts counting again.
    void HandOverRun();
    void Feed(const std::vector<std::string>& missions, std::int64_t points);

    Models::GameModel& _model;
    Tavix::Hyper::Features::Missions::Data::MissionsSettings& _missions;
    Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings& _chestRoom;
    Configs::MissionsFeedSettings& _feed;
    // The points of the run that is being played, not yet handed over.
    std::int64_t _runMobs = 0;
    std::int64_t _runGems = 0;
    std::int64_t _runWalls = 0;
};

} // namespace Game::Controllers::Infra

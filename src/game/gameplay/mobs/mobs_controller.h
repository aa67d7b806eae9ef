#pragma once
// The mob crowd of a level: turns a touched mob into MobCollected with its colour, and chooses
// how each mob is drawn. Events heard, in this order:
//
//   LevelLoaded    every mob of the shared list: listened to, reset, animated when it stands
//                  nearer than AnimationCullingDistance ahead of the camera's follow point;
//                  with MobsBatching the standing mobs go into the StaticMobsBatch on the
//                  "StaticMobs" object, made with the first batched level and kept from level
//                  to level so that an unchanged crowd keeps its merged mesh (mobs on
//                  turntables move, so they stay out)
//   LevelRestart   every mob back as the load left it: reset, and animated again where it was
//   LevelCleared   the batch lets its mobs go and draws nothing until the next load
//   LevelClear     every mob no longer listened to
//   RageModeEnter  the rage pull may move any mob: the batch lets every mob go
//
// Every frame each mob shows its high-detail model while it stands nearer than
// HighPolyCullingDistance ahead of the camera's follow point (or behind it).

#include <cstdint>
#include <vector>

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/mobs/static_mobs_batch.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Gameplay {

class MobsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(MobsController, Tavix::Essence::Controller<>)

public:
    /// The list, the model and the settings must outlive the controller.
    MobsController(std::vector<Views::Gameplay::MobView*>& mobs, Models::GameModel& model,
                   const Configs::CommonSettings& settings);

    /// The crowd's batch, or null (batching off, or no level with mobs to batch yet). Between
    /// LevelCleared and the next load it holds no mob.
    Views::Gameplay::StaticMobsBatch* StaticMobs() const { return _staticMobs.get(); }

protected:
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnLevelClear();
    /// LevelCleared and RageModeEnter: the batch lets every mob go.
    void ReleaseBatch();
    void OnMobTriggerEnter(Views::Gameplay::MobView* const& mob);

    /// Distance of the mob ahead of the camera's follow point.
    float DistanceAhead(const Views::Gameplay::MobView& mob) const;
    void BuildBatch();
    void DestroyBatch();

    std::vector<Views::Gameplay::MobView*>& _mobs;
    Models::GameModel& _model;
    const Configs::CommonSettings& _settings;
    Platform::ObjectRef<Views::Gameplay::StaticMobsBatch> _staticMobs;
    /// Per mob of the list: animated at the level load.
    std::vector<std::uint8_t> _animatedAtLoad;
    std::vector<Views::Gameplay::MobView*> _batched;
};

} // namespace Game::Controllers::Gameplay

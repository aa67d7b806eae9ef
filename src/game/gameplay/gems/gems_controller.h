#pragma once
// The gems on the road: turns them and counts the ones the hero picks up. Events heard, in this
// order:
//
//   LevelLoaded   every gem of the shared list listened to, its place remembered, shown, and its
//                 turning part set to a random yaw in [0, 360] degrees
//   LevelRestart  every gem shown again at its remembered place (yaws are kept); the run's count
//                 is reset by level flow
//   LevelClear    every gem no longer listened to, none turned any more
//
// A gem touched (or pulled in by rage mode) while not collected is collected:
// GameModel.GemsCollected += 1 and GemCollected follows. Every frame each gem turns by
// CommonSettings.GemRotationSpeed x frame time degrees about its y axis.

#include <vector>

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/gems/gem_view.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {

class GemsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(GemsController, Tavix::Essence::Controller<>)

public:
    /// The list, the model and the settings must outlive the controller.
    GemsController(std::vector<Views::Gameplay::GemView*>& gems, Models::GameModel& model,
                   const Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnLevelClear();
    void OnGemTriggerEnter(Views::Gameplay::GemView* const& gem);

    std::vector<Views::Gameplay::GemView*>& _gems;
    /// The turning parts of this level's gems.
    std::vector<Platform::Transform*> _transforms;
    Models::GameModel& _model;
    const Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Gameplay

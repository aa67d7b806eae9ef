#pragma once
// Turns the rotating circles (turntables carrying mobs) from the hero's distance: one full turn
// for every CommonSettings.RotatingCircleCycles units, every other circle the other way round
// (odd list indices negated). Posed on LevelLoaded and LevelRestart, and every frame while the
// hero is Running, allocation-free; a hero standing still sees them frozen.

#include <vector>

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"

namespace Game::Controllers::Gameplay {

class RotatingCirclesController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(RotatingCirclesController, Tavix::Essence::Controller<>)

public:
    /// The list, the model and the settings must outlive the controller.
    RotatingCirclesController(std::vector<Views::Gameplay::RotatingCircleView*>& circles, Models::GameModel& model,
                              const Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void TurnAll();

    std::vector<Views::Gameplay::RotatingCircleView*>& _circles;
    Models::GameModel& _model;
    const Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Gameplay

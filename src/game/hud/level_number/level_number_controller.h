#pragma once
// The level label: LoadLevel writes "Bonus Level" for a gem-rush level, else "Level {0}" with
// Level + 1, and shows it (creative mode fades it out instead); LevelRestart shows it again;
// LevelCompleted and LevelFailed fade it out.

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"
#include "game/hud/level_number/level_number_view.h"

namespace Game::Controllers::Canvas {

class LevelNumberController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(LevelNumberController, Tavix::Essence::Controller<>)

public:
    LevelNumberController(Views::Canvas::LevelNumberView& view, Models::GameModel& model);

private:
    void OnLoadLevel();

    Views::Canvas::LevelNumberView& _view;
    Models::GameModel& _model;
};

} // namespace Game::Controllers::Canvas

#pragma once
// The run's counters of mobs and gems. Events heard, in this order:
//   StartRunning           fades in (not in creative mode)
//   LevelRestart, LevelLoaded  reset: icon in the first colour, the mob counter shown except in
//                          gem-rush levels, both numbers 0, hidden at once
//   LevelCompleted         fades out
//   GemCollected           the gem number = GemsCollected
//   ScaleIncreased         the mob number = MobsCollected
//   PainterReached         the icon takes the painter's colour
//   BossSwitchedToRagdoll, WallSmash   fade out

#include "framework/core/controller.h"
#include "game/foundation/constants/color_type.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/color_util.h"
#include "game/hud/collectables/collectables_view.h"

namespace Game::Controllers::Canvas {

class CollectablesController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(CollectablesController, Tavix::Essence::Controller<>)

public:
    CollectablesController(Views::Canvas::CollectablesView& view, Models::GameModel& model,
                           Services::ColorUtil& colorUtil);

private:
    void Reset();
    void OnPainterReached(Constants::ColorType color);

    Views::Canvas::CollectablesView& _view;
    Models::GameModel& _model;
    Services::ColorUtil& _colorUtil;
};

} // namespace Game::Controllers::Canvas

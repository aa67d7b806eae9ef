/*
 * Passes game events on to the mob and gem counters: each listener shows, hides or resets the
 * view, or copies one number or colour into it. The numbers are read from the shared GameModel
 * when the event arrives, so the model must hold the new count before GemCollected or
 * ScaleIncreased goes out. Reset writes zeros to the view alone and leaves the model's counts as
 * they are.
 */
#include "game/hud/collectables/collectables_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

CollectablesController::CollectablesController(Views::Canvas::CollectablesView& view, Models::GameModel& model,
                                               Services::ColorUtil& colorUtil)
    : _view(view), _model(model), _colorUtil(colorUtil) {
    AddListener(Events::StartRunning, [this] {
        if (!DataTypes::GameFlags::IsCreativeMode()) _view.Show();
    });
    AddListener(Events::LevelRestart, [this] { Reset(); });
    AddListener(Events::LevelLoaded, [this] { Reset(); });
    AddListener(Events::LevelCompleted, [this] { _view.Hide(); });
    AddListener(Events::GemCollected, [this] { _view.SetGems(_model.GemsCollected); });
    AddListener(Events::ScaleIncreased, [this] { _view.SetMobs(_model.MobsCollected); });
    AddListener(Events::PainterReached, {this, &CollectablesController::OnPainterReached});
    AddListener(Events::BossSwitchedToRagdoll, [this] { _view.Hide(); });
    // The event carries a float, which the handler has to accept although the fade does not depend
    // on it.
    AddListener(Events::WallSmash, [this](float) { _view.Hide(); });
}

void CollectablesController::Reset() {
    _view.SetMobsColor(_colorUtil.GetColorValue(Constants::ColorType::First));
    _view.SetMobsCounterVisible(!_model.IsGemRushMode);
    _view.SetMobs(0);
    _view.SetGems(0);
    _view.Hide(true);
}

void CollectablesController::OnPainterReached(Constants::ColorType color) {
    _view.SetMobsColor(_colorUtil.GetColorValue(color));
}

} // namespace Game::Controllers::Canvas

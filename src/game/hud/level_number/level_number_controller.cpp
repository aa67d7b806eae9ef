/*
 * Turns level events into calls on the label view. Text and colour are chosen only on LoadLevel,
 * so a restart shows the label with what it already held.
 */
#include "game/hud/level_number/level_number_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

LevelNumberController::LevelNumberController(Views::Canvas::LevelNumberView& view, Models::GameModel& model)
    : _view(view), _model(model) {
    AddListener(Events::LoadLevel, [this] { OnLoadLevel(); });
    AddListener(Events::LevelRestart, [this] { _view.Show(); });
    AddListener(Events::LevelCompleted, [this] { _view.Hide(); });
    AddListener(Events::LevelFailed, [this] { _view.Hide(); });
}

void LevelNumberController::OnLoadLevel() {
    // Level counts from 0, so 4 reads "Level 5"; a gem-rush level shows no number.
    if (_model.IsGemRushMode) _view.SetBonusLevel();
    else _view.SetLevel(_model.Level + 1);
    if (DataTypes::GameFlags::IsCreativeMode()) _view.Hide();
    else _view.Show();
}

} // namespace Game::Controllers::Canvas

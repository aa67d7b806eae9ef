/*
 * Turns game events into calls on the tutorial view. The constructor connects the events, and the
 * four that end a hint share OnHintOver. The controller keeps no state of its own: creative mode
 * is read anew at each event that could show a hint, and the view ignores a Hide when nothing is
 * shown.
 */
#include "game/hud/tutorial/tutorial_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;

TutorialController::TutorialController(Views::Canvas::TutorialView& view) : _view(view) {
    AddListener(Events::LevelLoaded, {this, &TutorialController::OnLevelLoaded});
    AddListener(Events::LevelRestart, {this, &TutorialController::OnLevelRestart});
    AddListener(Events::StartFighting, {this, &TutorialController::OnStartFighting});
    AddListener(Events::HeroFatality, {this, &TutorialController::OnHintOver});
    AddListener(Events::BossFatality, {this, &TutorialController::OnHintOver});
    AddListener(Events::HeroKick, {this, &TutorialController::OnHintOver});
    AddListener(Events::StartRunning, {this, &TutorialController::OnHintOver});
}

void TutorialController::OnLevelLoaded() {
    if (!GameFlags::IsCreativeMode()) _view.ShowMovingTutorial();
}

// Unlike the other two handlers, this one acts in creative mode too, so a hint that is still up
// does not stay over the restarted level.
void TutorialController::OnLevelRestart() {
    if (GameFlags::IsCreativeMode()) _view.Hide();
    else _view.ShowMovingTutorial();
}

void TutorialController::OnStartFighting() {
    if (!GameFlags::IsCreativeMode()) _view.ShowFastTapTutorial();
}

void TutorialController::OnHintOver() { _view.Hide(); }

} // namespace Game::Controllers::Canvas

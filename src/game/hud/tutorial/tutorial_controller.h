#pragma once
// The tutorial hints: the sliding finger shows on every level load and restart, the tapping
// finger when a fight or the chest begins; neither in creative mode, where a restart hides the
// hint instead. The run's start, both fatalities and the hero's kick hide the hint.

#include "framework/core/controller.h"
#include "game/hud/tutorial/tutorial_view.h"

namespace Game::Controllers::Canvas {

class TutorialController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(TutorialController, Tavix::Essence::Controller<>)
public:
    explicit TutorialController(Views::Canvas::TutorialView& view);

private:
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnStartFighting();
    void OnHintOver();

    Views::Canvas::TutorialView& _view;
};

} // namespace Game::Controllers::Canvas

#pragma once
// The restart button: it fades in when the run starts, in a development build outside creative
// mode only, and fades out when the boss is reached, the level restarts or fails, and when the
// hero smashes into a wall. A press dispatches ButtonClicked, then LevelRestart.

#include "framework/core/controller.h"
#include "game/hud/restart_button/restart_button_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Canvas {

class RestartButtonController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(RestartButtonController, Tavix::Essence::Controller<>)
public:
    explicit RestartButtonController(Views::Canvas::RestartButtonView& view);

protected:
    void OnDispose() override;

private:
    void OnClicked();
    void OnStartRunning();
    void OnRunInterrupted();
    void OnWallSmash(float damage);

    Views::Canvas::RestartButtonView& _view;
    // The view may go first when the scene is torn down.
    Platform::ObjectRef<Views::Canvas::RestartButtonView> _viewAlive;
    Tavix::Signals::Callback<> _clicked;
};

} // namespace Game::Controllers::Canvas

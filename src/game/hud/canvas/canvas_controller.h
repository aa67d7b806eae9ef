#pragma once
// Drives the full-screen start button: every press dispatches ScreenClicked (the hero starts
// running on the first one); the button hides on StartRunning and shows again on LoadLevel and
// LevelRestart, so it is there from every level load or restart until the run starts.

#include "framework/core/controller.h"
#include "game/hud/canvas/canvas_view.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Canvas {

class CanvasController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(CanvasController, Tavix::Essence::Controller<>)
public:
    explicit CanvasController(Views::Canvas::CanvasView& view);

protected:
    void OnDispose() override;

private:
    void OnScreenPressed();
    void OnStartRunning();
    void OnLevelShown();

    Views::Canvas::CanvasView& _view;
    // The view may go first when the scene is torn down.
    Platform::ObjectRef<Views::Canvas::CanvasView> _viewAlive;
    Tavix::Signals::Callback<> _screenPressed;
};

} // namespace Game::Controllers::Canvas

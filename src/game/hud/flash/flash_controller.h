#pragma once
// The screen flash. LoadLevel (not in creative mode) covers the screen in FlashColor while the
// level is built; LevelLoaded, Flash and LevelRestart fade it out: the image shows in FlashColor
// and its alpha goes from 1 to 0 over FlashTime. The fade on LevelLoaded takes the blackout away
// after every load, the first one after start-up included.

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/hud/flash/flash_view.h"

namespace Game::Controllers::Canvas {

class FlashController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FlashController, Tavix::Essence::Controller<>)

public:
    FlashController(Views::Canvas::FlashView& view, Configs::CommonSettings& settings);

private:
    void FadeOut();

    Views::Canvas::FlashView& _view;
    Configs::CommonSettings& _settings;
};

} // namespace Game::Controllers::Canvas

#pragma once
// The screen flash. LoadLevel (not in creative mode) covers the screen in FlashColor while the
// level is built; Flash and LevelRestart fade it out: the image shows in FlashColor and its
// alpha goes from 1 to 0 over FlashTime. A load fades its blackout at the next update by itself,
// so every load is uncovered, the first one after start-up included.

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/hud/flash/flash_view.h"

namespace Game::Controllers::Canvas {

class FlashController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(FlashController, Tavix::Essence::Controller<>)

public:
    FlashController(Views::Canvas::FlashView& view, Configs::CommonSettings& settings);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnLoadLevel();
    void FadeOut();

    Views::Canvas::FlashView& _view;
    Configs::CommonSettings& _settings;
    bool _fadeAfterLoad = false;
};

} // namespace Game::Controllers::Canvas

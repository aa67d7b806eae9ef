#include "game/hud/flash/flash_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

FlashController::FlashController(Views::Canvas::FlashView& view, Configs::CommonSettings& settings)
    : _view(view), _settings(settings) {
    AddListener(Events::LevelRestart, [this] { FadeOut(); });
    AddListener(Events::LoadLevel, [this] {
        if (!DataTypes::GameFlags::IsCreativeMode()) _view.ShowImage(_settings.FlashColor);
    });
    AddListener(Events::LevelLoaded, [this] {
        if (_view.IsShown()) FadeOut();
    });
    AddListener(Events::Flash, [this] { FadeOut(); });
}

void FlashController::FadeOut() { _view.FadeOut(_settings.FlashColor, _settings.FlashTime); }

} // namespace Game::Controllers::Canvas

#include "game/hud/flash/flash_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

FlashController::FlashController(Views::Canvas::FlashView& view, Configs::CommonSettings& settings)
    : _view(view), _settings(settings) {
    AddListener(Events::LevelRestart, [this] { FadeOut(); });
    AddListener(Events::LoadLevel, [this] { OnLoadLevel(); });
    AddListener(Events::Flash, [this] { FadeOut(); });
}

// The level is built inside the LoadLevel dispatch (its LevelLoaded may even reach this
// controller before the LoadLevel does), so the blackout fades at this controller's next update,
// whichever way the level was loaded. Polled rather than scheduled: a load allocates nothing here.
void FlashController::OnLoadLevel() {
    if (DataTypes::GameFlags::IsCreativeMode()) return;
    _view.ShowImage(_settings.FlashColor);
    _fadeAfterLoad = true;
}

void FlashController::OnUpdate(float) {
    if (_fadeAfterLoad) FadeOut();
}

void FlashController::FadeOut() {
    _fadeAfterLoad = false; _view.FadeOut(_settings.FlashColor, _settings.FlashTime); }

} // namespace Game::Controllers::Canvas

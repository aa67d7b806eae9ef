/*
 * Shows hints on level and boss events, with one pending hide call, _hide, shared by them all.
 */
#include "game/hud/message/message_controller.h"

#include <string>

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Canvas {

using Constants::Events;

MessageController::MessageController(Views::Canvas::MessageView& view, Models::GameModel& model)
    : _view(view), _model(model) {
    AddListener(Events::LevelLoaded, [this] { OnLevelStart(); });
    AddListener(Events::LevelRestart, [this] { OnLevelStart(); });
    AddListener(Events::BossSwitchedToRagdoll, [this] { ShowFor(UpgradeText, WallHintSeconds); });
}

void MessageController::OnLevelStart() {
    if (_model.IsGemRushMode) return;
    if (_model.Level == 0) ShowFor(CollectMobsText, FirstHintSeconds);
    else if (_model.Level == 1) ShowFor(CollectColorText, FirstHintSeconds);
}

void MessageController::ShowFor(std::string_view text, float seconds) {
    // Without this stop the earlier timer would hide the new message: a 4.1 s hint shown 1 s after
    // a 2.5 s one would go after 1.5 s.
    StopCoroutine(_hide);
    _view.Show(std::string(text));
    _hide = DelayedCall(seconds, [this] { _view.Hide(); });
}

} // namespace Game::Controllers::Canvas

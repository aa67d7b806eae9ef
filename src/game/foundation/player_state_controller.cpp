#include "game/foundation/player_state_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/data/player_state_storage.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using DataTypes::GameFlags;

PlayerStateController::PlayerStateController(Models::GameModel& model) : _model(model) {
    AddListener(Events::LevelLoaded, Tavix::Signals::BindMethod<&PlayerStateController::OnLevelLoaded>(this));
    AddListener(Events::Upgrade, Tavix::Signals::BindMethod<&PlayerStateController::OnUpgrade>(this));
    // The balance changes with a claim or a purchase: it reaches storage at once, together with
    // the hat or the level it paid for.
    AddListener(Events::BalanceUpdated, Tavix::Signals::BindMethod<&PlayerStateController::SaveIfLoaded>(this));
}

void PlayerStateController::OnInitialized() {
    NextFrameCall(Tavix::Signals::BindMethod<&PlayerStateController::TryLoadPlayerState>(this));
}

void PlayerStateController::TryLoadPlayerState() {
    // A development run on a device plays on the player's record: starting it fresh would save the
    // fresh record over the progress at the first level load.
    if (!GameFlags::IsEditorHost()) LoadPlayerState();
    _isLoaded = true;
    DispatchEvent(Events::PlayerStateLoaded);
}

void PlayerStateController::LoadPlayerState() { Services::LoadPlayerState(_model); }

void PlayerStateController::SavePlayerState() { Services::SavePlayerState(_model); }

void PlayerStateController::OnApplicationBackground() { SaveIfLoaded(); }

void PlayerStateController::OnApplicationQuit() { SaveIfLoaded(); }

void PlayerStateController::OnLevelLoaded() { SavePlayerState(); }

void PlayerStateController::OnUpgrade() { SavePlayerState(); }

void PlayerStateController::SaveIfLoaded() {
    if (_isLoaded) SavePlayerState();
}

} // namespace Game::Controllers::Gameplay

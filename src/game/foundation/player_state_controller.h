#pragma once
// Keeps the stored player record ("PlayerState") in step with the GameModel.
//
//   initialisation   on the next frame (every other controller of the context is listening by
//                    then): the stored record is merged into the model unless the game runs in
//                    the editor host (its play-tests start from a new player), then
//                    PlayerStateLoaded is dispatched, once per run of the context
//   saves            after every LevelLoaded, Upgrade and BalanceUpdated, and when the application quits
//                    or goes to the background, so progress made since the last level load is
//                    not lost; never before the load above, which would overwrite the stored
//                    progress with the new-player values

#include "framework/core/controller.h"
#include "game/foundation/models/game_model.h"

namespace Game::Controllers::Gameplay {

class PlayerStateController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(PlayerStateController, Tavix::Essence::Controller<>)
public:
    explicit PlayerStateController(Models::GameModel& model);

    /// Loads the record when this build reads it (see above), then dispatches PlayerStateLoaded.
    void TryLoadPlayerState();
    /// Merges the stored record into the model; nothing stored or unreadable keeps the model.
    void LoadPlayerState();
    /// Stores the model's record fields and saves the key-value store.
    void SavePlayerState();

    /// The application went to the background (paused, or lost the focus): saves the record.
    void OnApplicationBackground();
    /// True once TryLoadPlayerState has run.
    bool IsPlayerStateLoaded() const { return _isLoaded; }

protected:
    void OnInitialized() override;
    void OnApplicationQuit() override;

private:
    void OnLevelLoaded();
    void OnUpgrade();
    /// Saves unless the record has not been loaded yet.
    void SaveIfLoaded();

    Models::GameModel& _model;
    bool _isLoaded = false;
};

} // namespace Game::Controllers::Gameplay

#pragma once
// The chest's side of the gem rush (a gem-rush controller: the level flow switches it on for
// gem-rush levels only, so the boss fight's HeroPunch never reaches it). The hero runs into the
// chest, punches it while the countdown runs and kicks it open (hero_gem_rush_controller.h);
// the chest reports the arrival and answers each hit with its animation, effects and a camera
// shake, and raises ChestDamage and ChestOpen, which step the gem rush's multiplier up.
//
// Events heard, in this order:
//
//   LevelLoaded, LevelRestart  reset: GameModel.ChestPosition = the chest's local position (the
//                              hero stops in front of it), the trigger volume on, "Restart", the
//                              shine stopped, the delayed open effect cancelled
//   HeroPunch                  the damage effect, "ChestDamage", CameraShake(PunchCameraShake),
//                              ChestDamage (also for a punch that lands after the countdown)
//   HeroKickCompleted          the damage, shine and open effects, "ChestOpen", ChestOpen
//   GemRushCompleted           every complete effect; OpenEffectDelay seconds later the open
//                              effect once more
//
// The view's TriggerEnter (a body tagged "Hero"): the trigger volume off, then ChestReached. So
// ChestReached comes once per reset: a collider entering again cannot start a second walk, a
// second countdown or a second kick.

#include "framework/core/controller.h"
#include "game/finale/chest/chest_view.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/models/game_model.h"
#include "platform/scene/object_ref.h"

namespace Game::Controllers::Gameplay {

class ChestController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(ChestController, Tavix::Essence::Controller<>)

public:
    /// Everything must outlive the controller (the view may go first when the scene is torn
    /// down).
    ChestController(Views::Gameplay::ChestView& view, Models::GameModel& model,
                    const Configs::GemRushSettings& settings);

protected:
    void OnDispose() override;

private:
    void OnTriggerEnter();
    void Reset();
    void OnHeroPunch();
    void OnHeroKickCompleted();
    void OnGemRushCompleted();
    void PlayOpenFxAgain();

    Views::Gameplay::ChestView& _view;
    Platform::ObjectRef<Views::Gameplay::ChestView> _viewAlive;
    Models::GameModel& _model;
    const Configs::GemRushSettings& _settings;
    Tavix::Signals::Callback<> _triggerEnter;
};

} // namespace Game::Controllers::Gameplay

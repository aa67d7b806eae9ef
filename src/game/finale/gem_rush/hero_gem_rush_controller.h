#pragma once
// The hero's side of the gem rush at the chest (a gem-rush controller: the level flow switches it
// on for gem-rush levels only). The player taps: while the countdown runs a tap is a punch, left
// and right in turn; the punch counter is never reset, so the alternation carries over from
// level to level. Once the countdown has run out (GameModel.IsChestTimeout) the next tap is the
// kick that bursts the chest open and completes the level.
//
// Events heard, in this order:
//
//   TouchBegan                 only in Attack: the kick when IsChestTimeout, else a punch
//                              (Punch, "Punch_Left" / "Punch_Right")
//   LevelLoaded, LevelRestart  every sequence stops, the kick's included: a restarted run gets
//                              no GemRushCompleted nor LevelCompleted of the run before
//
// The hero view's signals, heard while the controller is switched on: PunchDamage (unless Hurt
// or Locked: HeroPunch and the punch effect; the chest answers with ChestDamage), PunchCompleted
// (from Punch back to Attack; in any other state nothing, so nothing ends a kick early),
// FatalityDamage (raised by the kick clip when it lands: during the kick, the fatality effect and
// HeroKickCompleted; the chest opens with ChestOpen).
//
// The kick: Kick, HeroKick, "Kick" played to its end; then "Victory", GemRushCompleted and, over
// HeroRotationTime real seconds, the hero's yaw from 0° to 180° by the shorter way; after
// CompleteDelay seconds of game time, LevelCompleted.

#include "game/finale/fighting/hero_finale_controller.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/characters/hero_view.h"
#include "platform/math/vector3.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class HeroGemRushController : public HeroFinaleController {
    TAVIX_BASE(HeroGemRushController, HeroFinaleController)

public:
    /// The hero's yaw at the end of the victory turn, degrees.
    static constexpr float VictoryTurnDegrees = 180.0f;

    /// Everything must outlive the controller.
    HeroGemRushController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                          const Configs::GemRushSettings& settings);

private:
    void OnTouchBegan(const Platform::Vector3& screenPosition);
    void OnClear();
    void OnPunchCompleted();
    void OnKickLanded();

    Platform::Routine KickSequence();

    const Configs::GemRushSettings& _settings;
};

} // namespace Game::Controllers::Gameplay

#pragma once
// The sounds of the game's moments, unless the player switched sound off
// (GameModel.IsSoundDisabled, read at each event). Events heard, in this order, and the effect
// of SoundSettings each plays:
//
//   MobCollected → MobCollected     GemCollected → GemCollected   WallBreak → WallBreak
//   CollideObstacle → ObstacleHit   HeroPunch, BossPunch → Punch
//   HeroFatality, BossFatality → FinishingBlow                    BossFall → BossLanding
//   ChestOpen → ChestOpen           BalanceCounting → GemCounted   ButtonClicked → ButtonClicked
//   LevelCompleted → Win            LevelFailed → Fail

#include <array>
#include <utility>

#include "framework/core/controller.h"
#include "framework/core/tavix_event.h"
#include "game/foundation/models/game_model.h"
#include "game/gameplay/sound/sound_player.h"
#include "game/gameplay/sound/sound_settings.h"

namespace Game::Controllers::Gameplay {

class SoundController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(SoundController, Tavix::Essence::Controller<>)

public:
    using EffectField = Configs::SoundEffect Configs::SoundSettings::*;

    /// The events without payload and their effects, in registration order (MobCollected, which
    /// carries the mob's colour, is registered before them).
    static const std::array<std::pair<const Tavix::Essence::TavixEvent<>*, EffectField>, 13>& Dictionary();

    /// Everything must outlive the controller.
    SoundController(Models::GameModel& model, const Configs::SoundSettings& settings, const Services::SoundPlayer& player);

private:
    void Play(const Configs::SoundEffect& effect) const;

    Models::GameModel& _model;
    const Configs::SoundSettings& _settings;
    const Services::SoundPlayer& _player;
};

} // namespace Game::Controllers::Gameplay

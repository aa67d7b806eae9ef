/*
 * Turns game events into sound effects through a table that pairs events without payload with
 * member pointers into the sound settings. The constructor registers one listener per table row,
 * after a separate one for the event that carries a colour. They all end in Play, which reads the
 * sound switch at each event, so a change of it takes effect from the next sound on.
 */
#include "game/gameplay/sound/sound_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Gameplay {

using Configs::SoundSettings;
using Constants::Events;

const std::array<std::pair<const Tavix::Essence::TavixEvent<>*, SoundController::EffectField>, 13>&
SoundController::Dictionary() {
    // The size must match the rows: with a row too few, the last pair would hold a null event,
    // which the constructor dereferences.
    static const std::array<std::pair<const Tavix::Essence::TavixEvent<>*, EffectField>, 13> dictionary{{
        {&Events::GemCollected, &SoundSettings::GemCollected},
        {&Events::WallBreak, &SoundSettings::WallBreak},
        {&Events::CollideObstacle, &SoundSettings::ObstacleHit},
        {&Events::HeroPunch, &SoundSettings::Punch},
        {&Events::BossPunch, &SoundSettings::Punch},
        {&Events::HeroFatality, &SoundSettings::FinishingBlow},
        {&Events::BossFatality, &SoundSettings::FinishingBlow},
        {&Events::BossFall, &SoundSettings::BossLanding},
        {&Events::ChestOpen, &SoundSettings::ChestOpen},
        {&Events::BalanceCounting, &SoundSettings::GemCounted},
        {&Events::ButtonClicked, &SoundSettings::ButtonClicked},
        {&Events::LevelCompleted, &SoundSettings::Win},
        {&Events::LevelFailed, &SoundSettings::Fail},
    }};
    return dictionary;
}

SoundController::SoundController(Models::GameModel& model, const SoundSettings& settings,
                                 const Services::SoundPlayer& player)
    : _model(model), _settings(settings), _player(player) {
    AddListener(Events::MobCollected, [this](Constants::ColorType) { Play(_settings.MobCollected); });
    // The listener copies the member pointer, not the effect, and looks the effect up in _settings
    // when the event fires.
    for (const auto& [event, effect] : Dictionary())
        AddListener(*event, [this, effect = effect] { Play(_settings.*effect); });
}

void SoundController::Play(const Configs::SoundEffect& effect) const {
    if (_model.IsSoundDisabled) return;
    _player.Play(effect);
}

} // namespace Game::Controllers::Gameplay

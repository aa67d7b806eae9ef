/*
 * Lowers and restores the platform's global time scale from a coroutine that game events start or
 * cut short. The constructor ties each event to either a restore or a start, and both stop the
 * coroutine held in _sequence first, so two sequences don't write the scale at once. Each way back
 * to the normal physics step goes through _fixedDeltaTime, the unscaled step.
 */
#include "game/gameplay/slowmo/slow_mo_controller.h"

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using Platform::Time;
using Tavix::Signals::BindMethod;
namespace Tweener = Tavix::Animation::Tweener;

SlowMoController::SlowMoController(const Configs::SlowMoSettings& settings) : _settings(settings) {
    AddListener(Events::LevelRestart, BindMethod<&SlowMoController::OnRestored>(this));
    AddListener(Events::NextLevel, BindMethod<&SlowMoController::OnRestored>(this));
    AddListener(Events::HeroFatality, [this] { StartSlowMo(_settings.HeroFatalityPreset); });
    AddListener(Events::BossFatality, [this] { StartSlowMo(_settings.BossFatalityPreset); });
    AddListener(Events::ChestOpen, [this] { StartSlowMo(_settings.ChestOpenPreset); });
}

void SlowMoController::OnInitialized() { _fixedDeltaTime = NormalFixedDeltaTime; }

void SlowMoController::OnRestored() {
    StopCoroutine(_sequence);
    _sequence = {};
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(_fixedDeltaTime);
}

void SlowMoController::StartSlowMo(const Configs::SlowMoPreset& preset) {
    StopCoroutine(_sequence);
    // The time scale eases on from where the replaced one left it; a step it scaled goes back
    // now unless this one scales it too.
    if (!preset.IsPhycicsScaled) Time::SetFixedDeltaTime(_fixedDeltaTime);
    _sequence = StartCoroutine(SlowMoSequence(preset));
}

// With scale 0.5 and the normal step of 1/60 s the fixed step becomes 1/120 s, so about as many
// physics steps fall in a real second as at full speed.
void SlowMoController::SetTimeScale(float scale, bool scalesPhysics) const {
    Time::SetTimeScale(scale);
    if (scalesPhysics) Time::SetFixedDeltaTime(scale * _fixedDeltaTime);
}

Platform::Routine SlowMoController::SlowMoSequence(Configs::SlowMoPreset preset) {
    _preset = preset;
    if (_preset.Delay > 0.0f) co_await Platform::WaitForSeconds{_preset.Delay};
    // Read after the delay, so the ease starts from the scale in force at that moment. From 1
    // towards 0.2, e = 0.5 gives 1 + (0.2 - 1) * 0.5 = 0.6.
    _fadeInFrom = Time::timeScale();
    co_await Tweener::TweenUnscaled(_preset.FadeInTime, Tavix::Animation::Easing::QuadOut, [this](float e) {
        SetTimeScale(_fadeInFrom + (_preset.TimeScale - _fadeInFrom) * e, _preset.IsPhycicsScaled);
    });
    // Waits in real time: counted in game time, a hold of 1 s at scale 0.25 would last 4 s.
    co_await Platform::WaitForSecondsRealtime{_preset.IdleTime};
    co_await Tweener::TweenUnscaled(_preset.FadeOutTime, Tavix::Animation::Easing::SineIn, [this](float e) {
        SetTimeScale(_preset.TimeScale + (1.0f - _preset.TimeScale) * e, _preset.IsPhycicsScaled);
    });
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(_fixedDeltaTime);
}

} // namespace Game::Controllers::Gameplay

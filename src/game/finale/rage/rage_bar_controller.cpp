/*
 * Turns game events into gauge steps, and a full gauge into a timed mode flagged on the shared
 * model. The handlers change the gauge's fill at once, while the frame update lets the shown
 * progress trail after it; during the mode the shown value comes from the timer instead. A reset
 * has to come first, because availability starts false and growth, shrinking and updates return
 * early until it is set.
 */
#include "game/finale/rage/rage_bar_controller.h"

#include "framework/values/rounding.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "platform/math/mathf.h"

namespace Game::Controllers::Canvas {

namespace {

using Constants::Events;
using Tavix::Signals::BindMethod;

} // namespace

RageBarController::RageBarController(Views::Canvas::RageBarView& view, Models::GameModel& model,
                                     const Configs::RageSettings& settings)
    : _view(view), _model(model), _settings(settings), _gradient(settings.BarGradient.Build()) {
    AddListener(Events::LevelRestart, BindMethod<&RageBarController::Reset>(this));
    AddListener(Events::LevelLoaded, BindMethod<&RageBarController::Reset>(this));
    AddListener(Events::ScaleIncreased, BindMethod<&RageBarController::OnScaleIncreased>(this));
    AddListener(Events::ScaleDecreased, BindMethod<&RageBarController::OnScaleDecreased>(this));
    AddListener(Events::GemCollected, BindMethod<&RageBarController::OnGemCollected>(this));
    AddListener(Events::StartRunning, BindMethod<&RageBarController::OnStartRunning>(this));
    AddListener(Events::BossReached, BindMethod<&RageBarController::OnFinaleReached>(this));
    AddListener(Events::ChestReached, BindMethod<&RageBarController::OnFinaleReached>(this));
}

std::int32_t RageBarController::StepsToFill(const Configs::RageSettings& settings, bool gemRush,
                                            std::int32_t maxMobsInLevel, std::int32_t gemsInLevel) {
    // A share of 0.5 on 25 gems gives 12.5, which rounds to 12 steps.
    if (gemRush) return Tavix::Basics::RoundToInt(settings.GemsPercentForRage * static_cast<float>(gemsInLevel));
    // 30 mobs with a minimum of 10 need 20 steps; 8 mobs give -2, which the gauge treats as
    // unavailable.
    return maxMobsInLevel - settings.MinMobsForRageCollect;
}

void RageBarController::Reset() {
    const bool gemRush = _model.IsGemRushMode;
    _gauge.Reset(StepsToFill(_settings, gemRush, _model.MaxMobsInLevel, _model.GemsInLevel),
                 _settings.ProgressDecreaseStepMultiplier);
    // Has to follow the gauge's reset, since its IsAvailable reads the step count set there.
    _isRageAvailable = _settings.IsAvailable && _model.Level >= _settings.AvailableFromLevel && _gauge.IsAvailable();
    _currentProgress = 0.0f;
    _timer = 0.0f;
    _model.IsRageMode = false;
    _view.Hide(true);
    _view.SetOffsetY(gemRush ? _settings.BarGemRushOffsetY : _settings.BarDefaultOffsetY);
    ShowProgress(0.0f);
}

void RageBarController::OnScaleIncreased() { Grow(); }

void RageBarController::OnGemCollected() {
    if (_model.IsGemRushMode) Grow();
}

void RageBarController::Grow() {
    if (!_isRageAvailable || _model.IsRageMode) return;
    if (!_gauge.Grow()) return;
    // Set before the events go out, so a listener that reads the model finds the mode already on,
    // and a growth raised by one returns early.
    _model.IsRageMode = true;
    DispatchEvent(Events::Flash);
    DispatchEvent(Events::RageModeEnter);
}

void RageBarController::OnScaleDecreased() {
    if (_isRageAvailable && !_model.IsRageMode) _gauge.Shrink();
}

void RageBarController::OnStartRunning() {
    if (DataTypes::GameFlags::IsCreativeMode() || !_isRageAvailable) _view.Hide(true);
    else _view.Show();
}

void RageBarController::OnFinaleReached() {
    if (_model.IsRageMode) Stop();
    _view.Hide();
}

void RageBarController::Stop() {
    _model.IsRageMode = false;
    _gauge.Empty();
    DispatchEvent(Events::RageModeExit);
    _timer = 0.0f;
}

void RageBarController::OnUpdate(float deltaTime) {
    if (!_isRageAvailable) return;
    if (_model.IsRageMode) {
        _timer += deltaTime;
        // With a duration of 5 seconds, a timer at 2 shows 0.6; the clamp keeps a last frame that
        // overshoots at 0.
        _currentProgress = Platform::Mathf::Clamp01(1.0f - _timer / _settings.RageDuration);
        ShowProgress(_currentProgress);
        if (_timer >= _settings.RageDuration) Stop();
        return;
    }
    const float target = _gauge.Progress();
    if (_currentProgress == target) return;
    // With a speed of 0.1 and a target of 0.5, the shown progress goes from 0 to 0.05, then to
    // 0.095.
    _currentProgress = Platform::Mathf::Lerp(_currentProgress, target, _settings.ProgressLerpSpeed);
    ShowProgress(_currentProgress);
}

void RageBarController::ShowProgress(float progress) {
    _view.SetColor(_gradient.Evaluate(progress));
    _view.SetProgress(progress);
}

} // namespace Game::Controllers::Canvas

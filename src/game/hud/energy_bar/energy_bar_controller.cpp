/*
 * Drives the energy bar as a small state machine: events set the state and the target, and
 * OnUpdate moves the shown value every frame. _currentProgress has two uses, the eased progress in
 * State::Progress and the tapping power in State::Power, so OnStartFighting has to put it back to
 * 0. Fading out leaves the state as it is; only Reset returns it to Progress.
 */
#include "game/hud/energy_bar/energy_bar_controller.h"

#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "platform/math/mathf.h"

namespace Game::Controllers::Canvas {

using Constants::Events;
using DataTypes::GameFlags;
namespace Mathf = Platform::Mathf;
using Tavix::Signals::BindMethod;

namespace {

/// `part` / `whole` in floating point; 0 while the whole is not known.
float Share(std::int32_t part, std::int32_t whole) {
    // The casts come before the division, as integers would give 0 for any part below the whole: 3
    // of 12 is 0.25 here.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

} // namespace

EnergyBarController::EnergyBarController(Views::Canvas::EnergyBarView& view, Models::GameModel& model,
                                         Configs::CommonSettings& settings)
    : _view(view), _model(model), _settings(settings) {
    AddListener(Events::LevelRestart, BindMethod<&EnergyBarController::Reset>(this));
    AddListener(Events::NextLevel, BindMethod<&EnergyBarController::Reset>(this));
    AddListener(Events::LevelFailed, BindMethod<&EnergyBarController::FadeOut>(this));
    AddListener(Events::LevelLoaded, BindMethod<&EnergyBarController::Reset>(this));
    AddListener(Events::LevelCompleted, BindMethod<&EnergyBarController::FadeOut>(this));
    AddListener(Events::StartRunning, BindMethod<&EnergyBarController::OnStartRunning>(this));
    AddListener(Events::ScaleChanded, BindMethod<&EnergyBarController::UpdateTarget>(this));
    AddListener(Events::WallBreak, BindMethod<&EnergyBarController::UpdateTarget>(this));
    AddListener(Events::WallSmash, BindMethod<&EnergyBarController::OnWallSmash>(this));
    AddListener(Events::BossFatality, BindMethod<&EnergyBarController::FadeOut>(this));
    AddListener(Events::TouchBegan, BindMethod<&EnergyBarController::OnTouchBegan>(this));
    AddListener(Events::StartFighting, BindMethod<&EnergyBarController::OnStartFighting>(this));
    AddListener(Events::HeroFatality, BindMethod<&EnergyBarController::OnHeroFatality>(this));
    AddListener(Events::BossSwitchedToRagdoll, BindMethod<&EnergyBarController::FadeOut>(this));
    AddListener(Events::FastCompleteLevel, BindMethod<&EnergyBarController::OnFastCompleteLevel>(this));
    Reset();
}

void EnergyBarController::Reset() {
    _state = State::Progress;
    _model.HeroPower = 0.0f;
    _view.Hide(true);
    _view.SetProgress(0.0f);
    _view.SetPower(0.0f);
    _currentProgress = 0.0f;
    // With both values at 0 EaseProgress has nothing to do until UpdateTarget sets a new target.
    _targetProgress = 0.0f;
}

void EnergyBarController::OnDisabled() { _view.Hide(true); }

void EnergyBarController::FadeOut() { _view.Hide(); }

// Needed because WallSmash carries a float, which FadeOut does not take.
void EnergyBarController::OnWallSmash(float) { FadeOut(); }

void EnergyBarController::OnStartRunning() {
    if (_model.IsGemRushMode || GameFlags::IsCreativeMode()) return;
    _view.Show();
    PlaceCrownMarker();
}

void EnergyBarController::PlaceCrownMarker() {
    // Without a largest level the share would be 0 and move the marker to the bar's left end;
    // returning leaves it where it stands.
    if (_model.HeroMaxLevel <= 0) return;
    const Platform::Ui::Rect bar = _view.BarRect();
    // For a bar from -200 to 200 and a target level of 3 out of 4, the marker goes to -200 + 400 *
    // 0.75 = 100.
    _view.SetCrownPositionX(bar.min.x + bar.width() * Share(_model.HeroTargetLevel, _model.HeroMaxLevel));
}

void EnergyBarController::UpdateTarget() { _targetProgress = Share(_model.HeroLevel, _model.HeroMaxLevel); }

void EnergyBarController::OnTouchBegan(const Platform::Vector3&) {
    if (_state != State::Power) return;
    // Only the stored power rises here; DrainPower shows it on its next run, less one drain. With
    // a step of 0.1 and a drain of 0.01, a tap at 0.5 gives 0.6 and then shows as 0.59.
    _currentProgress = Mathf::Clamp01(_currentProgress + _settings.PowerIncreaseStep);
}

void EnergyBarController::OnStartFighting() {
    _state = State::Power;
    // Easing stops with the change of state, so the bar jumps to the target instead of staying
    // part of the way there. DrainPower also scales the power bar by this value.
    _view.SetProgress(_targetProgress);
    _currentProgress = 0.0f;
}

void EnergyBarController::OnHeroFatality() { _state = State::Idle; }

void EnergyBarController::OnFastCompleteLevel() {
    // Must come first, because the calls below show the target.
    UpdateTarget();
    _view.SetProgress(_targetProgress);
    _view.Show();
    OnStartFighting();
}

void EnergyBarController::OnUpdate(float) {
    switch (_state) {
    case State::Progress:
        EaseProgress();
        break;
    case State::Power:
        DrainPower();
        break;
    case State::Idle:
        break;
    }
}

void EnergyBarController::EaseProgress() {
    if (_currentProgress == _targetProgress) return;
    // With a factor of 0.1 one frame closes 3 * 0.01 - 2 * 0.001 = 0.028 of the gap, so from 0
    // towards 0.5 the first frame reaches 0.014.
    _currentProgress = Mathf::SmoothStep(_currentProgress, _targetProgress, _settings.EnergyProgressLerpFactor);
    _view.SetProgress(_currentProgress);
}

// Per frame, not per second: the drain does not follow the frame time.
void EnergyBarController::DrainPower() {
    _currentProgress = Mathf::Clamp01(_currentProgress - _settings.PowerDecreaseSpeed);
    // Scaling by the progress keeps the power bar inside the progress bar: progress 0.8 and power
    // 0.5 show as 0.4, while HeroPower gets the unscaled 0.5.
    _view.SetPower(_view.Progress() * _currentProgress);
    _model.HeroPower = _currentProgress;
}

} // namespace Game::Controllers::Canvas

/*
 * Runs the chest multiplier and the countdown of a gem-rush level. Loading a level works out how
 * much one chest event adds; load and restart both then reset the model and the view. The start of
 * fighting shows the view and begins the countdown, whose end is reported through the model's
 * IsChestTimeout flag. Chest events meanwhile raise ActiveMultiplier in the model and repeat it on
 * the view. The step is computed on load alone, so a load must come before the first chest event,
 * and a restart reuses the step.
 */
#include "game/finale/gem_rush/gem_rush_controller.h"

#include "framework/tweens/tweener.h"
#include "framework/values/rounding.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/constants/triggers.h"
#include "platform/math/mathf.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Tavix::Signals::BindMethod;
namespace Tweener = Tavix::Animation::Tweener;

} // namespace

GemRushController::GemRushController(Views::Canvas::GemRushView& view, Models::GameModel& model,
                                     const Configs::GemRushSettings& settings, const Services::UpgradeUtil& upgradeUtil)
    : _view(view), _model(model), _settings(settings), _upgradeUtil(upgradeUtil) {
    AddListener(Events::LevelRestart, BindMethod<&GemRushController::OnLevelRestart>(this));
    AddListener(Events::LevelLoaded, BindMethod<&GemRushController::OnLevelLoaded>(this));
    AddListener(Events::LevelCompleted, BindMethod<&GemRushController::OnLevelCompleted>(this));
    AddListener(Events::StartFighting, BindMethod<&GemRushController::OnStartFighting>(this));
    AddListener(Events::ChestDamage, BindMethod<&GemRushController::AddStep>(this));
    AddListener(Events::ChestOpen, BindMethod<&GemRushController::AddStep>(this));
}

float GemRushController::MultiplierIncrementStep(float step, float cap, float gemRushMultiplier,
                                                 std::int32_t maxChestPunches) {
    // The share of one punch is rounded to whole steps, ties going to the even count. With step
    // 0.5, cap 5, multiplier 2 and 8 punches, the share is 1.25, or 2.5 steps, which rounds to 2
    // and gives 1.0. Half a step or less rounds to 0.
    const float perPunch = cap * gemRushMultiplier / static_cast<float>(maxChestPunches);
    return step * Tavix::Basics::RoundHalfToEven(perPunch / step);
}

void GemRushController::OnLevelLoaded() {
    const float cap = _upgradeUtil.GetMultiplier(_model.MultiplierLevel);
    _multiplierIncrementStep = MultiplierIncrementStep(_upgradeUtil.MultiplierIncrementValue(), cap,
                                                       _settings.GemRushMultiplier, _settings.MaxChestPunches);
    Reset();
}

void GemRushController::OnLevelRestart() { Reset(); }

void GemRushController::Reset() {
    // Stopping comes first: a countdown left over from the previous run would otherwise set
    // IsChestTimeout again after it is cleared below.
    StopAllCoroutines();
    _model.ActiveMultiplier = _settings.StartMultiplier;
    _view.SetMultiplier(_model.ActiveMultiplier);
    _view.SetProgress(1.0f);
    if (_model.IsGemRushMode) {
        // The level is written before the event goes out, so listeners that read the model see the
        // new value.
        _model.HeroLevel = _settings.HeroLevelInGemRush;
        DispatchEvent(Events::HeroLevelChanged);
    }
    _model.IsChestTimeout = false;
    _view.Hide(true);
}

void GemRushController::OnDisabled() { _view.Hide(true); }

void GemRushController::OnLevelCompleted() { _view.Hide(); }

void GemRushController::OnStartFighting() {
    if (!_model.IsGemRushMode) return;
    _view.Show();
    StartCoroutine(Countdown());
}

Platform::Routine GemRushController::Countdown() {
    // The bar drains as the ratio grows: 0.25 shows 0.75. The timeout flag is set after the tween
    // has finished, so a countdown stopped by a reset never sets it.
    co_await Tweener::TweenUnscaled(_settings.Timeout, [this](float ratio) {
        _view.SetProgress(Platform::Mathf::Clamp01(1.0f - ratio));
    });
    _model.IsChestTimeout = true;
}

void GemRushController::AddStep() {
    // Damage and opening count alike: from 1 with a step of 1.0, three ChestDamage events and one
    // ChestOpen give 5.
    _model.ActiveMultiplier += _multiplierIncrementStep;
    _view.PlayAnimation(Constants::Triggers::Pulse);
    _view.SetMultiplier(_model.ActiveMultiplier);
}

} // namespace Game::Controllers::Gameplay

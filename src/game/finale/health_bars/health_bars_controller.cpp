/*
 * Keeps two healths per fighter: a target that punches lower at once, and a current one that the
 * bar shows and that follows frame by frame. Event handlers change only the targets and the
 * model's flags, except at the start of a fight, when both are filled. UpdateBars then places the
 * bars and lets FollowBar close the gaps until one bar counts as empty.
 */
#include "game/finale/health_bars/health_bars_controller.h"

#include "game/foundation/constants/events.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Constants::FightingMode;
using Platform::Vector3;
using Tavix::Signals::BindMethod;

constexpr double FullHealth = 1.0;

} // namespace

HealthBarsController::HealthBarsController(Views::Canvas::HealthBarsView& view, Models::GameModel& model,
                                           const Configs::FightingSettings& settings,
                                           const Services::CanvasUtil& canvasUtil)
    : _view(view), _model(model), _settings(settings), _canvasUtil(canvasUtil) {
    AddListener(Events::LevelRestart, BindMethod<&HealthBarsController::OnClear>(this));
    AddListener(Events::StartFighting, BindMethod<&HealthBarsController::OnStartFighting>(this));
    AddListener(Events::HeroPunch, BindMethod<&HealthBarsController::OnHeroPunch>(this));
    AddListener(Events::BossPunch, BindMethod<&HealthBarsController::OnBossPunch>(this));
    AddListener(Events::BossFatalityCompleted, BindMethod<&HealthBarsController::OnBossFatalityCompleted>(this));
    AddListener(Events::HeroFatalityCompleted, BindMethod<&HealthBarsController::OnHeroFatalityCompleted>(this));
    AddListener(Events::LevelLoaded, BindMethod<&HealthBarsController::OnClear>(this));
}

void HealthBarsController::OnInitialized() { _view.Hide(true); }

void HealthBarsController::OnDisabled() { OnClear(); }

// The healths keep their last values here; OnStartFighting is what refills them.
void HealthBarsController::OnClear() {
    _isFightingMode = false;
    _model.IsBossBeaten = false;
    _model.IsHeroBeaten = false;
    _view.Hide();
}

void HealthBarsController::OnStartFighting() {
    // With current equal to target, FollowBar leaves the bars still until the first punch.
    _heroCurrentHealth = _heroTargetHealth = FullHealth;
    _bossCurrentHealth = _bossTargetHealth = FullHealth;
    _isFightingMode = true;
    _view.SetHeroHealth(FullHealth);
    _view.SetBossHealth(FullHealth);
    _view.Show();
    // Puts the bars under the fighters right away instead of showing them where the last fight
    // left them until the next update.
    UpdateBars();
}

float HealthBarsController::HeroDamage() const {
    switch (_model.FightingMode) {
    case FightingMode::Winner: return _settings.HeroHighDamage;
    case FightingMode::AlmostLoose: return _settings.HeroMediumDamage;
    case FightingMode::Looser: break;
    }
    // Looser and any value without a case of its own end here, at the lowest damage.
    return _settings.HeroLowDamage;
}

float HealthBarsController::BossDamage() const {
    switch (_model.FightingMode) {
    case FightingMode::Winner: return _settings.BossLowDamage;
    case FightingMode::AlmostLoose: return _settings.BossMediumDamage;
    case FightingMode::Looser: break;
    }
    // The mirror of HeroDamage: the same fallback gives the boss his highest damage.
    return _settings.BossHighDamage;
}

void HealthBarsController::OnHeroPunch() {
    const double damage = HeroDamage();
    _bossTargetHealth -= damage;
    // With a damage of 0.25 three punches leave 0.75, 0.5 and 0.25; the third sets the flag, as a
    // fourth would empty the bar. The flag is worked out anew on each punch, with the damage of
    // the mode at that time.
    _model.IsBossBeaten = _bossTargetHealth <= damage;
}

void HealthBarsController::OnBossPunch() {
    const double damage = BossDamage();
    _heroTargetHealth -= damage;
    _model.IsHeroBeaten = _heroTargetHealth <= damage;
}

// Only the target drops, so the bar still drains over the following frames.
void HealthBarsController::OnBossFatalityCompleted() { _heroTargetHealth = 0.0; }

void HealthBarsController::OnHeroFatalityCompleted() { _bossTargetHealth = 0.0; }

void HealthBarsController::OnUpdate(float) {
    if (_isFightingMode) UpdateBars();
}

void HealthBarsController::UpdateBars() {
    const Vector3 offset{0.0f, -_settings.HealthBarOffsetY, 0.0f};
    _view.SetHeroBarPosition(_canvasUtil.WorldToCanvasPosition(_model.HeroPosition + offset));
    _view.SetBossBarPosition(_canvasUtil.WorldToCanvasPosition(_model.BossPosition + offset));
    FollowBar(_heroCurrentHealth, _heroTargetHealth, &Views::Canvas::HealthBarsView::SetHeroHealth);
    FollowBar(_bossCurrentHealth, _bossTargetHealth, &Views::Canvas::HealthBarsView::SetBossHealth);
}

void HealthBarsController::FollowBar(double& current, double target, ShowHealth show) {
    // Bars only ever fall. One that has reached its target stops here, before the check for empty.
    if (current <= target) return;
    // From 1 towards 0.75 with a factor of 0.1, the first frame gives 0.975 and later steps shrink
    // with the gap.
    current += (target - current) * _settings.HealthbarLerpFactor;
    (_view.*show)(current);
    // With target 0, factor 0.5 and precision 0.01, the seventh step gives about 0.0078 and ends
    // the tracking.
    if (current > _settings.DamagePrecision) return;
    _view.Hide();
    _isFightingMode = false;
}

} // namespace Game::Controllers::Gameplay

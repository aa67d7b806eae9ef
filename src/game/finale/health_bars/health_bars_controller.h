#pragma once
// Where the boss fight is decided: both fighters' health, from 1 down to 0, the damage of every
// landed punch by fighting mode, and the two flags GameModel.IsBossBeaten and IsHeroBeaten, set
// as soon as one more hit would finish a fighter (the hero's next tap is then the finishing
// blow, the boss's next attack his fatality). The bars float under the fighters.
//
// Events heard, in this order:
//
//   LevelRestart           clear: not fighting, both flags false, the bars fade out
//   StartFighting          both healths 1 (true and shown), the bars fade in, one update now
//   HeroPunch              the boss loses HeroHigh/Medium/LowDamage (Winner/AlmostLoose/Looser);
//                          IsBossBeaten = his health <= that damage
//   BossPunch              the hero loses BossLow/Medium/HighDamage (Winner/AlmostLoose/Looser);
//                          IsHeroBeaten = his health <= that damage
//   BossFatalityCompleted  the hero's health 0
//   HeroFatalityCompleted  the boss's health 0
//   LevelLoaded            clear, so no level starts with the bars of a fight left on screen
//
// Every frame while fighting: each bar goes to the canvas position of its fighter
// (HeroPosition, BossPosition) lowered by HealthBarOffsetY; a shown health above its true one
// closes HealthbarLerpFactor of the gap; once either shown health is at or below
// DamagePrecision the bars fade out and the fight's tracking ends (both bars still move in
// that frame). The animation is per frame, not per second.
//
// Switched off (a gem-rush level), the controller clears too.

#include "framework/core/controller.h"
#include "game/finale/health_bars/fighting_settings.h"
#include "game/finale/health_bars/health_bars_view.h"
#include "game/foundation/models/game_model.h"
#include "game/hud/canvas/canvas_util.h"

namespace Game::Controllers::Gameplay {

class HealthBarsController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(HealthBarsController, Tavix::Essence::Controller<>)

public:
    /// Everything must outlive the controller.
    HealthBarsController(Views::Canvas::HealthBarsView& view, Models::GameModel& model,
                         const Configs::FightingSettings& settings, const Services::CanvasUtil& canvasUtil);

    bool IsFightingMode() const { return _isFightingMode; }
    double HeroCurrentHealth() const { return _heroCurrentHealth; }
    double HeroTargetHealth() const { return _heroTargetHealth; }
    double BossCurrentHealth() const { return _bossCurrentHealth; }
    double BossTargetHealth() const { return _bossTargetHealth; }

protected:
    void OnInitialized() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnClear();
    void OnStartFighting();
    void OnHeroPunch();
    void OnBossPunch();
    void OnBossFatalityCompleted();
    void OnHeroFatalityCompleted();

    float HeroDamage() const;
    float BossDamage() const;
    void UpdateBars();
    using ShowHealth = void (Views::Canvas::HealthBarsView::*)(double);
    /// Moves a shown health above its true one towards it and shows it on its bar; an empty one
    /// ends the fight's tracking.
    void FollowBar(double& current, double target, ShowHealth show);

    Views::Canvas::HealthBarsView& _view;
    Models::GameModel& _model;
    const Configs::FightingSettings& _settings;
    const Services::CanvasUtil& _canvasUtil;
    bool _isFightingMode = false;
    double _heroCurrentHealth = 0.0;
    double _heroTargetHealth = 0.0;
    double _bossCurrentHealth = 0.0;
    double _bossTargetHealth = 0.0;
};

} // namespace Game::Controllers::Gameplay

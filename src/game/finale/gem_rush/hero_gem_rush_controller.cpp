/*
 * Turns taps and animation signals into the hero's moves at the chest, with GameModel.HeroState as
 * the gate between them. A tap counts only in Attack and leads to a punch or to KickSequence,
 * which runs as a coroutine up to LevelCompleted. Punch and LandPunch are not defined here but
 * come from the base controller.
 */
#include "game/finale/gem_rush/hero_gem_rush_controller.h"

#include "framework/tweens/tweener.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/constants/triggers.h"
#include "platform/math/mathf.h"
#include "platform/sequences/wait_conditions.h"

namespace Game::Controllers::Gameplay {

namespace {

using Constants::Events;
using Constants::HeroState;
using Constants::Triggers;
using Tavix::Signals::BindMethod;
namespace Tweener = Tavix::Animation::Tweener;

} // namespace

HeroGemRushController::HeroGemRushController(Views::Gameplay::HeroView& view, Models::GameModel& model,
                                             const Configs::GemRushSettings& settings)
    : HeroFinaleController(view, model), _settings(settings) {
    AddListener(Events::TouchBegan, BindMethod<&HeroGemRushController::OnTouchBegan>(this));
    AddListener(Events::LevelLoaded, BindMethod<&HeroGemRushController::OnClear>(this));
    AddListener(Events::LevelRestart, BindMethod<&HeroGemRushController::OnClear>(this));
    using Views::Gameplay::CharacterBaseView;
    ListenToViewWhileOn(&CharacterBaseView::PunchCompleted, BindMethod<&HeroGemRushController::OnPunchCompleted>(this));
    ListenToViewWhileOn(&CharacterBaseView::PunchDamage, BindMethod<&HeroGemRushController::LandPunch>(this));
    ListenToViewWhileOn(&CharacterBaseView::FatalityDamage, BindMethod<&HeroGemRushController::OnKickLanded>(this));
}

void HeroGemRushController::OnClear() { StopAllCoroutines(); }

void HeroGemRushController::OnTouchBegan(const Platform::Vector3&) {
    if (Model().HeroState != HeroState::Attack) return;
    // IsChestTimeout is read at the moment of the tap, so a punch begun before the timeout is
    // still played as a punch.
    if (Model().IsChestTimeout) StartCoroutine(KickSequence());
    else Punch();
}

void HeroGemRushController::OnPunchCompleted() {
    // The check matters when the signal arrives after the state has moved on: putting Attack back
    // then would let taps in again.
    if (Model().HeroState == HeroState::Punch) Model().HeroState = HeroState::Attack;
}

void HeroGemRushController::OnKickLanded() {
    if (Model().HeroState != HeroState::Kick) return;
    View().PlayFatalityFX();
    DispatchEvent(Events::HeroKickCompleted);
}

Platform::Routine HeroGemRushController::KickSequence() {
    // Leaving Attack closes the gate in OnTouchBegan, so more taps cannot start a second kick.
    Model().HeroState = HeroState::Kick;
    DispatchEvent(Events::HeroKick);
    co_await View().PlayAnimationAndWaitForEnd(Triggers::Kick);

    View().PlayAnimation(Triggers::Victory);
    DispatchEvent(Events::GemRushCompleted);
    co_await Tweener::TweenUnscaled(_settings.HeroRotationTime, [this](float progress) {
        // Halfway, at progress 0.5, the yaw is 90 degrees.
        View().SetRotationY(Platform::Mathf::LerpAngle(0.0f, VictoryTurnDegrees, progress));
    });
    // The delay starts once the turn has ended, so the two times add up.
    co_await Platform::WaitForSeconds{_settings.CompleteDelay};
    DispatchEvent(Events::LevelCompleted);
}

} // namespace Game::Controllers::Gameplay

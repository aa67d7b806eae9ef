/*
 * Turns the level events into model changes and loads. The constructor subscribes the handlers,
 * and initialisation fills two lists of child controllers, one per level kind. A won level runs
 * through a coroutine that may pause for an ad, then updates the level number and kind in the
 * shared GameModel, clears the counters and ends in LoadLevel. Loaded player state reaches
 * LoadLevel too, without advancing.
 */
#include "game/level/flow/level_controller.h"
#include "game/progression/skins/skin_shop_controller.h"
#include "game/progression/upgrades/upgrade_controller.h"

#include "game/finale/finish_track/finish_track_controller.h"
#include "game/finale/boss/boss_controller.h"
#include "game/finale/chest/chest_controller.h"
#include "game/finale/gem_rush/gem_rush_controller.h"
#include "game/finale/gem_rush/hero_gem_rush_controller.h"
#include "game/finale/fighting/hero_fighting_controller.h"
#include "game/finale/health_bars/health_bars_controller.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/hud/energy_bar/energy_bar_controller.h"
#include "game/foundation/data/player_state_data.h"
#include "platform/log.h"

namespace Game::Controllers::Gameplay {

using Constants::Events;
using DataTypes::GameFlags;
using Tavix::Signals::BindMethod;

LevelController::LevelController(Models::GameModel& model, Configs::CommonSettings& commonSettings,
                                 Configs::GemRushSettings& gemRushSettings, Services::AdsService& ads,
                                 DataTypes::LevelStartData& start)
    : _model(model), _commonSettings(commonSettings), _gemRushSettings(gemRushSettings), _ads(ads), _start(start) {
    AddListener(Events::NextLevel, BindMethod<&LevelController::OnNextLevel>(this));
    AddListener(Events::LevelLoaded, BindMethod<&LevelController::OnLevelLoaded>(this));
    AddListener(Events::LevelRestart, BindMethod<&LevelController::OnLevelRestart>(this));
    AddListener(Events::PlayerStateLoaded, BindMethod<&LevelController::OnPlayerStateLoaded>(this));
}

// The children are made here and not in the constructor, where a virtual call would not reach a
// derived class's CreateModeControllers.
void LevelController::OnInitialized() { CreateModeControllers(); }

// The mode controllers in the order they are made (and tick). Boss levels: BossController,
// EnergyBarController, FinishTrackController, HealthBarsController, HeroFightingController,
// SkinShopController, UpgradeController. Gem-rush levels: ChestController, GemRushController,
// HeroGemRushController. Each needs its BindController<T>().AsMultiply() in the gameplay context.
void LevelController::CreateModeControllers() {
    AddBossModeController<BossController>();
    AddBossModeController<Canvas::EnergyBarController>();
    AddBossModeController<FinishTrackController>();
    AddBossModeController<HealthBarsController>();
    AddBossModeController<HeroFightingController>();
    AddBossModeController<Canvas::SkinShopController>();
    AddBossModeController<Canvas::UpgradeController>();
    AddGemRushController<ChestController>();
    AddGemRushController<GemRushController>();
    AddGemRushController<HeroGemRushController>();
}

void LevelController::LoadLevel() {
    // The switch comes before the dispatch, so the active set already matches the level kind when
    // LoadLevel goes out.
    ActivateModeControllers();
    DispatchEvent(Events::LoadLevel);
}

void LevelController::ActivateModeControllers() {
    const bool gemRush = _model.IsGemRushMode;
    // The lists keep raw pointers and are never pruned, so each entry is checked against the
    // current children before it is used.
    for (Tavix::Essence::Controller<>* controller : _bossModeControllers)
        if (IsOwnChild(controller)) controller->SetActive(!gemRush);
    for (Tavix::Essence::Controller<>* controller : _gemRushControllers)
        if (IsOwnChild(controller)) controller->SetActive(gemRush);
}

bool LevelController::IsOwnChild(const Tavix::Essence::Controller<>* controller) const {
    // Compares addresses only and never dereferences `controller`, so a pointer to a disposed
    // child can be passed in.
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (&ChildAt(i) == controller) return true;
    return false;
}

void LevelController::OnNextLevel() {
    if (_isAdvancing) {
        Platform::Log::Warning("LevelController: NextLevel arrived while the previous one waits for its "
                               "interstitial; it is ignored, so no level is skipped.");
        return;
    }
    StartCoroutine(NextLevelSequence());
}

Platform::Routine LevelController::NextLevelSequence() {
    // Set before the possible wait, because OnNextLevel reads it to turn down further events while
    // the coroutine is suspended.
    _isAdvancing = true;
    if (_model.Level >= _commonSettings.MinLevelForInterstitial) co_await _ads.ShowInterstitialAsync();
    // Cleared before the load, so a NextLevel that arrives from LoadLevel onwards is accepted
    // again.
    _isAdvancing = false;
    AdvanceLevel();
    ResetCounters();
    LoadLevel();
    if (!GameFlags::IsEditorMode && !GameFlags::IsCreativeMode()) DispatchEvent(Events::Flash);
}

void LevelController::AdvanceLevel() {
    // If IsFollowedByGemRush(4) is true, a win on regular level 4 only sets the flag and Level
    // stays 4; the next win finds the flag set, clears it and moves to 5. Testing the flag first
    // keeps the bonus level from repeating.
    if (_model.IsGemRushMode || !_gemRushSettings.IsFollowedByGemRush(_model.Level)) {
        _model.IsGemRushMode = false;
        // At MaxLevel the number stays put, so the last regular level is loaded again.
        if (_model.Level < DataTypes::PlayerStateData::MaxLevel) _model.Level += 1;
    } else {
        _model.IsGemRushMode = true;
    }
}

void LevelController::ResetCounters() {
    _model.MobsCollected = 0;
    _model.GemsCollected = 0;
}

void LevelController::OnLevelLoaded() { ResetCounters(); }

void LevelController::OnLevelRestart() { ResetCounters(); }

void LevelController::OnPlayerStateLoaded() {
    if (GameFlags::IsEditorMode) return;
    // Without a start level the model keeps its own level and kind. Once applied, a later
    // PlayerStateLoaded loads whatever the model then holds.
    if (_start.Level && !_startApplied) {
        _model.Level = *_start.Level;
        _model.IsGemRushMode = _start.IsGemRushMode;
        _startApplied = true;
    }
    LoadLevel();
}

} // namespace Game::Controllers::Gameplay

#pragma once
// The level flow: which kind of level comes next, and the start of its construction.
//
// A player's progress is GameModel.Level (from 0) plus IsGemRushMode. After every
// LevelsBetweenGemRush regular levels comes one gem-rush bonus level, which keeps the number of
// the regular level before it. Events heard, in this order:
//
//   NextLevel          from MinLevelForInterstitial on, waits for an interstitial (shown,
//                      skipped or failed); then moves to the next regular level or the bonus
//                      level, resets the counters, loads it and (outside the level editor and
//                      creative mode) dispatches Flash. A NextLevel heard during that wait is
//                      ignored, so one won level never advances twice.
//   LevelLoaded        resets the counters (MobsCollected, GemsCollected)
//   LevelRestart       resets the counters; the level number and kind stay
//   PlayerStateLoaded  applies the run's start level (LevelStartData, the first time only),
//                      then loads the level, unless the level editor runs (it loads levels
//                      itself)
//
// Loading a level switches the mode controllers on for their level kind and off for the other,
// then dispatches LoadLevel. The mode controllers are this controller's children, made once at
// initialisation; the gem-rush ones start inactive.

#include <vector>

#include "framework/core/controller.h"
#include "game/foundation/configs/common_settings.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/data/level_start_data.h"
#include "game/foundation/models/game_model.h"
#include "game/services/ads/ads_service.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class LevelController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(LevelController, Tavix::Essence::Controller<>)

public:
    LevelController(Models::GameModel& model, Configs::CommonSettings& commonSettings,
                    Configs::GemRushSettings& gemRushSettings, Services::AdsService& ads,
                    DataTypes::LevelStartData& start);

    /// Switches the mode controllers for the model's level kind, then dispatches LoadLevel.
    void LoadLevel();
    /// True while a NextLevel waits for its interstitial.
    bool IsAdvancing() const { return _isAdvancing; }

protected:
    void OnInitialized() override;

    /// Makes the mode controllers, once, through AddBossModeController and AddGemRushController.
    virtual void CreateModeControllers();

    /// A new child T, active on regular (boss) levels only.
    template <class T>
    T& AddBossModeController() {
        T& created = CreateController<T>();
        _bossModeControllers.push_back(&created);
        return created;
    }
    /// A new child T, active on gem-rush levels only; it starts inactive.
    template <class T>
    T& AddGemRushController() {
        T& created = CreateController<T>();
        created.SetActive(false);
        _gemRushControllers.push_back(&created);
        return created;
    }

private:
    void OnNextLevel();
    void OnLevelLoaded();
    void OnLevelRestart();
    void OnPlayerStateLoaded();

    Platform::Routine NextLevelSequence();
    /// To the bonus level after a regular level numbered k - 1, 2k - 1, ...; otherwise (and
    /// after the bonus level) to the next regular level.
    void AdvanceLevel();
    void ResetCounters();
    void ActivateModeControllers();
    /// True while `controller` is still one of this controller's children (a disposed child has
    /// left, and its memory may be gone).
    bool IsOwnChild(const Tavix::Essence::Controller<>* controller) const;

    Models::GameModel& _model;
    Configs::CommonSettings& _commonSettings;
    Configs::GemRushSettings& _gemRushSettings;
    Services::AdsService& _ads;
    DataTypes::LevelStartData& _start;
    std::vector<Tavix::Essence::Controller<>*> _bossModeControllers;
    std::vector<Tavix::Essence::Controller<>*> _gemRushControllers;
    bool _isAdvancing = false;
    bool _startApplied = false;
};

} // namespace Game::Controllers::Gameplay

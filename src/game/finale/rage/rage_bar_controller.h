#pragma once
// The rage gauge: it fills while the hero runs and, once full, starts rage mode for RageDuration
// seconds (GameModel.IsRageMode, RageModeEnter and RageModeExit; RageController carries out the
// effects, and the obstacles, lava, walls, mobs and the environment react too).
//
// The gauge is available on a level when RageSettings.IsAvailable, Level >= AvailableFromLevel
// and the level holds something to fill it with: it is full after n growth steps, n =
// MaxMobsInLevel - MinMobsForRageCollect on regular levels and round(GemsPercentForRage ×
// GemsInLevel) (halves to even) on gem-rush levels; an n of 0 or less leaves rage out of the
// level. A shrink takes ProgressDecreaseStepMultiplier growth steps (rage_gauge.h).
//
// Events heard, in this order:
//
//   LevelRestart, LevelLoaded  reset: the availability and n above, the gauge empty, the timer
//                              0, IsRageMode false (no event), the gauge hidden at once at
//                              BarGemRushOffsetY on gem-rush levels, else BarDefaultOffsetY,
//                              progress 0 shown
//   ScaleIncreased             outside rage mode: one growth step
//   ScaleDecreased             outside rage mode: one shrink
//   GemCollected               on gem-rush levels, outside rage mode: one growth step
//   StartRunning               the gauge fades in, unless in creative mode or the gauge is not
//                              available on the level (then it hides at once)
//   BossReached, ChestReached  rage mode, if on, stops (RageModeExit); the gauge fades out
//
// The growth that fills the gauge sets IsRageMode and dispatches Flash, then RageModeEnter.
// Every frame while available: in rage mode the timer grows by the frame time and the gauge
// shows 1 - timer / RageDuration (clamped to 0…1), rage stopping once the timer reaches
// RageDuration; otherwise the shown progress closes ProgressLerpSpeed of its gap to the true
// one. Stopping: IsRageMode false, the gauge empty, RageModeExit, the timer 0. Showing progress p
// colours bar and icon BarGradient(p) and fills the bar to p.

#include <cstdint>

#include "framework/core/controller.h"
#include "game/finale/rage/rage_bar_view.h"
#include "game/finale/rage/rage_gauge.h"
#include "game/finale/rage/rage_settings.h"
#include "game/foundation/models/game_model.h"
#include "platform/animation/gradient.h"

namespace Game::Controllers::Canvas {

class RageBarController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(RageBarController, Tavix::Essence::Controller<>)

public:
    /// Everything must outlive the controller.
    RageBarController(Views::Canvas::RageBarView& view, Models::GameModel& model, const Configs::RageSettings& settings);

    /// The growth steps that fill the gauge on a level of these facts (0 or less: no rage).
    static std::int32_t StepsToFill(const Configs::RageSettings& settings, bool gemRush, std::int32_t maxMobsInLevel,
                                    std::int32_t gemsInLevel);

    bool IsRageAvailable() const { return _isRageAvailable; }
    const Services::RageGauge& Gauge() const { return _gauge; }
    /// The progress shown.
    float CurrentProgress() const { return _currentProgress; }
    /// Seconds in the current rage mode.
    float Timer() const { return _timer; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Reset();
    void OnScaleIncreased();
    void OnScaleDecreased();
    void OnGemCollected();
    void OnStartRunning();
    void OnFinaleReached();

    void Grow();
    void Stop();
    void ShowProgress(float progress);

    Views::Canvas::RageBarView& _view;
    Models::GameModel& _model;
    const Configs::RageSettings& _settings;
    Platform::Gradient _gradient;
    Services::RageGauge _gauge;
    bool _isRageAvailable = false;
    float _currentProgress = 0.0f;
    float _timer = 0.0f;
};

} // namespace Game::Controllers::Canvas

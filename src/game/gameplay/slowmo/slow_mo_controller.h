#pragma once
// Slow motion at the finale's dramatic moments, by lowering the game's time scale. Events heard,
// in this order:
//
//   LevelRestart  the running slow motion stops; time scale 1, fixed step back to normal
//   NextLevel     the same: the next level never starts slowed
//   HeroFatality  slow motion with HeroFatalityPreset
//   BossFatality  slow motion with BossFatalityPreset
//   ChestOpen     slow motion with ChestOpenPreset
//
// One slow motion (preset P) waits P.Delay seconds of game time, eases the time scale from where
// it stands to P.TimeScale over P.FadeInTime seconds of real time (QuadOut), holds it for
// P.IdleTime real seconds, eases it back to 1 over P.FadeOutTime real seconds (SineIn) and ends at
// exactly 1. With P.IsPhycicsScaled the fixed physics step follows as time scale × the normal
// step, and is back to normal at the end. Only one runs at a time: a new one replaces the one
// running and eases on from its time scale.

#include "framework/core/controller.h"
#include "framework/core/tavix_coroutine.h"
#include "game/gameplay/slowmo/slow_mo_settings.h"
#include "platform/sequences/routine.h"

namespace Game::Controllers::Gameplay {

class SlowMoController : public Tavix::Essence::Controller<> {
    TAVIX_BASE(SlowMoController, Tavix::Essence::Controller<>)

public:
    /// The normal fixed physics step.
    static constexpr float NormalFixedDeltaTime = 1.0f / 60.0f;

    /// The settings must outlive the controller.
    explicit SlowMoController(const Configs::SlowMoSettings& settings);

    /// Starts the slow motion of `preset` in place of any running one.
    void StartSlowMo(const Configs::SlowMoPreset& preset);
    /// Whether a slow motion runs (its delay included).
    bool IsSlowMoRunning() const { return !_sequence.HasEnded(); }

protected:
    void OnInitialized() override;

private:
    void OnRestored();
    Platform::Routine SlowMoSequence(Configs::SlowMoPreset preset);
    void SetTimeScale(float scale, bool scalesPhysics) const;

    const Configs::SlowMoSettings& _settings;
    float _fixedDeltaTime = NormalFixedDeltaTime;
    Tavix::Essence::TavixCoroutine _sequence;
    // The running sequence's preset, kept here so that its tweens' callbacks capture no more
    // than fits in a std::function without a heap block.
    Configs::SlowMoPreset _preset;
    float _fadeInFrom = 1.0f;
};

} // namespace Game::Controllers::Gameplay

#pragma once
// The slow-motion moments of the finale, designer data in assets/settings/SlowMoSettings.json.

#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct SlowMoPreset {
    /// The fixed physics step slows with the time scale, so physics stays smooth.
    bool IsPhycicsScaled = false;
    /// Seconds of game time before the slow motion begins.
    float Delay = 0.0f;
    /// The slow time scale, above 0 and at most 1.
    float TimeScale = 1.0f;
    /// Seconds of real time of the ease into the slow scale and of the ease back to 1.
    float FadeInTime = 0.0f;
    float FadeOutTime = 0.0f;
    /// Seconds of real time held at the slow scale.
    float IdleTime = 0.0f;

    static constexpr auto Fields() {
        using P = SlowMoPreset;
        // The fades divide by their times, and a scale of 0 would stop the fixed step.
        return std::tuple{Field("IsPhycicsScaled", &P::IsPhycicsScaled), Field("Delay", &P::Delay).Min(0),
                          Field("TimeScale", &P::TimeScale).Above(0).Max(1),
                          Field("FadeInTime", &P::FadeInTime).Above(0), Field("FadeOutTime", &P::FadeOutTime).Above(0),
                          Field("IdleTime", &P::IdleTime).Min(0)};
    }
    friend bool operator==(const SlowMoPreset&, const SlowMoPreset&) = default;
};

struct SlowMoSettings {
    SlowMoPreset HeroFatalityPreset;
    SlowMoPreset BossFatalityPreset;
    SlowMoPreset ChestOpenPreset;
    /// Kept for a wall-breaking moment; no event starts it.
    SlowMoPreset WallBreakingPreset;

    static constexpr auto Fields() {
        using S = SlowMoSettings;
        return std::tuple{Field("HeroFatalityPreset", &S::HeroFatalityPreset),
                          Field("BossFatalityPreset", &S::BossFatalityPreset),
                          Field("ChestOpenPreset", &S::ChestOpenPreset),
                          Field("WallBreakingPreset", &S::WallBreakingPreset)};
    }
};

} // namespace Game::Configs

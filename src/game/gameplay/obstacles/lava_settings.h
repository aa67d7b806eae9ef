#pragma once
// The tuning of lava pools, designer data in assets/settings/LavaSettings.json.

#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct LavaSettings {
    /// Seconds between level losses while the hero is in lava.
    float DamageTime = 0.0f;
    /// Seconds between lava feedback pulses.
    float FeedbackTime = 0.0f;
    /// Speed factor while the hero is in lava.
    float HeroSpeedMultiplier = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("DamageTime", &LavaSettings::DamageTime).Above(0.0),
                          Field("FeedbackTime", &LavaSettings::FeedbackTime).Above(0.0),
                          Field("HeroSpeedMultiplier", &LavaSettings::HeroSpeedMultiplier).Above(0.0).Max(1.0)};
    }
};

} // namespace Game::Configs

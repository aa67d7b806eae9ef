#pragma once
// The tuning of gem-rush bonus levels, designer data in assets/settings/GemRushSettings.json:
// how often they come, the hero's run, and the chest finale's countdown, multiplier and effects.

#include <cstdint>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct GemRushSettings {
    /// Regular levels between two gem-rush levels: one follows every regular level n with
    /// (n + 1) a multiple of this.
    std::int32_t LevelsBetweenGemRush = 0;
    /// Punches over which the full bonus is spread (it divides the step; more punches still count).
    std::int32_t MaxChestPunches = 0;
    /// Length of the chest countdown, unscaled seconds.
    float Timeout = 0.0f;
    /// Reward multiplier when the gem rush starts.
    float StartMultiplier = 0.0f;
    /// Factor on the multiplier cap that the punches add up to.
    float GemRushMultiplier = 0.0f;
    /// The hero's level throughout a gem-rush level.
    std::int32_t HeroLevelInGemRush = 0;
    /// Forward running speed on gem-rush levels.
    float HeroSpeed = 0.0f;
    /// Unscaled seconds of the hero's half turn after the kick.
    float HeroRotationTime = 0.0f;
    /// Camera shake per punch on the chest.
    float PunchCameraShake = 0.0f;
    /// Seconds from the end of the half turn to LevelCompleted.
    float CompleteDelay = 0.0f;
    /// Seconds between the complete effects and the chest's second open effect.
    float OpenEffectDelay = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("LevelsBetweenGemRush", &GemRushSettings::LevelsBetweenGemRush).Min(1),
                          Field("MaxChestPunches", &GemRushSettings::MaxChestPunches).Min(1),
                          Field("Timeout", &GemRushSettings::Timeout).Above(0),
                          Field("StartMultiplier", &GemRushSettings::StartMultiplier).Above(0),
                          Field("GemRushMultiplier", &GemRushSettings::GemRushMultiplier).Above(0),
                          Field("HeroLevelInGemRush", &GemRushSettings::HeroLevelInGemRush).Min(0),
                          Field("HeroSpeed", &GemRushSettings::HeroSpeed).Above(0),
                          Field("HeroRotationTime", &GemRushSettings::HeroRotationTime).Min(0),
                          Field("PunchCameraShake", &GemRushSettings::PunchCameraShake).Min(0),
                          Field("CompleteDelay", &GemRushSettings::CompleteDelay).Min(0),
                          Field("OpenEffectDelay", &GemRushSettings::OpenEffectDelay).Min(0)};
    }

    /// True when a gem-rush level follows the regular level `level` (from 0).
    constexpr bool IsFollowedByGemRush(std::int32_t level) const {
        return level >= 0 && (level + 1) % LevelsBetweenGemRush == 0;
    }
};

} // namespace Game::Configs

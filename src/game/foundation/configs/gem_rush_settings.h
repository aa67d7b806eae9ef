#pragma once
// The tuning of gem-rush bonus levels, designer data in assets/settings/GemRushSettings.json:
// how often they come, the hero's run, and the chest finale's countdown, multiplier and effects.

#include <cstdint>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct GemRushSettings {
    /// The most levels between two gem rushes, punches of a chest, the highest hero level on a
    /// gem rush and the fastest run, in world units a second.
    static constexpr double MaxLevelsBetween = 100.0;
    static constexpr double MaxPunches = 1000.0;
    static constexpr double MaxHeroLevel = 1000.0;
    static constexpr double MaxHeroSpeed = 100.0;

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
        return std::tuple{Field("LevelsBetweenGemRush", &GemRushSettings::LevelsBetweenGemRush).Min(1).Max(MaxLevelsBetween),
                          Field("MaxChestPunches", &GemRushSettings::MaxChestPunches).Min(1).Max(MaxPunches),
                          Field("Timeout", &GemRushSettings::Timeout).Above(0),
                          Field("StartMultiplier", &GemRushSettings::StartMultiplier).Above(0),
                          Field("GemRushMultiplier", &GemRushSettings::GemRushMultiplier).Above(0),
                          Field("HeroLevelInGemRush", &GemRushSettings::HeroLevelInGemRush).Min(0).Max(MaxHeroLevel),
                          Field("HeroSpeed", &GemRushSettings::HeroSpeed).Above(0).Max(MaxHeroSpeed),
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

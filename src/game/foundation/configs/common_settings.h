#pragma once
// Shared tuning values, designer data in assets/settings/CommonSettings.json: the level flow's
// interstitials, the mob crowd's detail distances, gems, rotating circles, the boss, the HUD's
// energy bar, emojis and flash, and the attribution service's app token.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/foundation/settings/field.h"
#include "platform/math/color.h"

namespace Game::Configs {

struct CommonSettings {
    /// First level number (GameModel.Level, from 0) after which an interstitial is shown
    /// before the next level.
    std::int32_t MinLevelForInterstitial = 0;
    /// The static mobs of a level are combined into one batch.
    bool MobsBatching = false;
    /// Mobs nearer than this to the camera's follow point at level load are animated.
    float AnimationCullingDistance = 0.0f;
    /// Mobs nearer than this to the camera's follow point show the high-detail model.
    float HighPolyCullingDistance = 0.0f;
    /// Distance the hero runs per full turn of a rotating circle.
    float RotatingCircleCycles = 0.0f;
    /// Turn of the gems on the road, degrees per second.
    std::int32_t GemRotationSpeed = 0;
    /// Seconds between the boss's attacks against a strong, an even and a weak hero, and the
    /// delay of development builds, which replaces them when it is below 1 (never 0: a boss
    /// attacking every frame).
    float BossHighAttackDelay = 0.0f;
    float BossMediumAttackDelay = 0.0f;
    float BossLowAttackDelay = 0.0f;
    float BossCustomAttackDelay = 0.0f;
    /// Camera shake when the beaten boss falls.
    float BossFallingShakeForce = 0.0f;
    /// Seconds from the boss's victory pose to LevelFailed.
    float LevelFailedDelay = 0.0f;
    /// Smoothing of the energy bar's size display: each frame it closes 3f² − 2f³ of the gap,
    /// f this value clamped to 0…1; 0 would freeze the bar.
    float EnergyProgressLerpFactor = 0.0f;
    /// Power (0…1) one tap adds in the fight, and the power lost every frame (per frame, not
    /// per second: at a lower frame rate the same tapping rate holds more power).
    float PowerIncreaseStep = 0.0f;
    float PowerDecreaseSpeed = 0.0f;
    /// Emojis pop up above the hero only on levels below this number.
    std::int32_t ShowEmojiesBeforeLevel = 0;
    /// The full-screen flash between levels: its colour and its fade-out in seconds.
    Platform::Color FlashColor;
    float FlashTime = 0.0f;
    /// The game's app token at the attribution service. An identifier of the app, but never
    /// written to the log.
    std::string AttributionSdkToken;

    static constexpr auto Fields() {
        return std::tuple{
            Field("MinLevelForInterstitial", &CommonSettings::MinLevelForInterstitial).Min(0),
            Field("MobsBatching", &CommonSettings::MobsBatching),
            Field("AnimationCullingDistance", &CommonSettings::AnimationCullingDistance).Min(0),
            Field("HighPolyCullingDistance", &CommonSettings::HighPolyCullingDistance).Min(0),
            Field("RotatingCircleCycles", &CommonSettings::RotatingCircleCycles).Above(0),
            Field("GemRotationSpeed", &CommonSettings::GemRotationSpeed),
            Field("BossHighAttackDelay", &CommonSettings::BossHighAttackDelay).Min(0),
            Field("BossMediumAttackDelay", &CommonSettings::BossMediumAttackDelay).Min(0),
            Field("BossLowAttackDelay", &CommonSettings::BossLowAttackDelay).Min(0),
            Field("BossCustomAttackDelay", &CommonSettings::BossCustomAttackDelay).Above(0),
            Field("BossFallingShakeForce", &CommonSettings::BossFallingShakeForce).Min(0),
            Field("LevelFailedDelay", &CommonSettings::LevelFailedDelay).Min(0),
            Field("EnergyProgressLerpFactor", &CommonSettings::EnergyProgressLerpFactor).Above(0),
            Field("PowerIncreaseStep", &CommonSettings::PowerIncreaseStep).Above(0).Max(1),
            Field("PowerDecreaseSpeed", &CommonSettings::PowerDecreaseSpeed).Min(0).Max(1),
            Field("ShowEmojiesBeforeLevel", &CommonSettings::ShowEmojiesBeforeLevel).Min(0),
            Field("FlashColor", &CommonSettings::FlashColor).Min(0).Max(1),
            Field("FlashTime", &CommonSettings::FlashTime).Min(0),
            Field("AttributionSdkToken", &CommonSettings::AttributionSdkToken).NonEmpty()};
    }
};

} // namespace Game::Configs

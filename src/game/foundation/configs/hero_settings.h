#pragma once
// The tuning of the hero, designer data in assets/settings/HeroSettings.json: steering, the
// stretch of the road and the forward speed, turning, the fight's spacing and shake, the crown,
// and the pauses around walls.

#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct HeroSettings {
    /// The widest steering limit, in world units, and the largest stretch of road lengths.
    static constexpr double MaxOffsetX = 50.0;
    static constexpr double MaxSpeedScale = 10.0;

    /// Seconds of the colour blend after a painter.
    float ColorTweenTime = 0.0f;
    /// Largest sideways speed while steering by touch, and the speed of keyboard steering,
    /// units per second.
    float RunningSpeedX = 0.0f;
    float KeyboardRunningSpeedX = 0.0f;
    /// Share of the remaining sideways distance aimed at per tick.
    float RunningLerpX = 0.0f;
    /// Sideways limit on either side of the road's centre line.
    float MaxMoveOffsetX = 0.0f;
    /// Stretch of every road length along z, and factor of the forward speed.
    float SpeedScale = 0.0f;
    /// Largest yaw while steering, degrees.
    float MaxRotationY = 0.0f;
    /// Sideways movement per tick that gives the largest yaw (it divides the movement).
    float RotationOffsetX = 0.0f;
    /// Angular interpolation factor per tick.
    float RotationLerpSpeed = 0.0f;
    /// Seconds to turn straight again on arriving at the boss or chest.
    float ResetRotationTime = 0.0f;
    /// Camera shake when the hero falls in the fight.
    float FallingShakeForce = 0.0f;
    /// Distance kept in front of the boss or chest, per unit of the hero's scale.
    float FightingPositionOffsetZ = 0.0f;
    /// Share of the boss's level from which a weaker hero still almost wins.
    float MinBossScaleForWin = 0.0f;
    /// Seconds of the crown's show and hide animations, and the flying crown's scale.
    float ShowCrownTime = 0.0f;
    float FlyingCrownScale = 0.0f;
    /// Seconds the hero is pushed against a wall too strong for him.
    float WallSmashDuration = 0.0f;
    /// Seconds between breaking a wall and shrinking.
    float AfterWallScaleDelay = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("ColorTweenTime", &HeroSettings::ColorTweenTime).Min(0),
                          Field("RunningSpeedX", &HeroSettings::RunningSpeedX).Above(0),
                          Field("KeyboardRunningSpeedX", &HeroSettings::KeyboardRunningSpeedX).Above(0),
                          Field("RunningLerpX", &HeroSettings::RunningLerpX).Above(0).Max(1),
                          Field("MaxMoveOffsetX", &HeroSettings::MaxMoveOffsetX).Above(0).Max(MaxOffsetX),
                          Field("SpeedScale", &HeroSettings::SpeedScale).Above(0).Max(MaxSpeedScale),
                          Field("MaxRotationY", &HeroSettings::MaxRotationY).Min(0),
                          Field("RotationOffsetX", &HeroSettings::RotationOffsetX).Above(0),
                          Field("RotationLerpSpeed", &HeroSettings::RotationLerpSpeed).Min(0).Max(1),
                          Field("ResetRotationTime", &HeroSettings::ResetRotationTime).Min(0),
                          Field("FallingShakeForce", &HeroSettings::FallingShakeForce).Min(0),
                          Field("FightingPositionOffsetZ", &HeroSettings::FightingPositionOffsetZ).Min(0),
                          Field("MinBossScaleForWin", &HeroSettings::MinBossScaleForWin).Min(0).Max(1),
                          Field("ShowCrownTime", &HeroSettings::ShowCrownTime).Min(0),
                          Field("FlyingCrownScale", &HeroSettings::FlyingCrownScale).Above(0),
                          Field("WallSmashDuration", &HeroSettings::WallSmashDuration).Min(0),
                          Field("AfterWallScaleDelay", &HeroSettings::AfterWallScaleDelay).Min(0)};
    }
};

} // namespace Game::Configs

#pragma once
// The tuning of the boss fight's outcome, designer data in assets/settings/FightingSettings.json:
// the damage of a punch on either side by fighting mode, when a displayed health counts as
// empty, and how the health bars move and where they hang under the fighters.

#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct FightingSettings {
    /// A displayed health at or below this counts as empty (the bars hide). Above 0: a health
    /// closing in on 0 by a share of the gap per frame never reaches 0 itself.
    float DamagePrecision = 0.0f;
    /// Health (of 1) a hero punch takes from the boss in mode Winner, AlmostLoose and Looser.
    float HeroHighDamage = 0.0f;
    float HeroMediumDamage = 0.0f;
    float HeroLowDamage = 0.0f;
    /// Health (of 1) a boss punch takes from the hero in mode Looser, AlmostLoose and Winner.
    float BossHighDamage = 0.0f;
    float BossMediumDamage = 0.0f;
    float BossLowDamage = 0.0f;
    /// The bars are drawn at the fighters' positions lowered by this height (world units).
    float HealthBarOffsetY = 0.0f;
    /// Share of the remaining gap a displayed health closes per frame.
    double HealthbarLerpFactor = 0.0;

    static constexpr auto Fields() {
        return std::tuple{Field("DamagePrecision", &FightingSettings::DamagePrecision).Above(0).Below(1),
                          Field("HeroHighDamage", &FightingSettings::HeroHighDamage).Above(0).Max(1),
                          Field("HeroMediumDamage", &FightingSettings::HeroMediumDamage).Above(0).Max(1),
                          Field("HeroLowDamage", &FightingSettings::HeroLowDamage).Above(0).Max(1),
                          Field("BossHighDamage", &FightingSettings::BossHighDamage).Above(0).Max(1),
                          Field("BossMediumDamage", &FightingSettings::BossMediumDamage).Above(0).Max(1),
                          Field("BossLowDamage", &FightingSettings::BossLowDamage).Above(0).Max(1),
                          Field("HealthBarOffsetY", &FightingSettings::HealthBarOffsetY),
                          Field("HealthbarLerpFactor", &FightingSettings::HealthbarLerpFactor).Above(0).Max(1)};
    }
};

} // namespace Game::Configs

#pragma once
// Development overrides, designer data in assets/settings/DebugSettings.json. Only the debug
// tools read the numbers, and only in a development build; GameFlags reads IsCreativeMode and
// DisableBossAttack there too. The debug panel changes IsCreativeMode and DisableAds at run
// time, on the installed object.

#include "game/foundation/data/player_state_data.h"
#include <cstdint>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct DebugSettings {
    /// Hides the HUD for recording footage.
    bool IsCreativeMode = false;
    bool DisableAds = false;
    /// Keeps the boss from attacking inside the development environment.
    bool DisableBossAttack = false;
    /// Level to start at, counted from 1; 0 and 1 both start at the first level.
    std::int32_t Level = 0;
    /// Hero level forced after each level load; 0 leaves it alone.
    std::int32_t HeroLevel = 0;
    /// Boss level forced by a fast completion; 0 leaves it alone.
    std::int32_t BossLevel = 0;
    std::int32_t MultiplierLevel = 0;
    std::int32_t KickLevel = 0;
    std::int32_t GemsBalance = 0;
    std::int32_t UnlockedSkins = 0;
    std::int32_t BoughtSkins = 0;
    /// Progress towards the next skin unlock; it unlocks at 1.
    float UnlockSkinProgress = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("IsCreativeMode", &DebugSettings::IsCreativeMode),
                          Field("DisableAds", &DebugSettings::DisableAds),
                          Field("DisableBossAttack", &DebugSettings::DisableBossAttack),
                          Field("Level", &DebugSettings::Level).Min(0).Max(DataTypes::PlayerStateData::MaxLevel + 1),
                          Field("HeroLevel", &DebugSettings::HeroLevel).Min(0),
                          Field("BossLevel", &DebugSettings::BossLevel).Min(0),
                          Field("MultiplierLevel", &DebugSettings::MultiplierLevel).Min(0).Max(DataTypes::PlayerStateData::MaxUpgradeLevel),
                          Field("KickLevel", &DebugSettings::KickLevel).Min(0).Max(DataTypes::PlayerStateData::MaxUpgradeLevel),
                          Field("GemsBalance", &DebugSettings::GemsBalance).Min(0),
                          Field("UnlockedSkins", &DebugSettings::UnlockedSkins).Min(0),
                          Field("BoughtSkins", &DebugSettings::BoughtSkins).Min(0),
                          Field("UnlockSkinProgress", &DebugSettings::UnlockSkinProgress)
                              .Min(0)
                              .Max(1)};
    }
};

} // namespace Game::Configs

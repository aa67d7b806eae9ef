#pragma once
// The player's lasting progress: the next level, the balances, the two upgrade levels and the
// two settings switches. The live copy is the GameModel, which derives from this record; the
// stored copy is this record as JSON under PlayerStateKey (player_state_storage.h). The public
// fields are the stored keys.

#include <cstdint>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

#include "game/foundation/settings/field.h"

namespace Game::DataTypes {

class PlayerStateData {
public:
    /// The key of the stored record.
    static constexpr std::string_view PlayerStateKey = "PlayerState";
    /// The highest Level (players see Level + 1): far beyond any player's progress, and low
    /// enough that no arithmetic on a level number overflows. Past it the last level repeats.
    static constexpr std::int32_t MaxLevel = 999'999;
    /// The highest level either upgrade can reach: a stored level above it is clamped on load,
    /// and no purchase or video goes beyond it.
    static constexpr std::int32_t MaxUpgradeLevel = 100000;

    /// Haptic feedback switched off in the settings menu.
    bool IsVibroDisabled = false;
    /// Sounds switched off in the settings menu.
    bool IsSoundDisabled = false;
    /// Zero-based index of the regular level to play next.
    std::int32_t Level = 0;
    /// Stored with the record; no game code changes it.
    std::int32_t KeysBalance = 0;
    /// The gem balance.
    std::int32_t GemsBalance = 0;
    /// Level of the multiplier upgrade; its new-player value comes from the upgrade settings.
    std::int32_t MultiplierLevel = 0;
    /// Level of the kick upgrade.
    std::int32_t KickLevel = 0;

    /// Copies every field of the record from `state` (only these fields, also when `state` is
    /// a GameModel).
    void CopyFrom(const PlayerStateData& state);

    /// The stored fields in stored order, with the limits a stored value must respect.
    static constexpr auto StoredFields() {
        using Configs::Field;
        return std::tuple{Field("IsVibroDisabled", &PlayerStateData::IsVibroDisabled),
                          Field("IsSoundDisabled", &PlayerStateData::IsSoundDisabled),
                          Field("Level", &PlayerStateData::Level).Min(0).Max(MaxLevel),
                          Field("KeysBalance", &PlayerStateData::KeysBalance).Min(0),
                          Field("GemsBalance", &PlayerStateData::GemsBalance).Min(0),
                          Field("MultiplierLevel", &PlayerStateData::MultiplierLevel).Min(0).Max(MaxUpgradeLevel),
                          Field("KickLevel", &PlayerStateData::KickLevel).Min(0).Max(MaxUpgradeLevel)};
    }

    friend bool operator==(const PlayerStateData&, const PlayerStateData&) = default;
};

// The stored form, written by StorageUtil::SaveData. Reading goes through LoadPlayerState,
// which merges a stored record into the live one.
void to_json(nlohmann::json& json, const PlayerStateData& state);

} // namespace Game::DataTypes

#pragma once
// The stored forms of the feature modules' settings assets (assets/settings/MissionsSettings.json,
// ChestRoomSettings.json), read and checked by the game's settings reader like the game's own,
// and the host's MissionsFeedSettings: which game events feed which missions, and the keys a won
// level gives the chest room.
//
// Beyond the field rules, CheckFeatureSettings refuses what the modules cannot use: two
// missions or two reward tables with one ID or difficulty, a mission whose difficulty has no
// reward table, and a fed mission that is not in the catalogue. Every fault names the file and
// the field.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "features/chestroom/data/chest_room_data.h"
#include "features/missions/data/missions_settings.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/record_fields.h"
#include "game/foundation/settings/settings_registry.h"

namespace Game::Configs {

struct MissionsFeedSettings {
    /// Missions that count a point per mob collected, per gem collected, per wall broken and
    /// per regular level won.
    std::vector<std::string> MobsMissions;
    std::vector<std::string> GemsMissions;
    std::vector<std::string> WallsMissions;
    std::vector<std::string> WinsMissions;
    /// Chest-room keys a won regular level gives.
    std::int32_t KeysPerWin = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("MobsMissions", &MissionsFeedSettings::MobsMissions),
                          Field("GemsMissions", &MissionsFeedSettings::GemsMissions),
                          Field("WallsMissions", &MissionsFeedSettings::WallsMissions),
                          Field("WinsMissions", &MissionsFeedSettings::WinsMissions),
                          Field("KeysPerWin", &MissionsFeedSettings::KeysPerWin).Min(0)};
    }
};

/// Registers the three assets, in this order, for the gameplay context's settings list.
void RegisterFeatureSettings(SettingsRegistry& registry);
/// The checks across fields (see above); throws SettingsError.
void CheckFeatureSettings(const SettingsSet& settings);

template <>
struct RecordFields<Tavix::Hyper::Features::Missions::Data::MissionsSequenceData> {
    using T = Tavix::Hyper::Features::Missions::Data::MissionsSequenceData;
    static constexpr auto Get() {
        return std::tuple{Field("TotalSteps", &T::TotalSteps).Min(1), Field("Reward", &T::Reward).Min(0),
                          Field("RewardType", &T::RewardType)};
    }
};

template <>
struct RecordFields<Tavix::Hyper::Features::Missions::Data::MissionsRewardsData> {
    using T = Tavix::Hyper::Features::Missions::Data::MissionsRewardsData;
    static constexpr auto Get() {
        return std::tuple{Field("Difficulty", &T::Difficulty),
                          Field("RewardsByLevel", &T::RewardsByLevel).Min(0).NonEmpty()};
    }
};

template <>
struct RecordFields<Tavix::Hyper::Features::Missions::Data::MissionData> {
    using T = Tavix::Hyper::Features::Missions::Data::MissionData;
    static constexpr auto Get() {
        return std::tuple{Field("Id", &T::Id).NonEmpty(),
                          Field("Description", &T::Description).NonEmpty(),
                          Field("Difficulty", &T::Difficulty),
                          Field("ProgressType", &T::ProgressType),
                          Field("IsEndless", &T::IsEndless),
                          Field("EndlessIncrement", &T::EndlessIncrement).Min(0),
                          Field("TargetPoints", &T::TargetPoints).Min(0).NonEmpty()};
    }
};

template <>
struct RecordFields<Tavix::Hyper::Features::Missions::Data::MissionsSettings> {
    using T = Tavix::Hyper::Features::Missions::Data::MissionsSettings;
    static constexpr auto Get() {
        return std::tuple{Field("Enabled", &T::Enabled),
                          Field("EnableNotifier", &T::EnableNotifier),
                          Field("RandomizeMissions", &T::RandomizeMissions),
                          Field("TotalActiveMissions", &T::TotalActiveMissions).Min(3).Max(10),
                          Field("SequencesData", &T::SequencesData).NonEmpty(),
                          Field("MissionsData", &T::MissionsData).NonEmpty(),
                          Field("RewardsData", &T::RewardsData).NonEmpty()};
    }
};

template <>
struct RecordFields<Tavix::Hyper::Features::ChestRoom::Data::ChestRoomRewardData> {
    using T = Tavix::Hyper::Features::ChestRoom::Data::ChestRoomRewardData;
    static constexpr auto Get() {
        return std::tuple{Field("CashAmount", &T::CashAmount).Min(0), Field("Probability", &T::Probability).Min(0)};
    }
};

template <>
struct RecordFields<Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings> {
    using T = Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings;
    static constexpr auto Get() {
        return std::tuple{Field("Enabled", &T::Enabled),
                          Field("BonusKeysFromAds", &T::BonusKeysFromAds).Min(1).Max(3),
                          Field("ClaimPrizeMultiplier", &T::ClaimPrizeMultiplier).Min(2).Max(5),
                          Field("BestRewardProbability", &T::BestRewardProbability).Min(0).Max(1),
                          Field("SkinRewardProbability", &T::SkinRewardProbability).Min(0).Max(1),
                          Field("SkipButtonDelay", &T::SkipButtonDelay).Min(0).Max(5),
                          Field("BestRewards", &T::BestRewards).NonEmpty(),
                          Field("RegularRewards", &T::RegularRewards).NonEmpty()};
    }
};

} // namespace Game::Configs

/*
 * Registers the modules' settings types and checks the rules that span several entries or two
 * assets, which a rule on a single field cannot express. The check first collects the mission Ids
 * and the reward difficulties in sets, refusing repeats, and then looks up the references to them.
 * The first fault throws, so later steps can rely on what earlier ones established.
 */
#include "game/feature_modules/feature_settings.h"

#include <set>

#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"

namespace Game::Configs {

using Tavix::Hyper::Features::ChestRoom::Data::ChestRoomSettings;
using Tavix::Hyper::Features::Missions::Data::MissionsSettings;

namespace {

// Counts from zero, like the lists: field "MissionsData" with index 2 gives "MissionsData[2]", the
// third entry.
std::string Indexed(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// The error names the feed's file, since the unknown Id stands there, and mentions the missions
// file only as the place to look. An empty list passes, and so does an Id listed twice.
void CheckFed(const std::vector<std::string>& ids, std::string_view field, const std::set<std::string>& catalogue) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!catalogue.contains(ids[i]))
            throw SettingsError(SettingsAssetPath<MissionsFeedSettings>().generic_string(), Indexed(field, i),
                                "names the mission '" + ids[i] + "', which is not in " +
                                    SettingsAssetPath<MissionsSettings>().generic_string() +
                                    "; use one of its MissionsData Ids");
}

} // namespace

void RegisterFeatureSettings(SettingsRegistry& registry) {
    registry.Register<MissionsSettings>();
    registry.Register<ChestRoomSettings>();
    registry.Register<MissionsFeedSettings>();
}

void CheckFeatureSettings(const SettingsSet& settings) {
    const MissionsSettings& missions = settings.Get<MissionsSettings>();
    const std::string file = SettingsAssetPath<MissionsSettings>().generic_string();
    std::set<std::string> ids;
    // The second of two equal entries gets the blame: Ids a, b, a fail at "MissionsData[2].Id".
    for (std::size_t i = 0; i < missions.MissionsData.size(); ++i)
        if (!ids.insert(missions.MissionsData[i].Id).second)
            throw SettingsError(file, Indexed("MissionsData", i) + ".Id",
                                "repeats the Id '" + missions.MissionsData[i].Id + "'; every mission needs its own");
    std::set<int> difficulties;
    for (std::size_t i = 0; i < missions.RewardsData.size(); ++i)
        if (!difficulties.insert(static_cast<int>(missions.RewardsData[i].Difficulty)).second)
            throw SettingsError(file, Indexed("RewardsData", i) + ".Difficulty",
                                "repeats a difficulty; each difficulty has one reward table");
    // Needs the complete set of difficulties from the loop above. A reward table that no mission
    // uses is accepted.
    for (std::size_t i = 0; i < missions.MissionsData.size(); ++i)
        if (!difficulties.contains(static_cast<int>(missions.MissionsData[i].Difficulty)))
            throw SettingsError(file, Indexed("MissionsData", i) + ".Difficulty",
                                "has no reward table in RewardsData; add one for it");
    const MissionsFeedSettings& feed = settings.Get<MissionsFeedSettings>();
    CheckFed(feed.MobsMissions, "MobsMissions", ids);
    CheckFed(feed.GemsMissions, "GemsMissions", ids);
    CheckFed(feed.WallsMissions, "WallsMissions", ids);
    CheckFed(feed.WinsMissions, "WinsMissions", ids);
}

} // namespace Game::Configs

/*
 * Turns the loaded colour presets into lists and schemes. Each list is built afresh from the
 * settings' fields and returned by value, so a caller may change its copy without touching the
 * settings. The single-preset getters build the whole list and pass it to one shared bounds check.
 * An index has no meaning beyond the order written here, so reordering a list changes what a
 * stored index selects.
 */
#include "game/gameplay/environment/environment_settings.h"

#include <stdexcept>
#include <string>

namespace Game::Configs {

namespace {

template <class T>
T EntryOf(const std::vector<T>& list, std::size_t i, const char* listName) {
    // The index is unsigned, so only the upper end needs a test: with five water presets, 4 gives
    // Lava and 5 throws.
    if (i >= list.size())
        throw std::out_of_range(std::string("EnvironmentSettings: no ") + listName + " preset " + std::to_string(i) +
                                "; the list has " + std::to_string(list.size()) + ".");
    // Returned as a copy because the getters pass a temporary list, which is gone once their
    // return statement ends.
    return list[i];
}

} // namespace

std::array<DataTypes::EnvironmentPreset, EnvironmentSettings::SchemeCount> EnvironmentSettings::GetEnvironmentPresets() const {
    // A scheme number is not an index into the lists below: scheme 2 uses Acid water, which is
    // entry 3 of the water list.
    return {DataTypes::EnvironmentPreset{DefaultWaterPreset, DefaultSkyPreset, DefaultPathPreset},
            DataTypes::EnvironmentPreset{BlueWaterPreset, YellowSkyPreset, NavyBluePathPreset},
            DataTypes::EnvironmentPreset{AcidWaterPreset, OrangeSkyPreset, OrangePathPreset},
            DataTypes::EnvironmentPreset{DarkWaterPreset, PinkSkyPreset, BluePathPreset}};
}

std::vector<DataTypes::WaterPreset> EnvironmentSettings::GetWaterPresets() const {
    return {DefaultWaterPreset, BlueWaterPreset, DarkWaterPreset, AcidWaterPreset, LavaWaterPreset};
}

std::vector<DataTypes::SkyPreset> EnvironmentSettings::GetSkyPresets() const {
    return {DefaultSkyPreset, OrangeSkyPreset, YellowSkyPreset, PinkSkyPreset, PurpleSkyPreset};
}

std::vector<DataTypes::PathPreset> EnvironmentSettings::GetPathPresets() const {
    return {DefaultPathPreset, NavyBluePathPreset, OrangePathPreset, BrightPathPreset, BluePathPreset, PinkPathPreset};
}

DataTypes::WaterPreset EnvironmentSettings::GetWaterPreset(std::size_t i) const {
    return EntryOf(GetWaterPresets(), i, "water");
}

DataTypes::SkyPreset EnvironmentSettings::GetSkyPreset(std::size_t i) const { return EntryOf(GetSkyPresets(), i, "sky"); }

DataTypes::PathPreset EnvironmentSettings::GetPathPreset(std::size_t i) const {
    return EntryOf(GetPathPresets(), i, "path");
}

std::vector<std::string> EnvironmentSettings::MaterialNames() const {
    // Names are not deduplicated, so a path material also named in MaterialsWithFog appears twice.
    std::vector<std::string> names{FloorMaterial, TransparentFloorMaterial, BordersMaterial};
    names.insert(names.end(), MaterialsWithFog.begin(), MaterialsWithFog.end());
    return names;
}

} // namespace Game::Configs

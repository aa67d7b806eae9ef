/*
 * Gives access by number to the obstacle template settings, which are stored as separate fields;
 * both lookups share one range check that throws.
 */
#include "game/level/factory/prefabs_settings.h"

#include <array>
#include <stdexcept>

namespace Game::Configs {

namespace {

// The position in this array is the obstacle kind, so reordering it would swap templates. Its size
// also sets the accepted range.
constexpr std::array ObstaclePrefabs{&PrefabsSettings::ObstaclePrefab_0, &PrefabsSettings::ObstaclePrefab_1,
                                     &PrefabsSettings::ObstaclePrefab_2, &PrefabsSettings::ObstaclePrefab_3,
                                     &PrefabsSettings::ObstaclePrefab_4, &PrefabsSettings::ObstaclePrefab_5,
                                     &PrefabsSettings::ObstaclePrefab_6, &PrefabsSettings::ObstaclePrefab_7};

// The parameter is unsigned, so a negative int converted to it becomes huge and is rejected too.
void RequireKind(std::size_t kind) {
    if (kind >= ObstaclePrefabs.size())
        throw std::out_of_range("PrefabsSettings: there is no obstacle kind " + std::to_string(kind) + " (0-" +
                                std::to_string(ObstaclePrefabs.size() - 1) + ")");
}

} // namespace

const std::string& PrefabsSettings::ObstaclePrefab(std::size_t kind) const {
    RequireKind(kind);
    return this->*ObstaclePrefabs[kind];
}

std::string PrefabsSettings::ObstaclePrefabField(std::size_t kind) {
    RequireKind(kind);
    return "ObstaclePrefab_" + std::to_string(kind);
}

} // namespace Game::Configs

#pragma once
// The object templates of level objects, designer data in assets/settings/PrefabsSettings.json:
// each field names a template of assets/templates whose root carries the view it makes. Start-up
// checks that every named template exists and carries its view (CheckPrefabTemplates).

#include <cstddef>
#include <string>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct PrefabsSettings {
    /// MobView.
    std::string MobPrefab;
    /// PainterView.
    std::string PainterPrefab;
    /// GemView.
    std::string GemPrefab;
    /// LavaView.
    std::string LavaPrefab;
    /// LavaColliderView.
    std::string LavaColliderPrefab;
    /// RotatingCircleView.
    std::string RotatingCirclePrefab;
    /// ArenaView.
    std::string ArenaPrefab;
    /// CircleView.
    std::string CirclePrefab;
    /// RoadView.
    std::string RoadPrefab;
    /// StartCircleView.
    std::string StartCirclePrefab;
    /// ObstacleView_0 … ObstacleView_7.
    std::string ObstaclePrefab_0;
    // The suffix is the obstacle kind given to InstantiateObstacle: this template is registered as
    // kind 1, and its copies are named "Obstacle_2".
    std::string ObstaclePrefab_1;
    std::string ObstaclePrefab_2;
    std::string ObstaclePrefab_3;
    std::string ObstaclePrefab_4;
    std::string ObstaclePrefab_5;
    std::string ObstaclePrefab_6;
    // The last kind, TotalObstacles − 1. Another obstacle field also needs that constant raised,
    // or its registration throws.
    std::string ObstaclePrefab_7;

    /// The template of obstacle kind `kind` (0-7), and the field naming it; std::out_of_range
    /// for another kind.
    const std::string& ObstaclePrefab(std::size_t kind) const;
    static std::string ObstaclePrefabField(std::size_t kind);

    // Static and built from member pointers, so the list can be had without a PrefabsSettings
    // object. The compiler does not compare a key with the member beside it: a swapped pair would
    // still build and put one class's template name into another's field. Each entry is marked
    // NonEmpty, so none of the names is declared optional.
    static constexpr auto Fields() {
        return std::tuple{Field("MobPrefab", &PrefabsSettings::MobPrefab).NonEmpty(),
                          Field("PainterPrefab", &PrefabsSettings::PainterPrefab).NonEmpty(),
                          Field("GemPrefab", &PrefabsSettings::GemPrefab).NonEmpty(),
                          Field("LavaPrefab", &PrefabsSettings::LavaPrefab).NonEmpty(),
                          Field("LavaColliderPrefab", &PrefabsSettings::LavaColliderPrefab).NonEmpty(),
                          Field("RotatingCirclePrefab", &PrefabsSettings::RotatingCirclePrefab).NonEmpty(),
                          Field("ArenaPrefab", &PrefabsSettings::ArenaPrefab).NonEmpty(),
                          Field("CirclePrefab", &PrefabsSettings::CirclePrefab).NonEmpty(),
                          Field("RoadPrefab", &PrefabsSettings::RoadPrefab).NonEmpty(),
                          Field("StartCirclePrefab", &PrefabsSettings::StartCirclePrefab).NonEmpty(),
                          Field("ObstaclePrefab_0", &PrefabsSettings::ObstaclePrefab_0).NonEmpty(),
                          Field("ObstaclePrefab_1", &PrefabsSettings::ObstaclePrefab_1).NonEmpty(),
                          Field("ObstaclePrefab_2", &PrefabsSettings::ObstaclePrefab_2).NonEmpty(),
                          Field("ObstaclePrefab_3", &PrefabsSettings::ObstaclePrefab_3).NonEmpty(),
                          Field("ObstaclePrefab_4", &PrefabsSettings::ObstaclePrefab_4).NonEmpty(),
                          Field("ObstaclePrefab_5", &PrefabsSettings::ObstaclePrefab_5).NonEmpty(),
                          Field("ObstaclePrefab_6", &PrefabsSettings::ObstaclePrefab_6).NonEmpty(),
                          Field("ObstaclePrefab_7", &PrefabsSettings::ObstaclePrefab_7).NonEmpty()};
    }
};

} // namespace Game::Configs

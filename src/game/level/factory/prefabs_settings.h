#pragma once
// The object templates of level objects, designer data in assets/settings/PrefabsSettings.json:
// each field names a template of assets/templates whose root carries the view it makes. Start-up
// checks that every named template exists and carries its view (CheckPrefabTemplates).

#include <string>
#include <tuple>

#include "game/foundation/settings/field.h"

namespace Game::Configs {

struct PrefabsSettings {
    // Fields of views not written yet stay as comments at their places: MobPrefab (MobView).
    /// PainterView.
    std::string PainterPrefab;
    /// GemView.
    std::string GemPrefab;
    /// LavaView.
    std::string LavaPrefab;
    /// LavaColliderView.
    std::string LavaColliderPrefab;
    // RotatingCirclePrefab (RotatingCircleView).
    /// ArenaView.
    std::string ArenaPrefab;
    /// CircleView.
    std::string CirclePrefab;
    /// RoadView.
    std::string RoadPrefab;
    /// StartCircleView.
    std::string StartCirclePrefab;
    // ObstaclePrefab_0 … ObstaclePrefab_7 (ObstacleView_0 … ObstacleView_7).

    static constexpr auto Fields() {
        return std::tuple{Field("PainterPrefab", &PrefabsSettings::PainterPrefab).NonEmpty(),
                          Field("GemPrefab", &PrefabsSettings::GemPrefab).NonEmpty(),
                          Field("LavaPrefab", &PrefabsSettings::LavaPrefab).NonEmpty(),
                          Field("LavaColliderPrefab", &PrefabsSettings::LavaColliderPrefab).NonEmpty(),
                          Field("ArenaPrefab", &PrefabsSettings::ArenaPrefab).NonEmpty(),
                          Field("CirclePrefab", &PrefabsSettings::CirclePrefab).NonEmpty(),
                          Field("RoadPrefab", &PrefabsSettings::RoadPrefab).NonEmpty(),
                          Field("StartCirclePrefab", &PrefabsSettings::StartCirclePrefab).NonEmpty()};
    }
};

} // namespace Game::Configs

#include "game/level/factory/prefab_templates.h"

namespace Game::Services {

PrefabTemplates::PrefabTemplates(const Configs::PrefabsSettings& settings, Platform::TemplateLibrary& templates)
    : Mob(FindPrefabTemplate<Views::Gameplay::MobView>(templates, "MobPrefab", settings.MobPrefab)),
      Painter(FindPrefabTemplate<Views::Gameplay::PainterView>(templates, "PainterPrefab", settings.PainterPrefab)),
      Gem(FindPrefabTemplate<Views::Gameplay::GemView>(templates, "GemPrefab", settings.GemPrefab)),
      Lava(FindPrefabTemplate<Views::Gameplay::LavaView>(templates, "LavaPrefab", settings.LavaPrefab)),
      LavaCollider(FindPrefabTemplate<Views::Gameplay::LavaColliderView>(templates, "LavaColliderPrefab",
                                                                         settings.LavaColliderPrefab)),
      RotatingCircle(FindPrefabTemplate<Views::Gameplay::RotatingCircleView>(templates, "RotatingCirclePrefab",
                                                                             settings.RotatingCirclePrefab)),
      Arena(FindPrefabTemplate<Views::Gameplay::ArenaView>(templates, "ArenaPrefab", settings.ArenaPrefab)),
      Circle(FindPrefabTemplate<Views::Gameplay::CircleView>(templates, "CirclePrefab", settings.CirclePrefab)),
      Road(FindPrefabTemplate<Views::Gameplay::RoadView>(templates, "RoadPrefab", settings.RoadPrefab)),
      StartCircle(FindPrefabTemplate<Views::Gameplay::StartCircleView>(templates, "StartCirclePrefab",
                                                                       settings.StartCirclePrefab)),
      Obstacle_0(FindPrefabTemplate<Views::Gameplay::ObstacleView_0>(templates, "ObstaclePrefab_0",
                                                                     settings.ObstaclePrefab_0)),
      Obstacle_1(FindPrefabTemplate<Views::Gameplay::ObstacleView_1>(templates, "ObstaclePrefab_1",
                                                                     settings.ObstaclePrefab_1)),
      Obstacle_2(FindPrefabTemplate<Views::Gameplay::ObstacleView_2>(templates, "ObstaclePrefab_2",
                                                                     settings.ObstaclePrefab_2)),
      Obstacle_3(FindPrefabTemplate<Views::Gameplay::ObstacleView_3>(templates, "ObstaclePrefab_3",
                                                                     settings.ObstaclePrefab_3)),
      Obstacle_4(FindPrefabTemplate<Views::Gameplay::ObstacleView_4>(templates, "ObstaclePrefab_4",
                                                                     settings.ObstaclePrefab_4)),
      Obstacle_5(FindPrefabTemplate<Views::Gameplay::ObstacleView_5>(templates, "ObstaclePrefab_5",
                                                                     settings.ObstaclePrefab_5)),
      Obstacle_6(FindPrefabTemplate<Views::Gameplay::ObstacleView_6>(templates, "ObstaclePrefab_6",
                                                                     settings.ObstaclePrefab_6)),
      Obstacle_7(FindPrefabTemplate<Views::Gameplay::ObstacleView_7>(templates, "ObstaclePrefab_7",
                                                                     settings.ObstaclePrefab_7)) {}

void CheckPrefabTemplates(const Configs::SettingsSet& settings, Platform::TemplateLibrary& templates) {
    for (const Configs::SettingsSet::Entry& entry : settings.Entries()) {
        if (entry.Type != typeid(Configs::PrefabsSettings)) continue;
        try {
            [[maybe_unused]] const PrefabTemplates found(settings.Get<Configs::PrefabsSettings>(), templates);
        } catch (const Configs::FieldError& fault) {
            throw Configs::SettingsError(entry.File, fault.Field(), fault.what());
        }
    }
}

} // namespace Game::Services

#include "editor/services/editor_prefabs.h"

#include "game/level/factory/prefab_templates.h"

namespace LevelEditor::Services {

using Game::Services::FindPrefabTemplate;

EditorPrefabs::EditorPrefabs(const DataTypes::EditorSettings& settings, Platform::TemplateLibrary& templates)
    : Mob(FindPrefabTemplate<Views::EditorMobView>(templates, "MobPrefab", settings.MobPrefab)),
      Gem(FindPrefabTemplate<Views::EditorGemView>(templates, "GemPrefab", settings.GemPrefab)),
      Key(FindPrefabTemplate<Views::EditorKeyView>(templates, "KeyPrefab", settings.KeyPrefab)),
      Lava(FindPrefabTemplate<Game::Views::Gameplay::LavaView>(templates, "LavaPrefab", settings.LavaPrefab)),
      Segment(FindPrefabTemplate<Views::EditorRoadView>(templates, "SegmentPrefab", settings.SegmentPrefab)),
      SegmentCanvas(FindPrefabTemplate<Views::EditorRoadCanvasView>(templates, "SegmentCanvasPrefab",
                                                                    settings.SegmentCanvasPrefab)),
      Circle(FindPrefabTemplate<Views::EditorCircleView>(templates, "CirclePrefab", settings.CirclePrefab)),
      CircleCanvas(FindPrefabTemplate<Views::EditorCircleCanvasView>(templates, "CircleCanvasPrefab",
                                                                     settings.CircleCanvasPrefab)),
      AddButton(FindPrefabTemplate<Components::EditorButton>(templates, "AddButtonPrefab", settings.AddButtonPrefab)),
      CellButton(FindPrefabTemplate<Components::EditorCellButton>(templates, "CellButton", settings.CellButton)) {}

} // namespace LevelEditor::Services

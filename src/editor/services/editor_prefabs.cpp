/*
 * Looks up each template the editor settings name and binds the view found to a reference member.
 * A reference can't be empty or rebound, so a constructed EditorPrefabs has all its views, and a
 * failed lookup leaves no object at all.
 */
#include "editor/services/editor_prefabs.h"

#include "game/level/factory/prefab_templates.h"

namespace LevelEditor::Services {

using Game::Services::FindPrefab;

// The string in each lookup repeats the name of the settings field, so renaming a field means
// changing both. Lookups run in the order the struct declares its members, which decides the field
// reported when several are wrong.
EditorPrefabs::EditorPrefabs(const DataTypes::EditorSettings& settings, Platform::TemplateLibrary& templates)
    : Mob(FindPrefab<Views::EditorMobView>(templates, "MobPrefab", settings.MobPrefab)),
      Gem(FindPrefab<Views::EditorGemView>(templates, "GemPrefab", settings.GemPrefab)),
      Key(FindPrefab<Views::EditorKeyView>(templates, "KeyPrefab", settings.KeyPrefab)),
      Lava(FindPrefab<Game::Views::Gameplay::LavaView>(templates, "LavaPrefab", settings.LavaPrefab)),
      Segment(FindPrefab<Views::EditorRoadView>(templates, "SegmentPrefab", settings.SegmentPrefab)),
      SegmentCanvas(FindPrefab<Views::EditorRoadCanvasView>(templates, "SegmentCanvasPrefab",
                                                                    settings.SegmentCanvasPrefab)),
      Circle(FindPrefab<Views::EditorCircleView>(templates, "CirclePrefab", settings.CirclePrefab)),
      CircleCanvas(FindPrefab<Views::EditorCircleCanvasView>(templates, "CircleCanvasPrefab",
                                                                     settings.CircleCanvasPrefab)),
      AddButton(FindPrefab<Components::EditorButton>(templates, "AddButtonPrefab", settings.AddButtonPrefab)),
      CellButton(FindPrefab<Components::EditorCellButton>(templates, "CellButton", settings.CellButton)) {}

} // namespace LevelEditor::Services

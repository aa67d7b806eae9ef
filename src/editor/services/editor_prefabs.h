#pragma once
// The object templates EditorSettings names, found in the engine's template store: each is the
// view component on the root of its template.

#include "editor/components/editor_buttons.h"
#include "editor/data/editor_settings.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_circle_view.h"
#include "editor/views/editor_object_views.h"
#include "editor/views/editor_road_canvas_view.h"
#include "editor/views/editor_road_view.h"
#include "game/gameplay/lava/lava_view.h"
#include "platform/scene/template_library.h"

namespace LevelEditor::Services {

struct EditorPrefabs {
    /// Throws Game::Configs::FieldError naming the first field whose template cannot be read or
    /// lacks its view on its root.
    EditorPrefabs(const DataTypes::EditorSettings& settings, Platform::TemplateLibrary& templates);

    Views::EditorMobView& Mob;
    Views::EditorGemView& Gem;
    Views::EditorKeyView& Key;
    Game::Views::Gameplay::LavaView& Lava;
    Views::EditorRoadView& Segment;
    Views::EditorRoadCanvasView& SegmentCanvas;
    Views::EditorCircleView& Circle;
    Views::EditorCircleCanvasView& CircleCanvas;
    Components::EditorButton& AddButton;
    Components::EditorCellButton& CellButton;
};

} // namespace LevelEditor::Services

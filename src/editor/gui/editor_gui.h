#pragma once
// The editor's screen over its four camera views: the toolbar, the road and platform canvases
// beside the top view, the cell grids of the top and front views, the insert buttons, the
// navigator's frame, the level check beside the level, and the popups. Drawn as a tool window
// once per frame; the pointer reaches the editor's own buttons through its router first.

#include <string>
#include <vector>

#include "editor/app/editor_startup.h"
#include "editor/gui/editor_pointer_router.h"
#include "editor/views/editor_circle_canvas_view.h"
#include "editor/views/editor_road_canvas_view.h"
#include "platform/input/input.h"

namespace LevelEditor::Components {
class EditorButton;
}

namespace LevelEditor::Gui {

class EditorGui {
public:
    EditorGui(EditorScene& scene, Platform::Input& input);

    /// Routes the pointer and draws; inside the UI phase's ImGui frame.
    void Draw();

private:
    static constexpr float StopBarMargin = 8.0f;
    static constexpr float StopBarAlpha = 0.6f;
    void DrawStopBar();

    void Route();
    void DrawToolbar();
    void DrawViewLabels();
    void DrawCells();
    void DrawInsertButtons();
    void DrawNavigatorFrame();
    void DrawRoadCanvases();
    void DrawCircleCanvases();
    void DrawLevelCheck();
    void DrawPopups();
    /// The x where the canvases of the segments begin: right of the road in the top view.
    float CanvasLeft() const;

    EditorScene& _scene;
    Platform::Input& _input;
    EditorPointerRouter _router;
    EditorPointerRouter::Targets _targets;
    std::vector<Views::EditorRoadCanvasView*> _roadCanvases;
    std::vector<Views::EditorCircleCanvasView*> _circleCanvases;
    std::vector<Components::EditorCellButton*> _cellButtons;
};

/// Draws an editor button as a tool widget and passes on what the pointer did to it.
void DrawButton(Components::EditorButton& button, Platform::Vector2 size = {});

} // namespace LevelEditor::Gui

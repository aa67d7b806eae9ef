#pragma once
// Turns the pointer into what the editor's own buttons hear: the cell grids and the insert
// buttons, which the editor lays out itself, and the top view and navigator areas behind them.
// Once a frame:
//
//   the cell under the pointer (within its area) is entered, the one it left exited;
//   a press goes to the cell under the pointer, else to an insert button under it, else to the
//   top view or the navigator when it is in their area;
//   a release goes to what the press went to; an insert button released under the pointer is
//   clicked.
//
// A pointer the tool windows take (over a window, or a popup open) reaches nothing and leaves
// the cell it was on.

#include <vector>

#include "editor/components/editor_buttons.h"
#include "editor/views/editor_screen_views.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"

namespace LevelEditor::Gui {

class EditorPointerRouter {
public:
    /// A set of buttons laid out inside one screen area (a camera's viewport, in points).
    struct ButtonArea {
        Platform::ViewportRect area;
        std::vector<Components::EditorButtonBase*> buttons;
    };

    struct Targets {
        /// Cells: entered, exited, pressed.
        std::vector<ButtonArea> cells;
        /// Buttons pressed and clicked (the insert buttons).
        ButtonArea buttons;
        Views::EditorTopView* topView = nullptr;
        Platform::ViewportRect topArea{0, 0, 0, 0};
        Views::EditorNavigatorView* navigatorView = nullptr;
        Platform::ViewportRect navigatorArea{0, 0, 0, 0};
    };

    /// Routes this frame's pointer; `blocked` when the tool windows take it.
    void Route(const Platform::Input& input, bool blocked, const Targets& targets);
    /// Forgets buttons that may be gone (a level was closed); none is exited.
    void Forget();

    Components::EditorCellButton* HoveredCell() const { return _hovered.get(); }

private:
    Components::EditorButtonBase* Find(const ButtonArea& area, Platform::Vector2 point) const;

    // Weak: a road removed meanwhile takes its buttons with it.
    Platform::ObjectRef<Components::EditorCellButton> _hovered;
    Platform::ObjectRef<Components::EditorButtonBase> _pressed;
};

} // namespace LevelEditor::Gui

#pragma once
// The screen areas of the editor: the canvas (the top and front views' button areas), the top
// view and the navigator strip (pointer-down receivers), and the front view's button grid.

#include "editor/components/editor_buttons.h"
#include "framework/core/signal.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Views {

/// Template fields: "_topView" and "_frontView", the objects the canvases of the roads and
/// platforms, the insert buttons and the front view's buttons go under.
class EditorCanvasView : public Platform::Cloneable<EditorCanvasView> {
public:
    Platform::Transform& TopView() const;
    Platform::Transform& FrontView() const;

    /// The views are hidden while the level is played inside the editor.
    void SetShown(bool shown) { gameObject().SetActive(shown); }

    static void LoadFields(EditorCanvasView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::Transform> _topView;
    Platform::ObjectRef<Platform::Transform> _frontView;
};

/// The top view's area: a press that is not on a button starts a drag of the level.
class EditorTopView : public Platform::Cloneable<EditorTopView> {
public:
    EditorTopView() = default;
    EditorTopView(const EditorTopView& other) : Platform::Cloneable<EditorTopView>(other) {}

    Tavix::Signals::Signal<> PointerDown;
    void Press() { PointerDown.Invoke(); }
};

/// The navigator strip and its frame, which marks the part of the level the top view shows.
class EditorNavigatorView : public Platform::Cloneable<EditorNavigatorView> {
public:
    EditorNavigatorView() = default;
    EditorNavigatorView(const EditorNavigatorView& other)
        : Platform::Cloneable<EditorNavigatorView>(other), _rect(other._rect) {}

    Tavix::Signals::Signal<> PointerDown;
    void Press() { PointerDown.Invoke(); }

    /// Sets only the frame's y (its centre's screen height).
    void SetRectPosition(Platform::Vector3 position) { _rect.Center.y = position.y; }
    /// The frame's x and size (the strip's width, the length the top view shows).
    void SetRectShape(float centerX, Platform::Vector2 size) {
        _rect.Center.x = centerX;
        _rect.Size = size;
    }
    const Components::ScreenRect& Rect() const { return _rect; }

private:
    Components::ScreenRect _rect;
};

/// The front view's grid of buttons (children of the buttons layout), one per column and layer.
/// Template field: "_buttonsLayout".
class EditorFrontView : public Platform::Cloneable<EditorFrontView> {
public:
    EditorFrontView() = default;
    EditorFrontView(const EditorFrontView& other)
        : Platform::Cloneable<EditorFrontView>(other), _buttonsLayout(other._buttonsLayout) {}

    /// (x, y, 0) of the button.
    Tavix::Signals::Signal<Platform::Vector3> CellButtonPressed;
    Tavix::Signals::Signal<Platform::Vector3> CellButtonEnter;
    Tavix::Signals::Signal<> CellButtonReleased;

    Platform::Transform& ButtonsLayout() const;

    static void LoadFields(EditorFrontView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::Transform> _buttonsLayout;
};

} // namespace LevelEditor::Views

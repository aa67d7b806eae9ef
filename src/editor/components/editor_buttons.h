#pragma once
// The editor's buttons: scene components holding what a button shows (label, tint, selection)
// and raising what the pointer did to it. The editor's GUI draws them and calls the pointer
// operations (PointerDown, PointerUp, Click, PointerEnter, PointerExit); tests call them the
// same way. A copy (Instantiate) copies the look, never the listeners.
//
// A button is either the component of an object of its own (cells, insert buttons, made from
// templates) or a part held by the view that shows it (toolbar, popups, canvases), never
// attached to an object. Buttons laid out by their owner carry a screen rectangle (pixels from
// the bottom left); the others are placed by the view that draws them.

#include <optional>
#include <string>

#include "framework/core/signal.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace LevelEditor::Components {

/// A rectangle of the screen, by its centre and size in pixels (origin bottom left).
struct ScreenRect {
    Platform::Vector2 Center;
    Platform::Vector2 Size;

    bool Contains(Platform::Vector2 point) const;
};

/// Signals Pressed on pointer down and Released on pointer up.
class EditorButtonBase : public Platform::Cloneable<EditorButtonBase> {
public:
    EditorButtonBase() = default;
    EditorButtonBase(const EditorButtonBase& other);

    Tavix::Signals::Signal<> Pressed;
    Tavix::Signals::Signal<> Released;

    void PointerDown() { Pressed.Invoke(); }
    void PointerUp() { Released.Invoke(); }

    /// Where the owner placed it; none for buttons the drawing view lays out.
    const std::optional<ScreenRect>& Rect() const { return _rect; }
    void SetRect(ScreenRect rect) { _rect = rect; }
    /// A button that is not interactable is drawn dimmed and takes no pointer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool value) { _isInteractable = value; }
    /// A line shown while the pointer rests on it.
    const std::string& Tooltip() const { return _tooltip; }
    void SetTooltip(std::string text) { _tooltip = std::move(text); }

private:
    std::optional<ScreenRect> _rect;
    bool _isInteractable = true;
    std::string _tooltip;
};

/// A button with an image tinted by SetColor and a label; Clicked on a completed click.
class EditorButton : public Platform::Cloneable<EditorButton, EditorButtonBase> {
public:
    EditorButton() = default;
    EditorButton(const EditorButton& other);

    Tavix::Signals::Signal<> Clicked;

    void Click() { Clicked.Invoke(); }
    /// Tints the image.
    void SetColor(Platform::Color color) { _imageColor = color; }
    Platform::Color ImageColor() const { return _imageColor; }
    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }

    /// Template fields: "label"?, "color"? ({r, g, b, a}).
    static void LoadFields(EditorButton& button, Platform::FieldReader& fields);

private:
    Platform::Color _imageColor = Platform::Color::white();
    std::string _label;
};

/// A button that shows whether it is selected by its tint.
class EditorSelectableButton : public Platform::Cloneable<EditorSelectableButton, EditorButton> {
public:
    static constexpr Platform::Color DefaultNormalColor{0.32f, 0.34f, 0.38f, 1.0f};
    static constexpr Platform::Color DefaultSelectedColor{0.25f, 0.55f, 0.95f, 1.0f};

    EditorSelectableButton();
    EditorSelectableButton(const EditorSelectableButton&) = default;

    bool IsSelected() const { return _isSelected; }
    /// Stores the flag and tints the image with the selected or the normal colour.
    void SetSelected(bool selected);
    void SetColors(Platform::Color normal, Platform::Color selected);

private:
    Platform::Color _normalColor = DefaultNormalColor;
    Platform::Color _selectedColor = DefaultSelectedColor;
    bool _isSelected = false;
};

/// A selectable button with a text.
class EditorTextButton : public Platform::Cloneable<EditorTextButton, EditorSelectableButton> {
public:
    void SetText(std::string text) { SetLabel(std::move(text)); }
};

/// One clickable grid cell: faint until the pointer rests on it.
class EditorCellButton : public Platform::Cloneable<EditorCellButton, EditorButton> {
public:
    static constexpr float RestingAlpha = 0.15f;
    static constexpr float HoveredAlpha = 0.5f;

    EditorCellButton();
    EditorCellButton(const EditorCellButton& other);

    Tavix::Signals::Signal<> PointerEnter;
    Tavix::Signals::Signal<> PointerExit;

    /// The alpha goes to HoveredAlpha, then PointerEnter.
    void Enter();
    /// PointerExit, then the alpha goes back to RestingAlpha.
    void Exit();
    bool IsHovered() const { return _isHovered; }

    /// The press, release and pointer signals lose their listeners (before the button goes back
    /// to its pool).
    void ClearListeners();

private:
    bool _isHovered = false;
};

/// The length along z of a segment of the level; the level view finds its segments by it.
class EditorSegmentTransform : public Platform::Cloneable<EditorSegmentTransform> {
public:
    float Size = 0.0f;

    /// Template field: "Size"?.
    static void LoadFields(EditorSegmentTransform& segment, Platform::FieldReader& fields);
};

} // namespace LevelEditor::Components

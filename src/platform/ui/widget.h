#pragma once
// The base of everything a canvas node carries: graphics (image, text, raw image), canvas
// groups, interactive elements (button, toggle, slider, pointer receiver, paged scroll view),
// layout groups and masks. A widget lives as long as its node.

#include "platform/ui/pointer_event.h"
#include "platform/ui/ref.h"

namespace Platform::Ui {

class Node;

class Widget : public Tracked {
public:
    ~Widget() override = default;

    /// The node it is attached to.
    Node& node() const { return *_node; }

    // Pointer events (see event_system.h for how they are routed).

    /// The kinds of pointer events this widget takes.
    virtual PointerEvents handledPointerEvents() const { return PointerEvents::None; }
    /// Whether it may react now: its node is active in the hierarchy and every canvas group
    /// on the node and above it is interactable. A press that reaches a widget that is not
    /// interactable is swallowed.
    virtual bool IsInteractable() const;
    /// False for widgets that follow a drag from the first movement (a slider).
    virtual bool usesDragThreshold() const { return true; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(int /*pointerId*/) {}
    virtual void OnPointerExit(int /*pointerId*/) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    // Frame calls made by the canvas.

    /// Animations in unscaled time (Canvas::Update), only while the node is active.
    virtual void Update(float /*unscaledDeltaTime*/) {}
    /// Layout groups place their node's children here (Canvas::PrepareFrame), top-down,
    /// when the node's layout is dirty or its size changed.
    virtual bool arrangesChildren() const { return false; }
    virtual void ArrangeChildren() {}
    /// Layout groups that size their own node to its content: a change of the content reaches
    /// the layouts above them.
    virtual bool sizesNodeToContent() const { return false; }
    /// Masks: the node's children are drawn and hit only inside the node's rectangle.
    virtual bool clipsChildren() const { return false; }

protected:
    Widget() = default;
    /// Asks for the node's layout to be rebuilt before the next draw.
    void MarkLayoutDirty();

private:
    friend class Node;
    Node* _node = nullptr;
};

} // namespace Platform::Ui

#pragma once
// A rectangle of a canvas: the retained tree the UI is made of.
//
// Rectangle rules (as UI designers know them from rect transforms), y up, in canvas units:
// - The anchors (anchorMin, anchorMax: 0..1 of the parent's rectangle on each axis) span an
//   anchor area in the parent; the node's size is that area's size plus sizeDelta.
// - The pivot (0..1 of the node's own rectangle) is the point that sits at anchoredPosition,
//   measured from the point of the anchor area at the pivot's fraction; rotation (degrees,
//   counter-clockwise about the screen axis) and scale apply about the pivot.
// - The root of a canvas stretches over the whole canvas (see canvas.h for its size).
// Rectangles and screen matrices are cached and recomputed only after something that
// affects them changed (the node's fields, a parent's, the screen size).
//
// Drawing order is the tree order: a node is drawn after its parent and after its earlier
// siblings, so the last child is on top. Main thread only.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/ui/affine2d.h"
#include "platform/ui/rect.h"
#include "platform/ui/ref.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

class Canvas;
class CanvasGroup;
class Graphic;
class Selectable;

class Node final : public Tracked {
public:
    static constexpr Vector2 DefaultSize{100.0f, 100.0f};

    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name);
    /// The names from the canvas root down to this node, joined by '/' (for messages).
    std::string path() const;

    // Hierarchy.

    Node* parent() const { return _parent; }
    /// The canvas whose tree holds this node, or null.
    Canvas* canvas() const;
    std::size_t childCount() const { return _children.size(); }
    /// Throws std::out_of_range for an index outside [0, childCount).
    Node& GetChild(std::size_t index) const {
        if (index >= _children.size()) ThrowNoChild(index);
        return *_children[index];
    }
    /// Appends `child` as the last (top-most) child. Throws std::logic_error for a node that
    /// already has a parent, is a canvas root or would become its own ancestor.
    Node& AddChild(std::unique_ptr<Node> child);
    Node& CreateChild(std::string name);
    /// Takes `child` out of the tree and hands it to the caller. Not from inside the child's
    /// own event handlers: use Destroy there.
    std::unique_ptr<Node> DetachChild(Node& child);
    /// Destroys the node and its subtree at the canvas's next PrepareFrame; meanwhile it
    /// counts as inactive. Safe inside the node's own event handlers. A node outside any
    /// canvas is detached and destroyed at once. Throws std::logic_error for a node without a
    /// parent (its owner destroys it; a canvas root goes with its canvas).
    void Destroy();
    bool isDestroyPending() const { return _destroyPending; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at `path` ("Popup/Buttons/Claim": child names joined by '/'), or null.
    Node* Find(std::string_view path) const;

    // Activation.

    bool activeSelf() const { return _active; }
    void SetActive(bool active);
    /// Active itself and all its ancestors, and not waiting to be destroyed.
    bool activeInHierarchy() const;

    // Rectangle.

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 localScale() const { return _localScale; }
    float localRotation() const { return _localRotation; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetLocalScale(Vector2 value);
    void SetLocalRotation(float degrees);

    /// The node's rectangle in its own space: the pivot is at the origin.
    const Rect& rect() const;
    /// Maps the node's own space to screen pixels (from the bottom left).
    const Affine2D& localToScreen() const;
    /// The pivot on the screen.
    Vector2 screenPosition() const { return localToScreen().TransformPoint(Vector2::zero()); }
    /// A screen point in the node's own space; none when the node is squashed to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// The axis-aligned screen rectangle around the (possibly rotated) node.
    Rect screenBounds() const;

    // Widgets.

    /// Attaches a new widget. A node carries at most one graphic, one canvas group and one
    /// selectable (button, toggle or slider); a second throws std::logic_error.
    template <class T, class... Args>
    T& AddWidget(Args&&... args) {
        static_assert(std::is_base_of_v<Widget, T>, "nodes carry widgets");
        auto widget = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *widget;
        AttachWidget(std::move(widget));
        return result;
    }
    template <class T>
    T* GetWidget() const {
        for (const auto& widget : _widgets)
            if (auto* typed = dynamic_cast<T*>(widget.get())) return typed;
        return nullptr;
    }
    /// The nearest widget of type T on this node or above it.
    template <class T>
    T* GetWidgetInParent() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->GetWidget<T>()) return found;
        return nullptr;
    }
    std::span<const std::unique_ptr<Widget>> widgets() const { return _widgets; }
    Graphic* graphic() const { return _graphic; }
    CanvasGroup* canvasGroup() const { return _canvasGroup; }
    Selectable* selectable() const { return _selectable; }
    bool arrangesChildren() const { return _arranges; }
    bool clipsChildren() const { return _clips; }

    // Layout (Canvas::PrepareFrame rebuilds what is dirty).

    void MarkLayoutDirty() { _layoutDirty = true; }
    /// The node's content changed size (a new text): its own layout, its parent's, and further
    /// up as long as the nodes size themselves to their content, rebuild before the next draw.
    void ContentChanged();
    /// A layout group on it sizes the node to its content.
    bool sizesToContent() const;
    /// True when a layout group on the node must place the children again.
    bool NeedsArrange() const;
    /// Runs the node's layout groups now.
    void Arrange();

private:
    friend class Canvas;

    [[noreturn]] void ThrowNoChild(std::size_t index) const;
    void AttachWidget(std::unique_ptr<Widget> widget);
    void InvalidateTransform() const;
    void Recalculate() const;
    void ChildrenChanged();
    void SetCanvasRoot(Canvas* canvas);

    std::string _name;
    Node* _parent = nullptr;
    Canvas* _canvasOfRoot = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Widget>> _widgets;
    Graphic* _graphic = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Selectable* _selectable = nullptr;
    bool _arranges = false;
    bool _clips = false;
    bool _active = true;
    bool _destroyPending = false;
    bool _layoutDirty = true;
    Vector2 _arrangedSize;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta = DefaultSize;
    Vector2 _localScale = Vector2::one();
    float _localRotation = 0.0f;

    // Invariant: a node whose cache is dirty has only dirty descendants.
    mutable bool _transformDirty = true;
    mutable Rect _rect;
    mutable Affine2D _localToScreen;
};

} // namespace Platform::Ui

/*
 * Keeps the tree of UI nodes, where each node owns its children and widgets, and works out where
 * they sit on the screen. Setters store a field and mark the cached rectangle and matrix stale
 * down the subtree; the next read recomputes them, ancestors first. Structural and content changes
 * set layout flags instead, which stay until Arrange runs the node's layout groups. The canvas
 * pointer is held at the root, so a node reaches its canvas by climbing. Inside a canvas, Destroy
 * hands the node over for later deletion instead of freeing it on the spot.
 */
#include "platform/ui/node.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace Platform::Ui {

namespace {

[[noreturn]] void ThrowSecond(const Node& node, std::string_view what) {
    throw std::logic_error("UI node '" + node.path() + "' already has " + std::string(what) +
                           "; a node carries only one");
}

} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

// Members go in reverse order of declaration, so the node's widgets are destroyed before its child
// subtrees.
Node::~Node() = default;

void Node::SetName(std::string name) { _name = std::move(name); }

std::string Node::path() const {
    if (!_parent) return _name;
    return _parent->path() + "/" + _name;
}

// Climbs to the root on each call, so moving a subtree needs no update of its nodes; the cost
// grows with depth.
Canvas* Node::canvas() const {
    const Node* node = this;
    while (node->_parent) node = node->_parent;
    return node->_canvasOfRoot;
}

void Node::ThrowNoChild(std::size_t index) const {
    throw std::out_of_range("UI node '" + path() + "' has no child " + std::to_string(index) + " (it has " +
                                std::to_string(_children.size()) + ")");
}

// All checks run before anything changes, so a throw leaves this tree as it was; the rejected
// child, already owned by the parameter, dies with it.
Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) throw std::invalid_argument("UI node '" + path() + "': AddChild needs a node");
    if (child->_parent) throw std::logic_error("UI node '" + child->path() + "' already has a parent; detach it first");
    if (child->_canvasOfRoot) throw std::logic_error("UI node '" + child->_name + "' is the root of a canvas");
    // Starts at this node itself, so adding a node to itself is refused too. A cycle would make
    // the upward walks endless.
    for (const Node* node = this; node; node = node->_parent)
        if (node == child.get())
            throw std::logic_error("UI node '" + child->_name + "' cannot become a child of its own descendant");
    child->_parent = this;
    // The cached matrix was computed without this parent. Marking it stale also keeps the rule
    // that a dirty node has only dirty descendants.
    child->InvalidateTransform();
    _children.push_back(std::move(child));
    ChildrenChanged();
    if (Canvas* owner = canvas()) owner->TextsChanged(); // the new subtree's texts
    return *_children.back();
}

Node& Node::CreateChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end())
        throw std::logic_error("UI node '" + child.path() + "' is not a child of '" + path() + "'");
    // Ownership leaves the slot before the erase; erasing first would delete the child.
    std::unique_ptr<Node> detached = std::move(*it);
    _children.erase(it);
    detached->_parent = nullptr;
    detached->InvalidateTransform();
    ChildrenChanged();
    return detached;
}

void Node::Destroy() {
    if (!_parent)
        throw std::logic_error("UI node '" + _name + "' has no parent: its owner destroys it (a canvas root goes "
                               "with its canvas)");
    if (Canvas* owner = canvas()) {
        // A repeated call must not schedule the same node twice.
        if (_destroyPending) return;
        _destroyPending = true;
        _parent->ChildrenChanged();
        owner->ScheduleDestroy(*this);
        return;
    }
    // The node is deleted by the end of this statement, so nothing after it may touch a member.
    _parent->DetachChild(*this); // the returned owner goes out of scope here
}

int Node::siblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

// Out-of-range indexes are clamped: -1 means first, a too large one last. Without a parent the
// call does nothing.
void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    int last = static_cast<int>(siblings.size()) - 1;
    int target = std::clamp(index, 0, last);
    int current = siblingIndex();
    if (target == current) return;
    auto from = siblings.begin() + current;
    auto to = siblings.begin() + target;
    // Rotating shifts the siblings in between by one and keeps their order. With A B C D, moving A
    // to 2 gives B C A D; moving D to 1 gives A D B C.
    if (target < current) std::rotate(to, from, from + 1);
    else std::rotate(from, from + 1, to + 1);
    _parent->ChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

// Takes one name per turn. Empty names are skipped, so "/A//B" finds the same node as "A/B", and
// an empty path returns this node. Among siblings of equal name the first wins, with no going back
// to try another.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        auto it = std::find_if(node->_children.begin(), node->_children.end(),
                               [&](const auto& child) { return child->_name == name; });
        if (it == node->_children.end()) return nullptr;
        node = it->get();
    }
    return const_cast<Node*>(node);
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    if (_parent) _parent->ChildrenChanged();
}

bool Node::activeInHierarchy() const {
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_active || node->_destroyPending) return false;
    return true;
}

void Node::SetAnchorMin(Vector2 value) {
    _anchorMin = value;
    InvalidateTransform();
}

void Node::SetAnchorMax(Vector2 value) {
    _anchorMax = value;
    InvalidateTransform();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    InvalidateTransform();
}

void Node::SetPivot(Vector2 value) {
    _pivot = value;
    InvalidateTransform();
}

void Node::SetAnchoredPosition(Vector2 value) {
    // An equal value leaves the caches of the whole subtree valid.
    if (_anchoredPosition == value) return;
    _anchoredPosition = value;
    InvalidateTransform();
}

void Node::SetSizeDelta(Vector2 value) {
    if (_sizeDelta == value) return;
    _sizeDelta = value;
    InvalidateTransform();
}

void Node::SetLocalScale(Vector2 value) {
    _localScale = value;
    InvalidateTransform();
}

void Node::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    InvalidateTransform();
}

void Node::InvalidateTransform() const {
    // A dirty node has only dirty descendants, so the walk can stop here; several setters in a row
    // cost one walk.
    if (_transformDirty) return;
    _transformDirty = true;
    for (const auto& child : _children) child->InvalidateTransform();
}

// Reading the parent's rectangle first recomputes stale ancestors, so a node never becomes clean
// below a dirty one. Example on one axis: a parent 200 wide with its pivot at 0.5 spans -100 to
// 100. Anchors 0 and 1 with sizeDelta -20 give a size of 180; with pivot 0.5 and anchoredPosition
// 0 the pivot lands at 0 and the rectangle starts at -90.
void Node::Recalculate() const {
    Rect parentRect;
    Affine2D parentToScreen;
    if (_parent) {
        parentRect = _parent->rect();
        parentToScreen = _parent->localToScreen();
    } else if (_canvasOfRoot) {
        // A canvas root has no parent rectangle: its anchors refer to the canvas, starting at the
        // origin, and the scale factor turns canvas units into pixels.
        parentRect = {Vector2::zero(), _canvasOfRoot->size()};
        float scale = _canvasOfRoot->scaleFactor();
        parentToScreen = Affine2D::TranslateRotateScale(Vector2::zero(), 0.0f, {scale, scale});
    }
    Vector2 anchorLow = parentRect.PointAt(_anchorMin);
    Vector2 anchorHigh = parentRect.PointAt(_anchorMax);
    Vector2 anchorSpan = anchorHigh - anchorLow;
    Vector2 size = anchorSpan + _sizeDelta;
    Vector2 pivotInParent = anchorLow + Vector2::Scale(anchorSpan, _pivot) + _anchoredPosition;
    _rect = {-Vector2::Scale(_pivot, size), size};
    _localToScreen = parentToScreen * Affine2D::TranslateRotateScale(pivotInParent, _localRotation, _localScale);
    _transformDirty = false;
}

const Rect& Node::rect() const {
    if (_transformDirty) Recalculate();
    return _rect;
}

const Affine2D& Node::localToScreen() const {
    if (_transformDirty) Recalculate();
    return _localToScreen;
}

std::optional<Vector2> Node::ScreenToLocal(Vector2 screenPoint) const {
    // A scale of 0 on an axis leaves the matrix without an inverse.
    std::optional<Affine2D> inverse = localToScreen().Inverse();
    if (!inverse) return std::nullopt;
    return inverse->TransformPoint(screenPoint);
}

// Tests in the node's own space, so rotated nodes are hit by their true shape, not their screen
// bounds.
bool Node::ContainsScreenPoint(Vector2 screenPoint) const {
    std::optional<Vector2> local = ScreenToLocal(screenPoint);
    return local && rect().Contains(*local);
}

Rect Node::screenBounds() const {
    const Rect& local = rect();
    const Affine2D& toScreen = localToScreen();
    const std::array<Vector2, 4> corners = {local.min, Vector2{local.max().x, local.min.y}, local.max(),
                                            Vector2{local.min.x, local.max().y}};
    // Seeding with a real corner keeps the origin out of the bounds when the node lies away from
    // it.
    Vector2 low = toScreen.TransformPoint(corners[0]);
    Vector2 high = low;
    for (Vector2 corner : corners) {
        Vector2 p = toScreen.TransformPoint(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect::FromMinMax(low, high);
}

// The typed pointers are shortcuts into widgets that the list owns. A second widget of a kind
// throws before it is stored.
void Node::AttachWidget(std::unique_ptr<Widget> widget) {
    if (auto* graphic = dynamic_cast<Graphic*>(widget.get())) {
        if (_graphic) ThrowSecond(*this, "a graphic");
        _graphic = graphic;
    }
    if (auto* group = dynamic_cast<CanvasGroup*>(widget.get())) {
        if (_canvasGroup) ThrowSecond(*this, "a canvas group");
        _canvasGroup = group;
    }
    if (auto* selectable = dynamic_cast<Selectable*>(widget.get())) {
        if (_selectable) ThrowSecond(*this, "a selectable (button, toggle or slider)");
        _selectable = selectable;
    }
    _arranges = _arranges || widget->arrangesChildren();
    _clips = _clips || widget->clipsChildren();
    widget->_node = this;
    _widgets.push_back(std::move(widget));
    _layoutDirty = true;
    // True only when the widget just added is the graphic.
    if (_graphic == _widgets.back().get())
        if (Canvas* owner = canvas()) owner->TextsChanged();
}

// The parent is marked too: a layout group may arrange its grandchildren (the pages inside a
// scroll view's content).
void Node::ChildrenChanged() {
    _layoutDirty = true;
    if (_parent) _parent->_layoutDirty = true;
}

// Example: a text sits in a row that sizes to its content, inside a fixed panel. Text, row and
// panel are marked, and the walk ends at the panel.
void Node::ContentChanged() {
    _layoutDirty = true;
    for (Node* node = _parent; node; node = node->_parent) {
        node->_layoutDirty = true;
        if (!node->sizesToContent()) break; // its size stays, so nothing above it moves
    }
}

bool Node::sizesToContent() const {
    return std::any_of(_widgets.begin(), _widgets.end(), [](const auto& widget) { return widget->sizesNodeToContent(); });
}

// Comparing sizes catches a resize that came through the anchors or a parent, which sets no layout
// flag.
bool Node::NeedsArrange() const { return _arranges && (_layoutDirty || rect().size != _arrangedSize); }

void Node::Arrange() {
    for (const auto& widget : _widgets)
        if (widget->arrangesChildren()) widget->ArrangeChildren();
    _layoutDirty = false;
    // Taken after the groups ran, since they may resize this node; the size from before would ask
    // for another pass.
    _arrangedSize = rect().size;
}

void Node::SetCanvasRoot(Canvas* canvas) {
    _canvasOfRoot = canvas;
    // The root's rectangle and scale come from the canvas, so the whole tree is stale.
    InvalidateTransform();
}

} // namespace Platform::Ui

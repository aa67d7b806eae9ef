/*
 * Measures a node's active children and places them one after another along an axis. PreferredSize
 * and ContentSize call each other for nested fitting layouts, so sizes are gathered from the
 * leaves up before ArrangeChildren sets any child's rectangle. Along and Across pick x or y, which
 * lets the same arithmetic serve rows and columns.
 */
#include "platform/ui/box_layout.h"

#include <algorithm>

#include "platform/ui/node.h"
#include "platform/ui/text.h"

namespace Platform::Ui {

namespace {

constexpr Vector2 UpperLeftAnchor{0.0f, 1.0f};

bool IsPlaced(const Node& child) { return child.activeSelf() && !child.isDestroyPending(); }

float& Along(Vector2& v, LayoutAxis axis) { return axis == LayoutAxis::Horizontal ? v.x : v.y; }
float& Across(Vector2& v, LayoutAxis axis) { return axis == LayoutAxis::Horizontal ? v.y : v.x; }

} // namespace

void BoxLayout::SetAxis(LayoutAxis axis) {
    _axis = axis;
    node().ContentChanged();
}

void BoxLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    node().ContentChanged();
}

void BoxLayout::SetPadding(const Padding& padding) {
    _padding = padding;
    node().ContentChanged();
}

void BoxLayout::SetChildAlignment(Alignment alignment) {
    _childAlignment = alignment;
    // Alignment moves the children but cannot alter ContentSize, unlike the values behind the
    // other setters.
    MarkLayoutDirty();
}

void BoxLayout::SetFitContent(bool fit) {
    _fitContent = fit;
    node().ContentChanged();
}

Vector2 BoxLayout::PreferredSize(const Node& node) {
    if (const auto* box = node.GetWidget<BoxLayout>(); box && box->fitContent()) return box->ContentSize();
    if (const auto* text = dynamic_cast<const Text*>(node.graphic())) return text->PreferredSize();
    return node.rect().size;
}

Vector2 BoxLayout::ContentSize() const {
    Vector2 content;
    int placed = 0;
    const Node& self = node();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        const Node& child = self.GetChild(i);
        if (!IsPlaced(child)) continue;
        Vector2 size = PreferredSize(child);
        Along(content, _axis) += Along(size, _axis);
        Across(content, _axis) = std::max(Across(content, _axis), Across(size, _axis));
        ++placed;
    }
    // Gaps lie between children: three placed children with spacing 10 add 20, and an empty row
    // adds 0 instead of -10.
    Along(content, _axis) += _spacing * static_cast<float>(std::max(0, placed - 1));
    return content + Vector2{_padding.left + _padding.right, _padding.top + _padding.bottom};
}

void BoxLayout::ArrangeChildren() {
    Node& self = node();
    const Vector2 content = ContentSize();
    // Adding the difference also works with stretched anchors, where sizeDelta is not the size
    // itself.
    if (_fitContent) self.SetSizeDelta(self.sizeDelta() + (content - self.rect().size));

    Vector2 inner = self.rect().size - Vector2{_padding.left + _padding.right, _padding.top + _padding.bottom};
    const Vector2 used = content - Vector2{_padding.left + _padding.right, _padding.top + _padding.bottom};
    // Fractions of the free space before the row (x from the left, y from the top).
    Vector2 free = FreeSpaceFractions(_childAlignment);
    Vector2 cursor{_padding.left, _padding.top};
    Vector2 freeSpace = inner - used;
    // A padded width of 280 and a row of 220 leave 60 free, so a centred row starts 30 after the
    // left padding. A row that is too long gives a negative value and, centred, sticks out equally
    // at both ends.
    Along(cursor, _axis) += Along(freeSpace, _axis) * Along(free, _axis);

    for (std::size_t i = 0; i < self.childCount(); ++i) {
        Node& child = self.GetChild(i);
        if (!IsPlaced(child)) continue;
        Vector2 size = PreferredSize(child);
        Vector2 at = cursor;
        Across(at, _axis) += (Across(inner, _axis) - Across(size, _axis)) * Across(free, _axis);
        child.SetAnchors(UpperLeftAnchor, UpperLeftAnchor);
        child.SetSizeDelta(size);
        // The cursor runs down from the top while anchored y runs up, hence the minus. A 100 x 40
        // child with a centred pivot and its corner at (10, 20) gets (60, -40).
        child.SetAnchoredPosition({at.x + child.pivot().x * size.x, -(at.y + (1.0f - child.pivot().y) * size.y)});
        Along(cursor, _axis) += Along(size, _axis) + _spacing;
    }
}

} // namespace Platform::Ui

#pragma once
// Places the node's active children in a row (or a column), in child order, each at its
// preferred size: a text its unwrapped size, a node with a fitting box layout the size of its
// content, any other node its current size. The row is aligned in the padded rectangle, and
// each child across it. With fitContent the node itself takes the row's size plus the
// padding, so a label's background grows with its text. Rebuilt when the fields, the children
// or their texts change (Canvas::PrepareFrame), or at once with Canvas::ForceRebuildLayout.

#include "platform/math/vector2.h"
#include "platform/ui/alignment.h"
#include "platform/ui/layout_types.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

class BoxLayout final : public Widget {
public:
    LayoutAxis axis() const { return _axis; }
    void SetAxis(LayoutAxis axis);
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    const Padding& padding() const { return _padding; }
    void SetPadding(const Padding& padding);
    Alignment childAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);
    bool fitContent() const { return _fitContent; }
    void SetFitContent(bool fit);

    /// The size of the children in a row (or column) with the spacing and padding.
    Vector2 ContentSize() const;
    /// What a box layout gives `node`: see above.
    static Vector2 PreferredSize(const Node& node);

    bool arrangesChildren() const override { return true; }
    bool sizesNodeToContent() const override { return _fitContent; }
    void ArrangeChildren() override;

private:
    LayoutAxis _axis = LayoutAxis::Horizontal;
    float _spacing = 0.0f;
    Padding _padding;
    Alignment _childAlignment = Alignment::MiddleCenter;
    bool _fitContent = false;
};

} // namespace Platform::Ui

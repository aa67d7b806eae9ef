/*
 * Both calls dereference the node, so the widget must be attached first; the interactable check
 * climbs through the parents and stops at the first group that refuses.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/node.h"

namespace Platform::Ui {

bool Widget::IsInteractable() const {
    if (!_node->activeInHierarchy()) return false;
    for (const Node* node = _node; node; node = node->parent())
        if (const CanvasGroup* group = node->canvasGroup(); group && !group->interactable()) return false;
    return true;
}

void Widget::MarkLayoutDirty() { _node->MarkLayoutDirty(); }

} // namespace Platform::Ui

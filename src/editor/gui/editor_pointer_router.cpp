/*
 * Hit-tests the pointer against the button areas and turns changes between frames into enter,
 * exit, press, release and click calls. Route settles the hover first, because a press reuses the
 * hovered cell. The hovered and pressed buttons persist between calls, so a release can reach its
 * button wherever the pointer has moved.
 */
#include "editor/gui/editor_pointer_router.h"

namespace LevelEditor::Gui {

namespace {

// Right and bottom edges are excluded: with x 0 and width 100, 99.5 is inside and 100 is not.
bool Inside(const Platform::ViewportRect& area, Platform::Vector2 point) {
    return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y && point.y < area.y + area.height;
}

} // namespace

Components::EditorButtonBase* EditorPointerRouter::Find(const ButtonArea& area, Platform::Vector2 point) const {
    if (!Inside(area.area, point)) return nullptr;
    // Where buttons overlap, the first interactable one in list order wins.
    for (Components::EditorButtonBase* button : area.buttons)
        if (button->IsInteractable() && button->Rect() && button->Rect()->Contains(point)) return button;
    return nullptr;
}

void EditorPointerRouter::Route(const Platform::Input& input, bool blocked, const Targets& targets) {
    const Platform::Vector2 point = input.mousePosition();
    Components::EditorCellButton* hovered = nullptr;
    if (!blocked)
        for (const ButtonArea& area : targets.cells)
            if (auto* found = dynamic_cast<Components::EditorCellButton*>(Find(area, point))) {
                hovered = found;
                break;
            }
    if (hovered != _hovered.get()) {
        if (Components::EditorCellButton* left = _hovered.get()) left->Exit();
        _hovered = hovered;
        if (hovered) hovered->Enter();
    }

    if (!blocked && input.GetMouseButtonDown(Platform::MouseButton::Left)) {
        if (hovered) {
            _pressed = static_cast<Components::EditorButtonBase*>(hovered);
            hovered->PointerDown();
        } else if (Components::EditorButtonBase* button = Find(targets.buttons, point)) {
            _pressed = button;
            button->PointerDown();
        } else if (targets.topView && Inside(targets.topArea, point)) {
            targets.topView->Press();
        } else if (targets.navigatorView && Inside(targets.navigatorArea, point)) {
            targets.navigatorView->Press();
        }
    }
    // Read after the press step, so a press and release in one frame both register. `blocked` is
    // not checked: a press begun earlier still gets its PointerUp.
    Components::EditorButtonBase* pressed = _pressed.get();
    if (pressed && input.GetMouseButtonUp(Platform::MouseButton::Left)) {
        _pressed.Reset();
        pressed->PointerUp();
        auto* button = dynamic_cast<Components::EditorButton*>(pressed);
        const bool isCell = dynamic_cast<Components::EditorCellButton*>(pressed) != nullptr;
        // Cells get no Click, nor does a button released outside its rectangle.
        if (button && !isCell && pressed->Rect() && pressed->Rect()->Contains(point)) button->Click();
    }
}

// No PointerUp is sent either; the next Route enters the cell under the pointer afresh.
void EditorPointerRouter::Forget() {
    _hovered.Reset();
    _pressed.Reset();
}

} // namespace LevelEditor::Gui

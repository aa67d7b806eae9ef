#pragma once
// Routes pointers (fingers, and the mouse where it is not a finger) to the widgets of the
// canvases it knows.
//
// Routing rules:
// - A pointer hits the top-most graphic under it that is a raycast target, in an active node
//   whose canvas groups all block raycasts, inside every mask above it (canvases with a
//   higher sort order first, see Canvas::Raycast).
// - Each kind of event (press, drag, hover; see pointer_event.h) goes to the nearest widget
//   taking that kind, on the hit node or above it. If that widget is not interactable (its
//   own flag or a canvas group above it), the event is swallowed: nothing else receives it.
// - Press: down on the press widget; up on the same widget when the pointer is released or
//   cancelled; click after the up when it is released over that same widget, which is still
//   interactable, and no drag took the press over.
// - Drag: the drag widget found at the press begins dragging once the pointer moved
//   DragThresholdPixels from where it went down (at once for widgets without a threshold);
//   when that widget is not the press widget, the press widget gets its up without a click.
// - Hover: the mouse's hover widget follows it; a finger hovers only while it is down.
// The host reads ImGui's io.WantCaptureMouse: while the tool windows want the pointer, no new
// press or hover reaches the canvases (presses already under way go on). Main thread only.

#include <array>
#include <vector>

#include "platform/input/input.h"
#include "platform/math/vector2.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ref.h"

namespace Platform::Ui {

class Canvas;
class Node;
class Widget;

class EventSystem {
public:
    static constexpr float DragThresholdPixels = 10.0f;
    /// The pointer id of the mouse when it is not a finger (fingers use their finger ids).
    static constexpr int MousePointerId = -1;
    /// Pointers followed at once; further ones are ignored until one is released.
    static constexpr std::size_t MaxPointers = 16;

    /// The canvas must stay alive while it is added (a destroyed one is skipped).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    /// Feeds the frame's pointers: every touch by its finger id, and the mouse's left button
    /// as MousePointerId unless the mouse acts as a finger. `toolsWantPointer` is ImGui's
    /// io.WantCaptureMouse.
    void Process(const Input& input, bool toolsWantPointer);

    // Single pointer events, screen pixels from the bottom left (Process makes these).
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    /// Ends a press without a click (a cancelled touch, a lost window focus).
    void PointerCancel(int pointerId);

    /// The node of the top-most graphic pointers can hit at the point, over all canvases.
    Node* Raycast(Vector2 screenPoint) const;
    /// The widget that received the pointer's press and has not had its up yet.
    Widget* PressTarget(int pointerId) const;

private:
    struct PointerState {
        bool inUse = false;
        int id = 0;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vector2 position;
        Vector2 pressPosition;
        Ref<Widget> press;
        Ref<Widget> drag;
        Ref<Widget> hover;
    };

    PointerState* Find(int pointerId);
    const PointerState* Find(int pointerId) const;
    PointerState* Acquire(int pointerId);
    void UpdateHover(PointerState& state, const Node* hit);
    void Release(PointerState& state, const Node* hit);
    static PointerEventData DataOf(const PointerState& state, Vector2 delta);

    std::vector<Ref<Canvas>> _canvases;
    std::array<PointerState, MaxPointers> _pointers{};
};

} // namespace Platform::Ui

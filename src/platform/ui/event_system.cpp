/*
 * Turns touches and the mouse into press, click, drag and hover calls on widgets. Each pointer has
 * a slot that remembers where it went down and which widgets took the press and the drag, so later
 * events go to those widgets even after the pointer has left them. Process feeds the Pointer
 * methods; each raycasts the canvases, and FindHandler climbs from the hit node to a widget that
 * handles the event. Targets are held as Refs and read again before use, since a callback may
 * destroy them.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/node.h"
#include "platform/ui/widget.h"

namespace Platform::Ui {

namespace {

// The search stops at the nearest widget that handles the kind, interactable or not. Paired with
// IfInteractable, a disabled button therefore absorbs the press instead of passing it to a handler
// above it.
Widget* FindHandler(const Node* hit, PointerEvents kind) {
    for (const Node* node = hit; node; node = node->parent())
        for (const auto& widget : node->widgets())
            if (Has(widget->handledPointerEvents(), kind)) return widget.get();
    return nullptr;
}

Widget* IfInteractable(Widget* widget) { return widget && widget->IsInteractable() ? widget : nullptr; }

} // namespace

void EventSystem::AddCanvas(Canvas& canvas) {
    // Canvases that have been destroyed are dropped here and in RemoveCanvas; elsewhere their null
    // Refs are skipped.
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(_canvases.begin(), _canvases.end(), Ref<Canvas>(&canvas)) == _canvases.end())
        _canvases.emplace_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

Node* EventSystem::Raycast(Vector2 screenPoint) const {
    Node* best = nullptr;
    int bestOrder = 0;
    for (const Ref<Canvas>& ref : _canvases) {
        const Canvas* canvas = ref.get();
        // Equal orders are still tested, so with orders 0, 5, 5 the last canvas wins if it is hit,
        // and otherwise the one before it.
        if (!canvas || (best && canvas->sortOrder() < bestOrder)) continue;
        if (Node* hit = canvas->Raycast(screenPoint)) { // a later canvas of the same order is on top
            best = hit;
            bestOrder = canvas->sortOrder();
        }
    }
    return best;
}

void EventSystem::Process(const Input& input, bool toolsWantPointer) {
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        switch (touch.phase) {
        case TouchPhase::Began:
            // Tools block only new presses. A finger already down keeps its moves and its release,
            // so a drag can finish over a tool window.
            if (!toolsWantPointer) PointerDown(touch.fingerId, touch.position);
            break;
        case TouchPhase::Moved: PointerMove(touch.fingerId, touch.position); break;
        case TouchPhase::Ended: PointerUp(touch.fingerId, touch.position); break;
        case TouchPhase::Canceled: PointerCancel(touch.fingerId); break;
        case TouchPhase::Stationary: break;
        }
    }
    // The mouse has already come through as a touch in this mode; going on would deliver each
    // press twice.
    if (input.mouseActsAsTouch()) return;

    const Vector2 mouse = input.mousePosition();
    PointerState* state = Find(MousePointerId);
    const bool pressed = state && state->pressed;
    // While tools own the mouse nothing stays highlighted, but a press that began on the canvas
    // carries on.
    if (toolsWantPointer && !pressed) {
        if (state) UpdateHover(*state, nullptr);
    } else if (!state || state->position != mouse) {
        PointerMove(MousePointerId, mouse);
    }
    if (input.GetMouseButtonDown(MouseButton::Left) && !toolsWantPointer) PointerDown(MousePointerId, mouse);
    if (input.GetMouseButtonUp(MouseButton::Left)) PointerUp(MousePointerId, mouse);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerState* state = Find(pointerId);
    // Cancelling frees a finger's slot, which is why the state is acquired again below.
    if (state && state->pressed) PointerCancel(pointerId); // a second down without an up
    state = Acquire(pointerId);
    if (!state) return;
    state->position = position;
    state->pressPosition = position;
    const Node* hit = Raycast(position);
    UpdateHover(*state, hit);
    Widget* press = IfInteractable(FindHandler(hit, PointerEvents::Press));
    state->press = press;
    // Press and drag are looked up separately: a button inside a scrolling area can take the press
    // while the area takes the drag.
    state->drag = IfInteractable(FindHandler(hit, PointerEvents::Drag));
    // Set even when no widget took the press, so that the moves and the release of this pointer
    // are still tracked.
    state->pressed = true;
    state->dragging = false;
    state->eligibleForClick = true;
    if (press) press->OnPointerDown(DataOf(*state, Vector2::zero()));
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerState* state = Find(pointerId);
    if (!state) {
        // A finger whose press was withheld from the canvas has no slot, so its moves end here.
        if (pointerId != MousePointerId) return; // fingers exist only while they are down
        state = Acquire(pointerId);
        if (!state) return;
        // Starting from the current position makes the first delta zero instead of a jump from the
        // origin.
        state->position = position;
    }
    const Vector2 delta = position - state->position;
    state->position = position;
    UpdateHover(*state, Raycast(position));
    if (!state->pressed) return;

    const PointerEventData data = DataOf(*state, delta);
    Widget* drag = state->drag.get();
    // The distance is measured from the press position, not the last one, so slow movement adds up
    // to a drag. Widgets that opt out of the threshold start dragging on the first move.
    if (drag && !state->dragging &&
        (!drag->usesDragThreshold() ||
         Vector2::Distance(position, state->pressPosition) >= DragThresholdPixels)) {
        state->dragging = true;
        drag->OnBeginDrag(data);
        // When one widget handles both press and drag it keeps the press, and can still be clicked
        // after dragging.
        if (Widget* press = state->press.get(); press && press != drag) {
            press->OnPointerUp(data); // the drag takes the press over: no click
            state->press = nullptr;
            state->eligibleForClick = false;
        }
    }
    if (state->dragging)
        if (Widget* dragged = state->drag.get()) dragged->OnDrag(data);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerState* state = Find(pointerId);
    if (!state || !state->pressed) return;
    // Delivers the last stretch of movement first, so a drag ends where the pointer was lifted. It
    // can also start a drag here and so rule out the click.
    if (position != state->position) PointerMove(pointerId, position);
    const Node* hit = Raycast(position);
    const PointerEventData data = DataOf(*state, Vector2::zero());
    if (Widget* press = state->press.get()) {
        press->OnPointerUp(data);
        // Compares handlers and not hit nodes: pressing a button's icon and releasing on its label
        // still clicks. The interactable check is repeated because it may have changed since the
        // press.
        if (state->eligibleForClick && FindHandler(hit, PointerEvents::Press) == press && press->IsInteractable())
            press->OnPointerClick(data);
    }
    if (state->dragging)
        if (Widget* drag = state->drag.get()) drag->OnEndDrag(data);
    Release(*state, hit);
}

// Ends the press and any drag as a release would, but never clicks.
void EventSystem::PointerCancel(int pointerId) {
    PointerState* state = Find(pointerId);
    if (!state || !state->pressed) return;
    const PointerEventData data = DataOf(*state, Vector2::zero());
    if (Widget* press = state->press.get()) press->OnPointerUp(data);
    if (state->dragging)
        if (Widget* drag = state->drag.get()) drag->OnEndDrag(data);
    Release(*state, nullptr);
}

Widget* EventSystem::PressTarget(int pointerId) const {
    const PointerState* state = Find(pointerId);
    return state && state->pressed ? state->press.get() : nullptr;
}

EventSystem::PointerState* EventSystem::Find(int pointerId) {
    for (PointerState& state : _pointers)
        if (state.inUse && state.id == pointerId) return &state;
    return nullptr;
}

const EventSystem::PointerState* EventSystem::Find(int pointerId) const {
    return const_cast<EventSystem*>(this)->Find(pointerId);
}

// Returns the pointer's existing slot, or resets a free one so nothing remains from its last user.
// Null means the slots are all taken, and callers then ignore the pointer.
EventSystem::PointerState* EventSystem::Acquire(int pointerId) {
    if (PointerState* state = Find(pointerId)) return state;
    for (PointerState& state : _pointers) {
        if (state.inUse) continue;
        state = PointerState{};
        state.inUse = true;
        state.id = pointerId;
        return &state;
    }
    return nullptr;
}

void EventSystem::UpdateHover(PointerState& state, const Node* hit) {
    Widget* next = FindHandler(hit, PointerEvents::Hover);
    Widget* previous = state.hover.get();
    if (next == previous) return;
    // Stored before the callbacks run, so a nested call already sees the new target.
    state.hover = next;
    if (previous) previous->OnPointerExit(state.id);
    if (next) next->OnPointerEnter(state.id);
}

// Forgets the press targets after the callbacks have run. A finger stops existing when lifted, so
// its hover ends and its slot is freed; the mouse keeps its slot.
void EventSystem::Release(PointerState& state, const Node* hit) {
    state.pressed = false;
    state.dragging = false;
    state.eligibleForClick = false;
    state.press = nullptr;
    state.drag = nullptr;
    if (state.id == MousePointerId) {
        UpdateHover(state, hit); // the mouse keeps hovering where it is
        return;
    }
    UpdateHover(state, nullptr);
    state.inUse = false;
}

PointerEventData EventSystem::DataOf(const PointerState& state, Vector2 delta) {
    return {state.id, state.position, state.pressPosition, delta};
}

} // namespace Platform::Ui

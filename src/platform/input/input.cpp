/*
 * Builds the touches, mouse and keys that one frame reports from the events fed to it. A feeding
 * call changes the state at once where the frame can still show it; a release or movement that
 * would hide a press or touch begun in the same frame is parked in pending fields, and the next
 * BeginFrame applies it. Touches live in two parallel vectors that must grow and shrink together.
 * Feeding calls pass through a FeedScope, so an observer can hear them and Apply can feed them to
 * an Input again.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

// Only the room reserved up front; more fingers than this still work.
constexpr std::size_t ExpectedFingers = 10;
constexpr TouchSource MouseTouchSource{Input::MouseTouchDevice, 0};

bool HasEnded(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

} // namespace

void Input::PressState::Press() {
    if (held) {
        // Down, up and down again between two frames: it simply stays held.
        pendingUp = false;
        return;
    }
    held = true;
    down = true;
}

// A release in the same frame as the press is deferred, so that frame still reads the button as
// held. A release without a press, or a second one, does nothing.
void Input::PressState::Release() {
    if (!held || pendingUp) return;
    if (down) {
        pendingUp = true;
    } else {
        held = false;
        up = true;
    }
}

// Runs once a frame. The flags are cleared before a deferred release is applied, or its "up" would
// be wiped before anyone read it.
void Input::PressState::Advance() {
    down = false;
    up = false;
    if (pendingUp) {
        pendingUp = false;
        held = false;
        up = true;
    }
}

Input::Input() {
    _touches.reserve(ExpectedFingers);
    _tracked.reserve(ExpectedFingers);
}

// Removes finished touches first and applies pending changes second. The other way round, a touch
// whose end was deferred would vanish before a frame reported it.
void Input::BeginFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        if (HasEnded(_touches[i].phase)) continue;
        // Moves the survivors forward in both vectors at the same index, which keeps the pairs
        // matched and the fingers in the order they went down.
        _touches[kept] = _touches[i];
        _tracked[kept] = _tracked[i];
        ++kept;
    }
    _touches.resize(kept);
    _tracked.resize(kept);

    for (std::size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        TrackedTouch& tracked = _tracked[i];
        tracked.beganThisFrame = false;
        // Down at x 10, moved to 30 and lifted at 40 within one frame: that frame reports Began at
        // 10, this step makes the next one Ended at 40 with a delta of 30, and the frame after
        // drops the touch.
        if (tracked.pendingEnd || tracked.hasPendingMove) {
            touch.deltaPosition = tracked.pendingPosition - touch.position;
            touch.position = tracked.pendingPosition;
            touch.phase = tracked.pendingEnd.value_or(TouchPhase::Moved);
            tracked.pendingEnd.reset();
            tracked.hasPendingMove = false;
        } else {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vector2::zero();
        }
    }

    for (PressState& button : _buttons) button.Advance();
    for (PressState& key : _keys) key.Advance();
    _wheel = Vector2::zero();
}

void Input::SetScreenSize(Vector2 pixels) {
    const FeedScope feed(*this, {InputCall::Kind::ScreenSize, 0, 0, pixels});
    _screenSize = pixels;
}

// A touch with a deferred end no longer counts as live, so a new press by the same finger starts a
// touch of its own.
std::optional<std::size_t> Input::FindLiveTouch(TouchSource source) const {
    for (std::size_t i = 0; i < _tracked.size(); ++i)
        if (_tracked[i].source == source && !HasEnded(_touches[i].phase) && !_tracked[i].pendingEnd) return i;
    return std::nullopt;
}

// Touches that ended this frame are still listed and keep their ids: with 0 and 2 in use the
// result is 1.
int Input::LowestFreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!used) return id;
    }
}

void Input::FingerDown(TouchSource source, Vector2 position) {
    const FeedScope feed(*this, {InputCall::Kind::FingerDown, source.device, source.finger, position});
    if (FindLiveTouch(source)) return; // a second down without an up: the finger is already down
    _touches.push_back(Touch{LowestFreeFingerId(), TouchPhase::Began, position, Vector2::zero()});
    TrackedTouch tracked;
    tracked.source = source;
    _tracked.push_back(tracked);
}

void Input::FingerMove(TouchSource source, Vector2 position) {
    const FeedScope feed(*this, {InputCall::Kind::FingerMove, source.device, source.finger, position});
    Advance(source, position, std::nullopt);
}

// A finger moves, and maybe ends there. In the frame it began the frame reports where it went
// down: what follows shows in the next frame.
void Input::Advance(TouchSource source, Vector2 position, std::optional<TouchPhase> end) {
    std::optional<std::size_t> index = FindLiveTouch(source);
    if (!index) return;
    Touch& touch = _touches[*index];
    TrackedTouch& tracked = _tracked[*index];
    if (tracked.beganThisFrame) {
        if (end) tracked.pendingEnd = end;
        else tracked.hasPendingMove = true;
        tracked.pendingPosition = position;
        return;
    }
    // Adds up all moves of the frame: from 100 to 110 and then 125 gives a delta of 25. It must
    // precede the next line, which overwrites the old position.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = end.value_or(TouchPhase::Moved);
}

void Input::FingerUp(TouchSource source, Vector2 position) {
    const FeedScope feed(*this, {InputCall::Kind::FingerUp, source.device, source.finger, position});
    Advance(source, position, TouchPhase::Ended);
}

void Input::FingerCancel(TouchSource source) {
    const FeedScope feed(*this, {InputCall::Kind::FingerCancel, source.device, source.finger});
    std::optional<std::size_t> index = FindLiveTouch(source);
    if (!index) return;
    // A cancel brings no position, so the latest known one is used, which may still be waiting as
    // a pending move.
    Vector2 last = _tracked[*index].hasPendingMove ? _tracked[*index].pendingPosition : _touches[*index].position;
    Advance(source, last, TouchPhase::Canceled);
}

void Input::MouseMove(Vector2 position) {
    const FeedScope feed(*this, {InputCall::Kind::MouseMove, 0, 0, position});
    _mousePosition = position;
    if (_mouseActsAsTouch && GetMouseButton(MouseButton::Left)) FingerMove(MouseTouchSource, position);
}

void Input::MouseButtonDown(MouseButton button) {
    const FeedScope feed(*this, {InputCall::Kind::MouseButtonDown, 0, 0, {}, button});
    // Read before Press() sets it, so a repeated press of a held button starts no second finger.
    bool wasHeld = Button(button).held;
    Button(button).Press();
    if (_mouseActsAsTouch && button == MouseButton::Left && !wasHeld) FingerDown(MouseTouchSource, _mousePosition);
}

void Input::MouseButtonUp(MouseButton button) {
    const FeedScope feed(*this, {InputCall::Kind::MouseButtonUp, 0, 0, {}, button});
    Button(button).Release();
    // A button event carries no position; the finger lifts where the last MouseMove left the
    // pointer.
    if (_mouseActsAsTouch && button == MouseButton::Left) FingerUp(MouseTouchSource, _mousePosition);
}

void Input::MouseWheel(Vector2 steps) {
    const FeedScope feed(*this, {InputCall::Kind::MouseWheel, 0, 0, steps});
    _wheel += steps;
}

void Input::KeyDown(Key key) {
    const FeedScope feed(*this, {InputCall::Kind::KeyDown, 0, 0, {}, MouseButton::Left, key});
    // Unknown has no press state to change, though the observer has already heard the call.
    if (key == Key::Unknown) return;
    _keys[static_cast<std::size_t>(key)].Press();
}

void Input::KeyUp(Key key) {
    const FeedScope feed(*this, {InputCall::Kind::KeyUp, 0, 0, {}, MouseButton::Left, key});
    if (key == Key::Unknown) return;
    _keys[static_cast<std::size_t>(key)].Release();
}

void Input::ReleaseAll() {
    const FeedScope feed(*this, {InputCall::Kind::ReleaseAll});
    for (PressState& button : _buttons) button.Release();
    for (PressState& key : _keys) key.Release();
    // Cancelling only marks a touch and removes nothing, so the indexes stay valid. The finger the
    // mouse stands for is in this list too, and so is cancelled, not ended.
    for (std::size_t i = 0; i < _tracked.size(); ++i) FingerCancel(_tracked[i].source);
}

void Input::SetMouseActsAsTouch(bool enabled) {
    if (_mouseActsAsTouch == enabled) return;
    if (!enabled) FingerCancel(MouseTouchSource);
    // Turning this on while the left button is held starts no finger; the next press does.
    _mouseActsAsTouch = enabled;
}

void Input::SetSafeAreaInsets(SafeAreaInsets insets) { _safeAreaInsets = insets; }

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " is outside the " +
                                std::to_string(touchCount()) + " touches of this frame");
    return _touches[static_cast<std::size_t>(index)];
}

bool Input::anyKeyDown() const {
    return std::any_of(_keys.begin(), _keys.end(), [](const PressState& key) { return key.down; });
}

ScreenRect Input::safeArea() const {
    // Negative insets count as 0. On a 1080 by 1920 window, 100 at the top and 50 at the bottom
    // give a rectangle from y 50 with height 1770.
    float left = std::max(0.0f, _safeAreaInsets.left);
    float bottom = std::max(0.0f, _safeAreaInsets.bottom);
    float width = std::max(0.0f, _screenSize.x - left - std::max(0.0f, _safeAreaInsets.right));
    float height = std::max(0.0f, _screenSize.y - bottom - std::max(0.0f, _safeAreaInsets.top));
    return {{std::min(left, _screenSize.x), std::min(bottom, _screenSize.y)}, {width, height}};
}

Input::FeedScope::FeedScope(Input& input, const InputCall& call) : _input(input) {
    // Only the outermost call finds the depth at 0. A left press that also calls FingerDown is
    // therefore heard once, and before it changes any state.
    if (_input._feedDepth++ == 0 && _input._feedObserver) _input._feedObserver(call);
}

// Feeds one observed call to an input. Frame starts and the mouse-as-finger setting are not among
// the calls, so whoever replays them must call BeginFrame at the same points and choose the same
// setting to get the same touches.
void Apply(Input& input, const InputCall& call) {
    const TouchSource source{call.device, call.finger};
    using Kind = InputCall::Kind;
    switch (call.kind) {
    case Kind::ScreenSize: input.SetScreenSize(call.value); return;
    case Kind::FingerDown: input.FingerDown(source, call.value); return;
    case Kind::FingerMove: input.FingerMove(source, call.value); return;
    case Kind::FingerUp: input.FingerUp(source, call.value); return;
    case Kind::FingerCancel: input.FingerCancel(source); return;
    case Kind::MouseMove: input.MouseMove(call.value); return;
    case Kind::MouseButtonDown: input.MouseButtonDown(call.button); return;
    case Kind::MouseButtonUp: input.MouseButtonUp(call.button); return;
    case Kind::MouseWheel: input.MouseWheel(call.value); return;
    case Kind::KeyDown: input.KeyDown(call.key); return;
    case Kind::KeyUp: input.KeyUp(call.key); return;
    case Kind::ReleaseAll: input.ReleaseAll(); return;
    }
}

} // namespace Platform

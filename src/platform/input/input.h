#pragma once
// The input state of the current frame: touches, mouse and keys, as the game reads them.
//
// Frame contract: the loop's input phase calls BeginFrame() first, then feeds the frame's events
// (the SDL adapter in sdl_input.h does this); everything read afterwards describes that frame.
// Every press is seen as "down" in one frame and "up" in a later one: a button, key or finger
// that goes down and up between two frames reports the release (and a finger its last
// movement) in the next frame, so no tap is lost and no press sticks.
//
// Positions are pixels from the bottom left of the window (window coordinates; on a high-DPI
// display the renderer's framebuffer scale maps them to drawable pixels). Main thread only.

#include <functional>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/screen_rect.h"
#include "platform/input/input_call.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"

namespace Platform {

/// Where a finger comes from: the device and the device's own finger number.
struct TouchSource {
    std::int64_t device = 0;
    std::int64_t finger = 0;

    constexpr bool operator==(const TouchSource&) const = default;
};

class Input {
public:
    /// The touch device the mouse stands for while it acts as a finger.
    static constexpr std::int64_t MouseTouchDevice = -0x4d4f555345; // no SDL device uses it

    Input();

    /// Starts a frame: ends the touches that ended last frame, turns untouched fingers
    /// stationary, clears this-frame flags and the wheel, and applies deferred releases.
    void BeginFrame();

    // Feeding (the host's event adapter calls these between BeginFrame and the frame's reads).

    /// The window size in pixels; positions and the safe area refer to it.
    void SetScreenSize(Vector2 pixels);
    void FingerDown(TouchSource source, Vector2 position);
    void FingerMove(TouchSource source, Vector2 position);
    void FingerUp(TouchSource source, Vector2 position);
    void FingerCancel(TouchSource source);
    void MouseMove(Vector2 position);
    void MouseButtonDown(MouseButton button);
    void MouseButtonUp(MouseButton button);
    /// Adds scrolled steps; positive y scrolls up (away from the user), positive x right.
    void MouseWheel(Vector2 steps);
    void KeyDown(Key key);
    void KeyUp(Key key);
    /// The window lost focus: held keys and buttons are released and fingers cancelled, so
    /// nothing stays pressed while the window cannot see the release.
    void ReleaseAll();

    /// Hears every feeding call from outside (not the calls the input makes on itself: a mouse
    /// press that is also a finger is one call); none by default.
    void SetFeedObserver(std::function<void(const InputCall&)> observer) { _feedObserver = std::move(observer); }

    /// In the device host the left mouse button acts as a finger (a left-button drag is a
    /// touch), so the game is played on a desktop as on a phone. Turning it off cancels that
    /// finger if it is down.
    void SetMouseActsAsTouch(bool enabled);
    bool mouseActsAsTouch() const { return _mouseActsAsTouch; }

    /// A settings inset of the safe area (a notch, rounded corners); none by default.
    void SetSafeAreaInsets(SafeAreaInsets insets);

    // Reads.

    int touchCount() const { return static_cast<int>(_touches.size()); }
    /// Touches in the order their fingers went down. Throws std::out_of_range for a bad index.
    const Touch& GetTouch(int index) const;

    bool GetMouseButton(MouseButton button) const { return Button(button).held; }
    bool GetMouseButtonDown(MouseButton button) const { return Button(button).down; }
    bool GetMouseButtonUp(MouseButton button) const { return Button(button).up; }
    Vector2 mousePosition() const { return _mousePosition; }
    /// Steps scrolled this frame.
    Vector2 mouseScrollDelta() const { return _wheel; }

    bool GetKey(Key key) const { return KeyState(key).held; }
    bool GetKeyDown(Key key) const { return KeyState(key).down; }
    bool GetKeyUp(Key key) const { return KeyState(key).up; }
    /// True when any key went down this frame.
    bool anyKeyDown() const;

    Vector2 screenSize() const { return _screenSize; }
    /// The window rectangle less the settings insets (never negative in size).
    ScreenRect safeArea() const;

private:
    struct PressState {
        bool held = false;
        bool down = false;
        bool up = false;
        bool pendingUp = false;

        void Press();
        void Release();
        void Advance();
    };

    struct TrackedTouch {
        TouchSource source;
        bool beganThisFrame = true;
        bool hasPendingMove = false;
        std::optional<TouchPhase> pendingEnd;
        Vector2 pendingPosition;
    };

    const PressState& Button(MouseButton button) const { return _buttons[static_cast<std::size_t>(button)]; }
    PressState& Button(MouseButton button) { return _buttons[static_cast<std::size_t>(button)]; }
    const PressState& KeyState(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    std::optional<std::size_t> FindLiveTouch(TouchSource source) const;
    int LowestFreeFingerId() const;
    void Advance(TouchSource source, Vector2 position, std::optional<TouchPhase> end);

    // _touches[i] is what the frame reports for the finger tracked in _tracked[i].
    std::vector<Touch> _touches;
    std::vector<TrackedTouch> _tracked;
    std::array<PressState, MouseButtonCount> _buttons{};
    std::array<PressState, KeyCount> _keys{};
    Vector2 _mousePosition;
    Vector2 _wheel;
    Vector2 _screenSize;
    SafeAreaInsets _safeAreaInsets;
    /// Notifies the observer of an outermost feeding call for its lifetime.
    class FeedScope {
    public:
        FeedScope(Input& input, const InputCall& call);
        ~FeedScope() { --_input._feedDepth; }
        FeedScope(const FeedScope&) = delete;
        FeedScope& operator=(const FeedScope&) = delete;

    private:
        Input& _input;
    };
    std::function<void(const InputCall&)> _feedObserver;
    int _feedDepth = 0;
    bool _mouseActsAsTouch = false;
};

} // namespace Platform

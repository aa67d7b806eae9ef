#pragma once
// The application's window: an SDL window with an OpenGL 3.3 core context, or a headless stand-in
// with no window and no GL at all. The main loop owns one and asks it for sizes and events; the
// renderer is created only when HasGraphics() is true.
//
// Sizes: WindowSize() is in window points (what mouse and touch events report), DrawableSize()
// in pixels (what the viewport and screen positions use). They differ on high-DPI displays.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/math/vector2.h"
#include "platform/window/extent.h"

union SDL_Event;

namespace Platform {

/// Raised when the window or its GL context cannot be made; the message names what failed.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    std::string title = "Runner";
    int width = DefaultWidth;
    int height = DefaultHeight;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    /// No window and no GL: sizes are fixed, no events arrive, nothing is drawn.
    bool headless = false;
    /// Render without a display through SDL's offscreen driver (EGL); same as SDL_VIDEODRIVER=offscreen.
    bool offscreen = false;
};

/// Observers of window state changes, called from PumpEvents on the main thread.
struct WindowEvents {
    std::function<void(bool focused)> focusChanged;
    std::function<void(bool minimized)> minimizedChanged;
    /// The drawable size in pixels after a resize or a change of display scale.
    std::function<void(Extent drawableSize)> resized;
    std::function<void()> closeRequested;
    /// Every SDL event, after the window has handled its own (input adapters listen here).
    std::function<void(const SDL_Event& event)> rawEvent;
};

class Window {
public:
    virtual ~Window() = default;
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// True when a GL context exists and is current on this thread.
    virtual bool HasGraphics() const = 0;
    /// Size in window points, the space of mouse and touch positions.
    virtual Extent WindowSize() const = 0;
    /// Size in pixels, the space of the viewport, screen positions and screenshots.
    virtual Extent DrawableSize() const = 0;
    /// Handles every pending system event and calls the observers in `events`.
    virtual void PumpEvents() = 0;
    /// Shows the frame drawn since the last call.
    virtual void Present() = 0;
    /// Turns vertical sync on or off; false when the driver refuses.
    virtual bool SetVsync(bool enabled) = 0;
    /// Resizes the window to `size` window points and reports the new size through `resized`.
    virtual void Resize(Extent size) = 0;

    bool IsFocused() const { return _focused; }
    bool IsMinimized() const { return _minimized; }
    bool IsCloseRequested() const { return _closeRequested; }

    /// Converts a position in window points (origin top left, y down) to screen pixels (origin
    /// bottom left, y up), the convention of every screen position in the game.
    Vector2 WindowPointToScreen(Vector2 windowPoint) const;

    WindowEvents events;

protected:
    void SetFocused(bool focused);
    void SetMinimized(bool minimized);
    void RequestClose();

private:
    bool _focused = true;
    bool _minimized = false;
    bool _closeRequested = false;
};

/// Opens the window the options describe; throws GraphicsError naming the failing step.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);

} // namespace Platform

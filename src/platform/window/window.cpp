/*
 * Holds the window code that needs no backend: the mapping from window points to pixels, the
 * shared state flags and the choice between the headless and the SDL window. Each state change is
 * stored before its observer is called, so an observer that asks the window sees the new value.
 */
#include "platform/window/window.h"

#include "platform/window/headless_window.h"
#include "platform/window/sdl_window.h"

namespace Platform {

Vector2 Window::WindowPointToScreen(Vector2 windowPoint) const {
    Extent points = WindowSize();
    Extent pixels = DrawableSize();
    if (points.width <= 0 || points.height <= 0) return windowPoint;
    float scaleX = static_cast<float>(pixels.width) / static_cast<float>(points.width);
    float scaleY = static_cast<float>(pixels.height) / static_cast<float>(points.height);
    // The flip happens in points, before scaling. With 540x960 points on 1080x1920 pixels, (100,
    // 60) becomes (100 × 2, 900 × 2) = (200, 1800).
    return {windowPoint.x * scaleX, (static_cast<float>(points.height) - windowPoint.y) * scaleY};
}

void Window::SetFocused(bool focused) {
    if (_focused == focused) return;
    _focused = focused;
    if (events.focusChanged) events.focusChanged(focused);
}

void Window::SetMinimized(bool minimized) {
    if (_minimized == minimized) return;
    _minimized = minimized;
    if (events.minimizedChanged) events.minimizedChanged(minimized);
}

void Window::RequestClose() {
    // Unlike focus and minimize, a repeated request calls the observer again.
    _closeRequested = true;
    if (events.closeRequested) events.closeRequested();
}

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
    if (options.headless) return std::make_unique<HeadlessWindow>(Extent{options.width, options.height});
    return std::make_unique<SdlWindow>(options);
}

} // namespace Platform

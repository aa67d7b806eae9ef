#pragma once

#include <cstdint>

#include "platform/window/window.h"

struct SDL_Window;

namespace Platform {

/// An SDL window with a current OpenGL 3.3 core context (through libepoxy). Works with a display
/// and with SDL's offscreen driver (EGL, Mesa llvmpipe), which needs none.
class SdlWindow final : public Window {
public:
    /// Throws GraphicsError when the video driver, the window or the context cannot be made.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;

    bool HasGraphics() const override { return true; }
    Extent WindowSize() const override;
    Extent DrawableSize() const override;
    void PumpEvents() override;
    void Present() override;
    bool SetVsync(bool enabled) override;
    void Resize(Extent size) override;

    /// SDL's id of the window, as carried by its window events.
    std::uint32_t windowId() const;
    /// The name of the SDL video driver in use ("x11", "wayland", "offscreen", ...).
    const std::string& VideoDriver() const { return _videoDriver; }

private:
    void HandleWindowEvent(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _videoDriver;
};

} // namespace Platform

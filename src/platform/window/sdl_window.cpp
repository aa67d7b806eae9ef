/*
 * Opens a desktop or offscreen SDL window with an OpenGL 3.3 core context and turns SDL's event
 * queue into the base window's state and observer calls. The constructor starts the video
 * subsystem, then the window, then the context, undoing the finished steps before it throws; the
 * destructor releases them in reverse. Once per frame, PumpEvents drains the queue and Present
 * swaps the buffers. Observers get sizes in pixels, while requested sizes are in window points.
 */
#include "platform/window/sdl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "platform/log.h"
#include "platform/window/driver_allocations.h"

namespace Platform {
namespace {

constexpr int GlMajorVersion = 3;
constexpr int GlMinorVersion = 3;
// Matches epoxy_gl_version(), which is major times ten plus minor: 3.3 gives 33, and a 4.5 context
// reports 45 and passes.
constexpr int EpoxyRequiredVersion = GlMajorVersion * 10 + GlMinorVersion;
constexpr int DepthBits = 24;
constexpr int StencilBits = 8;
constexpr const char* OffscreenDriver = "offscreen";

std::string SdlError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "no reason given";
}

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    // Lives until the constructor returns, so it also covers window and context creation.
    [[maybe_unused]] DriverAllocationScope driverStartup;
    // The hint must come before the subsystem starts, because SDL picks its driver there.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, OffscreenDriver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError("Window: SDL could not start a video driver (" + SdlError() +
                            "). Without a display, set SDL_VIDEODRIVER=offscreen or run headless.");
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Copied because the error messages below use the name after the subsystem has been shut down.
    _videoDriver = driver != nullptr ? driver : "unknown";

    // SDL reads these attributes when it creates the window and context, so they must be set
    // first. The depth and stencil sizes are minimums.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (_window == nullptr) {
        // Taken before the cleanup, whose SDL calls could replace the error text. The cleanup is
        // done by hand because a throwing constructor never runs the destructor.
        std::string reason = SdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("Window: could not create a " + std::to_string(options.width) + " x " +
                            std::to_string(options.height) + " OpenGL window with video driver '" + _videoDriver +
                            "' (" + reason + ").");
    }
    _context = SDL_GL_CreateContext(_window);
    // The version is read only when a context exists, since epoxy asks the current one. A result
    // of 21 becomes "2.1" in the message.
    if (_context == nullptr || epoxy_gl_version() < EpoxyRequiredVersion) {
        std::string reason = _context == nullptr ? SdlError()
                                                 : "the driver offers only OpenGL " +
                                                       std::to_string(epoxy_gl_version() / 10) + "." +
                                                       std::to_string(epoxy_gl_version() % 10);
        if (_context != nullptr) SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsError("Window: could not create an OpenGL 3.3 core context with video driver '" + _videoDriver +
                            "' (" + reason + "). Install Mesa (libgl1-mesa-dri) for software rendering.");
    }
    // Needs the context that SDL_GL_CreateContext has just made current. Refusal is only a
    // warning, and only when sync was wanted.
    if (!SetVsync(options.vsync) && options.vsync)
        Log::Warning("Window: the driver refused vertical sync; frames are not paced by the display.");
    Log::Info("Window: OpenGL " + std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (video driver " + _videoDriver + ")");
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Extent SdlWindow::WindowSize() const {
    Extent size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

// SDL reports the change later as an event too; observers take the size again, which is harmless.
void SdlWindow::Resize(Extent size) {
    SDL_SetWindowSize(_window, size.width, size.height);
    if (events.resized) events.resized(DrawableSize());
}

Extent SdlWindow::DrawableSize() const {
    Extent size;
    // Can exceed WindowSize(): at a display scale of 2, a 540 x 960 window has 1080 x 1920 pixels.
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Quit applies to the whole application, so it carries no window id to check, whereas
        // window events for other windows are skipped here but still reach rawEvent.
        if (event.type == SDL_QUIT) RequestClose();
        else if (event.type == SDL_WINDOWEVENT && event.window.windowID == windowId())
            HandleWindowEvent(event);
        if (events.rawEvent) events.rawEvent(event);
    }
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window can come back maximized, so both events clear the flag.
    case SDL_WINDOWEVENT_MAXIMIZED: SetMinimized(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The event carries window points, so the pixel size is queried instead.
        if (events.resized) events.resized(DrawableSize());
        break;
    case SDL_WINDOWEVENT_CLOSE: RequestClose(); break;
    default: break;
    }
}

std::uint32_t SdlWindow::windowId() const { return SDL_GetWindowID(_window); }

void SdlWindow::Present() { SDL_GL_SwapWindow(_window); }

// An interval of 1 waits for the display's refresh and 0 swaps at once; SDL returns 0 on success.
bool SdlWindow::SetVsync(bool enabled) { return SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0; }

} // namespace Platform

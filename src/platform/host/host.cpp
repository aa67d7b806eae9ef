/*
 * Joins window, renderer, input, UI, audio and engine into one application and drives its frames.
 * Run measures time and calls RunFrame, in which the engine invokes the phase handlers registered
 * by the constructor: ProcessInput, RenderCameras and DrawUi. The renderer's frame is then ended
 * and the window presented. Window callbacks pass focus, size, close and raw events on to the
 * loop, the input and the canvases. Without graphics there is no renderer, and drawing is skipped
 * while input and canvas layout go on.
 */
#include "platform/host/host.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/camera/camera_components.h"
#include "platform/haptics/platform_haptics.h"
#include "platform/input/sdl_input.h"
#include "platform/log.h"
#include "platform/render/components/camera_output.h"
#include "platform/render/components/render_components.h"
#include "platform/time/time.h"
#include "platform/ui/imgui_gl_renderer.h"
#include "platform/window/sdl_window.h"

namespace Platform {

namespace {

constexpr const char* LayoutsFolder = "ui";

Vector2 ToVector(Extent size) { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

WindowOptions WindowFor(const HostOptions& options) {
    // The display mode decides both flags, overwriting what the caller set in options.window.
    WindowOptions window = options.window;
    window.headless = options.display == DisplayMode::Headless;
    window.offscreen = options.display == DisplayMode::Offscreen;
    return window;
}

// Pixels per point on each axis: 800x600 points on 1600x1200 pixels give (2, 2). A window without
// area gives one, which avoids dividing by zero.
Vector2 FramebufferScale(const Window& window) {
    const Extent points = window.WindowSize();
    const Extent pixels = window.DrawableSize();
    if (points.width <= 0 || points.height <= 0) return Vector2::one();
    return {static_cast<float>(pixels.width) / static_cast<float>(points.width),
            static_cast<float>(pixels.height) / static_cast<float>(points.height)};
}

// Null makes the haptics silent, so offscreen and headless runs never open a device.
std::unique_ptr<HapticBackend> HapticsFor(DisplayMode display) {
    return display == DisplayMode::Window ? OpenPlatformHapticBackend() : nullptr;
}

std::unique_ptr<AudioBackend> AudioFor(DisplayMode display) {
    if (display == DisplayMode::Window) return OpenPlatformAudioBackend();
    return std::make_unique<RecordingAudioBackend>();
}

} // namespace

Host::Host(HostOptions options)
    : _kind(options.kind), _haptics(HapticsFor(options.display)), _audio(AudioFor(options.display)) {
    // SDL reads the hints when it starts its input; a headless host never starts SDL.
    if (options.display != DisplayMode::Headless) ConfigureSdlInputHints();
    _window = OpenWindow(WindowFor(options));
    if (_window->HasGraphics()) {
        // True only when SetVsync succeeded, because Run relies on it to decide whether it must
        // sleep.
        _renderer = std::make_unique<Renderer>(*_window, options.renderer);
        // Only a window on a display waits for its refresh; offscreen frames never block.
        _vsync = options.display == DisplayMode::Window && options.window.vsync && _window->SetVsync(true);
    }

    _input.SetMouseActsAsTouch(_kind == HostKind::Device);
    _input.SetScreenSize(ToVector(_window->WindowSize()));

    // Without graphics texts are measured (layout, wrapping) but never drawn.
    Ui::FontOptions fonts;
    fonts.glyphImages = _window->HasGraphics();
    _fonts = std::make_unique<Ui::Fonts>(fonts);
    _imgui = std::make_unique<Ui::ImGuiHost>(*_fonts);
    // Other kinds of window skip both ImGui backends, so later uses test for them. The GL context
    // is taken from the calling thread and must be current here.
    if (auto* sdl = dynamic_cast<SdlWindow*>(_window.get())) {
        _imguiSdl = ImGui_ImplSDL2_InitForOpenGL(SDL_GetWindowFromID(sdl->windowId()), SDL_GL_GetCurrentContext());
        if (!_imguiSdl) throw GraphicsError("ImGui's SDL backend could not start: " + std::string(SDL_GetError()));
        _imguiGl = std::make_unique<Ui::ImGuiGlRenderer>(*_imgui, *_fonts);
    }

    _canvases = std::make_unique<Ui::CanvasServices>(_fonts.get(), &_eventSystem, options.assetsFolder / LayoutsFolder,
                                                     ToVector(_window->WindowSize()));
    _canvasScope.emplace(*_canvases);

    // The loop callbacks dereference _engine, which is assigned further down, so no event may be
    // dispatched before that.
    _window->events.focusChanged = [this](bool focused) { _engine->Loop().SetFocus(focused); };
    _window->events.minimizedChanged = [this](bool minimized) { _engine->Loop().SetPaused(minimized); };
    _window->events.resized = [this](Extent) { OnWindowResized(); };
    _window->events.closeRequested = [this] { _engine->Loop().Quit(); };
    _window->events.rawEvent = [this](const SDL_Event& event) {
        if (_imguiSdl) ImGui_ImplSDL2_ProcessEvent(&event);
        FeedSdlEvent(_input, event, {_imgui->wantsPointer(), _imgui->wantsKeyboard()});
    };

    _engine = std::make_unique<Engine>(EngineOptions{options.assetsFolder});
    RegisterCameraComponents(_engine->Components());
    RegisterRenderComponents(_engine->Components(), options.assetsFolder);
    Ui::RegisterCanvasComponent(_engine->Components());
    _phases = {_engine->AddHandler(FramePhase::Input, [this] { ProcessInput(); }),
               _engine->AddHandler(FramePhase::Render, [this] { RenderCameras(); }),
               _engine->AddHandler(FramePhase::UI, [this] { DrawUi(); })};
}

Host::~Host() {
    // The handlers capture this and are cut first. The engine then goes explicitly, while the
    // canvases, renderer and window still exist.
    for (LoopConnection& phase : _phases) phase.Disconnect();
    _engine.reset();
    _imguiGl.reset();
    // The shutdown acts on ImGui's current context, so this host's is selected first, and _imgui
    // must still be alive.
    if (_imguiSdl) {
        ImGui::SetCurrentContext(_imgui->context());
        ImGui_ImplSDL2_Shutdown();
    }
}

// The callbacks run between ImGui's BeginFrame and EndFrame, so they may issue ImGui calls;
// without graphics they are not run.
LoopConnection Host::AddToolWindow(std::function<void()> draw) { return _toolWindows.Add(std::move(draw)); }

LoopConnection Host::AddInputSource(std::function<void(Input&)> feed) { return _inputSources.Add(std::move(feed)); }

void Host::ProcessInput() {
    _haptics.Update(Time::unscaledDeltaTime());
    // The order matters: the input's frame begins before events are pumped into it, added sources
    // feed after the window, and the event system comes last so that it sees both.
    _input.BeginFrame();
    ImGui::SetCurrentContext(_imgui->context());
    _window->PumpEvents();
    _inputSources.Invoke(_input);
    _eventSystem.Process(_input, _imgui->wantsPointer());
}

// The size is read again in points, the unit input and canvases share; rendering uses drawable
// pixels instead.
void Host::OnWindowResized() {
    const Vector2 points = ToVector(_window->WindowSize());
    _input.SetScreenSize(points);
    _canvases->SetScreenSize(points);
}

void Host::RenderCameras() {
    // Reset even without a renderer, so frame statistics then record zero draw calls.
    _stats = {};
    if (!_renderer) return;
    _renderer->environment.time = Time::time();
    const std::span<const RenderItem* const> items = _rendering.Gather();
    const Extent screen = _window->DrawableSize();
    bool drewWindow = false;
    auto add = [this](const RenderStats& stats) {
        _stats.drawCalls += stats.drawCalls;
        _stats.instances += stats.instances;
        _stats.triangles += stats.triangles;
        _stats.culledItems += stats.culledItems;
    };
    // The items gathered once serve each camera. One without a target draws to the window, and the
    // statistics add up: cameras with 10 and 7 draw calls report 17.
    for (CameraOutput* output : _rendering.Cameras()) {
        output->Sync(screen);
        if (RenderTarget* target = output->target()) {
            add(_renderer->Render(output->camera, items, *target));
        } else {
            add(_renderer->Render(output->camera, items));
            drewWindow = true;
        }
    }
    if (!drewWindow) {
        // No camera shows the scene: the picture is the background colour, never last frame's.
        Camera empty;
        // This render's statistics are not added, so _stats covers the scene's cameras only.
        _renderer->Render(empty, {});
    }
}

void Host::DrawUi() {
    const float unscaledDelta = Time::unscaledDeltaTime();
    const std::span<Ui::CanvasComponent* const> canvases = _canvases->Canvases();
    for (Ui::CanvasComponent* canvas : canvases) {
        canvas->canvas().Update(unscaledDelta);
        canvas->canvas().PrepareFrame();
    }
    // Without graphics nothing is drawn: the canvases keep their state and layout (pointers are
    // routed by it), but no ImGui frame is made and the tool windows are not drawn.
    if (!_window->HasGraphics()) return;
    // ImGui's backends start their frame before ImGui's own begins.
    if (_imguiGl) _imguiGl->BeginFrame();
    if (_imguiSdl) ImGui_ImplSDL2_NewFrame();
    _imgui->BeginFrame(ToVector(_window->WindowSize()), unscaledDelta, FramebufferScale(*_window));
    // ImGui puts the background list beneath its windows, so tool windows cover the canvases.
    for (Ui::CanvasComponent* canvas : canvases) canvas->canvas().Draw(_imgui->backgroundDrawList());
    _toolWindows.Invoke();
    ImDrawData& data = _imgui->EndFrame();
    if (_imguiGl) _imguiGl->Draw(data);
}

void Host::RunFrame(double unscaledSeconds) {
    _engine->RunFrame(unscaledSeconds);
    // Comes after the engine's phases, so cameras and UI are both drawn before the frame ends and
    // is presented.
    if (_renderer) _renderer->EndFrame();
    _window->Present();
}

std::int64_t Host::Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    Clock::time_point previous = Clock::now();
    while (!_engine->Loop().IsQuitting() && !_window->IsCloseRequested()) {
        // Tested before a frame starts, so a limit of 0 runs none.
        if (options.frameLimit && frames >= *options.frameLimit) break;
        if (options.keepRunning && !options.keepRunning()) break;
        // Read anew each frame, so a changed rate counts at once. A target of 60 gives about 16.7
        // ms; zero or less gives 0, which means no sleeping and, with fixedFrameTime, frames of
        // zero length.
        const int target = _engine->Clock().targetFrameRate();
        const double frameSeconds = target > 0 ? 1.0 / target : 0.0;
        const Clock::time_point start = Clock::now();
        // Measured from start to start, so it includes the previous frame's sleep; the first frame
        // gets almost zero.
        const double elapsed = std::chrono::duration<double>(start - previous).count();
        previous = start;
        RunFrame(options.fixedFrameTime ? frameSeconds : elapsed);
        ++frames;
        // Taken before the sleep below: 6 ms of work is recorded as 6 ms even at 60 frames per
        // second.
        if (options.frameStats)
            options.frameStats->Add(std::chrono::duration<double>(Clock::now() - start).count(), _stats.drawCalls);
        // Vsync paces a visible window; otherwise (offscreen, headless, vsync refused) sleep
        // out the rest of the frame. Scripted runs go as fast as they can.
        const bool paced = options.fixedFrameTime || frameSeconds <= 0.0;
        // The deadline counts from the frame's start: at 60 frames per second, 6 ms of work leaves
        // about 10.7 ms of sleep. A frame that overran does not sleep, and the lost time is not
        // made up.
        if (!paced && (!_window->HasGraphics() || !_vsync || _window->IsMinimized()))
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(frameSeconds)));
    }
    return frames;
}

void Host::RequestScreenshot(std::filesystem::path path) {
    // Fails at the request, since no frame would ever be rendered to fulfil it.
    if (!_renderer)
        throw std::logic_error("Host: a screenshot needs a window with graphics; this host is headless (" +
                               path.string() + " not written)");
    _renderer->RequestScreenshot(std::move(path));
}

} // namespace Platform

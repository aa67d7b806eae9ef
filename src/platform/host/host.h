#pragma once
// The application shell: a window (real, offscreen, or none at all), the Engine, the renderer,
// the ImGui context with its SDL and GL backends, the input state and the UI canvases, joined
// into one frame:
//
//   input phase   Input::BeginFrame, the window's events (ImGui's SDL backend sees each first,
//                 then FeedSdlEvent, without the presses the tool windows take; focus and
//                 minimise changes go to MainLoop::SetFocus / SetPaused), then the scripted
//                 input sources, then the UI event system routes the pointers to the canvases
//   engine        fixed steps, Update, sequences, LateUpdate (see engine.h)
//   render phase  every enabled CameraOutput syncs with its CameraBrain and draws the gathered
//                 render items, texture cameras first
//   UI phase      canvases update and prepare, then one ImGui frame: canvases by sort order
//                 into the background list, then the tool windows; drawn over the 3D picture
//   end of frame  deferred destruction and scene loads (engine), requested screenshots,
//                 Window::Present
//
// Haptics and sound: the device's rumble and audio output in a window; a headless or offscreen
// host is silent, its sound service listing what was played (RecordingAudioBackend). Both are
// installed as the current ones (CurrentHaptics, CurrentAudio) for the host's life.
//
// Headless: no window, no GL, no renderer; the engine, input, canvases and ImGui frames run the
// same (nothing is drawn). Main thread only; one host per process (the engine's rule). A
// steady frame allocates nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/haptics/haptics.h"
#include "platform/host/frame_stats.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/components/scene_rendering.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_component.h"
#include "platform/ui/event_system.h"
#include "platform/ui/fonts.h"
#include "platform/ui/imgui_host.h"
#include "platform/ui/tool_windows.h"
#include "platform/window/window.h"

namespace Platform {

namespace Ui {
class ImGuiGlRenderer;
}

/// The device host plays like a phone (the mouse is the first finger); the editor host reads
/// mouse and keyboard itself and has the development tools.
enum class HostKind { Device, Editor };

/// A window on the display, a window drawn without a display (SDL's offscreen driver, EGL), or
/// no window and no GL.
enum class DisplayMode { Window, Offscreen, Headless };

struct HostOptions {
    HostKind kind = HostKind::Device;
    DisplayMode display = DisplayMode::Window;
    /// The designer data folder (templates/, animations/, particles/, ui/).
    std::filesystem::path assetsFolder;
    WindowOptions window;
    /// How the renderer draws (multisampling, instancing) when there is a window.
    RendererOptions renderer;
};

/// How Run advances time.
struct RunOptions {
    /// Stop after this many frames (the window's close and MainLoop::Quit stop earlier).
    std::optional<std::int64_t> frameLimit;
    /// Each frame advances exactly 1 / target frame rate, as fast as the machine allows
    /// (scripted runs, screenshots); otherwise real time, paced to the target frame rate.
    bool fixedFrameTime = false;
    /// Checked before each frame; the run stops when it returns false. None: run on.
    std::function<bool()> keepRunning;
    /// When set, every frame's wall time and draw calls are recorded into it.
    FrameStats* frameStats = nullptr;
};

class Host {
public:
    /// Opens the window and starts every service; throws GraphicsError naming the failing step
    /// (no display, no GL 3.3), FontError, or the engine's errors for bad designer data.
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HostKind kind() const { return _kind; }
    Engine& engine() { return *_engine; }
    Window& window() { return *_window; }
    /// Null in a headless host.
    Renderer* renderer() { return _renderer.get(); }
    Input& input() { return _input; }
    SceneRendering& rendering() { return _rendering; }
    Ui::Fonts& fonts() { return *_fonts; }
    Ui::EventSystem& eventSystem() { return _eventSystem; }
    Ui::CanvasServices& canvases() { return *_canvases; }
    Ui::ImGuiHost& imgui() { return *_imgui; }
    Haptics& haptics() { return _haptics; }
    Audio& audio() { return _audio; }

    /// Adds a tool window: `draw` makes ImGui calls inside the UI phase's frame, until the
    /// connection is dropped.
    [[nodiscard]] LoopConnection AddToolWindow(std::function<void()> draw);
    /// Adds a scripted input source: `feed` calls Input's feeding calls in every input phase,
    /// after the window's events and before the UI routes the pointers, so what it feeds takes
    /// the path of a real finger or key (a bot, a replay). Until the connection is dropped.
    [[nodiscard]] LoopConnection AddInputSource(std::function<void(Input&)> feed);

    /// Runs one frame of `unscaledSeconds` (see above) and presents it.
    void RunFrame(double unscaledSeconds);
    /// Runs frames until the window is closed, the loop quits, or the frame limit is reached.
    /// Returns the number of frames run.
    std::int64_t Run(const RunOptions& options = {});

    /// Writes a PNG of the next complete frame, UI included. Throws std::logic_error in a
    /// headless host, which draws nothing.
    void RequestScreenshot(std::filesystem::path path);
    /// The renderer's figures of the last frame, summed over its cameras.
    const RenderStats& lastFrameStats() const { return _stats; }

private:
    void ProcessInput();
    void RenderCameras();
    void DrawUi();
    void OnWindowResized();

    HostKind _kind;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    SceneRendering _rendering;
    ScopedSceneRendering _renderingScope{_rendering};
    Input _input;
    ScopedInput _inputScope{_input};
    std::unique_ptr<Ui::Fonts> _fonts;
    std::unique_ptr<Ui::ImGuiHost> _imgui;
    bool _imguiSdl = false;
    bool _vsync = false;
    std::unique_ptr<Ui::ImGuiGlRenderer> _imguiGl;
    Ui::EventSystem _eventSystem;
    std::unique_ptr<Ui::CanvasServices> _canvases;
    std::optional<Ui::ScopedCanvasServices> _canvasScope;
    Haptics _haptics;
    ScopedHaptics _hapticsScope{_haptics};
    Audio _audio;
    ScopedAudio _audioScope{_audio};
    HandlerList<> _toolWindows{"tool window"};
    Ui::ScopedToolWindows _toolWindowsScope{_toolWindows};
    HandlerList<Input&> _inputSources{"input source"};
    // Declared late, destroyed early: scene objects go with the engine, and their components
    // leave the services above (and free their GL objects) as they go.
    std::unique_ptr<Engine> _engine;
    std::array<LoopConnection, 3> _phases;
    RenderStats _stats;
};

} // namespace Platform

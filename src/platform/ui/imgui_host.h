#pragma once
// The ImGui context the canvases draw through and the tool windows live in, sharing the UI
// fonts' atlas. Works without any backend, so tests inspect the draw data directly; the GL
// backend (imgui_impl_opengl3) draws endFrame's data after the 3D pass, and uploads the
// atlas texture again whenever Fonts::generation() changed.
//
// Per frame: BeginFrame (rebuilds the atlas if texts need new glyphs, then NewFrame) →
// canvases draw into backgroundDrawList(), behind the tool windows → tool windows →
// EndFrame (Render). wantsPointer() is io.WantCaptureMouse for the UI event system.

#include "platform/math/vector2.h"

struct ImDrawData;
struct ImDrawList;
struct ImGuiContext;

namespace Platform::Ui {

class Fonts;

class ImGuiHost {
public:
    /// Creates the context (no ini file is written) and makes it current; `fonts` must
    /// outlive the host.
    explicit ImGuiHost(Fonts& fonts);
    /// Destroys the context; the one current before comes back.
    ~ImGuiHost();
    ImGuiHost(const ImGuiHost&) = delete;
    ImGuiHost& operator=(const ImGuiHost&) = delete;

    ImGuiContext* context() const { return _context; }
    /// Starts a frame of the window size in pixels. A delta of zero or less counts as a tiny
    /// step (ImGui needs time to pass).
    void BeginFrame(Vector2 displaySize, float deltaSeconds, Vector2 framebufferScale = Vector2::one());
    /// The list drawn first, below every tool window.
    ImDrawList& backgroundDrawList() const;
    /// Ends the frame and returns what to draw.
    ImDrawData& EndFrame();
    /// True while the tool windows want the mouse (io.WantCaptureMouse).
    bool wantsPointer() const;
    /// True while a tool window takes the keyboard (io.WantCaptureKeyboard).
    bool wantsKeyboard() const;

private:
    Fonts& _fonts;
    ImGuiContext* _context = nullptr;
    ImGuiContext* _previous = nullptr;
};

} // namespace Platform::Ui

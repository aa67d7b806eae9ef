/*
 * Owns an ImGui context that shares the font atlas of Fonts, and brackets each frame: BeginFrame,
 * drawing, then EndFrame for the draw data. The Fonts object must outlive the host.
 */
#include "platform/ui/imgui_host.h"

#include <imgui.h>

#include "platform/ui/fonts.h"

namespace Platform::Ui {

namespace {

constexpr float MinimumDeltaSeconds = 1.0f / 10000.0f;

} // namespace

ImGuiHost::ImGuiHost(Fonts& fonts) : _fonts(fonts), _previous(ImGui::GetCurrentContext()) {
    _context = ImGui::CreateContext(&fonts.atlas());
    // CreateContext leaves an already current context in place, so the new one is selected
    // explicitly before its settings are touched.
    ImGui::SetCurrentContext(_context);
    ImGui::GetIO().IniFilename = nullptr;
}

ImGuiHost::~ImGuiHost() {
    ImGui::DestroyContext(_context);
    if (_previous != _context) ImGui::SetCurrentContext(_previous);
}

void ImGuiHost::BeginFrame(Vector2 displaySize, float deltaSeconds, Vector2 framebufferScale) {
    ImGui::SetCurrentContext(_context);
    // Must precede NewFrame, which locks the atlas until Render.
    _fonts.BuildIfNeeded();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(displaySize.x, displaySize.y);
    io.DisplayFramebufferScale = ImVec2(framebufferScale.x, framebufferScale.y);
    // ImGui needs a positive time step, so a paused or zero-length frame gets the minimum.
    io.DeltaTime = deltaSeconds > MinimumDeltaSeconds ? deltaSeconds : MinimumDeltaSeconds;
    ImGui::NewFrame();
}

ImDrawList& ImGuiHost::backgroundDrawList() const { return *ImGui::GetBackgroundDrawList(); }

// The returned data belongs to the context and stays valid until its next NewFrame.
ImDrawData& ImGuiHost::EndFrame() {
    ImGui::SetCurrentContext(_context);
    ImGui::Render();
    return *ImGui::GetDrawData();
}

bool ImGuiHost::wantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }

bool ImGuiHost::wantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

} // namespace Platform::Ui

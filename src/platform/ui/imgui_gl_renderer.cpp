#include "platform/ui/imgui_gl_renderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "platform/ui/fonts.h"
#include "platform/ui/imgui_host.h"
#include "platform/window/window.h"

namespace Platform::Ui {

namespace {

constexpr const char* GlslVersion = "#version 330 core";

} // namespace

ImGuiGlRenderer::ImGuiGlRenderer(ImGuiHost& host, Fonts& fonts) : _host(host), _fonts(fonts) {
    ImGui::SetCurrentContext(_host.context());
    if (!ImGui_ImplOpenGL3_Init(GlslVersion))
        throw GraphicsError("ImGui's OpenGL 3 backend could not start (GLSL \"#version 330 core\").");
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
    ImGui::SetCurrentContext(_host.context());
    ImGui_ImplOpenGL3_Shutdown();
}

void ImGuiGlRenderer::BeginFrame() {
    ImGui::SetCurrentContext(_host.context());
    // The atlas may be rebuilt by ImGuiHost::BeginFrame too; build it here first so the texture
    // uploaded below is the one this frame draws with.
    _fonts.BuildIfNeeded();
    ImGui_ImplOpenGL3_NewFrame();
    UploadAtlasIfRebuilt();
}

void ImGuiGlRenderer::UploadAtlasIfRebuilt() {
    if (_uploaded && _uploadedGeneration == _fonts.generation()) return;
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    _uploadedGeneration = _fonts.generation();
    _uploaded = true;
}

void ImGuiGlRenderer::Draw(ImDrawData& data) {
    ImGui::SetCurrentContext(_host.context());
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

} // namespace Platform::Ui

#pragma once
// Draws ImGui's draw data (the canvases and the tool windows) with OpenGL 3.3 through ImGui's
// own backend (imgui_impl_opengl3), over what the 3D pass left in the framebuffer. Texture ids
// in the draw data are GL texture names: the font atlas, sprites' textures, render targets.
//
// Made and used while a GL context is current and `host`'s ImGui context exists; destroy it
// before either. The font atlas texture is uploaded again whenever Fonts::generation() changed.

#include <cstdint>

struct ImDrawData;

namespace Platform::Ui {

class Fonts;
class ImGuiHost;

class ImGuiGlRenderer {
public:
    /// Throws GraphicsError when the backend cannot start.
    ImGuiGlRenderer(ImGuiHost& host, Fonts& fonts);
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    /// Call before ImGuiHost::BeginFrame: makes the device objects, re-uploads a rebuilt atlas.
    void BeginFrame();
    /// Draws the frame's data into the current framebuffer.
    void Draw(ImDrawData& data);

private:
    void UploadAtlasIfRebuilt();

    ImGuiHost& _host;
    Fonts& _fonts;
    std::uint32_t _uploadedGeneration = 0;
    bool _uploaded = false;
};

} // namespace Platform::Ui

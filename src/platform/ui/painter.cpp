/*
 * Converts y-up polygons and clip rectangles to ImGui's y-down space by subtracting y from the
 * screen height, and writes them to the draw list. Calls take effect in order, and each PushClip
 * needs its PopClip.
 */
#include "platform/ui/painter.h"

#include <imgui.h>

#include <cstdint>

namespace Platform::Ui {

namespace {

ImTextureID ToImGui(TextureId texture) {
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

} // namespace

Painter::Painter(ImDrawList& list, float screenHeight) : _list(list), _screenHeight(screenHeight) {
    ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    _whitePixelUv = {white.x, white.y};
}

void Painter::Fan(TextureId texture, std::span<const UiVertex> points, Color color) {
    constexpr std::size_t MinPoints = 3;
    if (points.size() < MinPoints) return;
    if (texture != 0) _list.PushTextureID(ToImGui(texture));
    const int vertexCount = static_cast<int>(points.size());
    const int triangleCount = vertexCount - 2;
    // The reserved counts must match what is written below: a quad takes 4 vertices and 6 indices,
    // 0 1 2 and 0 2 3.
    _list.PrimReserve(triangleCount * 3, vertexCount);
    // Read after PrimReserve, which may restart the index count, and before PrimWriteVtx, which
    // advances it.
    const auto base = static_cast<ImDrawIdx>(_list._VtxCurrentIdx);
    const ImU32 packed = ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
    for (const UiVertex& vertex : points)
        _list.PrimWriteVtx(ImVec2(vertex.position.x, _screenHeight - vertex.position.y), ImVec2(vertex.uv.x, vertex.uv.y),
                           packed);
    for (int i = 1; i <= triangleCount; ++i) {
        _list.PrimWriteIdx(base);
        _list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        _list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (texture != 0) _list.PopTextureID();
}

void Painter::PushClip(const Rect& screenRect) {
    // The flip swaps top and bottom: at height 1080, y 100..300 becomes 780..980.
    _list.PushClipRect(ImVec2(screenRect.min.x, _screenHeight - screenRect.max().y),
                       ImVec2(screenRect.max().x, _screenHeight - screenRect.min.y), true);
}

void Painter::PopClip() { _list.PopClipRect(); }

} // namespace Platform::Ui

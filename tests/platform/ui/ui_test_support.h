#pragma once
// Helpers for the canvas tests: a canvas at a given screen size, and a headless ImGui frame
// whose draw data the tests inspect.

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/imgui_host.h"
#include "platform/ui/node.h"

namespace UiTest {

using Platform::Vector2;

/// A node of `size` placed with its lower left corner at `position` (canvas units from the
/// canvas's lower left corner).
inline Platform::Ui::Node& AddBox(Platform::Ui::Node& parent, const char* name, Vector2 position, Vector2 size) {
    Platform::Ui::Node& node = parent.CreateChild(name);
    node.SetAnchors(Vector2::zero(), Vector2::zero());
    node.SetPivot(Vector2::zero());
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

struct DrawnVertex {
    Vector2 position; // ImGui coordinates: y down from the top
    Vector2 uv;
    unsigned color;
};

struct DrawnTriangles {
    std::vector<DrawnVertex> vertices; // three per triangle
    std::vector<ImVec4> clipRects;     // one per triangle
    std::vector<ImTextureID> textures; // one per triangle

    std::size_t triangleCount() const { return vertices.size() / 3; }
    /// The summed area of the triangles, in square pixels.
    float Area() const {
        float area = 0.0f;
        for (std::size_t t = 0; t + 2 < vertices.size(); t += 3) {
            Vector2 a = vertices[t].position, b = vertices[t + 1].position, c = vertices[t + 2].position;
            area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
        return area;
    }
    /// The bounds (min, max) of the vertices' positions, or of their texture coordinates.
    std::pair<Vector2, Vector2> Bounds() const { return BoundsOf(&DrawnVertex::position); }
    std::pair<Vector2, Vector2> UvBounds() const { return BoundsOf(&DrawnVertex::uv); }
    std::pair<Vector2, Vector2> BoundsOf(Vector2 DrawnVertex::*member) const {
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const DrawnVertex& v : vertices) {
            Vector2 p = v.*member;
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return {low, high};
    }
};

/// Everything the background draw list holds after `draw` ran in one headless frame.
inline DrawnTriangles Capture(Platform::Ui::ImGuiHost& host, Vector2 screen,
                              const std::function<void(ImDrawList&)>& draw) {
    host.BeginFrame(screen, 1.0f / 60.0f);
    draw(host.backgroundDrawList());
    ImDrawData& data = host.EndFrame();
    DrawnTriangles result;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList* list = data.CmdLists[l];
        for (const ImDrawCmd& command : list->CmdBuffer) {
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                const ImDrawVert& v = list->VtxBuffer[static_cast<int>(command.VtxOffset + list->IdxBuffer[static_cast<int>(command.IdxOffset + i)])];
                result.vertices.push_back({{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, v.col});
                if (i % 3 == 0) {
                    result.clipRects.push_back(command.ClipRect);
                    result.textures.push_back(command.TextureId);
                }
            }
        }
    }
    return result;
}

/// The fonts are read once for the whole test binary; each test may add texts to them.
inline Platform::Ui::Fonts& SharedFonts() {
    static Platform::Ui::Fonts fonts;
    return fonts;
}

} // namespace UiTest

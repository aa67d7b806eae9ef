#pragma once
// Writes canvas primitives into an ImGui draw list. Callers give screen positions in pixels from
// the bottom left; the painter turns them into ImGui's top-left coordinates.

#include <array>
#include <span>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect.h"
#include "platform/ui/sprite.h"

struct ImDrawList;

namespace Platform::Ui {

struct UiVertex {
    Vector2 position; // screen pixels from the bottom left
    Vector2 uv;
};

class Painter {
public:
    /// Inside an ImGui frame: the font atlas of the current context is the texture of solid
    /// colours and glyphs.
    Painter(ImDrawList& list, float screenHeight);

    /// A convex polygon as a triangle fan from its first point. Texture 0 is the font atlas:
    /// solid colours give every vertex whitePixelUv().
    void Fan(TextureId texture, std::span<const UiVertex> points, Color color);
    void Quad(TextureId texture, const std::array<UiVertex, 4>& corners, Color color) {
        Fan(texture, corners, color);
    }
    Vector2 whitePixelUv() const { return _whitePixelUv; }

    /// Limits what follows to a screen rectangle (within the current limit) until PopClip.
    void PushClip(const Rect& screenRect);
    void PopClip();

private:
    ImDrawList& _list;
    float _screenHeight;
    Vector2 _whitePixelUv;
};

} // namespace Platform::Ui

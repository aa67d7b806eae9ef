/*
 * Pairs each corner of the node's rectangle, taken to the screen, with the same corner of the UV
 * rectangle and paints one quad.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/node.h"
#include "platform/ui/painter.h"

namespace Platform::Ui {

void RawImage::Draw(Painter& painter, Color color) const {
    // The painter would take texture 0 as the font atlas.
    if (_texture == 0) return;
    const Rect& rect = node().rect();
    const Affine2D& toScreen = node().localToScreen();
    constexpr std::array<Vector2, 4> Corners = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    std::array<UiVertex, 4> vertices;
    for (std::size_t i = 0; i < Corners.size(); ++i)
        vertices[i] = {toScreen.TransformPoint(rect.PointAt(Corners[i])), _uvRect.PointAt(Corners[i])};
    painter.Quad(_texture, vertices, color);
}

} // namespace Platform::Ui

/*
 * Draws an image as polygons laid out in shares of the node's rectangle, from {0, 0} to {1, 1}.
 * Draw picks the polygon from the fill settings, and DrawPolygon turns it into screen positions
 * and texture coordinates for the painter. The setters keep the fill origin one that the fill
 * method has, so Draw passes FilledPolygon a matching pair.
 */
#include "platform/ui/image.h"

#include <stdexcept>
#include <string>

#include "platform/math/mathf.h"
#include "platform/ui/node.h"
#include "platform/ui/painter.h"

namespace Platform::Ui {

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    if (!FitsMethod(method, _fillOrigin)) _fillOrigin = DefaultOrigin(method);
}

void Image::SetFillOrigin(FillOrigin origin) {
    if (!FitsMethod(_fillMethod, origin))
        throw std::invalid_argument("Image on '" + node().path() + "': the fill origin does not fit its fill method");
    _fillOrigin = origin;
}

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!_sprite) return;
    // The anchors meet first: while they lie apart, the size delta would not be the node's whole
    // size.
    node().SetAnchorMax(node().anchorMin());
    node().SetSizeDelta(_sprite->pixelSize);
}

void Image::SetMaterialFloat(std::string_view property, float value) {
    if (property != FillProperty)
        throw std::invalid_argument("Image on '" + node().path() + "': no material property \"" + std::string(property) +
                                    "\"; images have \"_Fill\" only");
    _fill = value;
}

std::optional<float> Image::MaterialFloat(std::string_view property) const {
    return property == FillProperty ? _fill : std::nullopt;
}

void Image::Draw(Painter& painter, Color color) const {
    // A reveal value below 1 overrides the image type and fill amount. With 0.25 the whole quad is
    // drawn in the shade, then a quad of height 0.25 over it in full colour; -1 leaves the
    // silhouette alone.
    if (_fill && *_fill < 1.0f) {
        const Color shade{color.r * RevealShade.r, color.g * RevealShade.g, color.b * RevealShade.b, color.a};
        const Vector2 whole[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        DrawPolygon(painter, shade, whole, 4);
        const float shown = Mathf::Clamp01(*_fill);
        if (shown <= 0.0f) return;
        const Vector2 revealed[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, shown}, {0.0f, shown}};
        DrawPolygon(painter, color, revealed, 4);
        return;
    }

    FillPolygon polygon;
    std::size_t count = 0;
    if (_type == ImageType::Simple) {
        polygon[0] = {0.0f, 0.0f};
        polygon[1] = {1.0f, 0.0f};
        polygon[2] = {1.0f, 1.0f};
        polygon[3] = {0.0f, 1.0f};
        count = 4;
    } else {
        count = FilledPolygon(_fillMethod, _fillOrigin, _fillClockwise, _fillAmount, polygon);
    }

    DrawPolygon(painter, color, polygon.data(), count);
}

// The vertex array is fixed, so count must not exceed MaxFillPoints. Without a texture the white
// pixel leaves the colour unchanged.
void Image::DrawPolygon(Painter& painter, Color color, const Vector2* polygon, std::size_t count) const {
    const Rect& rect = node().rect();
    const Affine2D& toScreen = node().localToScreen();
    const TextureId texture = _sprite ? _sprite->texture : 0;
    std::array<UiVertex, MaxFillPoints> vertices;
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = toScreen.TransformPoint(rect.PointAt(polygon[i]));
        vertices[i].uv = texture != 0 ? _sprite->UvAt(polygon[i]) : painter.whitePixelUv();
    }
    painter.Fan(texture, std::span(vertices.data(), count), color);
}

} // namespace Platform::Ui

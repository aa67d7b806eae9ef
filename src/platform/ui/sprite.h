#pragma once

#include <cstdint>
#include <string>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace Platform::Ui {

/// A GPU texture as the renderer names it (a GL texture name). 0 is no texture.
using TextureId = std::uint32_t;

/// A region of a texture. Texture coordinates follow image files: (0, 0) is the top left of
/// the picture as it was uploaded, v grows downwards.
struct Sprite {
    std::string name;
    TextureId texture = 0;
    Vector2 uvMin{0.0f, 0.0f}; // top left of the region
    Vector2 uvMax{1.0f, 1.0f}; // bottom right of the region
    /// The region's size in pixels: its native size on the canvas.
    Vector2 pixelSize;

    /// The texture coordinate at a point of the sprite given 0..1 from its lower left.
    Vector2 UvAt(Vector2 normalised) const {
        return {Mathf::LerpUnclamped(uvMin.x, uvMax.x, normalised.x),
                Mathf::LerpUnclamped(uvMax.y, uvMin.y, normalised.y)};
    }
};

} // namespace Platform::Ui

#pragma once
// A whole texture shown over the node's rectangle: a render texture that a second camera draws
// (the showcase view). The renderer supplies the texture id; until it does, nothing is drawn.

#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/sprite.h"

namespace Platform::Ui {

class RawImage final : public Graphic {
public:
    static constexpr Rect FullTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

    TextureId texture() const { return _texture; }
    void SetTexture(TextureId texture) { _texture = texture; }
    /// The part of the texture shown, in GL texture coordinates (v up from the first row), as a
    /// render texture is laid out: its first row is the bottom of the picture.
    const Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

    void Draw(Painter& painter, Color color) const override;

private:
    TextureId _texture = 0;
    Rect _uvRect = FullTexture;
};

} // namespace Platform::Ui

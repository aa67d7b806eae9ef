#pragma once
// An image: a sprite region of a texture, or a solid colour without one, drawn over the node's
// rectangle; a filled image shows only the part its fill amount covers.

#include <optional>

#include "platform/ui/fill_geometry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Platform::Ui {

enum class ImageType { Simple, Filled };

class Image final : public Graphic {
public:
    const std::optional<Sprite>& sprite() const { return _sprite; }
    /// None draws the colour alone.
    void SetSprite(std::optional<Sprite> sprite) { _sprite = std::move(sprite); }

    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    /// Keeps the origin when it fits the method, otherwise takes the method's default.
    void SetFillMethod(FillMethod method);
    FillOrigin fillOrigin() const { return _fillOrigin; }
    /// Throws std::invalid_argument for an origin the fill method does not have.
    void SetFillOrigin(FillOrigin origin);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    float fillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

    /// Sizes the node to the sprite's pixel size (its anchors collapse to anchorMin).
    /// Nothing without a sprite.
    void SetNativeSize();

    void Draw(Painter& painter, Color color) const override;

private:
    std::optional<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

} // namespace Platform::Ui

#pragma once
// An image: a sprite region of a texture, or a solid colour without one, drawn over the node's
// rectangle; a filled image shows only the part its fill amount covers.

#include <optional>
#include <string_view>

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

    /// The image's one material property, "_Fill" (FillProperty): with a value f below 1 the
    /// picture is drawn whole as a dark silhouette (RevealShade times its colour) and its lower
    /// share f over it in full colour, the reveal of a hat filling up. Other names throw
    /// std::invalid_argument. Unset (the default) draws the image as usual.
    static constexpr std::string_view FillProperty = "_Fill";
    static constexpr Color RevealShade{0.22f, 0.24f, 0.32f, 1.0f};
    void SetMaterialFloat(std::string_view property, float value);
    std::optional<float> MaterialFloat(std::string_view property) const;

    void Draw(Painter& painter, Color color) const override;

private:
    void DrawPolygon(Painter& painter, Color color, const Vector2* polygon, std::size_t count) const;

    std::optional<float> _fill;
    std::optional<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

} // namespace Platform::Ui

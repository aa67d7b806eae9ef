#pragma once
// Textures as CPU pixels; the renderer uploads them when first used and again after a change.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/image.h"

namespace Platform {

enum class TextureFormat { Rgba8, R8 };
enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

class Texture2D {
public:
    /// A texture of the given size, every pixel transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    explicit Texture2D(const Image& image);

    std::string name;

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == TextureFormat::Rgba8 ? 4 : 1; }
    /// Pixel bytes, bottom row first.
    std::span<const std::uint8_t> bytes() const { return _bytes; }

    /// Pixel (0, 0) is the bottom left; a single-channel texture keeps the red component.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    /// Replaces every byte; throws std::invalid_argument when the count does not fit the size.
    void SetBytes(std::span<const std::uint8_t> bytes);

    TextureFilter filter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    /// Changes on every modification; the renderer re-uploads when it differs from the upload.
    std::uint64_t version() const { return _version; }

private:
    std::size_t Offset(int x, int y) const;

    int _width;
    int _height;
    TextureFormat _format;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Repeat;
    std::vector<std::uint8_t> _bytes;
    std::uint64_t _version = 0;
};

} // namespace Platform

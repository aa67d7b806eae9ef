/*
 * Holds the pixels in one packed byte array, four bytes each or one for R8. SetPixel() and
 * GetPixel() find their place through Offset(), which throws outside the texture. Every setter
 * raises the version, which is how the renderer learns that its upload is out of date.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

// Sizes below 1 become 1. The byte count relies on _width, _height and _format being declared
// before _bytes, as members are initialised in declaration order.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format),
      _bytes(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) *
             static_cast<std::size_t>(bytesPerPixel())) {}

// Copies raw memory, so Rgba8 must be laid out as r, g, b, a, the order SetPixel() writes.
Texture2D::Texture2D(const Image& image) : Texture2D(image.width(), image.height(), TextureFormat::Rgba8) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    SetBytes({first, image.pixels().size() * sizeof(Rgba8)});
}

std::size_t Texture2D::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("Texture '" + name + "': pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside its " + std::to_string(_width) + " x " + std::to_string(_height) +
                                " pixels.");
    }
    // In a 4-wide Rgba8 texture, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(bytesPerPixel());
}

void Texture2D::SetPixel(int x, int y, Color color) {
    std::size_t offset = Offset(x, y);
    Rgba8 pixel = Rgba8::FromColor(color);
    _bytes[offset] = pixel.r;
    if (_format == TextureFormat::Rgba8) {
        _bytes[offset + 1] = pixel.g;
        _bytes[offset + 2] = pixel.b;
        _bytes[offset + 3] = pixel.a;
    }
    ++_version;
}

Color Texture2D::GetPixel(int x, int y) const {
    std::size_t offset = Offset(x, y);
    // Only red was stored, so green and blue read back as 0 and alpha as full.
    if (_format == TextureFormat::R8) return Rgba8{_bytes[offset], 0, 0, 255}.ToColor();
    return Rgba8{_bytes[offset], _bytes[offset + 1], _bytes[offset + 2], _bytes[offset + 3]}.ToColor();
}

void Texture2D::SetBytes(std::span<const std::uint8_t> bytes) {
    // Tested before the copy, which would otherwise overrun the array or leave old bytes; a
    // refused call changes neither pixels nor version.
    if (bytes.size() != _bytes.size()) {
        throw std::invalid_argument("Texture '" + name + "': " + std::to_string(bytes.size()) + " bytes given, " +
                                    std::to_string(_bytes.size()) + " needed for its size and format.");
    }
    std::copy(bytes.begin(), bytes.end(), _bytes.begin());
    ++_version;
}

// Raises the version even when the filter stays the same.
void Texture2D::SetFilter(TextureFilter filter) {
    _filter = filter;
    ++_version;
}

void Texture2D::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    ++_version;
}

} // namespace Platform

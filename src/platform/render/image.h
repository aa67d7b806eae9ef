#pragma once
// 8-bit RGBA pictures: screen captures, PNG files, texture sources. Rows run from the bottom up,
// so At(x, y) uses the screen convention (origin bottom left, y up).

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/color.h"

namespace Platform {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba8 FromColor(Color color);
    Color ToColor() const;
    constexpr bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    Rgba8& At(int x, int y) { return _pixels[Index(x, y)]; }
    Rgba8 At(int x, int y) const { return _pixels[Index(x, y)]; }
    /// All pixels, bottom row first; four bytes each.
    std::vector<Rgba8>& pixels() { return _pixels; }
    const std::vector<Rgba8>& pixels() const { return _pixels; }

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

/// Writes the image as a PNG file; throws std::runtime_error naming the file on failure.
void WritePng(const Image& image, const std::filesystem::path& path);
/// Reads a PNG (or any format stb_image knows) as RGBA; throws std::runtime_error naming the file
/// and the reason when it cannot.
Image ReadImage(const std::filesystem::path& path);

/// A picture's size in pixels, for a host that draws no pictures.
struct ImageSize {
    int width = 0;
    int height = 0;
};
/// Reads the size from the file's header without decoding the pixels; throws like ReadImage when
/// the header is unreadable.
ImageSize ReadImageSize(const std::filesystem::path& path);

} // namespace Platform

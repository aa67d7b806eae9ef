/*
 * Converts between float and byte colours and moves pictures between memory and files through the
 * stb libraries. Images keep the bottom row first while files start at the top, so WritePng and
 * ReadImage each reverse the row order, and a picture written and read back keeps its orientation.
 * Failures surface as exceptions.
 */
#include "platform/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int RgbaChannels = 4;
constexpr float ByteMax = 255.0f;

// Clamping comes first because a value outside 0 to 255 would wrap in the cast. Rounding takes
// 0.5, which is 127.5, to 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * ByteMax)); }

} // namespace

Rgba8 Rgba8::FromColor(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Rgba8::ToColor() const { return {r / ByteMax, g / ByteMax, b / ByteMax, a / ByteMax}; }

Image::Image(int width, int height, Rgba8 fill)
    : _width(width), _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void WritePng(const Image& image, const std::filesystem::path& path) {
    if (image.empty()) throw std::runtime_error("WritePng: nothing to write to '" + path.string() + "' (empty image).");
    // PNG rows run from the top.
    std::vector<Rgba8> topDown;
    topDown.reserve(image.pixels().size());
    for (int row = image.height() - 1; row >= 0; --row) {
        // Widened before multiplying so that large pictures do not overflow int.
        auto first = image.pixels().begin() + static_cast<std::ptrdiff_t>(row) * image.width();
        topDown.insert(topDown.end(), first, first + image.width());
    }
    // The last argument is the row stride in bytes, with no padding between rows. A zero result
    // means failure.
    if (stbi_write_png(path.c_str(), image.width(), image.height(), RgbaChannels, topDown.data(),
                       image.width() * RgbaChannels) == 0) {
        throw std::runtime_error("WritePng: could not write '" + path.string() +
                                 "' (check that the folder exists and is writable).");
    }
}

ImageSize ReadImageSize(const std::filesystem::path& path) {
    ImageSize size;
    int channels = 0;
    if (!stbi_info(path.c_str(), &size.width, &size.height, &channels))
        throw std::runtime_error("ReadImage: could not read '" + path.string() + "': " + stbi_failure_reason());
    return size;
}

Image ReadImage(const std::filesystem::path& path) {
    int width = 0, height = 0, channels = 0;
    // The deleter releases stb's buffer on every way out, including a throw while the Image is
    // allocated. Asking for four channels makes the buffer RGBA whatever the file holds; channels
    // receives the file's own count and is not used.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &width, &height, &channels, RgbaChannels), &stbi_image_free);
    if (!data) {
        throw std::runtime_error("ReadImage: could not read '" + path.string() + "': " + stbi_failure_reason());
    }
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        // In a picture 4 rows high, row 0 reads file row 3 and row 3 reads file row 0.
        const stbi_uc* source = data.get() + static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width) * RgbaChannels;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* pixel = source + static_cast<std::size_t>(x) * RgbaChannels;
            image.At(x, row) = {pixel[0], pixel[1], pixel[2], pixel[3]};
        }
    }
    return image;
}

} // namespace Platform

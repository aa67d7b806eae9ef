/*
 * Paints a colour gradient into an image and saves it as a PNG. SaveUnder settles the path, then
 * calls Generate, which gets the side from GetSize and a blank image from GetTexture and fills it
 * one gradient step at a time.
 */
#include "editor/tools/gradient_texture_maker.h"

#include "game/components/authoring_file_name.h"

int GradientTextureMaker::GetSize(Size size) {
    switch (size) {
    case Size::Size_32: return 32;
    case Size::Size_64: return 64;
    case Size::Size_128: return 128;
    case Size::Size_256: return 256;
    case Size::Size_512: return 512;
    case Size::Size_1024: return 1024;
    case Size::Size_16: break;
    }
    return 16;
}

Platform::Image GradientTextureMaker::GetTexture(int n) const {
    switch (_type) {
    case Type::HorisontalLine: return Platform::Image(n, SmallSideSize);
    case Type::VerticalLine: return Platform::Image(SmallSideSize, n);
    case Type::HorisontalSquare:
    case Type::VerticalLSquare: break;
    }
    return Platform::Image(n, n);
}

Platform::Image GradientTextureMaker::Generate() const {
    const int n = GetSize(_size);
    Platform::Image texture = GetTexture(n);
    // Must equal the image's side at right angles to the gradient, or the inner loop would miss
    // pixels or run outside the image.
    int across = 0;
    bool alongX = true;
    switch (_type) {
    case Type::HorisontalLine: across = SmallSideSize; break;
    case Type::VerticalLine: across = SmallSideSize; alongX = false; break;
    case Type::HorisontalSquare: across = n; break;
    case Type::VerticalLSquare: across = n; alongX = false; break;
    default: return texture;
    }
    for (int i = 0; i < n; ++i) {
        // The position stops short of 1: with n = 16 the last step samples 15 / 16 = 0.9375.
        const Platform::Rgba8 color =
            Platform::Rgba8::FromColor(_gradient.Evaluate(static_cast<float>(i) / static_cast<float>(n)));
        for (int j = 0; j < across; ++j) (alongX ? texture.At(i, j) : texture.At(j, i)) = color;
    }
    return texture;
}

std::filesystem::path GradientTextureMaker::SaveUnder(const std::filesystem::path& folder, std::string_view name) const {
    // Comes first so that a bad name throws before any pixels are made.
    const std::filesystem::path path = Game::Components::FileInFolder(folder, name, ".png", "The texture");
    Platform::WritePng(Generate(), path);
    return path;
}
